// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kulomat-odds: prints the odds and the return to player of both games, can
// check them by playing many rounds, and can draw them as a chart.

#include "app/oddschart.h"
#include "app/oddsprogress.h"
#include "rules/odds.h"
#include "toolkit/utf8locale.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char kProgram[] = "kulomat-odds";
constexpr int kBadUsage = 2;
// Far beyond what can be played, and small enough that no count overflows.
constexpr std::uint64_t kMaxRounds = 1'000'000'000'000;

const char *const kDescription =
    "What are my odds? Prints, for the two games of Kulomat, the exact chance of\n"
    "each outcome and what a player gets back on average. Without options it\n"
    "prints the exact figures and nothing else.";

// Printed after Qt's list of the options.
const char *const kExplanation = R"(
Figures:
  return to player (RTP)  the expected amount paid back per 1 staked, the
                  stake counting as paid back when it comes back. RTP 1 is a
                  fair game; the house keeps 1 - RTP of all stakes on average.
  Lucky 10        20 of the numbers 1..80 are drawn; you tick 1 to 10 numbers.
                  The stake is taken and stake x multiplier is paid back, the
                  multiplier depending on ticked numbers and hits (the prize
                  table); a multiplier of 1 returns just the stake.
  stake back      chance that the multiplier is at least 1; the game counts
                  such a round as won.
  profit          chance that the multiplier is at least 2: more paid back
                  than staked.
  "1 : 10"        you bet on a digit 0..9 and one digit is drawn. A hit adds
                  9 stakes to the balance, a miss takes the stake: a hit pays
                  back 10 per 1 staked, so the RTP is 1/10 x 10 = 1.
  1 in X          X = 1 / probability.

A simulation (--simulate N) draws as the game does: from a std::mt19937, each
value shifted right by one bit, Lucky-10 numbers as (value mod 80) + 1, drawn
again while already drawn, and the "1 : 10" digit as value mod 10. Each part
has its own generator, seeded with the seed sequence (S, t) for t ticked
numbers and (S, 0) for "1 : 10", so the parts can run side by side on all
processor cores. Lucky-10 rounds tick the numbers 1..t; "1 : 10" bets on the
digits 0..9 in turn. A simulation that runs for more than a few seconds shows
how far it has got and the time left on the terminal (standard error).

Exit status: 0 on success, 2 for bad arguments or a PNG that cannot be written.
)";

struct Options
{
    bool help = false;
    bool version = false;
    std::uint64_t rounds = 0;   // 0: no simulation
    std::optional<std::uint32_t> seed;
    QString png;
};

struct UsageError
{
    std::string message;
};

// The options and their help; the parser lists them in this order.
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption simulate{
        QStringLiteral("simulate"),
        QStringLiteral("Also play N rounds of Lucky 10 for each ticked count 1..10 and N rounds of \"1 : 10\" "
                       "(11 x N rounds in all) and print what was observed beside the exact figures; "
                       "N = 1..1000000000000. On two free cores, N=10000000 takes some 12 s."),
        QStringLiteral("N")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        QStringLiteral("Seed of the simulation, 0..4294967295; without it the seed is taken from the clock. "
                       "The seed is printed, and the same N and S always give the same results. "
                       "Only with --simulate."),
        QStringLiteral("S")};
    QCommandLineOption png{
        QStringLiteral("png"),
        QStringLiteral("Also draw the return and the chance of a win by ticked count as a PNG chart into FILE."),
        QStringLiteral("FILE")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this text.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version.")};

    CommandLine()
    {
        parser.setApplicationDescription(QString::fromUtf8(kDescription));
        // -simulate is --simulate; there are no one-letter options to bundle.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({simulate, seed, png, help, version});
    }
};

std::string Text(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

// The option as the user would write it: -h, --simulate.
std::string Spelled(const QString &name)
{
    return (name.size() == 1 ? "-" : "--") + Text(name);
}

// A whole number 0..max written with digits only.
std::optional<std::uint64_t> ParseWhole(const std::string &text, std::uint64_t max)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value > max)
        return std::nullopt;
    return value;
}

// `arguments` without the program name.
Options ParseArguments(CommandLine &line, const QStringList &arguments)
{
    QCommandLineParser &parser = line.parser;
    if (!parser.parse(QStringList{QString::fromLatin1(kProgram)} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw UsageError{"unknown option '" + Spelled(unknown.first()) + "'"};
        // Qt's own words for a missing or unexpected value, as a phrase.
        QString message = parser.errorText();
        if (message.endsWith(QLatin1Char('.')))
            message.chop(1);
        if (!message.isEmpty())
            message[0] = message[0].toLower();
        throw UsageError{Text(message)};
    }
    // Each option once: a second --simulate or --png would silently win.
    const QStringList found = parser.optionNames();
    for (const QCommandLineOption *option : {&line.simulate, &line.seed, &line.png, &line.help, &line.version}) {
        const auto times = std::count_if(found.begin(), found.end(),
                                         [option](const QString &name) { return option->names().contains(name); });
        if (times > 1)
            throw UsageError{"option " + Spelled(option->names().last()) + " is given more than once"};
    }
    if (!parser.positionalArguments().isEmpty())
        throw UsageError{"unexpected argument '" + Text(parser.positionalArguments().first()) + "'"};

    Options options;
    options.help = parser.isSet(line.help);
    options.version = parser.isSet(line.version);
    if (parser.isSet(line.simulate)) {
        const std::string text = Text(parser.value(line.simulate));
        const auto rounds = ParseWhole(text, kMaxRounds);
        if (!rounds || *rounds == 0)
            throw UsageError{"--simulate needs a whole number of rounds from 1 to " + std::to_string(kMaxRounds)
                             + ", not '" + text + "'"};
        options.rounds = *rounds;
    }
    if (parser.isSet(line.seed)) {
        const std::string text = Text(parser.value(line.seed));
        const auto seed = ParseWhole(text, UINT32_MAX);
        if (!seed)
            throw UsageError{"--seed needs a whole number 0..4294967295, not '" + text + "'"};
        options.seed = static_cast<std::uint32_t>(*seed);
    }
    if (parser.isSet(line.png)) {
        options.png = parser.value(line.png);
        if (options.png.isEmpty())
            throw UsageError{"--png needs a file name"};
    }
    if (options.seed && options.rounds == 0)
        throw UsageError{"--seed only makes sense with --simulate N"};
    return options;
}

// Digits in groups of three separated by spaces: 8 911 711.
std::string Grouped(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

// X of "1 in X" for a probability, with two decimals.
std::string OneIn(double probability)
{
    if (probability <= 0)
        return "never";
    const auto cents = static_cast<std::uint64_t>(std::llround(100.0 / probability));
    char decimals[8];
    std::snprintf(decimals, sizeof decimals, ".%02d", static_cast<int>(cents % 100));
    return Grouped(cents / 100) + decimals;
}

void PrintHeader()
{
    std::printf("Kulomat: what are my odds?\n"
                "Return to player (RTP): the expected amount paid back per 1 staked, the stake\n"
                "counting as paid back when it comes back. RTP 1 is a fair game.\n\n");
}

void PrintLucky10Summary(const std::array<Lucky10Odds, kMaxTicked + 1> &odds)
{
    std::printf("\"Šťastných 10\" (Lucky 10): 20 of the numbers 1..80 are drawn, you tick 1 to 10.\n\n");
    std::printf("ticked       RTP  house keeps   stake back (multiplier >= 1)   profit (multiplier >= 2)\n");
    for (int t = 1; t <= kMaxTicked; ++t) {
        const Lucky10Odds &o = odds[t];
        std::printf("%6d  %8.6f  %9.2f %%   %11.9f  1 in %10s   %11.9f  1 in %10s\n", t, o.returnToPlayer,
                    100.0 * (1.0 - o.returnToPlayer), o.stakeBackChance, OneIn(o.stakeBackChance).c_str(),
                    o.profitChance, OneIn(o.profitChance).c_str());
    }
    std::printf("\n");
}

void PrintLucky10Table(const Lucky10Odds &o, const Lucky10Tally *tally)
{
    std::printf("%d ticked number%s\n", o.ticked, o.ticked == 1 ? "" : "s");
    std::printf("  hits  probability              1 in X  multiplier  adds to RTP");
    if (tally)
        std::printf("     observed         rounds");
    std::printf("\n");
    for (int h = 0; h <= o.ticked; ++h) {
        const double p = o.hitProbability[h];
        const int m = Lucky10Multiplier(h, o.ticked);
        std::printf("  %4d  %11.9f  1 in %13s  %10d  %11.6f", h, p, OneIn(p).c_str(), m, p * m);
        if (tally)
            std::printf("  %11.9f  %13s", tally->HitFrequency(h), Grouped(tally->hitCounts[h]).c_str());
        std::printf("\n");
    }
    std::printf("  RTP %.6f", o.returnToPlayer);
    if (tally)
        std::printf(", observed %.6f", tally->ReturnToPlayer());
    std::printf("\n\n");
}

void PrintOneInTen(const OneInTenOdds &o, const OneInTenTally *tally)
{
    std::printf("\"1 : 10\": you bet on a digit 0..9 and one digit is drawn. A hit adds 9 stakes\n"
                "to the balance (10 paid back per 1 staked), a miss takes the stake.\n");
    std::printf("  hit  %11.9f  1 in %s   RTP %.6f   house keeps %.2f %%\n", o.hitProbability,
                OneIn(o.hitProbability).c_str(), o.returnToPlayer, 100.0 * (1.0 - o.returnToPlayer));
    if (tally)
        std::printf("  observed hit %11.9f (%s of %s rounds)   RTP %.6f\n", tally->HitFrequency(),
                    Grouped(tally->hits).c_str(), Grouped(tally->rounds).c_str(), tally->ReturnToPlayer());
    std::printf("\n");
}

// Exact against observed, the deviation in standard errors of the mean.
void PrintSimulationSummary(const std::array<Lucky10Odds, kMaxTicked + 1> &odds,
                            const std::array<Lucky10Tally, kMaxTicked + 1> &tallies, const OneInTenOdds &oneInTen,
                            const OneInTenTally &oneInTenTally)
{
    std::printf("Simulated against exact (std. error: of the observed RTP; z: deviation in std. errors)\n");
    std::printf("ticked  RTP exact  observed  std. error      z   stake back exact   observed\n");
    const auto row = [](const char *label, double rtp, double observed, double sd, std::uint64_t rounds,
                        double back, double observedBack) {
        const double se = sd / std::sqrt(static_cast<double>(rounds));
        const double z = se > 0 ? (observed - rtp) / se : 0.0;
        std::printf("%6s  %9.6f  %8.6f  %10.6f  %5.2f        %11.9f  %9.7f\n", label, rtp, observed, se, z, back,
                    observedBack);
    };
    for (int t = 1; t <= kMaxTicked; ++t) {
        const std::string label = std::to_string(t);
        row(label.c_str(), odds[t].returnToPlayer, tallies[t].ReturnToPlayer(), odds[t].returnStdDev,
            tallies[t].rounds, odds[t].stakeBackChance, tallies[t].StakeBackFrequency());
    }
    row("1 : 10", oneInTen.returnToPlayer, oneInTenTally.ReturnToPlayer(), oneInTen.returnStdDev,
        oneInTenTally.rounds, oneInTen.hitProbability, oneInTenTally.HitFrequency());
    std::printf("\n");
}

// The progress shows only after this long.
constexpr double kQuietStartSeconds = 2.0;

// Writes the progress of a simulation over itself on standard error, a
// terminal, and wipes it when the simulation is done.
class ProgressLine
{
public:
    ~ProgressLine()
    {
        if (shown_ > 0) {
            std::fprintf(stderr, "\r%s\r", std::string(shown_, ' ').c_str());
            std::fflush(stderr);
        }
    }

    void show(std::uint64_t done, std::uint64_t total, double seconds)
    {
        if (seconds < kQuietStartSeconds)
            return;
        std::string line = SimulationProgressLine(done, total, seconds);
        const std::size_t length = line.size();
        line.append(shown_ > length ? shown_ - length : 0, ' ');   // over a longer line before
        std::fprintf(stderr, "\r%s", line.c_str());
        std::fflush(stderr);
        shown_ = length;
    }

private:
    std::size_t shown_ = 0;   // length of the progress line on the terminal
};

Simulation RunSimulation(std::uint64_t rounds, std::uint32_t seed, unsigned threads, bool showProgress)
{
    if (!showProgress)
        return SimulateAll(rounds, seed, threads);
    ProgressLine line;
    return SimulateAll(rounds, seed, threads,
                       [&line](std::uint64_t done, std::uint64_t total, double seconds) {
                           line.show(done, total, seconds);
                       });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgram));
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));

    CommandLine commandLine;
    Options options;
    try {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        options = ParseArguments(commandLine, arguments);
    } catch (const UsageError &error) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", kProgram, error.message.c_str(), kProgram);
        return kBadUsage;
    }

    // Qt gets only the program name; the options are ours. Drawing the text
    // of the chart needs a QGuiApplication, which needs no display offscreen.
    static int qtArgc = 1;
    static char qtProgram[] = "kulomat-odds";
    static char *qtArgv[] = {qtProgram, nullptr};
    std::unique_ptr<QCoreApplication> application;
    UseUtf8WithoutALocale();
    if (!options.png.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    } else {
        application = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    }
    // Qt takes the locale of the environment; the figures keep their decimal point.
    std::setlocale(LC_NUMERIC, "C");

    if (options.help) {
        std::fputs(Text(commandLine.parser.helpText()).c_str(), stdout);
        std::fputs(kExplanation, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", kProgram, Text(QCoreApplication::applicationVersion()).c_str());
        return 0;
    }

    std::array<Lucky10Odds, kMaxTicked + 1> odds{};
    for (int t = 1; t <= kMaxTicked; ++t)
        odds[t] = ExactLucky10Odds(t);
    const OneInTenOdds oneInTen = ExactOneInTenOdds();

    // The chart first, so that a bad file name fails before a long simulation.
    if (!options.png.isEmpty()) {
        const QString reason = SaveOddsChart(DrawOddsChart(odds, oneInTen), options.png);
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "%s: cannot write the PNG file '%s': %s\nTry '%s --help'.\n", kProgram,
                         Text(options.png).c_str(), Text(reason).c_str(), kProgram);
            return kBadUsage;
        }
    }

    Simulation simulation;
    const bool simulate = options.rounds > 0;
    double seconds = 0;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    if (simulate) {
        // Like the game, the clock's seconds unless a seed is given.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const std::uint32_t seed =
            options.seed ? *options.seed
                         : static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
        const auto start = std::chrono::steady_clock::now();
        simulation = RunSimulation(options.rounds, seed, threads, isatty(STDERR_FILENO) == 1);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    PrintHeader();
    if (simulate)
        std::printf("Simulation: seed %u, %s rounds for each ticked count and of \"1 : 10\",\n"
                    "played in %.1f s on %u thread%s.\n\n",
                    simulation.seed, Grouped(options.rounds).c_str(), seconds, threads, threads == 1 ? "" : "s");
    PrintLucky10Summary(odds);
    if (simulate)
        PrintSimulationSummary(odds, simulation.lucky10, oneInTen, simulation.oneInTen);
    for (int t = 1; t <= kMaxTicked; ++t)
        PrintLucky10Table(odds[t], simulate ? &simulation.lucky10[t] : nullptr);
    PrintOneInTen(oneInTen, simulate ? &simulation.oneInTen : nullptr);
    return 0;
}

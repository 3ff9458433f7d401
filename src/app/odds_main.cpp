// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kulomat-odds: prints the odds and the return to player of both games, can
// check them by playing many rounds, and can draw them as a chart. Its texts
// are English here and Czech in kulomat-odds_cs.ts, chosen by the locale; the
// numbers keep one format in both, the decimal point and digits grouped by
// spaces, so that a script reads them alike in either language.

#include "app/oddschart.h"
#include "app/oddsprogress.h"
#include "rules/odds.h"
#include "toolkit/utf8locale.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <sched.h>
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
static_assert(kMaxRounds / kSimulationChunk < (std::uint64_t(1) << 32), "chunks are numbered in 32 bits");

// The tool's texts, translated in the context "OddsText".
class OddsText
{
    Q_DECLARE_TR_FUNCTIONS(OddsText)
};

// QCommandLineParser's own words that the tool shows: in the help, and in
// two of its errors. The tool's catalogue translates them with its own, so
// that it speaks one language without Qt's translations installed.
[[maybe_unused]] const char *const kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

const char *const kDescription = QT_TRANSLATE_NOOP(
    "OddsText",
    "What are my odds? Prints, for the two games of Kulomat, the exact chance of\n"
    "each outcome and what a player gets back on average. Without options it\n"
    "prints the exact figures and nothing else.");

// Printed after Qt's list of the options.
const char *const kExplanation = QT_TRANSLATE_NOOP("OddsText", R"(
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

A simulation (--simulate N) draws as the game does, from values 0..2^31 - 1:
Lucky-10 numbers as (value mod 80) + 1, drawn again while already drawn, and
the "1 : 10" digit as value mod 10. Lucky-10 rounds tick the numbers 1..t;
"1 : 10" bets on the digits 0..9 in turn. Each part, p = t for t ticked
numbers and p = 0 for "1 : 10", is played in chunks of 100 000 rounds, and
chunk c = 0, 1, ... has its own generator: xoshiro256++, its state the eight
words that the seed sequence (S, p, c) of C++ (std::seed_seq) generates, two
to each 64-bit word, the lower half first. Each output gives two values, its
lower and then its upper 32 bits shifted right by one bit. The chunks run
side by side on all the processor cores the tool may use, and the same N and
S give the same results on any number of them. A simulation that runs for
more than a few seconds shows how far it has got and the time left on the
terminal (standard error).

Exit status: 0 on success, 2 for bad arguments or a PNG that cannot be written.
)");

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
    QString message;
};

// The options and their help; the parser lists them in this order.
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption simulate{
        QStringLiteral("simulate"),
        OddsText::tr("Also play N rounds of Lucky 10 for each ticked count 1..10 and N rounds of \"1 : 10\" "
                     "(11 x N rounds in all) and print what was observed beside the exact figures; "
                     "N = 1..1000000000000. On one core, N=10000000 takes some 6 s."),
        QStringLiteral("N")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        OddsText::tr("Seed of the simulation, 0..4294967295; without it the seed is taken from the clock. "
                     "The seed is printed, and the same N and S always give the same results. "
                     "Only with --simulate."),
        QStringLiteral("S")};
    QCommandLineOption png{
        QStringLiteral("png"),
        OddsText::tr("Also draw the return and the chance of a win by ticked count as a PNG chart into FILE."),
        OddsText::tr("FILE")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, OddsText::tr("Show this text.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, OddsText::tr("Show the version.")};

    // Made after the translator is installed: the texts are translated here.
    CommandLine()
    {
        parser.setApplicationDescription(OddsText::tr(kDescription));
        // -simulate is --simulate; there are no one-letter options to bundle.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({simulate, seed, png, help, version});
    }
};

std::string Text(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

void Print(const QString &text)
{
    std::fputs(Text(text).c_str(), stdout);
}

// The option as the user would write it: -h, --simulate.
QString Spelled(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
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
            throw UsageError{OddsText::tr("unknown option '%1'").arg(Spelled(unknown.first()))};
        // Qt's own words for a missing or unexpected value, as a phrase.
        QString message = parser.errorText();
        if (message.endsWith(QLatin1Char('.')))
            message.chop(1);
        if (!message.isEmpty())
            message[0] = message[0].toLower();
        throw UsageError{message};
    }
    // Each option once: a second --simulate or --png would silently win.
    const QStringList found = parser.optionNames();
    for (const QCommandLineOption *option : {&line.simulate, &line.seed, &line.png, &line.help, &line.version}) {
        const auto times = std::count_if(found.begin(), found.end(),
                                         [option](const QString &name) { return option->names().contains(name); });
        if (times > 1)
            throw UsageError{OddsText::tr("option %1 is given more than once").arg(Spelled(option->names().last()))};
    }
    if (!parser.positionalArguments().isEmpty())
        throw UsageError{OddsText::tr("unexpected argument '%1'").arg(parser.positionalArguments().first())};

    Options options;
    options.help = parser.isSet(line.help);
    options.version = parser.isSet(line.version);
    if (parser.isSet(line.simulate)) {
        const std::string text = Text(parser.value(line.simulate));
        const auto rounds = ParseWhole(text, kMaxRounds);
        if (!rounds || *rounds == 0)
            throw UsageError{OddsText::tr("--simulate needs a whole number of rounds from 1 to %1, not '%2'")
                                 .arg(kMaxRounds)
                                 .arg(QString::fromStdString(text))};
        options.rounds = *rounds;
    }
    if (parser.isSet(line.seed)) {
        const std::string text = Text(parser.value(line.seed));
        const auto seed = ParseWhole(text, UINT32_MAX);
        if (!seed)
            throw UsageError{OddsText::tr("--seed needs a whole number 0..4294967295, not '%1'")
                                 .arg(QString::fromStdString(text))};
        options.seed = static_cast<std::uint32_t>(*seed);
    }
    if (parser.isSet(line.png)) {
        options.png = parser.value(line.png);
        if (options.png.isEmpty())
            throw UsageError{OddsText::tr("--png needs a file name")};
    }
    if (options.seed && options.rounds == 0)
        throw UsageError{OddsText::tr("--seed only makes sense with --simulate N")};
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

QString GroupedText(std::uint64_t value)
{
    return QString::fromStdString(Grouped(value));
}

// The count that chooses the plural form of a text for `value`, which tr()
// takes as an int. Beyond an int the count keeps its last six digits and
// stays above a million: the plural rules of every language look only at
// the last digits and at whether a count is small.
int PluralCount(std::uint64_t value)
{
    constexpr std::uint64_t kMillion = 1'000'000;
    return static_cast<int>(value <= kMillion ? value : kMillion + value % kMillion);
}

// A number as printf writes it in the C locale, which the report keeps in
// every language: "%8.6f" gives 0.500000.
template <typename... Values>
QString Number(const char *format, Values... values)
{
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return QString::fromLatin1(text);
}

// X of "1 in X" for a probability, with two decimals, right-aligned in
// `width` characters.
QString OneIn(double probability, int width = 0)
{
    if (probability <= 0)
        return OddsText::tr("never").rightJustified(width);
    const auto cents = static_cast<std::uint64_t>(std::llround(100.0 / probability));
    char decimals[8];
    std::snprintf(decimals, sizeof decimals, ".%02d", static_cast<int>(cents % 100));
    return QString::fromStdString(Grouped(cents / 100) + decimals).rightJustified(width);
}

// The columns of the tables are laid out in the texts themselves, each
// language aligning its headings over its rows; the numbers come in fixed
// widths.

void PrintHeader()
{
    Print(OddsText::tr("Kulomat: what are my odds?\n"
                       "Return to player (RTP): the expected amount paid back per 1 staked, the stake\n"
                       "counting as paid back when it comes back. RTP 1 is a fair game.\n\n"));
}

void PrintLucky10Summary(const std::array<Lucky10Odds, kMaxTicked + 1> &odds)
{
    Print(OddsText::tr("\"Šťastných 10\" (Lucky 10): 20 of the numbers 1..80 are drawn, you tick 1 to 10.\n\n"));
    Print(OddsText::tr("ticked       RTP  house keeps   stake back (multiplier >= 1)   profit (multiplier >= 2)\n"));
    for (int t = 1; t <= kMaxTicked; ++t) {
        const Lucky10Odds &o = odds[t];
        Print(OddsText::tr("%1  %2  %3 %   %4  1 in %5   %6  1 in %7\n")
                  .arg(Number("%6d", t), Number("%8.6f", o.returnToPlayer),
                       Number("%9.2f", 100.0 * (1.0 - o.returnToPlayer)), Number("%11.9f", o.stakeBackChance),
                       OneIn(o.stakeBackChance, 10), Number("%11.9f", o.profitChance), OneIn(o.profitChance, 10)));
    }
    Print(QStringLiteral("\n"));
}

void PrintLucky10Table(const Lucky10Odds &o, const Lucky10Tally *tally)
{
    Print(OddsText::tr("%n ticked number(s)", nullptr, o.ticked) + QLatin1Char('\n'));
    QString heading = OddsText::tr("  hits  probability              1 in X  multiplier  adds to RTP");
    if (tally)
        heading += OddsText::tr("     observed         rounds");
    Print(heading + QLatin1Char('\n'));
    for (int h = 0; h <= o.ticked; ++h) {
        const double p = o.hitProbability[h];
        const int m = Lucky10Multiplier(h, o.ticked);
        QString row = OddsText::tr("  %1  %2  1 in %3  %4  %5")
                          .arg(Number("%4d", h), Number("%11.9f", p), OneIn(p, 13), Number("%10d", m),
                               Number("%11.6f", p * m));
        if (tally)
            row += QStringLiteral("  %1  %2").arg(Number("%11.9f", tally->HitFrequency(h)),
                                                  GroupedText(tally->hitCounts[h]).rightJustified(13));
        Print(row + QLatin1Char('\n'));
    }
    QString rtp = OddsText::tr("  RTP %1").arg(Number("%.6f", o.returnToPlayer));
    if (tally)
        rtp += OddsText::tr(", observed %1").arg(Number("%.6f", tally->ReturnToPlayer()));
    Print(rtp + QStringLiteral("\n\n"));
}

void PrintOneInTen(const OneInTenOdds &o, const OneInTenTally *tally)
{
    Print(OddsText::tr("\"1 : 10\": you bet on a digit 0..9 and one digit is drawn. A hit adds 9 stakes\n"
                       "to the balance (10 paid back per 1 staked), a miss takes the stake.\n"));
    Print(OddsText::tr("  hit  %1  1 in %2   RTP %3   house keeps %4 %\n")
              .arg(Number("%11.9f", o.hitProbability), OneIn(o.hitProbability), Number("%.6f", o.returnToPlayer),
                   Number("%.2f", 100.0 * (1.0 - o.returnToPlayer))));
    if (tally)
        Print(OddsText::tr("  observed hit %1 (%2 of %3 round(s))   RTP %4\n", nullptr, PluralCount(tally->rounds))
                  .arg(Number("%11.9f", tally->HitFrequency()), GroupedText(tally->hits),
                       GroupedText(tally->rounds), Number("%.6f", tally->ReturnToPlayer())));
    Print(QStringLiteral("\n"));
}

// Exact against observed, the deviation in standard errors of the mean.
void PrintSimulationSummary(const std::array<Lucky10Odds, kMaxTicked + 1> &odds,
                            const std::array<Lucky10Tally, kMaxTicked + 1> &tallies, const OneInTenOdds &oneInTen,
                            const OneInTenTally &oneInTenTally)
{
    Print(OddsText::tr("Simulated against exact (std. error: of the observed RTP; z: deviation in std. errors)\n"));
    Print(OddsText::tr("ticked  RTP exact  observed  std. error      z   stake back exact   observed\n"));
    const auto row = [](const char *label, double rtp, double observed, double sd, std::uint64_t rounds,
                        double back, double observedBack) {
        const double se = sd / std::sqrt(static_cast<double>(rounds));
        const double z = se > 0 ? (observed - rtp) / se : 0.0;
        Print(OddsText::tr("%1  %2  %3  %4  %5        %6  %7\n")
                  .arg(Number("%6s", label), Number("%9.6f", rtp), Number("%8.6f", observed), Number("%10.6f", se),
                       Number("%5.2f", z), Number("%11.9f", back), Number("%9.7f", observedBack)));
    };
    for (int t = 1; t <= kMaxTicked; ++t) {
        const std::string label = std::to_string(t);
        row(label.c_str(), odds[t].returnToPlayer, tallies[t].ReturnToPlayer(), odds[t].returnStdDev,
            tallies[t].rounds, odds[t].stakeBackChance, tallies[t].StakeBackFrequency());
    }
    row("1 : 10", oneInTen.returnToPlayer, oneInTenTally.ReturnToPlayer(), oneInTen.returnStdDev,
        oneInTenTally.rounds, oneInTen.hitProbability, oneInTenTally.HitFrequency());
    Print(QStringLiteral("\n"));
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
            std::fprintf(stderr, "\r%s\r", std::string(static_cast<std::size_t>(shown_), ' ').c_str());
            std::fflush(stderr);
        }
    }

    void show(std::uint64_t done, std::uint64_t total, double seconds)
    {
        if (seconds < kQuietStartSeconds)
            return;
        QString line = SimulationProgressLine(done, total, seconds);
        const qsizetype length = line.size();
        line.append(QString(shown_ > length ? shown_ - length : 0, QLatin1Char(' ')));   // over a longer line before
        std::fprintf(stderr, "\r%s", Text(line).c_str());
        std::fflush(stderr);
        shown_ = length;
    }

private:
    qsizetype shown_ = 0;   // length of the progress line on the terminal, in characters
};

// The processor cores the tool may run on: those of its affinity mask, as
// taskset or a container sets it, all the online ones where it cannot be read.
unsigned UsableCores()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0 && CPU_COUNT(&mask) > 0)
        return static_cast<unsigned>(CPU_COUNT(&mask));
    return std::max(1u, std::thread::hardware_concurrency());
}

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

// Whether the arguments, valid, ask for a chart, whose texts only a
// QGuiApplication draws. This parse says nothing: the one that reports
// errors comes once the translation is installed.
bool AsksForChart(const QStringList &arguments)
{
    try {
        CommandLine line;
        return !ParseArguments(line, arguments).png.isEmpty();
    } catch (const UsageError &) {
        return false;
    }
}

// Loads the catalogue of the first of the user's languages that has one,
// from the program's resources. English is the language of the texts in the
// source; its catalogue holds only the plural forms of its counts ("1 round",
// "2 rounds"), and it is the language of C and of any language without a
// catalogue. A user who puts English before a translated language gets it.
bool LoadTranslation(QTranslator &translator, const QStringList &languages)
{
    const QString program = QString::fromLatin1(kProgram);
    const QString directory = QStringLiteral(":/i18n");
    for (const QString &language : languages) {
        QLocale locale(language);
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English);
        if (translator.load(locale, program, QStringLiteral("_"), directory))
            return true;
    }
    return translator.load(program + QStringLiteral("_en"), directory);
}

void PrintUsageError(const QString &message)
{
    const QString text = OddsText::tr("%1: %2\nTry '%1 --help'.\n").arg(QString::fromLatin1(kProgram), message);
    std::fputs(Text(text).c_str(), stderr);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgram));
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Qt gets only the program name; the options are ours. Drawing the text
    // of the chart needs a QGuiApplication, which needs no display offscreen.
    static int qtArgc = 1;
    static char qtProgram[] = "kulomat-odds";
    static char *qtArgv[] = {qtProgram, nullptr};
    std::unique_ptr<QCoreApplication> application;
    // The languages of the texts, read before C.UTF-8 may hide them.
    const QStringList languages = UseUtf8WithoutALocale();
    if (AsksForChart(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    } else {
        application = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    }
    // Qt takes the locale of the environment; the figures keep their decimal point.
    std::setlocale(LC_NUMERIC, "C");

    QTranslator translator;
    if (LoadTranslation(translator, languages))
        QCoreApplication::installTranslator(&translator);

    CommandLine commandLine;
    Options options;
    try {
        options = ParseArguments(commandLine, arguments);
    } catch (const UsageError &error) {
        PrintUsageError(error.message);
        return kBadUsage;
    }

    if (options.help) {
        Print(commandLine.parser.helpText());
        Print(OddsText::tr(kExplanation));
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
            PrintUsageError(OddsText::tr("cannot write the PNG file '%1': %2").arg(options.png, reason));
            return kBadUsage;
        }
    }

    Simulation simulation;
    const bool simulate = options.rounds > 0;
    double seconds = 0;
    if (simulate) {
        // Like the game, the clock's seconds unless a seed is given.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const std::uint32_t seed =
            options.seed ? *options.seed
                         : static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
        const auto start = std::chrono::steady_clock::now();
        simulation = RunSimulation(options.rounds, seed, UsableCores(), isatty(STDERR_FILENO) == 1);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    PrintHeader();
    if (simulate) {
        // The two counts have their plural forms each: "1 round", "2 rounds".
        const QString rounds =
            OddsText::tr("%1 round(s)", nullptr, PluralCount(options.rounds)).arg(GroupedText(options.rounds));
        const QString onThreads = OddsText::tr("%n thread(s)", nullptr, static_cast<int>(simulation.threads));
        Print(OddsText::tr("Simulation: seed %1, %2 for each ticked count and of \"1 : 10\",\n"
                           "played in %3 s on %4.\n\n")
                  .arg(QString::number(simulation.seed), rounds, Number("%.1f", seconds), onThreads));
    }
    PrintLucky10Summary(odds);
    if (simulate)
        PrintSimulationSummary(odds, simulation.lucky10, oneInTen, simulation.oneInTen);
    for (int t = 1; t <= kMaxTicked; ++t)
        PrintLucky10Table(odds[t], simulate ? &simulation.lucky10[t] : nullptr);
    PrintOneInTen(oneInTen, simulate ? &simulation.oneInTen : nullptr);
    return 0;
}

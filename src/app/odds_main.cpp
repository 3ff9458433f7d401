// kulomat-odds: prints the odds and the return to player of both games, can
// check them by playing many rounds, and can draw them as a chart.

#include "game/odds.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBadUsage = 2;
// Far beyond what can be played, and small enough that no count overflows.
constexpr std::uint64_t kMaxRounds = 1'000'000'000'000;

const char *const kHelp = R"(Usage: kulomat-odds [--simulate N [--seed S]] [--png FILE]
       kulomat-odds --help

What are my odds? Prints, for the two games of Kulomat, the exact chance of
each outcome and what a player gets back on average.

  (no option)     print the exact figures and nothing else
  --simulate N    also play N rounds of Lucky 10 for each ticked count 1..10
                  and N rounds of "1 : 10" (11 x N rounds in all) and print
                  what was observed beside the exact figures; N >= 1.
                  N = 10 000 000 takes some 12 s on two free cores
  --seed S        seed of the simulation, 0..4294967295; without it the seed
                  is taken from the clock. The seed is printed, and the same
                  N and S always give the same results
  --png FILE      also draw the return and the chance of a win by ticked
                  count as a PNG chart into FILE
  --help          show this text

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

A simulation draws as the game does: from a std::mt19937, each value shifted
right by one bit, Lucky-10 numbers as (value mod 80) + 1, drawn again while
already drawn, and the "1 : 10" digit as value mod 10. Each part has its own
generator, seeded with the seed sequence (S, t) for t ticked numbers and
(S, 0) for "1 : 10", so the parts can run side by side on all processor
cores. Lucky-10 rounds tick the numbers 1..t; "1 : 10" bets on the digits
0..9 in turn.

Exit status: 0 on success, 2 for bad arguments or a PNG that cannot be written.
)";

struct Options
{
    bool help = false;
    std::uint64_t rounds = 0;   // 0: no simulation
    std::optional<std::uint32_t> seed;
    std::string png;
};

struct UsageError
{
    std::string message;
};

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

Options ParseArguments(const std::vector<std::string> &args)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        const std::size_t equals = name.find('=');
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto takeValue = [&](const char *what) {
            if (value)
                return *value;
            if (i + 1 >= args.size())
                throw UsageError{name + " needs " + what};
            return args[++i];
        };

        if (name == "--help" || name == "-h") {
            if (value)
                throw UsageError{"--help takes no value"};
            options.help = true;
        } else if (name == "--simulate") {
            const std::string text = takeValue("a number of rounds N");
            const auto rounds = ParseWhole(text, kMaxRounds);
            if (!rounds || *rounds == 0)
                throw UsageError{"--simulate needs a whole number of rounds from 1 to " + std::to_string(kMaxRounds)
                                 + ", not '" + text + "'"};
            options.rounds = *rounds;
        } else if (name == "--seed") {
            const std::string text = takeValue("a seed S");
            const auto seed = ParseWhole(text, UINT32_MAX);
            if (!seed)
                throw UsageError{"--seed needs a whole number 0..4294967295, not '" + text + "'"};
            options.seed = static_cast<std::uint32_t>(*seed);
        } else if (name == "--png") {
            options.png = takeValue("a file name");
            if (options.png.empty())
                throw UsageError{"--png needs a file name"};
        } else {
            throw UsageError{"unknown argument '" + args[i] + "'"};
        }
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

// Bars of the RTP, the chance of the stake back and the chance of a profit for
// each ticked count, on one percentage axis with the fair "1 : 10" as a line.
QImage DrawChart(const std::array<Lucky10Odds, kMaxTicked + 1> &odds, const OneInTenOdds &oneInTen)
{
    const QSize size(900, 520);
    const QRect plot(80, 100, 790, 350);
    const double top = 1.1;   // the axis reaches 110 %

    QImage image(size, QImage::Format_RGB32);
    image.fill(clWhite);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto yOf = [&](double value) { return plot.bottom() - value / top * plot.height(); };

    p.setPen(clNavy);
    p.setFont(Verdana(18, true));
    p.drawText(QRect(0, 12, size.width(), 26), Qt::AlignCenter,
               QStringLiteral("Šťastných 10: return and chance of a win by ticked numbers"));

    const std::array<QColor, 3> colours = {clNavy, clGreen, clOlive};
    const std::array<QString, 3> names = {QStringLiteral("return to player (paid back per 1 staked)"),
                                          QStringLiteral("chance of a win (stake back or more)"),
                                          QStringLiteral("chance of a profit")};
    p.setFont(Verdana(12));
    int legendX = plot.left();
    for (int k = 0; k < 3; ++k) {
        p.fillRect(legendX, 52, 14, 14, colours[k]);
        p.setPen(clBlack);
        const QRect text(legendX + 20, 50, 400, 18);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, names[k]);
        legendX += 20 + p.fontMetrics().horizontalAdvance(names[k]) + 24;
    }

    // Grid and the percentage axis.
    p.setFont(Verdana(11));
    for (int percent = 0; percent <= 110; percent += 10) {
        const double y = yOf(percent / 100.0);
        p.setPen(percent == 0 ? clBlack : QColor(225, 225, 225));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(clBlack);
        p.drawText(QRectF(0, y - 8, plot.left() - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(percent));
    }
    p.drawLine(plot.bottomLeft(), QPoint(plot.left(), plot.top()));

    // "1 : 10" pays back exactly what is staked.
    const double fairY = yOf(oneInTen.returnToPlayer);
    p.setPen(QPen(clRed, 2, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), fairY), QPointF(plot.right(), fairY));
    p.setPen(clRed);
    p.drawText(QRectF(plot.right() - 330, fairY - 20, 326, 18), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("\"1 : 10\" return to player %1 %").arg(100.0 * oneInTen.returnToPlayer, 0, 'f', 0));

    const double group = plot.width() / double(kMaxTicked);
    const double bar = group * 0.26;
    for (int t = 1; t <= kMaxTicked; ++t) {
        const double left = plot.left() + (t - 1) * group + (group - 3 * bar) / 2;
        const std::array<double, 3> values = {odds[t].returnToPlayer, odds[t].stakeBackChance,
                                              odds[t].profitChance};
        for (int k = 0; k < 3; ++k) {
            const QRectF rect(left + k * bar, yOf(values[k]), bar - 2, plot.bottom() - yOf(values[k]));
            p.fillRect(rect, colours[k]);
        }
        p.setPen(clNavy);
        p.setFont(Verdana(10));
        p.drawText(QRectF(left - 10, yOf(values[0]) - 16, bar + 20, 14), Qt::AlignCenter,
                   QString::number(100.0 * values[0], 'f', 1));
        p.setPen(clBlack);
        p.setFont(Verdana(12));
        p.drawText(QRectF(plot.left() + (t - 1) * group, plot.bottom() + 6, group, 18), Qt::AlignCenter,
                   QString::number(t));
    }
    p.drawText(QRect(plot.left(), plot.bottom() + 28, plot.width(), 18), Qt::AlignCenter,
               QStringLiteral("ticked numbers"));
    p.setFont(Verdana(11));
    p.setPen(clGray);
    p.drawText(QRect(plot.left(), size.height() - 28, plot.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Exact values: 20 of 80 numbers drawn; the stake counts as paid back when it comes back."));
    return image;
}

// Draws and saves the chart; false when the file cannot be written.
bool WriteChart(const std::string &file, const std::array<Lucky10Odds, kMaxTicked + 1> &odds,
                const OneInTenOdds &oneInTen, const char *program)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets only the program name; the options are ours.
    int argc = 1;
    char *argv[] = {const_cast<char *>(program), nullptr};
    QGuiApplication app(argc, argv);
    return DrawChart(odds, oneInTen).save(QString::fromLocal8Bit(file.c_str()), "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    try {
        options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError &error) {
        std::fprintf(stderr, "kulomat-odds: %s\nTry 'kulomat-odds --help'.\n", error.message.c_str());
        return kBadUsage;
    }
    if (options.help) {
        std::fputs(kHelp, stdout);
        return 0;
    }

    std::array<Lucky10Odds, kMaxTicked + 1> odds{};
    for (int t = 1; t <= kMaxTicked; ++t)
        odds[t] = ExactLucky10Odds(t);
    const OneInTenOdds oneInTen = ExactOneInTenOdds();

    // The chart first, so that a bad file name fails before a long simulation.
    if (!options.png.empty() && !WriteChart(options.png, odds, oneInTen, argv[0])) {
        std::fprintf(stderr, "kulomat-odds: cannot write the PNG file '%s'\n", options.png.c_str());
        return kBadUsage;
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
        simulation = SimulateAll(options.rounds, seed, threads);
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

// The game as it ships, with one difference: the random generator starts from
// a fixed seed instead of the clock, so that a scripted session draws the same
// numbers every time. Only the screenshot script runs it; it is not installed.

#include "app/kulomat.h"
#include "game/gamestate.h"

#include <cstdint>

namespace {

// Any fixed value does; this one is the release date of version 0.7.
constexpr std::int64_t kSeed = 20050729;

} // namespace

int main(int argc, char **argv)
{
    // The main window, Form1, seeds the generator from the clock while it is
    // built; Form3 comes right after it and before any round is played, so
    // seeding here replaces the clock's seed for the whole session.
    return RunKulomat(argc, argv, [](const QString &formName) {
        if (formName == QLatin1String("Form3"))
            SeedRandom(kSeed);
    });
}

/*
 * Keeps the one game state that both rounds work on and supplies their random numbers. NextRandom
 * uses up the scripted values first, then asks the replacement source if one is set, and otherwise
 * falls back to the seeded generator.
 */
#include "game/gamestate.h"

#include <deque>
#include <random>
#include <utility>

TGameState TGameState::Start()
{
    TGameState state;
    state.zisk = state.konto;
    return state;
}

TGameState GameState = TGameState::Start();

namespace {

std::mt19937 generator;
std::deque<int> scripted;
std::function<int()> replacement;

} // namespace

void SeedRandom(std::int64_t seconds)
{
    generator.seed(static_cast<std::mt19937::result_type>(seconds));
}

int NextRandom()
{
    if (!scripted.empty()) {
        const int value = scripted.front();
        scripted.pop_front();
        return value;
    }
    if (replacement)
        return replacement();
    // Dropping the lowest bit keeps the value within 0..2147483647, so a remainder taken from it
    // cannot be negative.
    return static_cast<int>(generator() >> 1);
}

void ScriptRandom(std::vector<int> values)
{
    scripted.assign(values.begin(), values.end());
}

void SetRandomSource(std::function<int()> source)
{
    replacement = std::move(source);
}

#pragma once

#include <functional>

// How long the draw request holds the screen still after a round.
inline constexpr int kDrawPauseMilliseconds = 500;

// For tests: replaces the blocking sleep of the pause; an empty function
// restores it. The program itself always sleeps.
void SetDrawPause(std::function<void(int milliseconds)> pause);

#pragma once

#include <functional>

class QString;

// What a test may do to start-up: called with each window's object name just
// before that window is built; it may throw to simulate a window that cannot
// be built.
using StartupProbe = std::function<void(const QString &formName)>;

// Starts the program, runs it until the main window is closed and returns the
// exit status: 0 for every normal end, 1 when start-up failed.
int RunKulomat(int &argc, char **argv, const StartupProbe &probe = {});

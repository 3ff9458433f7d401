// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The four windows of the program, built in start-up order (Form1, Form3,
// Form4, Form2), each once and reachable through its process-wide reference;
// destroyed in reverse order, and the references cleared once all are gone.
class GameWindows
{
public:
    GameWindows();
    ~GameWindows();
    GameWindows(const GameWindows &) = delete;
    GameWindows &operator=(const GameWindows &) = delete;

    TForm1 *main() const { return form1_.get(); }

private:
    // The destructor resets them in reverse building order itself. Declared
    // in building order, they go in that order also when a window fails to be
    // built: the constructor's body throws, no destructor runs, and the
    // members (the windows built so far, the rest empty) are destroyed in
    // reverse order of declaration.
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm2> form2_;
};

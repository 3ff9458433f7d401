// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While alive, the pointer shows the busy cursor over every window of the
// program, whatever control it rests on, also one that is disabled meanwhile.
// A message box opened meanwhile shows the ordinary arrow.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// A blocking pause of the user-interface thread, as the draw request holds
// the screen still after a round. What is waiting to be painted is painted
// first; what the player clicks or types meanwhile is dropped instead of
// being played afterwards. Held inside a BusyCursor, the pointer shows that
// the program is busy.
void HoldStill(int milliseconds);

// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watches the construction of the application object for a display that
// cannot be reached. Qt then ends the program from inside the constructor
// with a fatal message that advises reinstalling the application, and an
// abort. Instead, the game says in one line on standard error which display
// it could not open, and ends with exit status 1.
//
// Made just before the application object and ended just after it. Qt's own
// messages meanwhile are held back: once the application object stands,
// end() hands them on, in their order, to the handler that was there before,
// and that handler is back. Where the construction fails, the game's line
// comes first. Where every platform Qt tried failed on its display alone,
// the line says all there is to say, and Qt's lines are dropped: they would
// only repeat it, and Qt 6.5 and later add that xcb-cursor is needed, which
// is not the cause when the plugin itself loaded. Where a platform failed
// otherwise (its plugin or a library it needs did not load), Qt's lines
// follow the game's, as they tell why.
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    // Puts the previous message handler back; the destructor does the same
    // if this has not been called.
    void end();

private:
    bool active_ = true;
};

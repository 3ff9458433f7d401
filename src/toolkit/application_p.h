// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to the toolkit: not part of what the windows use. The program
// builds its windows once under its application object; the widget tests
// build them again and again under one.

#include "toolkit/application.h"

// Forgets that the end was requested, so that windows built anew under the
// same application object start a session of their own.
void ForgetEndRequest(TApplication &application);

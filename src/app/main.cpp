// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/kulomat.h"

int main(int argc, char **argv)
{
    return RunKulomat(argc, argv);
}

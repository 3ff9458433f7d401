// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows.h"

#include "ui/aboutwindow.h"
#include "ui/gameinfowindow.h"
#include "ui/mainwindow.h"
#include "ui/prizetablewindow.h"

namespace {

template <class Window>
void Build(std::unique_ptr<Window> &owner, Window *&reference, const QString &name, const StartupProbe &probe)
{
    if (probe)
        probe(name);
    owner = std::make_unique<Window>();
    reference = owner.get();
}

} // namespace

GameWindows::GameWindows(const StartupProbe &probe)
{
    // Should a window fail, the destructor does not run: the members built so
    // far go by themselves, and the references are cleared here.
    try {
        Build(form1_, Form1, QStringLiteral("Form1"), probe);
        Build(form3_, Form3, QStringLiteral("Form3"), probe);
        Build(form4_, Form4, QStringLiteral("Form4"), probe);
        Build(form2_, Form2, QStringLiteral("Form2"), probe);
    } catch (...) {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        throw;
    }
}

GameWindows::~GameWindows()
{
    form2_.reset();
    form4_.reset();
    form3_.reset();
    form1_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
}

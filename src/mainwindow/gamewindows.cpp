// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/gamewindows.h"
#include "mainwindow/gamewindows_p.h"

#include "mainwindow/mainwindow.h"
#include "windows/aboutwindow.h"
#include "windows/gameinfowindow.h"
#include "windows/prizetablewindow.h"

namespace {

std::function<void(const char *name)> beforeBuilding;

template <class Window>
void Build(std::unique_ptr<Window> &owner, Window *&reference, const char *name)
{
    if (beforeBuilding)
        beforeBuilding(name);
    owner = std::make_unique<Window>();
    reference = owner.get();
}

void ClearReferences()
{
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
}

} // namespace

void SetBeforeBuildingWindow(std::function<void(const char *name)> hook)
{
    beforeBuilding = std::move(hook);
}

GameWindows::GameWindows()
{
    // Should a window fail, the destructor does not run: the members built so
    // far go by themselves, and the references are cleared here.
    try {
        Build(form1_, Form1, "Form1");
        Build(form3_, Form3, "Form3");
        Build(form4_, Form4, "Form4");
        Build(form2_, Form2, "Form2");
    } catch (...) {
        ClearReferences();
        throw;
    }
}

GameWindows::~GameWindows()
{
    form2_.reset();
    form4_.reset();
    form3_.reset();
    form1_.reset();
    ClearReferences();
}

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

// The small windows belong to the main window (their owner), which the
// window system then keeps under them; each is destroyed before the main
// window, so the owner never deletes one of them itself.
template <class Window, class... Owner>
void Build(std::unique_ptr<Window> &holder, Window *&reference, const char *name, Owner *...owner)
{
    if (beforeBuilding)
        beforeBuilding(name);
    holder = std::make_unique<Window>(owner...);
    reference = holder.get();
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
        Build(form3_, Form3, "Form3", form1_.get());
        Build(form4_, Form4, "Form4", form1_.get());
        Build(form2_, Form2, "Form2", form1_.get());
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

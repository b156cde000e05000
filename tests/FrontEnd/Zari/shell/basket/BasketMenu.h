// The basket window's own menu bar driven as a trader does: a command of its first menu triggered,
// and its Open command with the file picked in the file dialog that comes up.
#pragma once
#include "FrontEnd/Zari/basket/ui/BasketFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace tvltest {

// Triggers each entry of the window's first menu that carries the command id; how many it found.
inline int TriggerBasketCommand(tvl::basket::CBasketFrame* w, unsigned id)
{
    QMenu* menu = w->menuBar()->actions().front()->menu();
    if (menu == nullptr) {
        ADD_FAILURE() << "the basket window's menu bar has no menu";
        return 0;
    }
    int found = 0;
    for (QAction* a : menu->actions())
        if (a->data().toUInt() == id) {
            ++found;
            a->trigger();
        }
    return found;
}

// The window's Open command, with the file picked in the dialog by its name.
inline void OpenBasketFile(tvl::basket::CBasketFrame* w, const std::filesystem::path& file)
{
    bool picked = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible() && d->isActiveWindow() && !picked) {
                picked = true;
                ChooseFile(*d, file.string());
            }
    });
    poll.start();
    ASSERT_GT(TriggerBasketCommand(w, tvl::basket::CBasketFrame::ID_OPEN), 0) << "no Open command in the menu";
    EXPECT_TRUE(picked);
}

} // namespace tvltest

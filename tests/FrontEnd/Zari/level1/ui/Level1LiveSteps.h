// The Level 1 window steps the live tests share: the open Level 1 windows, a new one opened from the
// main menu on a symbol, a command clicked in its menus, its column chooser answered, its saved columns.
#pragma once
#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tvltest {

inline std::vector<CLevelOneFrame*> LevelOnes(CGlobal& global)
{
    std::vector<CLevelOneFrame*> out;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<CLevelOneFrame*>(f))
            out.push_back(w);
    return out;
}

// A new Level 1 window from the main menu (not one already open), on the symbol typed into it, once
// its quote came; null when none opened or no quote came.
inline CLevelOneFrame* OpenNewLevelOne(CMainFrame* frame, CGlobal& global, const char* symbol)
{
    const std::vector<CLevelOneFrame*> before = LevelOnes(global);
    if (!ClickMenuCommand(frame, 32775))
        return nullptr;
    CLevelOneFrame* l1 = nullptr;
    PumpLive([&] {
        for (CLevelOneFrame* w : LevelOnes(global))
            if (std::find(before.begin(), before.end(), w) == before.end())
                l1 = w;
        return l1 != nullptr;
    }, 5000);
    if (!l1)
        return nullptr;
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol);
    return PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0; }) ? l1 : nullptr;
}

// A click on the window's menu bar title (0 "Commands", 1 "Settings"), then on the entry of the command.
inline bool ClickLevelOneCommand(CLevelOneFrame* w, unsigned id)
{
    QMenuBar* bar = w->menuBar();
    for (int title : {0, 1}) {
        QAction* top = bar->actions().value(title);
        if (!top)
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        if (!PumpLive([&] { return top->menu() != nullptr && top->menu()->isVisible(); }, 3000))
            return false;
        QMenu* menu = top->menu();
        for (QAction* a : menu->actions())
            if (a->property("command").toUInt() == id) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return true;
            }
        menu->hide();
    }
    return false;
}

// The column chooser answered by a timer: the listed columns' checks flipped, then OK.
inline void ChooseColumns(CLevelOneFrame* w, std::vector<int> flip)
{
    bool answered = false;
    QTimer::singleShot(100, [&] {
        auto* dlg = qobject_cast<CL1Settings*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* list = dlg->findChild<QListWidget*>();
        for (int c : flip) {
            QListWidgetItem* it = list->item(c);
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        dlg->accept();
        answered = true;
    });
    ASSERT_TRUE(ClickLevelOneCommand(w, 32776));
    ASSERT_TRUE(PumpLive([&] { return answered; }, 5000));
}

// The quote bar's columns' order and widths as the window saves them.
inline std::string SavedColumns(CLevelOneFrame* w)
{
    CL1WindowSettings s = w->Settings();
    w->QuoteBar()->SaveColumnState(s);
    std::string out;
    for (int v = 0; v < kL1ListColumns; ++v)
        out += std::to_string(s.Columns[static_cast<std::size_t>(v)]) + " ";
    out += "|";
    for (int c = 0; c < kL1QuoteColumns; ++c)
        out += " " + std::to_string(s.ColWidths[static_cast<std::size_t>(c)]);
    return out;
}

} // namespace tvltest

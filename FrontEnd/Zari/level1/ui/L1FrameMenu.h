// The tail of an order window's context menu: the "Window" commands, "Close Window" and "Exit
// Application", the same in the Level 1 and the mini order entry windows.
#pragma once
#include <QMenu>
#include <functional>
#include <tuple>

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "gui/format/ResText.h"

// fixedSize greys Size and Maximize (a window whose size follows its content); exitApplication
// runs when the trader picks "Exit Application".
inline void AddL1FrameMenu(QMenu* menu, CBaseFrame* frame, bool fixedSize, std::function<void()> exitApplication)
{
    auto text = [](int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); };
    QMenu* window = menu->addMenu(text(2615, "Window"));
    const std::tuple<int, const char*, unsigned> commands[] = {{2607, "Restore", CBaseFrame::SC_RESTORE},
        {2608, "Move", CBaseFrame::SC_MOVE}, {2609, "Size", CBaseFrame::SC_SIZE},
        {2610, "Minimize", CBaseFrame::SC_MINIMIZE}, {2611, "Maximize", CBaseFrame::SC_MAXIMIZE}, {0, nullptr, 0},
        {2612, "Close", CBaseFrame::SC_CLOSE}};
    for (const auto& [id, english, command] : commands) {
        if (!id) {
            window->addSeparator();
            continue;
        }
        QAction* a = window->addAction(text(id, english), frame, [frame, c = command] { frame->OnFrameCommand(c); });
        if (fixedSize)
            a->setEnabled(command != CBaseFrame::SC_SIZE && command != CBaseFrame::SC_MAXIMIZE);
    }
    menu->addSeparator();
    menu->addAction(text(2616, "Close Window"), frame,
                    [frame] { frame->OnFrameCommand(CBaseFrame::ID_CLOSE_WINDOW); });
    menu->addAction(text(2617, "Exit Application"), frame, std::move(exitApplication));
}

// Builds and refreshes the base window commands' menu of a window.
#include "FrontEnd/Zari/frames/WindowMenu.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/WindowMenuRules.h"
#include "platform/ui/ResourceText.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace tvl::frames {

void AddBaseWindowMenu(QMenu* menu, CBaseFrame* frame)
{
    for (const WindowMenuEntry& e : BaseWindowMenu(frame->GetWindowKind())) {
        if (e.Command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromStdString(LoadResString(e.Command)));
        a->setData(e.Command);
        a->setProperty("ctrlId", e.Command);
        a->setCheckable(e.Checkable);
        QPointer<CBaseFrame> target(frame);
        // The command is copied into the lambda because `e` refers into a vector that is gone
        // after the loop. The frame is the connection's context object, so destroying it also
        // drops the connection.
        QObject::connect(a, &QAction::triggered, frame, [target, c = e.Command] {
            if (target)
                target->OnFrameCommand(c);
        });
    }
    // Here the menu is the context, so the connection can outlast the frame. The QPointer then
    // reads null and the refresh is skipped.
    QPointer<CBaseFrame> target(frame);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, target] {
        if (target)
            UpdateBaseWindowMenu(menu, target);
    });
    UpdateBaseWindowMenu(menu, frame);
}

void UpdateBaseWindowMenu(QMenu* menu, const CBaseFrame* frame)
{
    for (QAction* a : menu->actions()) {
        // Separators and actions without data are passed over. Any other action's data is read as
        // a command id, so entries added to this menu for other purposes must carry none.
        if (a->isSeparator() || !a->data().isValid())
            continue;
        const unsigned id = a->data().toUInt();
        a->setEnabled(frame->IsCommandEnabled(id));
        if (a->isCheckable())
            a->setChecked(frame->IsCommandChecked(id));
    }
}

} // namespace tvl::frames

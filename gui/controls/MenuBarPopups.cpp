// Makes a menu bar's popups at the bar's first use: a watcher on the bar and its extension button.
#include "gui/controls/MenuBarPopups.h"

#include <QEvent>
#include <QMenuBar>
#include <QToolButton>

namespace tvlgui {

namespace {

class CPopupsAtFirstUse : public QObject
{
public:
    CPopupsAtFirstUse(QMenuBar* bar, std::function<void()> make) : QObject(bar), make_(std::move(make))
    {
        bar->installEventFilter(this);
        for (QToolButton* ext : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            ext->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::FocusIn:
            make_();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> make_;
};

} // namespace

void MakePopupsAtFirstUse(QMenuBar* bar, std::function<void()> make)
{
    if (bar != nullptr)
        new CPopupsAtFirstUse(bar, std::move(make));
}

} // namespace tvlgui

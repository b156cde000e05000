// Key presses to hotkey commands: the virtual-key code and Shift/Ctrl/Alt state of the press looked
// up in the accelerator entries.
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "platform/ui/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// The one application filter of the hotkey filters. It is installed again whenever a filter is
// added, so it stands where that newest filter's own installation would: first.
class CHotKeyDispatch : public QObject {
public:
    explicit CHotKeyDispatch(QObject* app) : QObject(app) {}

    void Add(CHotKeyFilter* f)
    {
        filters_.insert(filters_.begin(), f);
        qApp->installEventFilter(this);
    }
    void Remove(CHotKeyFilter* f) { filters_.erase(std::remove(filters_.begin(), filters_.end(), f), filters_.end()); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        // Only a command changes the list (windows opened or closed under it), and the walk ends
        // with the filter that ran one; the copy keeps the walk off a list that grows meanwhile.
        const std::vector<CHotKeyFilter*> asked = filters_;
        for (CHotKeyFilter* f : asked)
            if (f->TakeKey(watched, e))
                return true;
        return false;
    }

private:
    std::vector<CHotKeyFilter*> filters_;  // newest first
};

QPointer<CHotKeyDispatch>& Dispatch()
{
    static QPointer<CHotKeyDispatch> dispatch;
    return dispatch;
}

} // namespace

unsigned TranslateHotKey(const CHotKeyTable& table, const QKeyEvent* e)
{
    if (!e || e->type() != QEvent::KeyPress || e->isAutoRepeat() || !table.HasAccelerators())
        return 0;
    const Qt::KeyboardModifiers m = e->modifiers();
    std::uint8_t held = 0;
    if (m & Qt::ShiftModifier)
        held |= FSHIFT;
    if (m & Qt::ControlModifier)
        held |= FCONTROL;
    if (m & Qt::AltModifier)
        held |= FALT;
    return table.Translate(VirtualKeyOfEvent(e), held);
}

CHotKeyFilter::CHotKeyFilter(QWidget* frame, const CHotKeyTable& table, std::function<void(unsigned)> onCommand)
    : CHotKeyFilter(frame, TableSource([&table] { return &table; }), std::move(onCommand))
{
}

CHotKeyFilter::CHotKeyFilter(QWidget* frame, TableSource table, std::function<void(unsigned)> onCommand)
    : QObject(frame), m_frame(frame), m_table(std::move(table)), m_onCommand(std::move(onCommand))
{
    if (!qApp)
        return;
    if (!Dispatch())
        Dispatch() = new CHotKeyDispatch(qApp);  // deleted with the application
    Dispatch()->Add(this);
}

CHotKeyFilter::~CHotKeyFilter()
{
    if (Dispatch())
        Dispatch()->Remove(this);
}

bool CHotKeyFilter::TakeKey(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !m_frame)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != m_frame && !m_frame->isAncestorOf(w)))
        return false;
    const CHotKeyTable* table = m_table ? m_table() : nullptr;
    if (!table)
        return false;
    const unsigned cmd = TranslateHotKey(*table, static_cast<QKeyEvent*>(e));
    if (cmd == 0)
        return false;
    if (m_onCommand)
        m_onCommand(cmd);
    return true;
}

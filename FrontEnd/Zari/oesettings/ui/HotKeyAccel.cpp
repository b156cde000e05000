// Key presses to hotkey commands: the virtual-key code and Shift/Ctrl/Alt state of the press looked
// up in the accelerator entries.
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "platform/ui/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>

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
    qApp->installEventFilter(this);
}

CHotKeyFilter::~CHotKeyFilter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool CHotKeyFilter::eventFilter(QObject* watched, QEvent* e)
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

// Key events of the maintenance windows.
#include "FrontEnd/Zari/maintenance/ui/MaintKeyFilter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tvl::maintenance {

namespace {
bool Within(QWidget* focus, QWidget* w) { return w != nullptr && focus != nullptr && (focus == w || w->isAncestorOf(focus)); }
} // namespace

tvl::frames::QuickKeySettings QuickSettingsOf(const MaintKeyOptions& o) {
    tvl::frames::QuickKeySettings s;
    s.ShiftThousands = o.keypadShift;
    s.QtyUnits = o.keypadUnit;
    s.ExactQty = o.keypadAppend;
    return s;
}

MaintKeyAction HandleMaintKey(QKeyEvent* e, QWidget* focus, const MaintKeyWidgets& w, const MaintKeyOptions& o,
                              const tvl::frames::CQuickKeys& keys, bool& taken) {
    taken = false;
    MaintKey k;
    const Qt::KeyboardModifiers m = e->modifiers();
    k.ctrl = m.testFlag(Qt::ControlModifier);
    k.shift = m.testFlag(Qt::ShiftModifier);
    k.autoRepeat = e->isAutoRepeat();
    k.inSymbol = Within(focus, w.symbol);
    k.inQuantity = Within(focus, w.quantity);
    k.onSendButton = Within(focus, w.send);
    for (QWidget* b : w.keypadBlocked)
        k.keypadBlocked = k.keypadBlocked || Within(focus, b);
    k.quantityEnabled = w.quantity != nullptr && w.quantity->isEnabled();
    const bool keypad = m.testFlag(Qt::KeypadModifier);
    // Shift with a keypad digit and NumLock on arrives as the key's navigation meaning.
    if (o.keypadQty && o.keypadLot && !k.keypadBlocked && w.quantity != nullptr &&
        keys.HandleKeypadQuantity(e, w.quantity)) {
        taken = true;
        return {};
    }
    switch (e->key()) {
    case Qt::Key_Return: k.kind = MaintKey::Enter; k.keypad = keypad; break;
    case Qt::Key_Enter: k.kind = MaintKey::Enter; k.keypad = true; break;
    case Qt::Key_Control: k.kind = MaintKey::CtrlKey; break;
    case Qt::Key_Tab: k.kind = MaintKey::Tab; break;
    case Qt::Key_Backtab: k.kind = MaintKey::Tab; k.shift = true; break;
    case Qt::Key_Left: k.kind = MaintKey::Left; break;
    case Qt::Key_Right: k.kind = MaintKey::Right; break;
    default:
        if (keypad && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) {
            k.kind = MaintKey::KeypadDigit;
            k.digit = e->key() - Qt::Key_0;
        }
        break;
    }
    // The order window's Enter rules hold for its view only: the trade window's for the frame.
    const MaintKeyAction a = MaintKeyFor(k, o, w.orderWindow);
    QLineEdit* qty = w.quantity;
    switch (a.what) {
    case MaintKeyAction::SetQty: qty->setText(QString::fromStdString(a.text)); taken = true; return {};
    case MaintKeyAction::AppendQty: qty->setText(qty->text() + QString::fromStdString(a.text)); taken = true; return {};
    case MaintKeyAction::ClearQty: qty->clear(); taken = true; return {};
    case MaintKeyAction::FocusQty:
        qty->setFocus();
        qty->setText(QString::fromStdString(a.text));
        QTimer::singleShot(0, qty, [qty] { qty->end(false); });
        taken = true;
        return {};
    case MaintKeyAction::Default: return a;
    default: taken = true; return a;
    }
}

} // namespace tvl::maintenance

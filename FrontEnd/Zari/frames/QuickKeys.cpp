// Quick keys: Qt key events in, control changes out.
#include "FrontEnd/Zari/frames/QuickKeys.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "gui/controls/PriceEdit.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tvl::frames {

namespace {
constexpr unsigned kIdsPriceKeyword = 2879;

// Codes without a mapping, such as the function keys, come back as 0, which equals none of the vk
// constants.
int VirtualKey(const QKeyEvent* e)
{
    const int k = e->key();
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_Clear: return vk::Clear;
    default: break;
    }
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k; // the same codes as the virtual keys
    if (k > 0x20 && k < 0x7F)
        return k;
    return 0;
}
} // namespace

// An empty result means "unknown" and is distinct from false, so the caller can fall back to its
// own NumLock value.
std::optional<bool> NumLockOfNativeModifiers(bool x11, unsigned scanCode, unsigned nativeModifiers)
{
    constexpr unsigned kMod2 = 0x10;
    // A synthesized event carries no keyboard state: nothing to read from it.
    if (!x11 || scanCode == 0)
        return std::nullopt;
    // With Control and NumLock down the state is 0x14, and 0x14 & 0x10 is nonzero, so true;
    // Control alone, 0x04, gives false.
    return (nativeModifiers & kMod2) != 0;
}

QuickKeyInput CQuickKeys::InputFor(const QuickKeyContext& ctx) const
{
    QuickKeyInput in;
    const QKeyEvent* e = ctx.Key;
    // HandleKeypadQuantity passes its key on unchecked, so a null one ends here as Key 0.
    if (!e)
        return in;
    const Qt::KeyboardModifiers m = e->modifiers();
    in.Key = VirtualKey(e);
    // VirtualKey folds Enter and Return into one code, so this flag is the only thing that still
    // tells them apart.
    in.Keypad = m.testFlag(Qt::KeypadModifier) || e->key() == Qt::Key_Enter;
    // Evaluated once, on the first call, so the application object must exist by then.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    in.NumLock = NumLockOfNativeModifiers(x11, e->nativeScanCode(), e->nativeModifiers()).value_or(m_bNumLock);
    in.Ctrl = m.testFlag(Qt::ControlModifier);
    in.Shift = m.testFlag(Qt::ShiftModifier);
    in.Alt = m.testFlag(Qt::AltModifier);
    in.AutoRepeat = e->isAutoRepeat();
    in.Position = ctx.Position;
    in.HasDisplayQty = ctx.DisplayQty != nullptr;
    in.DisplayQtyIsCombo = qobject_cast<QComboBox*>(ctx.DisplayQty) != nullptr;
    const bool arrow = in.Key == vk::Left || in.Key == vk::Right || in.Key == vk::Up || in.Key == vk::Down;
    // The window is asked only for arrow keys; the short-circuit spares it the call for every
    // other key.
    in.OrderEntryCheck = arrow && ctx.Window && ctx.Window->OrderEntryCheck();
    return in;
}

bool CQuickKeys::HandleKeypadQuantity(QKeyEvent* key, QLineEdit* quantity) const
{
    // Only the key is filled in, so the position stays 0 and no window is queried.
    QuickKeyContext ctx;
    ctx.Key = key;
    QuickKeyOutcome out;
    if (!quantity || !KeypadQuantity(InputFor(ctx), m_Settings, out))
        return false;
    quantity->setText(QString::fromStdString(out.Text));
    return true;
}

bool CQuickKeys::HandleQuickKey(const QuickKeyContext& ctx) const
{
    if (!ctx.Key)
        return false;
    const QuickKeyOutcome out = QuickKeyFor(InputFor(ctx), m_Settings, m_Destinations, m_Halve);
    const QString text = QString::fromStdString(out.Text);
    switch (out.What) {
    // False leaves the key to the caller; the other outcomes report true even when the control
    // they need is absent.
    case QuickKeyOutcome::None: return false;
    case QuickKeyOutcome::Transmit:
        if (ctx.Window)
            ctx.Window->CheckHotkey();
        return true;
    case QuickKeyOutcome::ClearQty:
        if (ctx.Quantity)
            ctx.Quantity->clear();
        return true;
    case QuickKeyOutcome::AppendQty:
        if (ctx.Quantity)
            ctx.Quantity->setText(ctx.Quantity->text() + text);
        return true;
    case QuickKeyOutcome::SetQty:
        if (ctx.Quantity)
            ctx.Quantity->setText(text);
        return true;
    case QuickKeyOutcome::SetDisplayQty:
        if (auto* edit = qobject_cast<QLineEdit*>(ctx.DisplayQty))
            edit->setText(text);
        else if (auto* combo = qobject_cast<QComboBox*>(ctx.DisplayQty))
            combo->setCurrentText(text);
        return true;
    case QuickKeyOutcome::SelectFirstDisplayQty:
        // An empty combo has no index 0 to select, yet the key still counts as handled.
        if (auto* combo = qobject_cast<QComboBox*>(ctx.DisplayQty); combo && combo->count() > 0)
            combo->setCurrentIndex(0);
        return true;
    case QuickKeyOutcome::StepPrice:
        if (ctx.Price)
            ctx.Price->IncrementPrice(out.Direction, out.UpDown, out.Shift, true);
        return true;
    case QuickKeyOutcome::SetPriceKeyword:
        if (ctx.Price)
            ctx.Price->setText(QString::fromStdString(LoadResString(kIdsPriceKeyword)));
        return true;
    case QuickKeyOutcome::SelectDestination:
        if (ctx.ShortcutCombo) {
            const int i = ctx.ShortcutCombo->findText(text);
            // findText gives -1 for a destination the combo lacks, and setting that index would
            // clear the current selection.
            if (i >= 0)
                ctx.ShortcutCombo->setCurrentIndex(i);
        } else if (ctx.ShortcutEdit) {
            ctx.ShortcutEdit->setText(text);
        }
        return true;
    }
    return false;
}

} // namespace tvl::frames

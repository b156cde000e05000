// The Level 2 frame's keys before its bars: the hotkey table's accelerators (either command range),
// quick order-entry mode, the quick-quantity keys and letters that start a new symbol, the rules of
// the order-key model turned into control changes.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2OrderKeys.h"
#include "FrontEnd/Zari/level2/model/L2PriceRule.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/NumberFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/VirtualKeys.h"

namespace tvl::level2 {

bool CLevelTwoFrame::TranslateHotkey(QKeyEvent* e) {
    const CHotKeyTable* table = HotKeys();
    if (table == nullptr || !table->HasAccelerators())
        return false;
    const Qt::KeyboardModifiers m = e->modifiers();
    const std::uint8_t held = (m.testFlag(Qt::ShiftModifier) ? FSHIFT : 0) |
                              (m.testFlag(Qt::ControlModifier) ? FCONTROL : 0) |
                              (m.testFlag(Qt::AltModifier) ? FALT : 0);
    const std::uint16_t command = table->Translate(VirtualKeyOfEvent(e), held);
    if (command == 0)
        return false;
    OnCommand(command);
    return true;
}

void CLevelTwoFrame::keyPressEvent(QKeyEvent* e) {
    if (TranslateHotkey(e))
        return;
    CBaseFrame::keyPressEvent(e);
}

bool CLevelTwoFrame::OrderEntryCheck() {
    // The arrows step a number or a price keyword: a price in words first becomes the lit side's
    // default rule (its stop choice picking the stop entry), or the quote's price for it; a rule
    // still in words is not a price to step.
    const L2PriceRuleResult r =
        ResolvePriceRule(*rules_, entry_->Text(L2Ctl::Price), entry_->Highlighted(), QuoteFacts());
    if (r.stopCode == 1 || r.stopCode == 2)
        entry_->Select(L2Ctl::Tif, host_->Text(r.stopCode == 1 ? 2823 : 2824));
    if (r.rewrite)
        entry_->SetText(L2Ctl::Price, r.text);
    return r.noRuleLeft;
}

L2KeyFocus CLevelTwoFrame::KeyFocusOf(const QWidget* w) const {
    const auto in = [w](const QWidget* c) { return c != nullptr && (c == w || c->isAncestorOf(w)); };
    if (in(levelOne_->SymbolBox()))
        return L2KeyFocus::Symbol;
    if (w == entry_->QtyEdit())
        return L2KeyFocus::Qty;
    if (in(entry_->PriceSpin()))
        return L2KeyFocus::Price;
    if (entry_->IsSideButton(w))
        return L2KeyFocus::SideButton;
    return L2KeyFocus::Other;
}

void CLevelTwoFrame::RunQuickKey(QKeyEvent* e) {
    if (const CGlobalSettings* g = env_.global) {
        tvl::frames::QuickKeySettings& s = quickKeys_.m_Settings;
        s.TransmitKey = g->TransmitKey;
        s.EnterXmit = g->EnterXmit;
        s.RoundUp = g->RoundUp;
        s.ExactQty = g->ExactQty;
        s.ShiftThousands = g->ShiftThousands;
        s.AltDisplayQty = g->AltDisplayQty;
        s.QtyUnits = g->QtyUnits;
        // The letter shortcuts of the quick order-entry page, as the store read them.
        std::string destMap;
        for (const auto& [key, dest] : g->m_mapQuickOeDests)
            destMap += key + "_" + dest + ",";
        quickKeys_.LoadDestMap(destMap);
    }
    quickKeys_.m_Halve = [](int quantity, bool roundUp) { return CGlobalCore::HalveQuantity(quantity, roundUp); };
    tvl::frames::QuickKeyContext ctx;
    ctx.Key = e;
    ctx.Quantity = entry_->QtyEdit();
    ctx.Price = entry_->PriceSpin() != nullptr ? entry_->PriceSpin()->GetCombo()->GetEdit() : nullptr;
    ctx.Window = this;
    ctx.ShortcutCombo = qobject_cast<QComboBox*>(FindCtrl(entry_, static_cast<int>(L2Ctl::Dest)));
    // The display quantity is a quick key's only with Alt held and AltDisplayQty on: the order bar's
    // second row is built then if it was not (its keys reach it shown or not).
    ctx.DisplayQty = quickKeys_.m_Settings.AltDisplayQty && e->modifiers().testFlag(Qt::AltModifier)
                         ? entry_->EntryControl(21)
                         : FindCtrl(entry_, static_cast<int>(L2Ctl::Display));
    ctx.Position = static_cast<int>(std::max<long long>(std::min<long long>(position_, INT32_MAX), INT32_MIN));
    quickKeys_.HandleQuickKey(ctx);
}

bool CLevelTwoFrame::PreTranslateKey(QObject* watched, QKeyEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || w->window() != this)
        return false;
    // A key is read once, where it arrives: at the control with the focus (or inside it); the
    // same key handed on to the bars around that control was read already.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == this) {
        if (focus != w && !focus->isAncestorOf(w))
            return false;
        w = focus;
    }
    if (!e->isAutoRepeat() && TranslateHotkey(e))
        return true;
    L2KeyOptions o;
    if (const CGlobalSettings* g = env_.global) {
        o.numPadQty = g->NumPadQty;
        o.quickOeQty = g->QuickOeQty;
        o.exactQty = g->ExactQty;
        o.shiftThousands = g->ShiftThousands;
        o.qtyUnits = g->QtyUnits;
        o.transmitKey = g->TransmitKey;
        o.enterXmit = g->EnterXmit;
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    L2KeyInput in;
    in.alt = m.testFlag(Qt::AltModifier);
    in.ctrl = m.testFlag(Qt::ControlModifier);
    in.shift = m.testFlag(Qt::ShiftModifier);
    in.type = in.alt ? L2KeyInput::SysKeyDown : L2KeyInput::KeyDown;
    in.vk = VirtualKeyOfEvent(e);
    in.keypad = m.testFlag(Qt::KeypadModifier) || e->key() == Qt::Key_Enter;
    in.autoRepeat = e->isAutoRepeat();
    in.focus = KeyFocusOf(w);
    in.quickMode = view_->Settings().QuickOeMode;
    in.buttonHilite = view_->Settings().ButtonHilite;
    in.lastAlphaField = lastAlpha_ != nullptr;
    L2KeyOutcome out = L2KeyFor(in, o);
    if (!out.Consumed() && !in.quickMode && e->text().size() == 1) {
        // Qt gives the character with its key press: the character's rule follows.
        in.type = L2KeyInput::Char;
        in.letter = e->text().at(0).toLatin1();
        out = L2KeyFor(in, o);
    }
    CQtyEdit* qty = entry_->QtyEdit();
    using W = L2KeyOutcome;
    switch (out.action) {
    case W::None: return false;
    case W::HighlightSide: entry_->HighlightSide(out.sideId); return true;
    case W::QuickKey: RunQuickKey(e); return true;
    case W::SetQty: qty->setText(QString::fromStdString(out.text)); return true;
    case W::AppendQty: qty->setText(qty->text() + QString::fromStdString(out.text)); return true;
    case W::ClearQty: qty->clear(); return true;
    case W::QtyDigitFocus:
        qty->setText(QString::fromStdString(out.text));
        qty->setFocus(Qt::OtherFocusReason);
        qty->deselect();
        qty->end(false);
        return true;
    case W::ConfirmSymbol: ConfirmSymbol(); return true;
    case W::LetterToSymbol: {
        // The field is remembered: Enter in the symbol box brings the focus back to it.
        lastAlpha_ = in.focus == L2KeyFocus::Qty ? static_cast<QWidget*>(qty) : entry_->PriceBox();
        QComboBox* box = levelOne_->SymbolBox();
        box->setFocus(Qt::OtherFocusReason);
        box->setEditText(QString::fromStdString(out.text));
        if (QLineEdit* edit = box->lineEdit())
            edit->end(false);
        return true;
    }
    }
    return false;
}

bool CLevelTwoFrame::ReturnToAlphaField() {
    QWidget* field = lastAlpha_;
    lastAlpha_ = nullptr;
    if (field == nullptr)
        return false;
    // The symbol typed is taken, and the field the letter came from has the keys again.
    const std::string typed = tvlgui::Trim(levelOne_->SymbolText());
    std::string upper = typed;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!upper.empty() && upper != symbol_)
        ChangeSymbol(upper, false, true);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->selectAll();
    return true;
}

} // namespace tvl::level2

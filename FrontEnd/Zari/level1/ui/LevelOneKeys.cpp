// The Level 1 frame's keys before the form: the key rules of the core turned into control
// changes, hotkey rows run by command id, key actions, transmit, quick mode, drops and checks.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include "FrontEnd/Zari/level1/core/L1FieldSteps.h"
#include "FrontEnd/Zari/level1/core/L1HotkeySend.h"
#include "FrontEnd/Zari/level1/core/L1KeyActions.h"
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/VirtualKeys.h"

namespace {
IL1KeyHost& NoKeys()
{
    static IL1KeyHost none;
    return none;
}
// Null may be passed in and null may come back: both casts give null for a null widget, and a
// combo that is not editable has no line edit. Callers therefore test the result before using it.
QLineEdit* EditOf(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}
} // namespace

IL1KeyHost& CLevelOneFrame::Keys() { return m_Services.Keys ? *m_Services.Keys : NoKeys(); }

// Tells the key rules which field the trader is typing in. FieldControl picks the control of the
// form now in use, so the answer follows a switch between the plain and the extended form.
L1Focus CLevelOneFrame::FocusKind() const
{
    QWidget* f = QApplication::focusWidget();
    if (!f)
        return L1Focus::Other;
    // Focus counts for a field when it sits on the control itself or on a child inside it; a field
    // without a control never matches.
    auto in = [f](QWidget* w) { return w && (f == w || w->isAncestorOf(f)); };
    if (in(FieldControl(L1Field::Symbol)))
        return L1Focus::Symbol;
    if (in(FieldControl(L1Field::Qty)))
        return L1Focus::Qty;
    if (in(FieldControl(L1Field::Price)))
        return L1Focus::Price;
    return L1Focus::Other;
}

std::string CLevelOneFrame::SymbolFieldText() const { return tvlgui::Trim(Form().Text(L1Field::Symbol)); }

// Turns the Qt event into a CL1KeyInput, lets L1KeyFor decide what the key means, and carries the
// outcome out on the controls. True means the key has been used here; false leaves it to the form.
bool CLevelOneFrame::PreTranslateKey(QKeyEvent* e, QObject*)
{
    const CL1KeyOptions& o = m_Services.KeyOptions;
    CL1KeyInput in;
    const Qt::KeyboardModifiers m = e->modifiers();
    in.Ctrl = m.testFlag(Qt::ControlModifier);
    in.Shift = m.testFlag(Qt::ShiftModifier);
    in.Alt = m.testFlag(Qt::AltModifier);
    // The keypad Enter is Enter with the keypad flag.
    in.Keypad = m.testFlag(Qt::KeypadModifier) || e->key() == Qt::Key_Enter;
    // Qt has separate codes for the keypad's Enter and the main Return key. Both become VK_RETURN
    // here, so only the Keypad flag still tells the rules which one was pressed.
    in.Vk = e->key() == Qt::Key_Enter ? VK_RETURN : VirtualKeyOfEvent(e);
    in.AutoRepeat = e->isAutoRepeat();
    in.Focus = FocusKind();
    in.QuickMode = m_bQuickOe;
    in.Linking = m_bLinkPending;
    const bool press = e->type() == QEvent::KeyPress;
    // Keys held with Alt get the Sys types, as Windows does with its key messages. An event that
    // is not a press is taken as a release.
    in.Type = press ? (in.Alt ? CL1KeyInput::SysKeyDown : CL1KeyInput::KeyDown)
                    : (in.Alt ? CL1KeyInput::SysKeyUp : CL1KeyInput::KeyUp);
    CL1KeyOutcome out = L1KeyFor(in, o, m_Services.HotKeys);
    // A second pass for keys the key-down rules left alone: pressing "a" is tried first by its
    // virtual key, then as the character 'a'. Releases, quick mode and text of more or less than
    // one character skip it. A character outside Latin-1 arrives as 0.
    if (!out.Consumed() && press && !m_bQuickOe && e->text().size() == 1) {
        // Qt delivers the character with the key press: the character rules follow.
        in.Type = CL1KeyInput::Char;
        in.Letter = static_cast<char>(e->text().at(0).toLatin1());
        out = L1KeyFor(in, o, m_Services.HotKeys);
    }
    auto* qty = qobject_cast<QLineEdit*>(FieldControl(L1Field::Qty));
    using W = CL1KeyOutcome;
    switch (out.Action) {
    case W::None: return false;
    case W::CancelLinking: CancelLinking(); return true;
    case W::Command: OnCommand(out.CommandId); return true;
    case W::PrevWindow: Keys().ActivateNextWindow(true); return true;
    case W::NextWindow: Keys().ActivateNextWindow(false); return true;
    case W::QuickSide:
        // 2709 is buy and 2710 is sell; any other side id selects short.
        Form().Select(L1Field::Side, out.SideId == 2709 ? l1::BuyWord()
                                       : out.SideId == 2710 ? l1::SellWord()
                                                            : l1::ShortWord());
        Form().UpdateSideColors();
        return true;
    case W::QuickKey: {
        tvl::frames::QuickKeyContext ctx;
        ctx.Key = e;
        ctx.Quantity = qty;
        ctx.Window = this;
        ctx.ShortcutCombo = qobject_cast<QComboBox*>(FieldControl(L1Field::Dest));
        ctx.Position = m_nPosition;
        // The options are copied on each key, so a changed setting works from the next key on
        // without rebuilding m_QuickKeys.
        m_QuickKeys.m_Settings.TransmitKey = o.TransmitKey;
        m_QuickKeys.m_Settings.EnterXmit = o.EnterXmit;
        m_QuickKeys.m_Settings.ExactQty = o.ExactQty;
        m_QuickKeys.m_Settings.ShiftThousands = o.ShiftThousands;
        m_QuickKeys.m_Settings.QtyUnits = o.QtyUnits;
        // The release is swallowed as well but does no work, so one stroke acts once and the form
        // never sees half of it.
        if (press)
            m_QuickKeys.HandleQuickKey(ctx);
        return true;
    }
    case W::SetQty: qty->setText(QString::fromStdString(out.Text)); return true;
    case W::AppendQty: qty->setText(qty->text() + QString::fromStdString(out.Text)); return true;
    case W::ClearQty: qty->clear(); return true;
    // The cursor ends up behind the new digit with nothing selected, so the next digit typed
    // follows it instead of replacing it.
    case W::QtyDigitFocus:
        qty->setText(QString::fromStdString(out.Text));
        qty->setFocus(Qt::OtherFocusReason);
        qty->deselect();
        qty->end(false);
        return true;
    case W::Transmit: Transmit(); return true;
    case W::SymbolDone:
        // When a letter typed in the quantity or price began this symbol, focus returns to that
        // field with its text selected for overtyping. Only without such a field is the symbol
        // entered from here.
        if (QLineEdit* after = EditOf(m_pAfterSymbol)) {
            m_pAfterSymbol->setFocus(Qt::OtherFocusReason);
            after->selectAll();
        } else {
            EnterSymbol("");
        }
        return true; // the form's own Enter would load the symbol again
    case W::AlphaSymbol: {
        // Remembered so that SymbolDone and OnSymbolEnter can go back to where the letter was
        // typed. Any focus other than the quantity counts as the price.
        m_pAfterSymbol = FieldControl(in.Focus == L1Focus::Qty ? L1Field::Qty : L1Field::Price);
        QWidget* symbol = FieldControl(L1Field::Symbol);
        symbol->setFocus(Qt::OtherFocusReason);
        if (QLineEdit* edit = EditOf(symbol)) {
            edit->setText(QString::fromStdString(out.Text));
            edit->end(false);
        }
        return true;
    }
    }
    return false;
}

// Menu commands come first, then the form switch and the settings dialog; each of these ends the
// dispatch. Order attributes and hotkeys do not: their ids still go on to OnFrameCommand, which
// gives the result.
bool CLevelOneFrame::OnCommand(unsigned id)
{
    if (OnMenuCommand(id))
        return true;
    if (id == 32789 || id == 32785) {
        // 32789 asks for the extended form and 32785 for the plain one. Asking for the form
        // already in use does nothing, since SwitchView returns at once.
        SwitchView(id == 32789);
        return true;
    }
    if (id == 32920) {
        OnOeSettings();
        return true;
    }
    // Ids in the first command range load a hotkey row into the form and those in the second send
    // it. The second range is the first one shifted by kSecondRangeOffset, so the offset is taken
    // off to get the id by which the row is found.
    if (id == 18)
        OnOrderAttributes();
    else if (m_Services.HotKeys && m_Services.HotKeys->InCommandRange1(id))
        OnLoadHotkey(id);
    else if (m_Services.HotKeys && m_Services.HotKeys->InCommandRange2(id))
        OnHotkey(id - hk::kSecondRangeOffset);
    return OnFrameCommand(id);
}

void CLevelOneFrame::OnLoadHotkey(unsigned id) { RunHotkey(id, false); }

void CLevelOneFrame::OnHotkey(unsigned id)
{
    if (m_Pending.HotkeySend)
        return; // one modified hotkey at a time, until its quote reply or another symbol
    RunHotkey(id, true);
}

// Runs the row's work at once when the window already has the right symbol; otherwise it starts
// the symbol change and leaves a pending flag, the work being done later through DoPendingWork.
// With modified set the row is sent, without it the row only fills the form.
void CLevelOneFrame::RunHotkey(unsigned id, bool modified)
{
    // Stored before anything else because DoKeyAction, DoPendingWork and ReportOrderError look the
    // row up again by this id. No row pointer is kept while a quote is awaited.
    m_Pending.CommandId = static_cast<unsigned short>(id);
    CHotKeyRow* row = m_Services.HotKeys ? m_Services.HotKeys->FindByCommand(id) : nullptr;
    if (!row)
        return;
    if (row->Kind == hk::kKindAction) {
        DoKeyAction();
        return;
    }
    if (row->Kind != hk::kKindOrder)
        return;
    // An algo row can be sent but never loaded into this form, and sending it also needs the
    // trader to be enabled for algos.
    if (row->IsAlgo && !modified) {
        Keys().Warn("Algo hotkeys can only be loaded in Algo Order Entry.", "Invalid Hotkey");
        return;
    }
    if (row->IsAlgo && !Keys().IsAlgoEnabled()) {
        Keys().Warn("Trader not enabled for Algo hotkeys.", "Invalid Hotkey");
        return;
    }
    // A row without a symbol of its own works on the window's: it never empties the field.
    const std::string sym = tvlgui::Trim(row->Symbol);
    // An empty symbol, "Current" and the symbol already in the field all go straight to the work.
    // With ABC in the field, a row for XYZ changes the symbol and waits.
    if (!sym.empty() && sym != GuiResText(6101, "Current") && sym != SymbolFieldText()) {
        Form().SetText(L1Field::Symbol, sym);
        // The pending flag is raised after this call, as in Transmit, because a change of symbol
        // ends a hotkey that is still waiting.
        ChangeSymbol(sym, true);
        (modified ? m_Pending.HotkeySend : m_Pending.HotkeyLoad) = true;
        return;
    }
    DoPendingWork(modified ? L1Work::HotkeySend : L1Work::HotkeyLoad);
}

// Reached directly from RunHotkey, or with work that had to wait for a quote. The row is looked up
// afresh, and if it has gone meanwhile nothing happens.
void CLevelOneFrame::DoPendingWork(L1Work work)
{
    if (work == L1Work::Transmit) {
        SendAfterQuote();
        return;
    }
    CHotKeyRow* row = m_Services.HotKeys ? m_Services.HotKeys->FindByCommand(m_Pending.CommandId) : nullptr;
    if (!row || (work != L1Work::HotkeyLoad && work != L1Work::HotkeySend))
        return;
    // Each form has its own pair of senders. The extended pair exists whenever m_bExtended is set,
    // because SwitchView calls MakeViewEx before it changes the flag.
    CL1OrderSender& sender = m_bExtended ? *m_pExtSender : *m_pSender;
    CL1HotkeySender& hotkeys = m_bExtended ? *m_pExtHotkeys : *m_pHotkeys;
    sender.Quote = m_Row.Quote;
    hotkeys.Position = m_nPosition;
    hotkeys.AutoTstp = m_Services.KeyOptions.AutoTstp;
    hotkeys.TrailAmt = m_Services.KeyOptions.TrailAmt;
    hotkeys.TrailInc = m_Services.KeyOptions.TrailInc;
    // Commission and position depend on the account, so both are refreshed when the row picks one.
    // The position is then copied again, as the value set above belonged to the earlier account.
    // The captured sender belongs to the frame, so the callback stays usable after this function
    // returns.
    hotkeys.AccountChosen = [this, &hotkeys](const std::string& acct) {
        SelectAcctCommission(acct);
        OnAcctSymbolChanged(false, acct);
        hotkeys.Position = m_nPosition;
    };
    CHotKeyRow copy = *row; // the sends adjust their row; the table keeps the trader's
    if (work == L1Work::HotkeySend) {
        hotkeys.SendHotkeyOrder(copy);
        return;
    }
    const bool filled = hotkeys.ApplyHotkey(copy);
    if (m_bExtended) {
        // The shared fill stops at the stop types it cannot show: the price is set here.
        int stopCode = copy.OrderType;
        // "Current" leaves the price field alone and keeps the row's own stop type. For "Default"
        // with PriceDef on and type coming back as 2, stopCode becomes 2 whatever the row says;
        // with PriceDef off it becomes 0.
        if (copy.LimitBase != GuiResText(6101, "Current")) {
            int type = 0;
            Form().SetText(L1Field::Price,
                           PriceAsShown(hotkeys.HotkeyPriceText(copy, Form().Text(L1Field::Price),
                                                                l1::IsBuySide(Form().Text(L1Field::Side)), type)));
            // A Default price brings the side's default stop (STP or S-STP), not the row's type.
            if (copy.LimitBase == GuiResText(2600, "Default"))
                stopCode = m_Settings.Defaults.PriceDef && (type == 1 || type == 2) ? type : 0;
        }
        m_pViewEx->ApplyHotkeyRow(copy, (m_Services.App->Features2() & 0x8000) != 0, stopCode,
                                  [this](const std::string& text) { return PriceAsShown(text); });
    } else if (!filled) {
        // The row needs the extended form: switch, then load it there.
        SwitchView(true);
        // This recursion goes one level deep: m_bExtended is now set, so the second run picks the
        // extended senders and takes the branch above.
        DoPendingWork(L1Work::HotkeyLoad);
    }
}

// Carries out a row that holds an action rather than an order. L1KeyActionFor translates the row's
// action number into the act and its step.
void CLevelOneFrame::DoKeyAction()
{
    CHotKeyRow* row = m_Services.HotKeys ? m_Services.HotKeys->FindByCommand(m_Pending.CommandId) : nullptr;
    if (!row)
        return;
    const CL1KeyActionDef a = L1KeyActionFor(row->Action);
    const int group = GetLinkGroup();
    switch (a.Act) {
    case L1KeyAct::CancelOne:
        // The symbol comes from the loaded quote, not from the field, so a half-typed symbol
        // cannot redirect the cancel.
        if (m_Row.Quote)
            Keys().ConfirmAndCancelOrder(m_Quote.Sym, 'E', m_Services.KeyOptions.CxlSeqLifo);
        break;
    case L1KeyAct::FocusQty: Form().Focus(L1Field::Qty); break;
    case L1KeyAct::OrderAttributes: OnOrderAttributes(); break;
    case L1KeyAct::CancelOrders: ConfirmCancelOrders(row->Action); break;
    case L1KeyAct::CancelMostAggr: ConfirmCancelMostAggressive(row->Action); break;
    case L1KeyAct::CancelLeastAggr: ConfirmCancelLeastAggressive(); break;
    case L1KeyAct::LinkSymbol:
        // A group of 0 or less counts as not linked, and the key then does nothing.
        if (group > 0)
            Keys().BroadcastLinkedSymbol(m_Row.Symbol, group);
        break;
    case L1KeyAct::ReturnToSender:
        if (m_bFocusWnd && m_pReturnWindow)
            Keys().ActivateWindow(m_pReturnWindow);
        break;
    case L1KeyAct::ToggleQuickOe: ToggleQuickOe(); break;
    case L1KeyAct::Clear: OnClearClicked(); break; // as the Clear button, by ClearAction
    case L1KeyAct::NextInLinkGroup:
        if (group > 0)
            Keys().ActivateNextInLinkGroup(group);
        break;
    case L1KeyAct::QtyStep: StepQty(a.Step); break;
    case L1KeyAct::PriceStep: StepPrice(a.Step); break;
    case L1KeyAct::DestStep: StepDest(a.Step); break;
    case L1KeyAct::Global: Keys().DoGlobalAction(*row); break;
    }
}

// Key actions and the quantity spin controls of both forms all step through here, so they share
// the same rules for the open position and QtyToOpen.
void CLevelOneFrame::StepQty(int step)
{
    Form().SetText(L1Field::Qty, L1StepQty(Form().Text(L1Field::Qty), step, m_nPosition, m_Settings.Defaults.QtyToOpen));
}

// As the price field's Up and Down keys step it: one basic step of the symbol, a relative price by
// its offset.
void CLevelOneFrame::StepPrice(int step)
{
    // BeforePriceStep may first put the side's default price in the field; unless it also allows
    // the step, the key press ends there.
    if (!BeforePriceStep())
        return;
    // A basic step of 0 would leave the price where it is, so 0.01 is used instead.
    Form().SetText(L1Field::Price, L1StepPrice(Form().Text(L1Field::Price), step, m_Steps.Basic > 0 ? m_Steps.Basic : 0.01));
}

// With DestCycling on, the key host names the next destination; otherwise the selection moves by
// index through the combo's own list.
void CLevelOneFrame::StepDest(int step)
{
    auto* combo = qobject_cast<QComboBox*>(FieldControl(L1Field::Dest));
    if (!combo || combo->count() == 0)
        return;
    if (m_Services.KeyOptions.DestCycling) {
        const std::string next = Keys().StepDestination(combo->currentText().toStdString(), step);
        // An empty name must stop here: every entry starts with an empty string, so the loop below
        // would jump to the first one.
        if (next.empty())
            return;
        // Entries are matched by their beginning, and the first match wins. Without a match the
        // selection stays as it is.
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(QString::fromStdString(next))) {
                combo->setCurrentIndex(i);
                return;
            }
        return;
    }
    combo->setCurrentIndex(L1StepIndex(combo->currentIndex(), combo->count(), step));
}

// The action code is looked up again for the question, its caption and the code that CancelOrders
// receives. With MultiCxlConfirm off the question is never asked and the cancel goes out directly.
void CLevelOneFrame::ConfirmCancelOrders(int actionCode)
{
    const CL1KeyActionDef a = L1KeyActionFor(actionCode);
    // m_Quote is read only while the row has a quote. Without one, the question and the cancel
    // both get an empty symbol.
    const std::string sym = m_Row.Quote ? m_Quote.Sym : std::string();
    const std::string q = L1FormatWithSymbol(L1KeyText(a.TextId), sym);
    if (m_Services.KeyOptions.MultiCxlConfirm && !Keys().AskYesNo(q, a.CaptionId))
        return;
    Keys().CancelOrders(sym, a.Code, 'E');
}

void CLevelOneFrame::ConfirmCancelMostAggressive(int actionCode)
{
    const CL1KeyActionDef a = L1KeyActionFor(actionCode);
    const std::string sym = m_Row.Quote ? m_Quote.Sym : std::string();
    const std::string q = L1FormatWithSymbol(L1KeyText(a.TextId), sym);
    if (m_Services.KeyOptions.MultiCxlConfirm && !Keys().AskYesNo(q, a.CaptionId))
        return;
    Keys().CancelMostAggressive(sym, 'E', a.Code);
}

// Works like the other two confirmations, but with fixed text ids because no action code is passed
// in.
void CLevelOneFrame::ConfirmCancelLeastAggressive()
{
    const std::string sym = m_Row.Quote ? m_Quote.Sym : std::string();
    const std::string q = L1FormatWithSymbol(L1KeyText(7451), sym);
    if (m_Services.KeyOptions.MultiCxlConfirm && !Keys().AskYesNo(q, 7452))
        return;
    Keys().CancelLeastAggressive(sym, 'E');
}

// Sends at once only if the field's symbol is the loaded one and its quote is there. With ABC
// loaded and XYZ typed, XYZ is loaded first and the order waits for its quote. The same wait
// applies to ABC itself while it has no quote.
void CLevelOneFrame::Transmit()
{
    const std::string text = SymbolFieldText();
    if (text.empty()) {
        m_Services.App->Warn(GuiResText(2664, "Please enter a symbol."), 2862);
        Form().Focus(L1Field::Symbol);
        return;
    }
    if (m_Row.Quote && text == m_Row.Symbol) {
        OnSend();
        return;
    }
    ChangeSymbol(text, true);
    m_Pending.Transmit = true;
}

// The end of a transmit that had to wait: the account and side handling run for the newly loaded
// symbol first, and the send comes last.
void CLevelOneFrame::SendAfterQuote()
{
    OnAcctSymbolChanged(false);
    OnSideChanged("", true);
    OnSend();
}

// Prepares the price field for a step and tells the caller whether to go on. Replacing the text
// and allowing the step are separate answers, so both, either or neither may apply. The callback
// works out a default price only if the rule asks for one.
bool CLevelOneFrame::BeforePriceStep()
{
    const CL1PriceStep r = L1BeforePriceStep(Form().Text(L1Field::Price), Form().Text(L1Field::Side),
                                             m_Settings.Defaults.PriceDef, [this](bool buy) {
                                                 const std::string side = buy ? l1::BuyWord() : l1::SellWord();
                                                 return PriceAsShown(m_pRules->DefaultPrice(side, m_Row.Quote, nullptr).Text);
                                             });
    if (r.Replace)
        Form().SetText(L1Field::Price, r.Text);
    return r.Step;
}

void CLevelOneFrame::ToggleQuickOe()
{
    m_bQuickOe = !m_bQuickOe;
    Form().UpdateSideColors();
    UpdateSymbolColours();
    if (!m_bQuickOe) {
        Form().Focus(L1Field::Symbol);
        return;
    }
    // Entering quick mode also takes whatever symbol stands in the field, and OnDropText relies on
    // this to load a dropped symbol.
    Form().Focus(L1Field::Price);
    EnterSymbol("");
}

void CLevelOneFrame::OnSymbolEnter(const std::string& text)
{
    // Enter in the symbol field goes back to the field a typed letter came from, the symbol taken.
    QPointer<QWidget> after = m_pAfterSymbol;
    // The return field was noted before this call, so it survives a change of m_pAfterSymbol
    // during the load. Should the widget be destroyed meanwhile, the QPointer turns null and the
    // focus step is skipped.
    EnterSymbol(text);
    if (QLineEdit* edit = EditOf(after)) {
        after->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

// An empty argument means the text now in the symbol field. Spaces are trimmed before comparing,
// so " ABC " with ABC loaded changes nothing and keeps the quote and the order being typed.
void CLevelOneFrame::EnterSymbol(const std::string& textIn)
{
    const std::string text = tvlgui::Trim(textIn.empty() ? Form().Text(L1Field::Symbol) : textIn);
    if (text != m_Row.Symbol)
        ChangeSymbol(text, true);
}

// False is returned only for data without text; a drop that names no symbol still counts as
// handled.
bool CLevelOneFrame::OnDropText(const QMimeData* data)
{
    if (!data || !data->hasText())
        return false;
    CDragAndDropInfo info;
    info.DecodeFixString(data->text().toStdString());
    // The first entry of the third list is preferred, and the first list is used only when that
    // yields nothing.
    std::string sym = !info.m_lstThird.empty() ? info.m_lstThird.front() : std::string();
    if (sym.empty() && !info.m_lstFirst.empty())
        sym = info.m_lstFirst.front();
    // The window's own symbol (a click on its quote grid that slipped into a drag) changes nothing:
    // loading it again would drop the quote and reset the order being typed.
    if (sym.empty() || (tvlgui::Trim(sym) == m_Row.Symbol && m_Row.Quote != nullptr))
        return true;
    // The field must be filled before quick mode is switched on, since ToggleQuickOe takes the
    // symbol from it. When quick mode is already on or AutoEnable is off, the symbol is loaded
    // directly.
    Form().SetText(L1Field::Symbol, sym);
    if (m_Services.KeyOptions.AutoEnable && !m_bQuickOe)
        ToggleQuickOe();
    else
        ChangeSymbol(sym, true);
    raise();
    activateWindow();
    Form().Focus(L1Field::Side);
    Keys().FireLinkedSymbolEvent(GetLinkGroup(), info.m_lstFirst.empty() ? std::string() : info.m_lstFirst.front(),
                                 info.m_lstThird.empty() ? std::string() : info.m_lstThird.front());
    return true;
}

// The window's own check, which Host::CheckOrder runs before the application's. An id of 0 passes
// the order; any other is the text id of the error, and the application's check is then not
// reached.
bool CLevelOneFrame::CheckOrder(COrderMsg& order)
{
    if (const int id = L1HotkeyOrderCheck(order, *m_Services.App))
        return ReportOrderError(L1KeyText(id), &order);
    return true;
}

// Returns false on both paths, so a check can hand its result straight back as a refusal.
bool CLevelOneFrame::ReportOrderError(const std::string& text, const COrderMsg* order)
{
    // With HotKeysLevelOne on, the refused order opens in a Level 1 window and the error text is
    // not shown. The repeat count is at least 1, also when the row is no longer found.
    if (m_Services.KeyOptions.HotKeysLevelOne && order) {
        const CHotKeyRow* row = m_Services.HotKeys ? m_Services.HotKeys->FindByCommand(m_Pending.CommandId) : nullptr;
        Keys().OpenLevelOneWithOrder(*order, row && row->RepeatCount > 0 ? row->RepeatCount : 1);
        return false;
    }
    m_Services.App->Warn(text, 2862);
    return false;
}

void CLevelOneFrame::OnOrderAttributes()
{
    const CL1KeyOptions& o = m_Services.KeyOptions;
    CL1AttribRequest rq;
    rq.Dest = Form().Text(L1Field::Dest);
    rq.Qty = Form().Text(L1Field::Qty);
    rq.Price = Form().Text(L1Field::Price);
    // Only the extended form has these two fields; from the plain form they keep the defaults of
    // the request.
    if (m_bExtended && m_pViewEx) {
        const CL1ExtValues ext = m_pViewEx->Values();
        rq.StopType = ext.StopType;
        rq.AllOrNone = ext.Box1140;
    }
    rq.TrailingOffered = (m_Services.App->Features() & 0x10000) != 0;
    if (rq.TrailingOffered) {
        rq.AutoTstp = o.AutoTstp;
        rq.TrailAmt = o.TrailAmt;
        rq.TrailInc = o.TrailInc;
    }
    rq.Quote = Row().Quote;
    // The dialog opens where the trader last left it; the place is kept with the window's settings.
    if (!m_Settings.HasRqDlgPos)
        m_Settings.RqDlgPos[0] = m_Settings.RqDlgPos[1] = -1;
    rq.DlgPos = m_Settings.RqDlgPos;
    const bool ok = Keys().RunOrderAttributes(rq);
    // Worked out before the result is tested, so a cancelled dialog keeps its place too. Both
    // coordinates must be 0 or more: 120 and -1 count as no place.
    m_Settings.HasRqDlgPos = m_Settings.RqDlgPos[0] >= 0 && m_Settings.RqDlgPos[1] >= 0;
    if (!ok)
        return;
    OnSend();
    // Comes after the send, so that the attributes chosen in the dialog are still in force while
    // OnSend runs and do not carry over to the next order.
    Keys().ResetOrderAttributes();
}

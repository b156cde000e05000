// The ladder view's hotkeys: accelerator and button commands run as prefills, sends or actions,
// a hotkey for another symbol waits for that symbol's reply, and the twelve hotkey buttons.
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <cmath>
#include <cstdlib>

#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::ladder {

using tvlgui::Trim;

namespace {

// Reads currentText, so a value typed into an editable box counts as much as a picked one.
std::string Text(const QComboBox* c) { return c->currentText().trimmed().toStdString(); }

// Selects text in a box; a box that does not list it takes it as typed text when editable, and
// an empty text clears the selection.
void SelectText(QComboBox* box, const std::string& text) {
    // Empty text skips the search, so an entry with an empty label can't be picked by accident.
    // Index -1 then stands for both "clear" and "not listed".
    const int i = text.empty() ? -1 : box->findText(QString::fromStdString(text));
    box->setCurrentIndex(i);
    // The index is set first because setting it to -1 also clears an editable box's text; the
    // typed text has to go in afterwards.
    if (i < 0 && box->isEditable())
        box->setEditText(QString::fromStdString(text));
}

// Builds a button's style sheet from two colours that hold red in the low byte, then green, then
// blue. 0x00C08040 therefore comes out as "#4080c0", the reverse of the order in which the hex
// digits of the number read.
QString Style(long back, long text) {
    auto rgb = [](long c) {
        return QStringLiteral("#%1%2%3")
            .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    };
    return QStringLiteral("QPushButton{background:%1;color:%2;}").arg(rgb(back), rgb(text));
}

} // namespace

// Copies the entries into the dialog's own type, runs the dialog on that copy and copies back only
// when it returns 1. On false, whether from a missing hotkey table or another dialog result, the
// caller's entries are untouched.
bool IDomeServices::EditHotkeyButtons(std::array<HotkeyButton, 24>& entries, QWidget* owner) {
    const CHotKeyTable* table = HotKeys();
    if (table == nullptr)
        return false;
    std::array<tvl::dialogs::HkButtonDef, 24> defs{};
    // The casts are required: braced initialisation refuses the narrowing from the wider command
    // and colour types.
    for (std::size_t i = 0; i < entries.size(); ++i)
        defs[i] = {static_cast<std::uint16_t>(entries[i].command), static_cast<std::uint32_t>(entries[i].colour1),
                   static_cast<std::uint32_t>(entries[i].colour2)};
    int rows = 1;
    if (tvl::dialogs::RunHkButtonBarDlg(tvl::frames::GetFrameList(), owner, *table, defs.data(), rows, true, false) != 1)
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {defs[i].nCmdId, static_cast<long>(defs[i].crBack), static_cast<long>(defs[i].crText)};
    return true;
}

// The two resource texts against which a hotkey's fields are compared. They decide whether a field
// keeps the bar's value, asks for the default or carries a value of its own.
HotkeyLabels CDomeView::HkLabels() const { return {services_.LoadResString(6101), services_.LoadResString(2600)}; }

// Signed position of the view's symbol in one account: opening 2, bought 3 and sold 6 give -1,
// which is short. An account without a position gives 0, the same as a flat one.
int CDomeView::PositionQty(const std::string& account) const {
    const PositionFacts* p = services_.FindPosition(symbol_, account);
    return p == nullptr ? 0 : p->opening + p->bought - p->sold;
}

// The warning comes before the focus change, so the user lands in the field at fault once it has
// been shown. The price entry is reached through its member, other controls by id; an id that
// finds no control moves no focus.
void CDomeView::WarnAndFocus(int textId, int controlId) {
    services_.Warn(services_.LoadResString(textId));
    QWidget* w = controlId == kFocusPriceEntry ? priceEntry_ : FindCtrl(this, controlId);
    if (w != nullptr)
        w->setFocus();
}

// A button stores one command, but what runs depends on the table's current mode: the row's
// command for that mode is classified, and the id from that result is executed rather than the
// stored one. Command 0 marks a button without a hotkey.
void CDomeView::RunHotkeyButton(unsigned command) {
    const CHotKeyTable* table = services_.HotKeys();
    if (table == nullptr || command == 0)
        return;
    const CHotKeyRow* row = table->FindByCommand(command);
    if (row == nullptr)
        return;
    const HotkeyDispatch d = ClassifyHotkeyCommand(*table, HotkeyButtonCommand(*row, table->GetMode()));
    if (d.run == HotkeyRun::Prefill)
        ExecuteHotKey(d.id);
    else if (d.run == HotkeyRun::Send)
        ExecuteSendHotKey(d.id);
}

// Runs a hotkey that fills the order bar. The state object decides the next step, and the row is
// not passed on: the prefill and action methods look it up again through hk_.Current(), so Execute
// has to come before them.
void CDomeView::ExecuteHotKey(unsigned id) {
    const CHotKeyTable* table = services_.HotKeys();
    const CHotKeyRow* row = table == nullptr ? nullptr : table->FindByCommand(id);
    std::string sym;
    using S = CDomeHotkeyState::Step;
    switch (hk_.Execute(row, id, false, symbol_, SymbolBoxText(), HkLabels(), sym)) {
    case S::Action: RunActionHotKey(); return;
    case S::AlgoRefused: services_.Exclaim("Algo hotkeys are not supported for futures.", "Invalid Hotkey"); return;
    // Nothing is filled in yet. The hotkey stays with the state object until RunPendingHotkey is
    // called for the reply.
    case S::WaitForSymbol: emit symbolChosen(QString::fromStdString(sym)); return;
    case S::RunNow:
        if (hk_.PrefillPending())
            emit symbolChosen(QString());
        PrefillFromHotKey();
        return;
    case S::Nothing: return;
    }
}

// Same steps as ExecuteHotKey, but Execute is told that this is a send, and RunNow sends the order
// straight from the hotkey without filling the bar first.
void CDomeView::ExecuteSendHotKey(unsigned id) {
    const CHotKeyTable* table = services_.HotKeys();
    const CHotKeyRow* row = table == nullptr ? nullptr : table->FindByCommand(id);
    std::string sym;
    using S = CDomeHotkeyState::Step;
    switch (hk_.Execute(row, id, true, symbol_, SymbolBoxText(), HkLabels(), sym)) {
    case S::Action: RunActionHotKey(); return;
    case S::AlgoRefused: services_.Exclaim("Algo hotkeys are not supported for futures.", "Invalid Hotkey"); return;
    case S::WaitForSymbol: emit symbolChosen(QString::fromStdString(sym)); return;
    case S::RunNow: SendFromHotKey(); return;
    case S::Nothing: return;
    }
}

// Returns true when a hotkey ran, which tells the caller to leave out its own prefill.
// PrefillFromHotKey and SendFromHotKey read hk_.Current() after TakePending, so taking the pending
// hotkey must leave the current id in place.
bool CDomeView::RunPendingHotkey(bool bookReply) {
    // A book reply runs the pending prefill, else the pending send, in place of the bar's own
    // prefill; the quote reply already sends a pending send-now hotkey.
    if (!bookReply) {
        // On a quote reply a pending prefill blocks this path and is left for the book reply.
        if (!hk_.SendPending() || hk_.PrefillPending())
            return false;
        // Called for its effect on the state; the test above has already settled that a send is
        // pending.
        hk_.TakePending();
        SendFromHotKey();
        return true;
    }
    switch (hk_.TakePending()) {
    case HotkeyRun::Prefill: PrefillFromHotKey(); return true;
    case HotkeyRun::Send: SendFromHotKey(); return true;
    case HotkeyRun::None: return false;
    }
    return false;
}

// Fills the bar from the current hotkey without sending. The order matters: the destination comes
// first because the default time in force, currency and account are looked up by it, then the
// account, whose position gives the side, and the side in turn feeds the price. A field classified
// as Keep leaves its box alone.
void CDomeView::PrefillFromHotKey() {
    const CHotKeyTable* table = services_.HotKeys();
    const CHotKeyRow* row = table == nullptr ? nullptr : table->FindByCommand(hk_.Current());
    if (row == nullptr)
        return;
    const HotkeyLabels labels = HkLabels();
    const auto kind = [&](const std::string& t) { return ClassifyHotkeyText(t, labels); };
    const auto value = [&](const std::string& t) { return Trim(t) == labels.deflt ? std::string() : Trim(t); };
    // Starts from the bar's destination, so that the defaults below have one to go by when the
    // hotkey keeps it.
    std::string dest = Text(dest_);
    if (kind(row->Destination) != HotkeyText::Keep) {
        dest = Trim(row->Destination) == labels.deflt ? services_.DefaultDestination() : value(row->Destination);
        SelectText(dest_, dest);
        if (dest2_ != nullptr)
            SelectText(dest2_, dest);
    }
    if (kind(row->Tif) != HotkeyText::Keep) {
        const std::string tif = Trim(row->Tif) == labels.deflt ? std::string(TifCodeToString(services_.DefaultTif(dest), 0, 0))
                                                               : value(row->Tif);
        SelectText(tif_, tif);
    }
    // Without the currency right the hotkey's own currency is ignored and treated as a request for
    // the default.
    const std::string currency = services_.CanUseHotkeyCurrency() ? row->Currency : labels.deflt;
    if (kind(currency) != HotkeyText::Keep) {
        if (Trim(currency) == labels.deflt)
            SelectDefaultCurrency(dest);
        else
            SelectText(currency_, value(currency));
    }
    if (kind(row->Account) != HotkeyText::Keep) {
        const std::string acct = Trim(row->Account) == labels.deflt ? services_.DefaultAccount(dest) : value(row->Account);
        SelectText(account_, acct);
        if (account2_ != nullptr)
            SelectText(account2_, acct);
        emit positionShown(QString::fromStdString(acct));
    }
    // Read after the account box is set, so the position belongs to the hotkey's account and not
    // the previous one.
    const int position = PositionQty(BarAccountText());
    const char side = HotkeySide(row->Action, position);
    // Moves the focus to the side's button without pressing it; a side of 0 leaves the focus where
    // it is.
    if (side != 0)
        if (QWidget* b = FindCtrl(this, side == 'B' ? 1219 : 1220))
            b->setFocus();
    const DomeHotkeySettings hs = services_.HotkeySettings();
    // An empty result keeps the quantity already in the box. Text that is not a whole number goes
    // in as 0.
    if (auto q = PrefillQuantity(*row, {position, hs.roundUp, CurrentQuantity(), qty_->text().toInt()}))
        qty_->setText(QString::number(*q));
    // Clears the former order type, so that it can't linger beside the new price when the hotkey's
    // type has no label to select.
    priceType_->setCurrentIndex(-1);
    HotkeyPriceInputs in;
    in.labels = labels;
    in.entry = priceEntry_->currentText().toStdString();
    in.priceDef = hs.priceDef;
    // The session counts as opened once the quote has a nonzero opening price; with no quote yet
    // it counts as not opened.
    in.afterOpening = ladder_.Quote() != nullptr && ladder_.Quote()->open != 0;
    in.buy = hs.buy; in.sell = hs.sell; in.buyPre = hs.buyPre; in.sellPre = hs.sellPre;
    for (int id : {2879, 2880, 3064, 3065, 2817})
        in.special.push_back(services_.LoadResString(id));
    const HotkeyPrice price = ResolveHotkeyPrice(*row, side, false, in);
    // Turns a price expression into a number when the setting asks for it, the text is computable
    // and a value can be found. If one of these fails, the expression itself goes into the box.
    auto asNumber = [&](const std::string& text) {
        double v = 0;
        if (hs.priceAsNum && IsComputableText(text, in.special) && services_.PriceTextValue(text, symbol_, v))
            return DoubleToString(v, false);
        return text;
    };
    if (const int label = PriceTypeLabelId(price.typeIndex))
        SelectText(priceType_, services_.LoadResString(label));
    if (!price.keep)
        priceEntry_->setEditText(QString::fromStdString(asNumber(price.text)));
    // The second price is written for type indexes 3 to 5; for other types, or when the stop base
    // is Keep, the box retains its text.
    if (price.typeIndex >= 3 && price.typeIndex <= 5 && kind(row->StopBase) != HotkeyText::Keep)
        price2_->setText(QString::fromStdString(asNumber(PriceAndIncToStr(Trim(row->StopBase), row->StopOffset))));
}

// Builds and sends the current hotkey's orders directly, using the bar for fields the hotkey
// keeps. Returns how many orders were sent. An early return reports those already sent and skips
// the after-send action, so the bar stays as it was for the user to correct.
int CDomeView::SendFromHotKey() {
    const CHotKeyTable* table = services_.HotKeys();
    CHotKeyRow* row = table == nullptr ? nullptr : table->FindByCommand(hk_.Current());
    if (row == nullptr)
        return 0;
    // Read once before the loop, so the repeats share the same bar values even if a box changes
    // meanwhile.
    const DomeBarValues bar = ReadBar();
    const HotkeyLabels labels = HkLabels();
    const DomeHotkeySettings hs = services_.HotkeySettings();
    const int count = HotkeyRepeatCount(*row, services_.CanRepeatHotkeys());
    // Asked once for the whole series, and not for a single order; declining sends nothing.
    if (count >= 2 && hs.hkRepeatBox &&
        !services_.Ask(Format(services_.LoadResString(2899).c_str(), count), services_.LoadResString(2900)))
        return 0;
    int sent = 0;
    for (int n = 0; n < count; ++n) {
        COrderMsg o;
        o.SetRequestKind(MsgReasons::Create);
        o.Instrument = 'F';
        o.Source = 'C';
        o.Sym = symbol_;
        o.ListingExch = ladder_.Quote() != nullptr ? ladder_.Quote()->listingExch : 0;
        // Chooses between the bar's value, the default and the hotkey's trimmed text. The
        // arguments are evaluated before the call, so the default is looked up even when it is not
        // used.
        const auto pick = [&](const std::string& field, const std::string& keep, const std::string& deflt) {
            switch (ClassifyHotkeyText(field, labels)) {
            case HotkeyText::Keep: return keep;
            case HotkeyText::Default: return deflt;
            case HotkeyText::Value: return Trim(field);
            }
            return deflt;
        };
        // The destination must be set before the account, time in force and currency, whose
        // defaults are looked up by it.
        o.Dest = pick(row->Destination, bar.destination, services_.DefaultDestination());
        o.Acct = pick(row->Account, bar.account, services_.DefaultAccount(o.Dest));
        emit positionShown(QString::fromStdString(o.Acct));
        const std::string tif = pick(row->Tif, bar.tif, std::string(TifCodeToString(services_.DefaultTif(o.Dest), 0, 0)));
        // An empty text becomes code 0 without going through the conversion.
        o.Tif = tif.empty() ? 0 : TifStringToCode(tif);
        const std::string currency = services_.CanUseHotkeyCurrency() ? row->Currency : labels.deflt;
        // Without a default of its own the application's currency is the one the bar shows.
        const std::string defaultCurrency = services_.DefaultCurrency(o.Dest);
        o.Currency = pick(currency, bar.currency, defaultCurrency.empty() ? bar.currency : defaultCurrency);
        if (ClassifyHotkeyText(row->Strategy, labels) == HotkeyText::Value)
            o.ExecBroker = Trim(row->Strategy);
        o.CommName = services_.CommissionName(o.Acct);
        // Looked up again for each repeat, so a fill that arrives between two orders can change
        // the side and quantity of the next.
        const int position = PositionQty(o.Acct);
        o.Side = HotkeySide(row->Action, position);
        o.Qty = SendQuantity(*row, {position, hs.roundUp, CurrentQuantity(), bar.quantity});
        HotkeyPriceInputs in;
        in.labels = labels;
        in.entry = bar.price;
        in.priceDef = hs.priceDef;
        in.afterOpening = ladder_.Quote() != nullptr && ladder_.Quote()->open != 0;
        in.buy = hs.buy; in.sell = hs.sell; in.buyPre = hs.buyPre; in.sellPre = hs.sellPre;
        for (int id : {2879, 2880, 3064, 3065, 2817})
            in.special.push_back(services_.LoadResString(id));
        const HotkeyPrice price = ResolveHotkeyPrice(*row, o.Side, true, in);
        std::string typeText;
        if (const int label = PriceTypeLabelId(price.typeIndex))
            typeText = services_.LoadResString(label);
        // Adds the instruction to those already there, separated by a space; trimming removes the
        // leading space when there were none.
        if (const char inst = ExecInstOfIndex(price.typeIndex))
            o.ExecInst = Trim(o.ExecInst + " " + std::string(1, inst));
        // The callback prices a keyword and adds the offset: a keyword worth 100.25 with an offset
        // of -0.5 gives 99.75. A keyword without a value gives 0.0, and the offset is dropped.
        const double second = HotkeySecondPrice(row->StopBase, row->StopOffset, labels, price2_->text().toStdString(),
                                                [this](const std::string& keyword, double off) {
                                                    double v = 0;
                                                    return services_.PriceTextValue(keyword, symbol_, v) ? v + off : 0.0;
                                                });
        services_.ApplyPriceType(o, price.text, typeText, second);
        // With a quantity of 10, a SecondQty of -1 displays 10 and one of 3 displays 3; anything
        // below -1 leaves Display as it was.
        if (row->SecondQty == -1)
            o.Display = o.Qty;
        else if (row->SecondQty >= 0)
            o.Display = row->SecondQty;
        // Tested after the price type is applied. An order that already has the flag keeps its own
        // trail amount and increment.
        if (hs.autoTstp && services_.CanTrailStop() && (o.OrderFlags & 0x40000) == 0) {
            o.OrderFlags |= 0x40000;
            o.TrailAmt = hs.trailAmt;
            o.TrailInc = hs.trailInc;
        }
        // The check runs on the finished order, before the user is asked to confirm it. A failure
        // ends the series, not just this repeat.
        if (const auto f = CheckHotKeyOrder(o, oeShown_, [this](const std::string& a) { return services_.AccountKnown(a); })) {
            WarnAndFocus(f->warningId, f->controlId);
            return sent;
        }
        // Confirmation is per order, in addition to the question about the series.
        if (confirmOrders && !services_.ConfirmOrder(o))
            return sent;
        // A refused order stops the remaining repeats.
        if (gate == nullptr || !gate->SendOrder(o, nullptr))
            return sent;
        ++sent;
    }
    // Reached when the loop has run to its end. A count of zero or less also arrives here, with
    // nothing sent.
    switch (AfterSendAction(oneSideWindow, sent > 0, afterAction)) {
    case AfterSend::CloseWindow: emit closeRequested(); return sent;
    case AfterSend::Prefill: PrefillBar(true); break;
    case AfterSend::ClearSymbol:
        SetSymbolBoxText(std::string());
        emit symbolChosen(QString());
        break;
    case AfterSend::ClearQtyAndPrice:
        qty_->clear();
        priceEntry_->setEditText(QString());
        break;
    case AfterSend::Nothing: break;
    }
    return sent;
}

void CDomeView::StepDestination(int delta) {
    const int n = dest_->count();
    if (n == 0)
        return;
    // The remainder of a negative number is negative in C++, hence the added n. With four
    // destinations, stepping back from index 0 gives -1, then 3; stepping on from index 3 gives 4,
    // then 0.
    dest_->setCurrentIndex(((dest_->currentIndex() + delta) % n + n) % n);
    OnDestinationChanged(1162);
}

// Carries out a hotkey that acts on orders, windows or the bar instead of describing an order.
// Like the prefill, it finds its row through hk_.Current().
void CDomeView::RunActionHotKey() {
    const CHotKeyTable* table = services_.HotKeys();
    const CHotKeyRow* row = table == nullptr ? nullptr : table->FindByCommand(hk_.Current());
    if (row == nullptr)
        return;
    const HotkeyAction a = HotkeyActionOf(row->Action);
    double tick = 0;
    int decimals = 0;
    switch (a.kind) {
    case HotkeyActionKind::CancelOne: services_.ConfirmAndCancelOrder(symbol_, services_.HotkeySettings().cxlSeqLifo); break;
    case HotkeyActionKind::Group: CancelGroup(a.group); break;
    case HotkeyActionKind::CancelLeastAggressive:
        // With the confirmation setting off, the question is skipped and the cancel goes ahead;
        // with it on, a refusal cancels nothing.
        if (!services_.MultiCancelConfirm() ||
            services_.Ask(Format(services_.LoadResString(7451).c_str(), symbol_.c_str()), services_.LoadResString(7452)))
            services_.CancelLeastAggressive(symbol_);
        break;
    case HotkeyActionKind::BroadcastSymbol:
    case HotkeyActionKind::ActivateFocusWindow:
    // These three concern other windows, so the action text is handed on by signal for the
    // receiver to interpret.
    case HotkeyActionKind::ActivateNextInGroup: emit windowActionRequested(row->Action); break;
    case HotkeyActionKind::QtyUp:
    case HotkeyActionKind::QtyDown:
        // Stops at zero: 5 steps down to 4, while 0 stays 0. An empty box counts as 0, so a step
        // up gives 1.
        qty_->setText(QString::number(std::max(0, qty_->text().toInt() + (a.kind == HotkeyActionKind::QtyUp ? 1 : -1))));
        break;
    case HotkeyActionKind::PriceUp:
    case HotkeyActionKind::PriceDown: {
        // Both values start at 0, so if no tick size is supplied the test below leaves the price
        // alone.
        services_.GetFuturesTickInfo(symbol_, tick, decimals);
        const std::string t = priceEntry_->currentText().toStdString();
        // Empty or computable text is not stepped, for it has no plain number to add to. With a
        // tick of 0.25 and two decimals, 99.75 steps up to "100.00".
        if (tick > 0 && IsComputableText(t, {"("}) && !t.empty()) {
            const double v = StringToDouble(t) + (a.kind == HotkeyActionKind::PriceUp ? tick : -tick);
            priceEntry_->setEditText(QString::number(v, 'f', decimals));
        }
        break;
    }
    case HotkeyActionKind::NextDestination: StepDestination(1); break;
    case HotkeyActionKind::PreviousDestination: StepDestination(-1); break;
    case HotkeyActionKind::ToggleAggregation:
        aggregate_ = !aggregate_;
        // Marks the book as changed before the levels are mapped again under the new setting.
        ladder_.flags.book = true;
        MapLevels();
        break;
    case HotkeyActionKind::Global: services_.DoGlobalAction(row->Action); break;
    }
}

namespace {
// Where the hotkey panel goes until a hotkey is first placed: no height, yet a row of the view's
// layout as the empty panel is, so that the layout spaces the rows above as it does with the panel.
class CHotkeyPanelPlace : public QSpacerItem {
public:
    CHotkeyPanelPlace() : QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Fixed) {}
    // QSpacerItem reports itself as empty, and a box layout gives empty items no spacing; without
    // this override the rows would shift when the panel replaces the place.
    bool isEmpty() const override { return false; }
};
} // namespace

void CDomeView::BuildHotkeyButtons() {
    // Neither the panel nor its buttons are made until hotkeys are first placed (most ladders show none).
    hkPlace_ = new CHotkeyPanelPlace;
}

// Returns the panel, making it on first use and putting it in the row that the place held. Its
// height is zero until LayoutHotkeyButtons sets one.
QWidget* CDomeView::HotkeyPanel() {
    if (hkPanel_ != nullptr)
        return hkPanel_;
    hkPanel_ = new QWidget(this);
    hkPanel_->setFixedHeight(0);
    if (auto* lay = qobject_cast<QBoxLayout*>(layout()); lay != nullptr && hkPlace_ != nullptr) {
        // The index is taken before the removal, since afterwards the place can no longer be
        // found.
        const int at = lay->indexOf(hkPlace_);
        lay->removeItem(hkPlace_);
        // Taking an item out of a layout hands it back to the caller, so it must be deleted here;
        // clearing the pointer keeps LayoutHotkeyButtons from seeing a stale place.
        delete hkPlace_;
        hkPlace_ = nullptr;
        lay->insertWidget(at, hkPanel_);
    }
    // A child added to a parent that is already visible stays hidden until shown.
    hkPanel_->show();
    return hkPanel_;
}

// Makes the button on first request, and the panel with it. The reference to the array slot makes
// the assignment below store the new button. The index must lie within hkButtons_.
QPushButton* CDomeView::HotkeyButtonAt(int i) {
    QPushButton*& b = hkButtons_[static_cast<std::size_t>(i)];
    if (b != nullptr)
        return b;
    b = new QPushButton(HotkeyPanel());
    SetCtrlId(b, kHotkeyButtonFirst + i);
    // A click then leaves the keyboard focus in the field where the user was typing.
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    // Captures the index and not the command, so the button follows later changes to hotkeys_
    // without being reconnected.
    connect(b, &QPushButton::clicked, this,
            [this, i] { RunHotkeyButton(static_cast<unsigned>(hotkeys_[static_cast<std::size_t>(i)].command)); });
    return b;
}

// Places, labels and colours the buttons, then fits the panel's height to them. Call it again
// after hotkeys_ or the table changes, as texts and colours are set here.
void CDomeView::LayoutHotkeyButtons() {
    if (hkPanel_ == nullptr && hkPlace_ == nullptr)  // not built yet
        return;
    const CHotKeyTable* table = services_.HotKeys();
    if (services_.ManagerMode()) {
        // The buttons remain in existence; a panel of no height simply leaves them no room.
        if (hkPanel_ != nullptr)
            hkPanel_->setFixedHeight(0);
        return;
    }
    // The buttons take the left edge, width and height of the close-position button.
    QWidget* anchor = FindCtrl(this, 1196);
    // The minimums keep buttons usable when the anchor has not been laid out yet, and the fixed
    // values serve when there is no anchor.
    const int height = anchor != nullptr ? std::max(anchor->sizeHint().height(), 18) : 22;
    const int left = anchor != nullptr ? anchor->mapTo(this, QPoint(0, 0)).x() : 2;
    const int width = anchor != nullptr ? std::max(anchor->width(), 60) : 80;
    const auto places = PlaceHotkeyButtons(hotkeys_, -6, height);
    int bottom = 0;
    // The buttons up to the last placed one exist (a gap's button hidden); none past it is made.
    int last = -1;
    for (int i = 0; i < kHotkeyButtonCount; ++i)
        if (places[static_cast<std::size_t>(i)].shown)
            last = i;
    for (int i = 0; i <= last; ++i)
        HotkeyButtonAt(i);
    for (int i = 0; i < kHotkeyButtonCount; ++i) {
        const HotkeyButton& e = hotkeys_[static_cast<std::size_t>(i)];
        if (!places[static_cast<std::size_t>(i)].shown) {
            // Reads the slot directly, because HotkeyButtonAt would create the button just to hide
            // it.
            if (QPushButton* unplaced = hkButtons_[static_cast<std::size_t>(i)]) {
                unplaced->setText(QString());
                unplaced->hide();
            }
            continue;
        }
        QPushButton* b = HotkeyButtonAt(i);
        const CHotKeyRow* row = table == nullptr ? nullptr : table->FindByCommand(static_cast<unsigned>(e.command));
        // A command that the table does not know still gets its place and colours, but no text.
        b->setText(row == nullptr ? QString() : QString::fromStdString(row->Name));
        b->setStyleSheet(Style(e.colour1, e.colour2));
        b->setGeometry(left, places[static_cast<std::size_t>(i)].top, width, height);
        b->show();
        // Ends as the lower edge of the last shown button in index order, or 0 when none is shown,
        // which collapses an existing panel.
        bottom = places[static_cast<std::size_t>(i)].top + height;
    }
    if (hkPanel_ != nullptr)  // without a panel nothing was placed: the place keeps no height
        hkPanel_->setFixedHeight(bottom > 0 ? bottom + 2 : 0);
    // Applies the new panel height at once instead of waiting for the next layout event.
    if (layout() != nullptr)
        layout()->activate();
}

} // namespace tvl::ladder

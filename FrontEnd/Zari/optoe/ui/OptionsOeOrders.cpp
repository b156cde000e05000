// Orders from the options window's fields and hotkeys through the order gate: the checks warn and
// focus their control, the after-send step runs only for an order the gate sent, a swipe walk runs
// it once after its last order; quick cancels ask first while "MultiCxlConfirm" is on.
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrders.h"

#include "gui/controls/PriceEdit.h"

#include "FrontEnd/Zari/optoe/orders/OoeClickDest.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeShell.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "utility/convert/OrderCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace tvl::optoe {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
std::string Trimmed(const std::string& s) { return tvlgui::Trim(s); }
} // namespace

// The view is the QObject parent and deletes this object with itself, which is what the QPointer
// tests in the send methods watch for.
COptionsOeOrders::COptionsOeOrders(COptionsOeFrame& frame, COptionsOeView& view, IOptionsOeShell& shell)
    : QObject(&view), m_Frame(frame), m_View(view), m_Shell(shell), m_Hotkeys(*this)
{
}

std::string COptionsOeOrders::Text(int id) const { return LoadResString(static_cast<unsigned>(id)); }
const CHotKeyTable* COptionsOeOrders::HotKeys() const { return m_Shell.HotKeys(); }

// Searches the view's widgets for the "ctrlId" property and gives null when none carries the id. A
// widget without the property reads as 0, so an id of 0 must not be looked up here.
QWidget* COptionsOeOrders::Control(int id) const
{
    for (QWidget* w : m_View.findChildren<QWidget*>())
        if (w->property("ctrlId").toInt() == id)
            return w;
    return nullptr;
}

// Shows the text modally, then moves the focus to the control. The result is false in every case,
// so a failed check can return this call directly as its own outcome.
bool COptionsOeOrders::ShowWarning(const std::string& text, int ctrlId)
{
    XMessageBox(&m_Frame, text, Text(448), MB_OK | MB_ICONWARNING);
    // An id of 0 means the warning belongs to no control, and the focus stays where it is.
    if (QWidget* w = ctrlId != 0 ? Control(ctrlId) : nullptr)
        w->setFocus();
    return false;
}

// Chooses an entry by its exact text, and an empty text clears the choice. A text missing from the
// list is typed into an editable box or appended to a fixed one: with two entries, an unknown
// third is added and index 2 is chosen. A missing control is passed over.
void COptionsOeOrders::SelectText(int ctrlId, const std::string& text)
{
    auto* box = qobject_cast<QComboBox*>(Control(ctrlId));
    if (box == nullptr)
        return;
    int at = text.empty() ? -1 : box->findText(Q(text));
    if (at < 0 && !text.empty()) {
        if (box->isEditable()) {
            box->setEditText(Q(text));
            return;
        }
        box->addItem(Q(text));
        at = box->count() - 1;
    }
    // Index -1 is reached for an empty text and leaves the box without a choice.
    box->setCurrentIndex(at);
}

// Takes one snapshot of the window's fields as they are shown. The texts are not trimmed here;
// SendWindowOrder trims the price and price type when it applies them.
OoeFields COptionsOeOrders::Fields() const
{
    const COptionsOeOrderBar* bar = m_View.OrderBar();
    OoeFields f;
    f.OptionSymbol = S(m_View.OptionSymbolEdit()->text());
    f.Underlying = S(m_View.SymbolBox()->currentText());
    f.Expiry = S(m_View.ExpiryBox()->currentText());
    f.Strike = S(m_View.StrikeBox()->currentText());
    f.PutCall = S(m_View.PutCallBox()->currentText());
    f.Qty = bar->Quantity()->value();
    f.Display = S(bar->Display()->currentText());
    f.Price = S(bar->Price()->currentText());
    f.PriceType = S(bar->PriceType()->currentText());
    f.Stop = S(bar->Stop()->text());
    f.Tif = S(bar->Tif()->currentText());
    f.Account = S(bar->Account()->currentText());
    f.Dest = S(bar->Destination()->currentText());
    // Without a chosen entry the field is empty whatever text the box shows, so "no choice"
    // reaches the checks as an empty string.
    f.OpenClose = bar->OpenClose()->currentIndex() < 0 ? std::string() : S(bar->OpenClose()->currentText());
    f.Currency = S(bar->Currency()->currentText());
    f.Routing = S(bar->Routing()->currentText());
    f.Covered = bar->Covered()->isChecked();
    f.OrderFlag = bar->OrderFlag()->isChecked();
    return f;
}

// Refills the one m_Rules member and returns a reference to it. The position and the settings in
// it are those of this call, and a reference kept from an earlier call sees the new values as
// well.
const OoeOrderRules& COptionsOeOrders::Rules() const
{
    const OoeGlobals g = m_Shell.Globals();
    m_Rules.Text = [](int id) { return LoadResString(static_cast<unsigned>(id)); };
    m_Rules.IsValidPrice = [this](const std::string& p) { return m_Shell.IsValidPrice(p); };
    m_Rules.AccountFlags = [this](const std::string& a) { return m_Shell.AccountFlags(a); };
    // Text 2709 is the buy side and 2710 the sell side throughout this class; a side that is
    // neither gives '?'.
    m_Rules.SideCode = [](const std::string& s) {
        return s == LoadResString(2709) ? 'B' : s == LoadResString(2710) ? 'S' : '?';
    };
    m_Rules.TifCode = [](const std::string& t) { return TifStringToCode(t); };
    m_Rules.Position = m_Frame.m_nPosition;
    m_Rules.ExtraFields = m_View.Settings().Bars[3];
    m_Rules.CoveredSetting = g.Covered;
    return m_Rules;
}

// Gathers the global settings, the position and the highlight flags into one value, so a hotkey
// works on a fixed picture while it changes the window.
OoeHotkeyState COptionsOeOrders::State() const
{
    const OoeGlobals g = m_Shell.Globals();
    OoeHotkeyState s;
    s.Position = m_Frame.m_nPosition;
    s.RoundUp = g.RoundUp;
    s.PriceDef = g.PriceDef;
    // An empty price setting falls back to a resource text, 2704 for buying and 2703 for selling.
    s.BuyPrice = g.BuyPrice.empty() ? Text(2704) : g.BuyPrice;
    s.SellPrice = g.SellPrice.empty() ? Text(2703) : g.SellPrice;
    s.BuyInc = g.BuyInc;
    s.SellInc = g.SellInc;
    s.BuyStp = g.BuyStp;
    s.SellStp = g.SellStp;
    s.ButtonHilite = g.ButtonHilite;
    s.BuyHilited = m_bBuyHilite;
    s.SellHilited = m_bSellHilite;
    s.CurrencyPermitted = g.CurrencyPermitted;
    s.RepeatPermitted = g.RepeatPermitted;
    s.HkRepeatBox = g.HkRepeatBox;
    s.TrailPermitted = g.TrailPermitted;
    s.AutoTstp = g.AutoTstp;
    s.TrailAmt = g.TrailAmt;
    s.TrailInc = g.TrailInc;
    s.SwipePermitted = g.SwipePermitted;
    s.FourDestLimit = g.FourDestLimit;
    s.HkButtonSetting = g.HkButtonSetting;
    s.DeskMode = DeskMode();
    return s;
}

std::string COptionsOeOrders::CurrentSeries() const { return m_Frame.m_strCurrentSeries; }

// SplitSymbol writes the root and the class through its reference arguments; the class is dropped
// here.
std::string COptionsOeOrders::RootOf(const std::string& symbol) const
{
    std::string root, cls;
    m_Shell.SplitSymbol(symbol, root, cls);
    return root;
}

void COptionsOeOrders::MoveToSeries(const std::string& root) { m_View.SetOptionSymbol(root); }

void COptionsOeOrders::ClearUnderlying()
{
    m_View.SymbolBox()->setEditText("");
    m_View.OnUnderlyingEntered("");
}

// The window's own setting wins unless it is empty or "*", which both hand the choice to the
// global default.
std::string COptionsOeOrders::DefaultDestination() const
{
    const std::string d = m_View.Settings().DefDest;
    return d == "*" || d.empty() ? m_Shell.GlobalDefaultDestination() : d;
}

// Same rule as the destination: "*" or empty means the global default, which here depends on the
// underlying and the destination.
std::string COptionsOeOrders::DefaultAccount(const std::string& dest) const
{
    const std::string a = m_View.Settings().DefAcct;
    return a == "*" || a.empty() ? m_Shell.GlobalDefaultAccount(m_View.UnderlyingSymbol(), dest) : a;
}

std::string COptionsOeOrders::DefaultTif(const std::string& dest) const { return m_Shell.DefaultTif(dest); }
std::string COptionsOeOrders::DefaultCurrency(const std::string& dest) const { return m_Shell.DefaultCurrency(dest); }

// The sign of a short position is dropped: with UsePosAsDefQty on, a position of -5 gives 5. A
// flat position then gives 0, so callers that need a positive number must guard for it.
int COptionsOeOrders::DefaultQuantity() const
{
    const OoeGlobals g = m_Shell.Globals();
    return g.UsePosAsDefQty ? std::abs(m_Frame.m_nPosition) : std::abs(g.DefQty);
}

void COptionsOeOrders::ApplyDefaultQuantity()
{
    if (!m_Frame.m_bDefaultsAllowed)
        return;
    // A quantity the window was opened with goes before the default, provided it is above 0.
    const int opened = m_Frame.m_bPrefilled ? m_Frame.OpeningQuantity() : 0;
    m_View.OrderBar()->Quantity()->setValue(opened > 0 ? opened : DefaultQuantity());
}

int COptionsOeOrders::DefaultDisplay(const std::string& dest) const { return m_Shell.DestinationDisplay(dest); }
bool COptionsOeOrders::IsPlainPrice(const std::string& text) const { return m_Shell.IsPlainPrice(text); }
double COptionsOeOrders::PriceValue(const std::string& text) const
{
    return m_Shell.PriceValue(text, m_Frame.m_strCurrentSeries);
}
std::string COptionsOeOrders::PriceTypeLabel(int code) const { return m_Shell.PriceTypeLabel(code); }
std::vector<std::string> COptionsOeOrders::SwipeList(const std::string& dest) const { return m_Shell.SwipeList(dest); }

// Writes a hotkey's result into the order bar. A field the fill does not carry leaves its control
// untouched, except the price type, which is set on each call. The price box gets the focus at the
// end.
void COptionsOeOrders::ApplyFill(const OoeHotkeyFill& f)
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    // A destination or time in force the window does not offer for options leaves its box as it
    // is; an empty one clears the choice.
    auto offered = [](QComboBox* box, const std::string& text) {
        const int at = text.empty() ? -1 : box->findText(Q(text));
        if (at >= 0 || text.empty())
            box->setCurrentIndex(at);
    };
    if (f.Dest)
        offered(bar->Destination(), *f.Dest);
    if (f.Tif)
        offered(bar->Tif(), *f.Tif);
    if (f.Currency)
        SelectText(1161, *f.Currency);
    if (f.Account) {
        SelectText(1160, *f.Account);
        // The position belongs to an account, so a new account means reading and showing it again;
        // the open/close and quantity defaults work from this number.
        m_Frame.m_nPosition = m_Shell.PositionQty(m_Frame.m_strCurrentSeries, *f.Account);
        m_Frame.ShowPosition();
    }
    if (f.Side)
        SetSide(*f.Side);
    if (f.Qty)
        bar->Quantity()->setValue(*f.Qty);
    // An id of 0 clears the price type, and so does a label the list does not hold, because
    // findText then gives -1.
    bar->PriceType()->setCurrentIndex(f.PriceTypeId != 0 ? bar->PriceType()->findText(Q(Text(f.PriceTypeId))) : -1);
    if (f.Price)
        bar->SetPriceText(*f.Price);
    if (f.Stop)
        bar->Stop()->setText(Q(*f.Stop));
    if (f.Display)
        bar->Display()->setEditText(Q(*f.Display));
    bar->Price()->setFocus();
}

void COptionsOeOrders::ApplyPriceType(COrderMsg& o, const std::string& price, const std::string& label, double stop)
{
    m_Shell.ApplyPriceType(o, price, label, stop);
}

void COptionsOeOrders::Warn(const std::string& text, int ctrlId) { ShowWarning(text, ctrlId); }

void COptionsOeOrders::WarnCaption(const std::string& text, const std::string& caption)
{
    XMessageBox(&m_Frame, text, caption, MB_OK | MB_ICONWARNING);
}

// No is the default button, so pressing Enter by habit does not confirm the question.
bool COptionsOeOrders::Ask(const std::string& text, const std::string& caption)
{
    return XMessageBox(&m_Frame, text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// With OrderConfirm off the order passes unasked; otherwise the shell's dialog decides.
bool COptionsOeOrders::Confirm(COrderMsg& o)
{
    return !m_Shell.Globals().OrderConfirm || m_Shell.ConfirmOrder(m_Frame, o);
}

bool COptionsOeOrders::DeskMode() const { return m_View.Settings().Bars[8]; }

// Links the order to the selected desk order. TieToDeskOrder answers with a refusal text or with
// nothing; a refusal is shown, the focus goes to the desk list and the order must not be sent.
bool COptionsOeOrders::TieToDesk(COrderMsg& o)
{
    std::optional<OoeDeskOrder> desk;
    if (m_DeskOrder) {
        // The flag comes from the dropped text, when there was one for this record, and counts as
        // false for an order chosen without a drop. With no desk order selected, desk stays empty
        // and TieToDeskOrder judges that case.
        const auto stored = m_DeskDrops.find(m_DeskOrder->RecordId);
        desk = OoeDeskOrder{m_DeskOrder->RecordId, m_DeskOrder->Symbol, m_DeskOrder->Side,
                            stored != m_DeskDrops.end() && stored->second.Flag};
    }
    if (const std::optional<std::string> refusal = TieToDeskOrder(o, desk)) {
        XMessageBox(&m_Frame, *refusal, Text(3534), MB_OK | MB_ICONWARNING);
        m_View.OrderBar()->DeskOrders()->setFocus();
        return false;
    }
    return true;
}

// Completes the option terms and passes the order to the gate. SendWindowOrder makes these two
// calls itself, because the price type, the confirmation and the desk tie come between them.
bool COptionsOeOrders::Send(COrderMsg& o)
{
    if (!m_Shell.FillOptionTerms(o))
        return false;
    return m_Shell.SendOrder(m_Frame, o);
}

// Clears what AfterAction asks for and then sets the focus. In desk mode the fields are kept,
// since more pieces of the same desk order may follow, but the focus still moves.
void COptionsOeOrders::AfterSend(bool deskMode)
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    const OoeGlobals g = m_Shell.Globals();
    if (!deskMode) {
        switch (g.AfterAction) {
        case 3:
            ResetOrderFields(true);
            break;
        case 0:
            m_View.OptionSymbolEdit()->clear();
            m_View.SymbolBox()->setEditText("");
            m_View.SetUnderlying("", true, true, false);
            break;
        case 1:
            bar->Quantity()->setValue(0);
            bar->SetPriceText("");
            SetSide("");
            break;
        // AfterAction 2 clears nothing here; SendOrderToDestinations handles it by putting the
        // shown destination back.
        default:
            break;
        }
    }
    if (g.AfterFocus == 1)
        bar->Price()->setFocus();
    else
        m_View.SymbolBox()->setFocus();
}

// Checks the fields, builds the order, adds the option terms and price type, asks for
// confirmation, ties it to the desk order and sends it. Each step can stop the order with false.
// With runAfterSend false the caller takes over the after-send step, as the swipe walk does.
bool COptionsOeOrders::SendWindowOrder(const std::string& side, bool runAfterSend)
{
    OoeFields f = Fields();
    const OoeOrderRules& rules = Rules();
    if (const std::optional<OoeFieldFailure> fail = CheckOrderFields(f, side, rules))
        return ShowWarning(Text(fail->TextId), fail->CtrlId);
    // The check can alter the open/close value in f. Writing a changed value back keeps the window
    // showing what the order carries.
    if (f.OpenClose != Fields().OpenClose)
        SelectText(1720, f.OpenClose);
    COrderMsg o;
    o.SetReason(MsgReasons::Create);
    BuildWindowOrder(f, side, rules, o);
    // The window's current series takes the place of the symbol built from the fields; the built
    // one stands while there is no current series.
    o.Sym = m_Frame.m_strCurrentSeries.empty() ? o.Sym : m_Frame.m_strCurrentSeries;
    // Without the series' quote record nothing is sent.
    if (!m_Shell.FillOptionTerms(o))
        return false;
    m_Shell.ApplyPriceType(o, Trimmed(f.Price), Trimmed(f.PriceType), StringToDouble(f.Stop));
    // The confirmation and the gate's reports are modal: the window may be gone after them.
    const QPointer<QObject> alive(this);
    // alive is tested before a member is used again, because the dialog runs an event loop in
    // which this object can be deleted.
    if (!Confirm(o) || !alive)
        return false;
    // The mode is read once before sending, so the desk tie and the after-send step follow the
    // same mode even if it changes while the gate's dialogs are open.
    const bool desk = DeskMode();
    if (desk && !TieToDesk(o))
        return false;
    // A false result can also mean that the order went out but the window closed meanwhile, so a
    // caller must check for itself that the object still exists.
    if (!m_Shell.SendOrder(m_Frame, o) || !alive)
        return false;  // the gate said why; the fields stay as typed
    if (runAfterSend)
        AfterSend(desk);
    return true;
}

// Sends one order to each swipe target of the shown destination, or a single order when swiping is
// not permitted or the destination has no list. The limit handed to SwipeTargets is 4 with
// FourDestLimit on and 999 otherwise.
void COptionsOeOrders::SendOrderToDestinations(const std::string& side)
{
    const OoeGlobals g = m_Shell.Globals();
    QComboBox* destBox = m_View.OrderBar()->Destination();
    const std::string shown = S(destBox->currentText());
    const std::vector<std::string> list = g.SwipePermitted ? m_Shell.SwipeList(shown) : std::vector<std::string>{};
    if (list.empty()) {
        SendWindowOrder(side, true);
        return;
    }
    const std::vector<std::string> targets = SwipeTargets(list, g.FourDestLimit ? 4 : 999, false);
    // Starts false for an empty target list, so the after-send step does not run when nothing was
    // sent.
    bool all = !targets.empty();
    const QPointer<QObject> alive(this);
    for (const std::string& d : targets) {
        // SendWindowOrder reads the destination from its box, so the target has to be selected
        // there before each order.
        SelectText(1162, d);
        // A refused order does not end the walk; the remaining targets are still tried, and just
        // the after-send step is lost.
        if (!SendWindowOrder(side, false))
            all = false;
        if (!alive)
            return;
    }
    // The walk leaves its last target in the box, so AfterAction 2 puts back the destination shown
    // at the start.
    if (g.AfterAction == 2)
        SelectText(1162, shown);
    // The after-send step once, after the walk's last order, while nothing of it was refused.
    if (all)
        AfterSend(DeskMode());
}

// Gives the highlighted side as text, and an empty one unless ButtonHilite is 3. The flags can
// keep older values in the other modes, so read the side through this method.
std::string COptionsOeOrders::HighlightedSide() const
{
    if (m_Shell.Globals().ButtonHilite != 3)
        return {};
    return m_bBuyHilite ? Text(2709) : m_bSellHilite ? Text(2710) : std::string();
}

void COptionsOeOrders::SendOnHighlightedSide()
{
    const std::string side = HighlightedSide();
    if (!side.empty())
        SendOrderToDestinations(side);
}

// Brings the side box, its colours and the highlight into line. An empty or unlisted side clears
// the box, and the highlight is touched in ButtonHilite mode 3 alone.
void COptionsOeOrders::SetSide(const std::string& side)
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    const int at = side.empty() ? -1 : bar->Side()->findText(Q(side));
    if (bar->Side()->currentIndex() != at) {
        // The blocker keeps the index change from the box's listeners, so the colours have to be
        // applied by hand.
        const QSignalBlocker quiet(bar->Side());
        bar->Side()->setCurrentIndex(at);
        bar->ApplySideColours();
    }
    if (m_Shell.Globals().ButtonHilite != 3)
        return;
    m_bBuyHilite = side == Text(2709);
    // Buy is tested first, so both flags cannot be set together; a side that matches neither text
    // clears both.
    m_bSellHilite = !m_bBuyHilite && side == Text(2710);
    bar->ShowHighlight(m_bBuyHilite, m_bSellHilite);
}

// Blanks the order fields but leaves the symbol alone. A full reset goes on to fill in the
// defaults for destination, account, time in force and price, which therefore has to come after
// the blanking.
void COptionsOeOrders::ResetOrderFields(bool full)
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    for (QComboBox* box : {bar->Side(), bar->OpenClose(), bar->Tif(), bar->Account(), bar->Destination(),
                           bar->PriceType(), bar->Currency()})
        box->setCurrentIndex(-1);
    bar->Quantity()->setValue(0);
    bar->SetPriceText("");
    bar->Stop()->clear();
    bar->Display()->setEditText(Q(Text(3537)));
    bar->Covered()->setChecked(false);
    bar->OrderFlag()->setChecked(false);
    if (!full)
        return;
    // The side box is already empty at this point; this call drops the highlight flags as well.
    SetSide("");
    ApplyDestination("");
    m_View.ApplyDefaultPrice();
}

// Selects the destination and every default that hangs on it: time in force, currency, display,
// account, covered and open/close. An empty argument stands for the default destination. Nothing
// changes while the frame does not allow defaults.
void COptionsOeOrders::ApplyDestination(std::string dest)
{
    if (!m_Frame.m_bDefaultsAllowed)
        return;
    COptionsOeOrderBar* bar = m_View.OrderBar();
    const OoeGlobals g = m_Shell.Globals();
    if (dest.empty())
        dest = DefaultDestination();
    SelectText(1162, dest);
    // The destination's time in force only while the trader's list offers it.
    bar->Tif()->setCurrentIndex(bar->Tif()->findText(Q(DefaultTif(dest))));
    ApplyDestinationCurrency(dest);
    ApplyDestinationDisplay(dest);
    // The account the window was opened with stays over the default.
    const std::string& opened = m_Frame.Opening().Account;
    SelectText(1160, m_Frame.m_bPrefilled && !opened.empty() ? opened : DefaultAccount(dest));
    bar->Covered()->setChecked(g.Covered == Text(4604));
    // The side is passed empty, so the prefilled value rests on the position alone.
    if (g.PrefillOpenClose)
        SelectText(1720, OpenCloseForSide("", m_Frame.m_nPosition, Rules().Text));
    else
        bar->OpenClose()->setCurrentIndex(-1);
}

// Reloads the lists while trying to keep the shown destination. The currency is then taken from
// whatever the box holds, since the shown destination may be gone from the new list.
void COptionsOeOrders::RefillLists()
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    const std::string shown = S(bar->Destination()->currentText());
    bar->SetDestinations(m_Shell.OptionDestinations(), shown);
    bar->SetRoutingChoices(m_Shell.RoutingChoices());
    // When the refill could not keep the shown destination, the default one takes its place.
    if (bar->Destination()->currentText().isEmpty() || S(bar->Destination()->currentText()) != shown)
        SelectText(1162, DefaultDestination());
    ApplyDestinationCurrency(S(bar->Destination()->currentText()));
    // Has to follow the currency default, which may have chosen an entry that a window without
    // currency permission must not keep.
    ApplyCurrencyPermission();
    FillChoiceLists();
}

void COptionsOeOrders::FillChoiceLists()
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    const OoeChoiceRules rules = m_Shell.Globals().Choices;
    const auto text = [](int id) { return LoadResString(static_cast<unsigned>(id)); };
    bar->SetTimesInForce(OoeTimesInForce(rules));
    bar->SetPriceTypes(OoePriceTypes(rules, text));
    bar->SetPriceKeywords(OoePriceKeywords(rules, text));
}

void COptionsOeOrders::ApplyCurrencyPermission()
{
    QComboBox* box = m_View.OrderBar()->Currency();
    const bool currency = m_Shell.Globals().CurrencyPermitted;
    box->setEnabled(currency);
    // Disabling the box alone would leave its text for Fields() to read into the next order.
    if (!currency)
        box->setCurrentIndex(-1);
}

void COptionsOeOrders::ApplyDestinationDisplay(const std::string& dest)
{
    if (!m_Frame.m_bDefaultsAllowed)
        return;
    const int d = DefaultDisplay(dest);
    // A negative display means the destination sets none and shows text 3537; 0 is a real value
    // and shows as "0".
    m_View.OrderBar()->Display()->setEditText(Q(d < 0 ? Text(3537) : std::to_string(d)));
}

void COptionsOeOrders::ApplyDestinationCurrency(const std::string& dest)
{
    if (!m_Frame.m_bDefaultsAllowed)
        return;
    // For an editable box SelectText may change just the text, so the old index is cleared first.
    m_View.OrderBar()->Currency()->setCurrentIndex(-1);
    SelectText(1161, DefaultCurrency(dest));
}

// Follows the side shown in the box. In desk mode the trader's open/close choice is left as it
// stands.
void COptionsOeOrders::RefreshOpenClose()
{
    if (!m_Shell.Globals().PrefillOpenClose || DeskMode())
        return;
    COptionsOeOrderBar* bar = m_View.OrderBar();
    SelectText(1720, OpenCloseForSide(S(bar->Side()->currentText()), m_Frame.m_nPosition, Rules().Text));
}

// The account's flags decide whether open/close can be chosen. An account that may not choose gets
// an empty, disabled box and no prefill; an account with unknown flags leaves the box's enabled
// state as it was.
void COptionsOeOrders::OnAcctUpdate()
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    QComboBox* openClose = bar->OpenClose();
    if (const std::optional<std::uint32_t> flags = m_Shell.AccountFlags(S(bar->Account()->currentText()))) {
        const bool chooses = (*flags & kAcctOpenCloseFlag) != 0;
        openClose->setEnabled(chooses);
        if (!chooses) {
            openClose->setCurrentIndex(-1);
            return;
        }
    }
    if (m_Shell.Globals().PrefillOpenClose)
        SelectText(1720, OpenCloseForSide(HighlightedSide(), m_Frame.m_nPosition, Rules().Text));
}

void COptionsOeOrders::Clear()
{
    // A non-zero ClearAction resets the order fields and keeps the symbol; zero lets the symbol
    // and its underlying go instead.
    if (m_Shell.Globals().ClearAction != 0) {
        ResetOrderFields(true);
    } else {
        m_View.OptionSymbolEdit()->clear();
        m_View.SymbolBox()->setEditText("");
        m_View.SetUnderlying("", true, true, false);
    }
    m_View.SymbolBox()->setFocus();
}

// Turns a click on the bid or the offer into an order side. With text 4606, which also stands for
// an empty setting, a bid click sells and an offer click buys; text 6295 swaps the two. Other
// values give an empty side, and the click leaves the side alone.
std::string COptionsOeOrders::JoinTakeSide(bool fromBid) const
{
    const OoeGlobals g = m_Shell.Globals();
    const std::string join = g.JoinTake.empty() ? Text(4606) : g.JoinTake;
    if (join == Text(4606))
        return Text(fromBid ? 2710 : 2709);
    if (join == Text(6295))
        return Text(fromBid ? 2709 : 2710);
    return {};
}

// Carries a clicked book row into the order bar. Side, destination, price and quantity are each
// taken over according to their own setting, so a click may change any part of them.
void COptionsOeOrders::OnBookRowClick(const Row& row, bool bidSide, bool priceColumn, bool quantityColumn)
{
    const OoeGlobals g = m_Shell.Globals();
    if (const std::string side = JoinTakeSide(bidSide); !side.empty())
        SetSide(side);
    COptionsOeOrderBar* bar = m_View.OrderBar();
    if (g.ClickUseDest) {
        OoeClickDestLookups look;
        look.Text = [](int id) { return LoadResString(static_cast<unsigned>(id)); };
        look.DestOfExchange = [this](const std::string& x) { return m_Shell.DestinationOfExchange(x); };
        look.Offered = [bar](const std::string& d) { return bar->Destination()->findText(Q(d)) >= 0; };
        look.Route = [this](const std::string& k) { return m_Shell.OptionRoute(k); };
        look.DefaultDest = [this] { return DefaultDestination(); };
        const std::string& under = m_View.UnderlyingSymbol();
        const std::string dest =
            ClickDestination(g.RouteType, row.Maker, !under.empty(), m_Shell.IsListedSymbol(under), look);
        // An empty answer means the click names no usable destination, and the box keeps its
        // choice.
        if (!dest.empty())
            SelectText(1162, dest);
    }
    const bool exchangeRow = !row.Maker.empty() && m_Frame.m_bBookPerExchange;
    // In a book shown per exchange, a row with a maker holds both sides, so an offer click reads
    // AskPrice and AskSize. In other rows Price and Size belong to the clicked side.
    const PriceKey key = exchangeRow && !bidSide ? row.AskPrice : row.Price;
    const int size = exchangeRow && !bidSide ? row.AskSize : row.Size;
    // A key of 0 or kNoPriceKey stands for no price and leaves the typed price in place.
    if (g.ClickUsePrice && key > 0 && key != kNoPriceKey)
        bar->SetPriceText(m_Shell.FormatPrice(KeyToPrice(key), m_View.Settings().Decimals));
    // With ClickUseQtyClicked on, the size is taken from a click in the quantity column alone;
    // with it off, a click in any column will do.
    if (g.ClickUseQty && (!g.ClickUseQtyClicked || quantityColumn))
        bar->Quantity()->setValue(size);
    (void)priceColumn;
    m_View.RedrawGrids();
    bar->Price()->setFocus();
}

void COptionsOeOrders::CancelAggressive(int mode)
{
    // Each question's caption has the id after its text: mode 55 asks with text 2875 under caption
    // 2876.
    const int text = mode == 54 ? 2873 : mode == 55 ? 2875 : 2877;
    // The series is copied before the question, so the cancel goes to the series the trader was
    // asked about even if the window moves on while the box is open.
    const std::string series = m_Frame.m_strCurrentSeries;
    if (m_Shell.Globals().MultiCxlConfirm && !Ask(Format(Text(text).c_str(), series.c_str()), Text(text + 1)))
        return;
    m_Shell.CancelMostAggressive(series, mode);
}

void COptionsOeOrders::CancelSeriesOrders(int filter)
{
    static const std::map<int, std::pair<int, int>> kTexts = {{59, {2863, 2865}}, {60, {2864, 2866}}, {61, {2867, 2868}}};
    // at() throws for a filter outside the table, so a new filter needs its text and caption here
    // first. Filter 59 asks with text 2863 under caption 2865.
    const auto& [text, caption] = kTexts.at(filter);
    const std::string series = m_Frame.m_strCurrentSeries;
    if (m_Shell.Globals().MultiCxlConfirm && !Ask(Format(Text(text).c_str(), series.c_str()), Text(caption)))
        return;
    m_Shell.CancelOrders(series, filter);
}

void COptionsOeOrders::StepDestination(int step)
{
    QComboBox* box = m_View.OrderBar()->Destination();
    const int n = box->count();
    // An empty list would make the remainder below divide by zero.
    if (n == 0)
        return;
    // Wraps at both ends; adding n keeps the sum from going negative. With 3 entries, index 2
    // stepped by 1 gives 6 % 3 = 0, and index 0 stepped by -1 gives 2 % 3 = 2. No choice counts as
    // index 0, so a forward step lands on 1.
    box->setCurrentIndex(((box->currentIndex() < 0 ? 0 : box->currentIndex()) + step + n) % n);
}

// Runs the actions that need this window's series, fields or settings and hands all others to the
// shell.
void COptionsOeOrders::RunAction(const CHotKeyRow& row)
{
    COptionsOeOrderBar* bar = m_View.OrderBar();
    const std::string series = m_Frame.m_strCurrentSeries;
    switch (row.Action) {
    case 9: m_Shell.CancelOneOrder(m_Frame, series, m_Shell.Globals().CxlSeqLifo); break;
    case 22: case 66: CancelSeriesOrders(59); break;
    case 23: CancelSeriesOrders(60); break;
    case 24: CancelSeriesOrders(61); break;
    case 27:
        // A window outside a link group, with a group number of 0 or less, has no one to send its
        // symbol to.
        if (m_Frame.GetLinkGroup() > 0)
            m_Shell.BroadcastLinkedSymbol(m_Frame, m_View.UnderlyingSymbol(), "", m_Frame.GetLinkGroup());
        break;
    case 30:
        // Back to the window that sent the symbol, while this one follows linking.
        if (m_Frame.m_bFocusWnd && m_Frame.m_pLinkedFrom != nullptr)
            m_Shell.ActivateWindow(m_Frame.m_pLinkedFrom);
        break;
    case 48: case 49: {
        // The option quantity step, else the position's size, else the default quantity.
        const int inc = m_Shell.Globals().OptQtyInc;
        // The step is at least 1 even when the default quantity is 0. With no OptQtyInc and a
        // position of -5 the step is 5, and stepping down from 3 stops at 0 instead of -2.
        const int step = inc > 0 ? inc : m_Frame.m_nPosition != 0 ? std::abs(m_Frame.m_nPosition) : std::max(1, DefaultQuantity());
        bar->Quantity()->setValue(std::max(0, bar->Quantity()->value() + (row.Action == 48 ? step : -step)));
        break;
    }
    case 50: case 51:
        // One option price increment; a keyword price ("(Bid) + .05") steps its offset.
        bar->PriceEdit()->IncrementPrice(row.Action == 50 ? 1 : -1, true, false, false);
        break;
    case 52: StepDestination(1); break;
    case 53: StepDestination(-1); break;
    case 54: case 55: case 56: CancelAggressive(row.Action); break;
    // The consolidation switch is the window's own, whether a key or a hotkey button runs it.
    case 62: m_View.ToggleConsolidation(); break;
    case 63:
        if (!m_Shell.Globals().MultiCxlConfirm || Ask(Format(Text(7451).c_str(), series.c_str()), Text(7452)))
            m_Shell.CancelLeastAggressive(series);
        break;
    default: m_Shell.RunGlobalHotkeyAction(m_Frame, row); break;
    }
}

void COptionsOeOrders::ShowPending(const std::string& series)
{
    m_Frame.ShowStatusLine(series.empty() ? std::string() : Format(Text(63600).c_str(), series.c_str()), 0x00E6E6E6);
}

void COptionsOeOrders::OnSecond() { m_Hotkeys.Tick(OoeClock::now()); }

// Returns false just for text that is no desk text, leaving it to the caller. A desk text that
// cannot be used is reported to the trader and still counts as handled.
bool COptionsOeOrders::DropDeskText(const std::string& text)
{
    OoeDeskDrop d;
    const DeskDropResult r = ReadDeskDrop(text, [this](int id) { return m_Shell.FindDeskOrder(id); }, d);
    if (r == DeskDropResult::NotDeskText)
        return false;
    if (r == DeskDropResult::Unreadable || r == DeskDropResult::UnknownRecord) {
        XMessageBox(&m_Frame, "Cannot find desk order record.", Text(3534), MB_OK | MB_ICONWARNING);
        return true;
    }
    if (r == DeskDropResult::NotOption) {
        XMessageBox(&m_Frame, "Desk order is not an options order.", Text(3534), MB_OK | MB_ICONWARNING);
        return true;
    }
    if (!DeskMode()) {
        m_View.OrderBar()->Price()->setFocus();
        // DeskMode() reads this same switch, so setting it turns the mode on; the layout is
        // recalculated to match.
        m_View.Settings().Bars[8] = true;
        m_View.RecalcLayout();
    }
    // The dropped details are stored before LoadDeskOrder() runs, because LoadDeskFields() prefers
    // them to the cached order's own values. A second drop of the same record replaces the first.
    m_DeskDrops[d.RecordId] = d;
    m_DeskOrder = m_Shell.FindDeskOrder(d.RecordId);
    QComboBox* list = m_View.OrderBar()->DeskOrders();
    // The record id is kept as the item's data, so a repeated drop selects the existing entry
    // instead of adding another.
    int at = list->findData(d.RecordId);
    if (at < 0) {
        list->addItem(Q(DeskEntryText(*m_DeskOrder, d.Price, d.Dest)), d.RecordId);
        at = list->count() - 1;
    }
    {
        // LoadDeskOrder() is called directly below, so the list's own change signal is held back
        // here.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(at);
    }
    LoadDeskOrder();
    return true;
}

std::string COptionsOeOrders::DeskEntryText(const OoeCachedDeskOrder& o, const std::string& price,
                                            const std::string& dest) const
{
    const std::string sideText = Text(IsBuyOrder(o.Side) ? 2709 : 2710);
    // An order for 10 with 4 left reads "10 (4)" after the side, and the record id closes the
    // line.
    return Format("%s %d (%d) %s %s %s %s - %d", sideText.c_str(), o.Qty, o.Leaves, o.Symbol.c_str(), price.c_str(),
                  dest.c_str(), o.Account.c_str(), o.RecordId);
}

// Rebuilds the list entry of an order that still has quantity left, or removes a finished one. An
// order no longer in the cache counts as finished too.
void COptionsOeOrders::UpdateDeskOrderList(int recordId, int leaves)
{
    QComboBox* list = m_View.OrderBar()->DeskOrders();
    const int at = list->findData(recordId);
    if (at < 0)
        return;
    // Taken before removeItem, which shifts the list's current index.
    const int selected = list->currentIndex();
    {
        const QSignalBlocker quiet(list);
        list->removeItem(at);
        const std::optional<OoeCachedDeskOrder> o = leaves > 0 ? m_Shell.FindDeskOrder(recordId) : std::nullopt;
        if (o) {
            const auto drop = m_DeskDrops.find(recordId);
            list->insertItem(at, Q(DeskEntryText(*o, o->PriceText, drop != m_DeskDrops.end() ? drop->second.Dest : "")),
                             recordId);
            // The entry went back to its old row, so the index saved before the removal still
            // points at the same order.
            list->setCurrentIndex(selected);
            // The selected order is held as a copy, so it has to be renewed for later loads to see
            // the new remaining quantity.
            if (m_DeskOrder && m_DeskOrder->RecordId == recordId)
                m_DeskOrder = o;
            return;
        }
        m_DeskDrops.erase(recordId);
        // Rows below the removed one move up by one: with row 1 removed, selection 3 becomes 2,
        // selection 0 stays 0 and selection 1 becomes none.
        list->setCurrentIndex(selected == at ? -1 : selected > at ? selected - 1 : selected);
    }
    // The selected desk order is done: the window lets its series go.
    if (selected == at) {
        m_DeskOrder.reset();
        m_View.OptionSymbolEdit()->clear();
        m_View.SymbolBox()->setEditText("");
        m_View.SetUnderlying("", true, true, false);
    }
}

void COptionsOeOrders::OnDeskOrderChosen(int index)
{
    QComboBox* list = m_View.OrderBar()->DeskOrders();
    if (index < 0 || index >= list->count())
        return;
    // When the cache no longer knows the record, the selected order becomes empty and the fields
    // stay as they are.
    m_DeskOrder = m_Shell.FindDeskOrder(list->itemData(index).toInt());
    if (m_DeskOrder)
        LoadDeskOrder();
}

// Needs m_DeskOrder to be set. The fields are filled at once when the window already shows the
// order's series; otherwise the window moves there and OnSeriesFirstQuote() fills them.
void COptionsOeOrders::LoadDeskOrder()
{
    m_bDeskFieldsPending = false;
    if (RootOf(m_DeskOrder->Symbol) != m_Frame.m_strCurrentSeries) {
        // Set before the move, so a quote that arrives during it already finds the fill waiting.
        m_bDeskFieldsPending = true;
        MoveToSeries(RootOf(m_DeskOrder->Symbol));
        return;
    }
    LoadDeskFields();
}

void COptionsOeOrders::OnSeriesFirstQuote()
{
    if (!m_bDeskFieldsPending || !m_DeskOrder)
        return;
    // Cleared before the series is compared, so the wait ends with this first quote even when it
    // belongs to another series and nothing is filled.
    m_bDeskFieldsPending = false;
    const std::string root = RootOf(m_DeskOrder->Symbol);
    if (root == m_Frame.m_strRequestedSeries || root == m_Frame.m_strCurrentSeries)
        LoadDeskFields();
}

// Decides who fills the fields at a quote of the underlying: a waiting hotkey first, then the
// selected desk order, then the kept account, and last the destination defaults.
void COptionsOeOrders::OnUnderlyingQuote()
{
    // A hotkey waiting for its series fills the fields itself.
    if (m_Hotkeys.FillPending() || m_Hotkeys.SendPending())
        return;
    if (m_DeskOrder) {
        // A desk order moving the window to its series fills the fields at that series' quote.
        if (!m_bDeskFieldsPending && m_Frame.m_bDefaultsAllowed)
            LoadDeskFields();
        // Returns even when nothing was loaded, so the defaults do not overwrite a desk order's
        // fields.
        return;
    }
    // With SymAcctChg on, the chosen account stays and just its position is read again for the new
    // series.
    if (m_Shell.Globals().SymAcctChg) {
        m_Frame.m_nPosition =
            m_Shell.PositionQty(m_Frame.m_strCurrentSeries, S(m_View.OrderBar()->Account()->currentText()));
        m_Frame.ShowPosition();
        return;
    }
    ApplyDestination("");
}

void COptionsOeOrders::LoadDeskFields()
{
    const auto stored = m_DeskDrops.find(m_DeskOrder->RecordId);
    // An order chosen without a drop takes its account, destination, price and time in force from
    // the cached record.
    const OoeDeskDrop d = stored != m_DeskDrops.end() ? stored->second : OoeDeskDrop{m_DeskOrder->RecordId, false,
                                                                                      m_DeskOrder->Account, m_DeskOrder->Dest,
                                                                                      m_DeskOrder->PriceText, m_DeskOrder->Tif};
    SelectText(1160, d.Account);
    // An empty time in force leaves the box alone, while an empty account above clears its box.
    if (!d.Tif.empty())
        SelectText(1217, d.Tif);
    m_View.OrderBar()->SetPriceText(d.Price);
    // The quantity offered is what is left of the desk order, not its full size, and not below 0.
    m_View.OrderBar()->Quantity()->setValue(std::max(0, m_DeskOrder->Leaves));
    // The desk's own piece goes to a market venue, never back to a desk.
    std::string dest = d.Dest.empty() ? DefaultDestination() : d.Dest;
    QComboBox* dests = m_View.OrderBar()->Destination();
    // Walks the offered destinations until one is not a desk. If the wanted one is a desk and the
    // list holds a desk and then a venue, the second pass picks the venue. When all are desks,
    // dest ends on a desk and the next step clears the box.
    for (int i = 0; i < dests->count() && m_Shell.IsDeskDestination(dest); ++i)
        dest = S(dests->itemText(i));
    SelectText(1162, m_Shell.IsDeskDestination(dest) ? std::string() : dest);
    SetSide(Text(IsBuyOrder(m_DeskOrder->Side) ? 2709 : 2710));
}

} // namespace tvl::optoe

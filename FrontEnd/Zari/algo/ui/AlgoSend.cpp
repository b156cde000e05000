// The algo window's send: the order line and the shown panel built into one order (or a replace of
// the order being changed), confirmed, checked, and handed to the order gate.
#include "FrontEnd/Zari/algo/panels/AlgoPanelOrder.h"
#include "FrontEnd/Zari/algo/panels/AlgoSendRules.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/MessageBox.h"
#include "utility/convert/OrderCodes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>

namespace {
// The panels' own bits of OrderFlags2, set afresh by the panel of a replace.
constexpr int kPanelFlags2 = 0xFF80 | 0x3C0000;

std::string CheckText(const AlgoCheck& c)
{
    // A check without a text id carries its own message. One with an id is looked up, with English
    // fallback wording for the ids listed here and an empty fallback for others.
    if (!c.TextId)
        return c.Text;
    switch (c.TextId) {
    case kAlgoReplaceBelowDoneText: return GuiResText(c.TextId, "The new quantity is below what the order has already executed.");
    case kAlgoNoReplaceRightText: return GuiResText(c.TextId, "You are not permitted to replace orders.");
    case kAlgoNotNumberText: return GuiResText(c.TextId, "Please enter a number.");
    default: return GuiResText(c.TextId, "");
    }
}
} // namespace

bool CAlgoFrame::ShowSendError(const AlgoCheck& check)
{
    // The message comes first and the focus moves afterwards, to the control named by the failed
    // check. The result is always false.
    XMessageBox(this, CheckText(check), "Algo Order Entry", MB_OK | MB_ICONWARNING);
    m_pView->FocusControl(check.Focus);
    return false;
}

void CAlgoFrame::SendAlgoOrder()
{
    CAlgoView& v = *m_pView;
    const std::string symbol = v.Symbol();
    std::string root = symbol, cls;
    if (const auto dot = symbol.find('.'); dot != std::string::npos) {
        root = symbol.substr(0, dot);
        cls = symbol.substr(dot + 1);
    }
    // atoi gives 0 for text without a leading number and reads "12x" as 12. The typed text itself
    // goes to CheckAlgoEntry further down.
    const int qty = std::atoi(v.Qty().c_str());
    COrderMsg order;
    if (ChangeOrderMode()) {
        // Without the right a replace cannot go; the trader is told rather than left guessing.
        if (!m_Services.MayReplace || !m_Services.MayReplace()) {
            ShowSendError(AlgoCheck::FailId(kAlgoNoReplaceRightText, kAlgoQtyCtrl));
            return;
        }
        // The copy of the old order has to come first. The fields set after it, from the old
        // quantity down to the price type, overwrite what it brought in.
        order.AddReason(MsgReasons::Replace);
        if (m_Services.CopyForReplace)
            m_Services.CopyForReplace(m_Changed.RecordId, order);
        int leaves = 0;
        // A false result means that the new quantity is below what has already been executed;
        // nothing is sent and the focus goes to the quantity.
        if (!AlgoReplaceLeaves(qty, m_Changed.Qty, m_Changed.Leaves, leaves)) {
            ShowSendError(AlgoCheck::FailId(kAlgoReplaceBelowDoneText, kAlgoQtyCtrl));
            return;
        }
        order.OldQty = m_Changed.Qty;
        order.LvsQty = leaves;
        order.OldAcct = m_Changed.Acct;
        order.ClOrdId.clear();
        // Clears bits 7 to 15 and 18 to 21 that the copy may have brought over, so a panel option
        // the trader has since turned off does not live on in the replace. The other bits are
        // kept.
        order.OrderFlags2 &= ~kPanelFlags2;
        order.Moo = order.Moc = false;
    } else {
        order.AddReason(MsgReasons::Create);
        order.OrderFlags |= 0x4000;
    }
    const std::string sideLabel = v.SideBox()->currentText().toStdString();
    order.Side = v.SideCode();
    order.Qty = qty;
    order.Sym = root;
    order.Acct = v.Account();
    const CQuoteInfo* quote = Quote();
    // Only the first character of the listing exchange is taken, or 0 without a quote or with an
    // empty exchange.
    order.ListingExch = quote && !quote->ListingExch.empty() ? quote->ListingExch[0] : 0;
    order.Dest = v.Destination();
    order.Strategy = v.Strategy();
    const std::string tif = v.Tif();
    const std::string clo = GuiResText(3064, "CLO");
    // CLO has no code of its own here: it is sent as DAY, and the close is carried by the price
    // type set below.
    order.Tif = TifStringToCode(tif == clo ? std::string("DAY") : tif);
    const std::string price = v.Price();
    // Has to run before AlgoPriceTypeForTif, which starts from the price type this call leaves in
    // the order.
    if (m_Services.ApplyPriceType)
        m_Services.ApplyPriceType(order, price, quote);
    order.PriceType = AlgoPriceTypeForTif(order.PriceType, tif == clo);
    CAlgoPanel* panel = v.Panel();
    if (panel) {
        // The model is given the window's price before its parameters are applied to the order.
        // Zero fields are blanked only after that, and Show then brings the controls in line with
        // the model.
        panel->Model().SetWindowPrice(price, GuiResText(2879, "MKT"));
        ApplyAlgoPanel(panel->Model(), order, AlgoToday());
        panel->Model().BlankZeroFields();
        panel->Show();
    }
    if (!ApplyDeskLink(order))
        return;
    // The question is asked only when the option is on and a confirm service exists; otherwise the
    // send goes on without it.
    if (m_Services.OrderConfirmOn && m_Services.OrderConfirmOn() && m_Services.ConfirmOrder &&
        !m_Services.ConfirmOrder(order))
        return;
    AlgoEntryHooks hooks;
    hooks.ValidPrice = [](const std::string& p) { return IsValidPrice(p, false); };
    // Without an account service every account counts as known.
    hooks.AccountKnown = [this](const std::string& a) { return !m_Services.AccountKnown || m_Services.AccountKnown(a); };
    hooks.Mkt = GuiResText(2879, "MKT");
    hooks.MktClo = GuiResText(3063, "MKT CLO");
    hooks.Clo = clo;
    // The check gets the entries as the trader sees them, so the time in force is still CLO here
    // and not DAY. The side, quantity and limit facts come from the built order instead.
    const AlgoEntry entry{sideLabel, v.Qty(), symbol, price, v.Account(), tif, order.Dest, order.Strategy};
    const AlgoCheck check =
        CheckAlgoEntry(entry, hooks, panel ? &panel->Model() : nullptr, AlgoOrderFacts{order.Side, order.Qty, order.LmtPrice});
    if (!check.Ok) {
        ShowSendError(check);
        return;
    }
    // A missing send service counts as not sent, so the price is not added to the history and a
    // replace window stays open.
    const bool sent = m_Services.SendOrder && m_Services.SendOrder(order, quote);
    if (sent)
        m_pView->AddPriceToHistory();
    // A replace closes the window only once the gate has taken it; a refusal leaves it to mend.
    if (sent && ChangeOrderMode())
        QTimer::singleShot(0, this, [this] { OnCommand(32893); });
}

void CAlgoFrame::SaveStrategyDefaults()
{
    CAlgoPanel* panel = m_pView->Panel();
    if (!panel)
        return;
    CAlgoPanelModel& m = panel->Model();
    // Blanking comes before validating and saving, so the values checked and stored are the ones
    // the trader now sees in the panel.
    m.BlankZeroFields();
    panel->Show();
    // Checks that need an order (its quantity, side and limit) are left out.
    if (const AlgoCheck check = m.Validate(nullptr); !check.Ok) {
        ShowSendError(check);
        return;
    }
    const bool saved = m_Services.SaveAlgoStrat && m_Services.SaveAlgoStrat(m.Dest(), m.Strategy(), m.Saved());
    if (!saved) {
        // A write that failed is said, not reported as saved.
        XMessageBox(this, GuiResText(63303, "The defaults could not be saved."), "Algo Order Entry", MB_OK | MB_ICONWARNING);
        return;
    }
    // Each pass fills the first %s still left, destination before strategy: "X" and "Y" give "X/Y
    // defaults saved." A translated text with fewer markers just leaves out the rest.
    std::string text = GuiResText(63304, "%s/%s defaults saved.");
    for (const std::string& part : {m.Dest(), m.Strategy()})
        if (const auto at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, part);
    XMessageBox(this, text, "Algo Order Entry", MB_OK | MB_ICONINFORMATION);
}

void CAlgoFrame::ReloadStrategyDefaults()
{
    CAlgoPanel* panel = m_pView->Panel();
    if (!panel || !m_Services.AlgoStrat)
        return;
    // A null result, when there are no defaults for this destination and strategy, leaves the
    // panel as it is.
    if (const CAlgoStrat* d = m_Services.AlgoStrat(panel->Model().Dest(), panel->Model().Strategy())) {
        panel->Model().Load(*d);
        panel->Show();
    }
}

// Building the form's order, the desk-order checks, the destination-list loop and after-send.
#include "FrontEnd/Zari/level1/core/L1OrderSend.h"

#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"
#include "FrontEnd/Zari/level1/core/L1OrderChecks.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"

// An empty result tells OnSend to treat the text as a single destination. At least three
// characters are needed because "[]" names nothing.
std::vector<std::string> CL1OrderSender::ExpandDestList(const std::string& text) const
{
    std::vector<std::string> out;
    if (!(m_host.Features2() & 0x1) || text.size() < 3 || text.front() != '[' || text.back() != ']')
        return out;
    const std::size_t limit = (m_host.Features5() & 0x10) ? 4 : 999;
    for (const std::string& d : m_host.DestList(text)) {
        if (d.empty())
            continue;
        // Empty entries are skipped before this test and do not use up the limit. With a limit of
        // 4, a list of one empty and five named entries gives the first four names.
        if (out.size() >= limit)
            break;
        out.push_back(d);
    }
    return out;
}

int CL1OrderSender::OnSend()
{
    // The list text is copied before the loop, which overwrites the field with one destination at
    // a time.
    const std::string destText = m_form.Text(L1Field::Dest);
    const std::vector<std::string> list = ExpandDestList(destText);
    m_batchSent = 0; // a press whose last order stopped early leaves no count for the next one
    if (list.empty())
        return SendOrder();
    int sent = 0;
    // While this is set, FinishPress only adds up the sent orders and holds back AfterSend, which
    // could otherwise clear the form or close the window with destinations still to go.
    m_multiDest = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + 1 == list.size())
            m_multiDest = false; // the batch's last order runs the after-send action
        // The destination has to be in the form before SendOrder, which reads it from there again
        // for its checks and for the message.
        m_form.Select(L1Field::Dest, list[i]);
        sent += SendOrder();
    }
    m_multiDest = false;
    // Action 2 leaves the form as it was, so the list text replaces the last single destination
    // and the next press sends to the whole list again.
    if (m_opt.AfterAction == 2)
        m_form.Select(L1Field::Dest, destText);
    return sent;
}

int CL1OrderSender::SendOrder()
{
    if (Extended)
        return SendExtended();
    // The checks run once for the press, before the first message is built; a failure sends
    // nothing and puts the focus on the field at fault.
    const CL1CheckResult check = ValidateL1Order(m_form, m_opt, Quote, m_host);
    if (!check.Ok) {
        m_host.Warn(GuiResText(check.MessageId, ""), 2862);
        m_form.Focus(check.Field);
        return 0;
    }
    std::string root, cls;
    m_host.SplitSymbol(tvlgui::Trim(m_form.Text(L1Field::Symbol)), root, cls);
    const std::string side = tvlgui::Trim(m_form.Text(L1Field::Side));
    const int qty = std::atoi(m_form.Text(L1Field::Qty).c_str());
    // The opener's count repeats the order for each destination: a count of 2 with three
    // destinations builds up to six orders.
    const int count = Opener ? Opener->Count : 1;
    int sent = 0;
    for (int i = 0; i < count; ++i) {
        const Step s = SendOne(root, side, qty);
        // A stop skips FinishPress, so no after-send action runs from here and the form stays for
        // correction. Orders already sent still count in the answer. NotSent, by contrast, lets
        // the next repeat go ahead.
        if (s == Step::StopAll)
            return sent;
        if (s == Step::Sent)
            ++sent;
    }
    return FinishPress(count, sent);
}

int CL1OrderSender::FinishPress(int count, int sent)
{
    // The sum covers the whole list, while the return value covers this call alone so that OnSend
    // can add the calls up. If three destinations send 1, 0 and 0 orders, the last call still sees
    // 1 and runs AfterSend.
    m_batchSent += sent;
    // After-send only when the gate let an order out: a refused order keeps the form (and the
    // window) for correction. A count below 1 builds nothing and still finishes the press.
    const bool done = count < 1 || m_batchSent > 0;
    if (!m_multiDest) {
        if (done)
            AfterSend();
        m_batchSent = 0;
    }
    return sent;
}

// Each repeat builds a new message, so flags set for one order do not carry over to the next. The
// order of steps matters: TIF needs o.Dest, commission needs o.Acct, and the automatic trail needs
// the flags left by the price step.
CL1OrderSender::Step CL1OrderSender::SendOne(const std::string& root, const std::string& side, int qty)
{
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    const char sc = m_host.SideTextToChar(side);
    // A side text the host cannot map is sent on as '?', so the message never carries a zero side.
    o.Side = sc ? sc : '?';
    o.Qty = qty;
    o.Sym = root;
    o.Dest = tvlgui::Trim(m_form.Text(L1Field::Dest));
    o.Tif = m_host.DefaultTif(o.Dest);
    o.Acct = tvlgui::Trim(m_form.Text(L1Field::Acct));
    o.ListingExch = Quote && !Quote->ListingExch.empty() ? Quote->ListingExch[0] : 0;
    o.ExecBroker = m_host.IsListedSymbol(root) ? m_opt.DefListed : m_opt.DefOtc;
    o.CommName = m_host.CommissionName(o.Acct);
    m_host.ApplyPriceType(o, m_form.Text(L1Field::Price), Quote);
    ApplyAutoTrail(o);
    return Finish(o);
}

void CL1OrderSender::ApplyAutoTrail(COrderMsg& o) const
{
    // The price step may have fixed the trailing values already (0x20000); the station must offer
    // trailing stops (Features bit 16).
    if (!(o.OrderFlags & 0x20000) && AutoTstp && (m_host.Features() & 0x10000)) {
        o.OrderFlags |= 0x40000;
        o.TrailAmt = TrailAmt;
        o.TrailInc = TrailInc;
    }
}

int CL1OrderSender::SendExtended()
{
    // This is a working copy, and the checks may rewrite its price. The messages are built from
    // the checked copy, not from the form.
    CL1ExtValues v = Extended->Values();
    const std::string typed = v.Price;
    const CL1ExtCheck check = ValidateL1ExtOrder(v, m_opt, Quote, m_host, Extended->RealDest(tvlgui::Trim(v.Dest)));
    if (!check.Ok()) {
        m_host.Warn(GuiResText(check.MessageId, ""), 2862);
        Extended->FocusField(check.Field);
        return 0;
    }
    // The form is updated only when the checks changed the price, so that it shows what is really
    // being sent.
    if (v.Price != typed)
        Extended->SetPrice(v.Price);
    const int count = Opener ? Opener->Count : 1;
    int sent = 0;
    for (int i = 0; i < count; ++i) {
        COrderMsg o;
        BuildL1ExtOrder(v, o, Quote, m_host, m_host.Features());
        // The stop must be applied before L1StopTypeLost, which compares the wanted stop type with
        // the message that came out.
        m_host.ApplyStopPriceType(o, v.Price, v.StopType, StringToDouble(v.StopLimit), Quote);
        // A stop whose price was a keyword would leave as a plain order, its stop silently dropped.
        if (const int lost = L1StopTypeLost(v.StopType, o)) {
            m_host.Warn(GuiResText(lost, ""), 2862);
            Extended->FocusField(L1ExtField::Price);
            return sent;
        }
        ApplyAutoTrail(o);
        m_gate.TakeDestMinQtyOnce();
        const Step s = Finish(o);
        if (s == Step::StopAll)
            return sent;
        if (s == Step::Sent)
            ++sent;
    }
    return FinishPress(count, sent);
}

CL1OrderSender::Step CL1OrderSender::Finish(COrderMsg& o)
{
    // Declining one confirmation ends the remaining repeats of this call as well, not just this
    // order.
    if (m_host.OrderConfirmOn() && !m_host.ConfirmOrder(o))
        return Step::StopAll;
    if (ReplaceOrder) {
        o.Source = 'C';
        o.Display = ReplaceOrder->Display;
    }
    // A desk order may be changed in price or quantity, but not moved to another symbol or side.
    // Either mismatch warns, focuses the field and stops before the gate sees the message.
    if (EditedOrder) {
        if (o.Sym != EditedOrder->Sym) {
            m_host.Warn("Symbol does not match desk order.", 3534);
            m_form.Focus(L1Field::Symbol);
            return Step::StopAll;
        }
        if (o.Side != EditedOrder->Side) {
            m_host.Warn("Side does not match desk order.", 3534);
            m_form.Focus(L1Field::Side);
            return Step::StopAll;
        }
        // The record id ties the new message to the desk order it was made from.
        o.ParentRecordId = EditedOrder->RecordId;
        o.OrderFlags |= 0x1000000;
        if (Opener && Opener->Flag)
            o.OrderFlags |= 0x100;
    }
    return m_gate.SendOrder(o, Quote) ? Step::Sent : Step::NotSent;
}

void CL1OrderSender::AfterSend()
{
    // A window opened for one given side, or to edit or replace an order, has done its job once
    // something is sent. It returns at once so that nothing below touches the form after closing.
    if ((Opener && !Opener->Side.empty()) || EditedOrder || ReplaceOrder) {
        m_host.CloseWindow();
        return;
    }
    switch (m_opt.AfterAction) {
    case 0: m_host.ClearSymbol(); break;
    case 1:
        m_form.SetText(L1Field::Qty, "0");
        m_form.SetText(L1Field::Price, "");
        m_form.Select(L1Field::Side, "");
        // The type goes with them: a stop type left alone made the next order a stop unseen.
        if (Extended)
            Extended->ClearOrderType();
        m_form.UpdateSideColors();
        break;
    case 3:
        if (Extended)
            Extended->ClearExtendedFields();
        else
            m_host.ApplySymbolDefaults();
        break;
    // Action 2, the default of the options, ends here: the fields stay filled and only the focus
    // moves.
    default: break;
    }
    m_form.Focus(m_opt.AfterFocus == 0 ? L1Field::Side : m_opt.AfterFocus == 1 ? L1Field::Price : L1Field::Symbol);
}

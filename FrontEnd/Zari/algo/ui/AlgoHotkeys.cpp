// The algo window's order hotkeys: a plain hotkey stages its order in the fields, one pressed with
// the modifier builds and sends it (with the strategy's defaults) once its symbol's quote is in.
#include "FrontEnd/Zari/algo/panels/AlgoHotkeyRules.h"
#include "FrontEnd/Zari/algo/panels/AlgoSendRules.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/ui/AlgoStatusBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/core/AlgoParams.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/MessageBox.h"
#include "utility/convert/OrderCodes.h"

#include <QComboBox>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

namespace {
std::string Keep() { return GuiResText(6101, "Current"); }
std::string Default() { return GuiResText(2600, "Default"); }

// Strips spaces and tabs only. Blank text comes back empty, which ExecuteHotkey reads as a row
// that names no symbol of its own.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}
} // namespace

// Takes a snapshot of the fields, the position and the window's defaults, so that
// ResolveAlgoHotkey works on plain values and touches no widget. It shows the fields as they stand
// at the call: take it before writing to any of them.
AlgoHotkeyWindow CAlgoFrame::HotkeyWindow() const
{
    AlgoHotkeyWindow w;
    w.Dest = m_pView->Destination();
    w.Strategy = m_pView->Strategy();
    w.Acct = m_pView->Account();
    w.Tif = m_pView->Tif();
    w.Price = m_pView->Price();
    w.Side = m_pView->SideCode();
    // An empty quantity field counts as 0.
    w.Qty = std::atoi(m_pView->Qty().c_str());
    w.Position = m_nPosition;
    w.DefDest = m_Settings.Defaults.Dest;
    w.DefAcct = m_Settings.Defaults.Acct;
    w.DefTif = m_Settings.Defaults.Tif;
    w.DefPrice = m_Settings.Defaults.Price;
    w.DefQty = m_Settings.Defaults.Qty;
    w.KeepLabel = Keep();
    w.DefaultLabel = Default();
    w.CloLabel = GuiResText(3064, "CLO");
    w.RoundLots = m_Services.RoundLots;
    w.DestDefaultTif = m_Services.DestDefaultTif;
    return w;
}

// Looks the command up in the hotkey table and takes one of three roads: a window action runs at
// once, an order for the shown symbol goes to RunHotkey, and an order for another symbol is parked
// in m_Pending until OnHotkeyQuote or CheckPendingHotkey ends the wait.
void CAlgoFrame::ExecuteHotkey(unsigned id, bool sending)
{
    // A sending hotkey waiting for its quote shuts out the next one until it runs or is dropped.
    if (sending && m_Pending.Waiting(true))
        return;
    const CHotKeyTable* t = m_Services.HotKeys;
    const CHotKeyRow* row = t ? t->FindByCommand(id) : nullptr;
    if (!row)
        return;
    // Actions branch off before the change-order check, so they still work in a window that is
    // replacing an order.
    if (row->Kind == hk::kKindAction) {
        RunWindowAction(*row);
        return;
    }
    if (row->Kind != hk::kKindOrder)
        return;
    if (ChangeOrderMode() || !row->IsAlgo) {
        XMessageBox(this, ChangeOrderMode() ? "Hotkeys disabled in order change mode." : "Algo hotkey required.",
                    "Algo Order Entry", MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string symbol = Trim(row->Symbol);
    // With ABC in the window, a row for XYZ switches the symbol and waits; a row holding the
    // "Current" label, ABC or nothing runs straight away.
    if (symbol != Keep() && symbol != m_pView->Symbol() && !symbol.empty()) {
        // The wait is recorded before the symbol changes, so a reply that arrives while
        // TakeSymbolText is still running already finds it.
        m_Pending.Start(id, sending, symbol, CAlgoPendingHotkey::Clock::now());
        m_pView->SetSymbol(symbol);
        TakeSymbolText(symbol);
        return;
    }
    RunHotkey(*row, sending);
}

void CAlgoFrame::RunHotkey(const CHotKeyRow& row, bool sending)
{
    if (sending)
        SendHotkeyOrders(row);
    else
        StageHotkeyOrder(row);
}

// Only the command id was kept during the wait, so the row is looked up afresh here. If the table
// no longer has that id, nothing runs.
void CAlgoFrame::OnHotkeyQuote(const std::string& symbol)
{
    unsigned id = 0;
    bool sending = false;
    if (!m_Pending.TakeReply(symbol, id, sending))
        return;
    if (const CHotKeyTable* t = m_Services.HotKeys)
        if (const CHotKeyRow* row = t->FindByCommand(id))
            RunHotkey(*row, sending);
}

void CAlgoFrame::CheckPendingHotkey()
{
    // The symbol is copied before Expired is called, so the message does not depend on what that
    // call leaves in m_Pending.
    const std::string symbol = m_Pending.Symbol();
    if (!m_Pending.Expired(CAlgoPendingHotkey::Clock::now()))
        return;
    std::string text = GuiResText(kAlgoHotkeyDroppedText, "The hotkey was dropped: no quote came for %s.");
    if (const auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, symbol);
    m_pStatus->SetMessage(text, 0xFF5050);
}

void CAlgoFrame::StageHotkeyOrder(const CHotKeyRow& row)
{
    if (m_pView->Qty().empty())
        m_pView->SetQty("0");
    // Resolved before the first field is changed, because HotkeyWindow reads those same fields.
    const AlgoHotkeyValues v = ResolveAlgoHotkey(row, HotkeyWindow(), false);
    CAlgoView& view = *m_pView;
    // The destination goes first, since the strategy list is filled from it. That refill is also
    // why the strategy is selected again after a new destination, even when the strategy itself
    // stayed the same.
    if (v.DestChanged) {
        view.DestBox()->setCurrentIndex(view.DestBox()->findText(QString::fromStdString(v.Dest)));
        view.FillStrategies(view.Destination());
    }
    if (v.DestChanged || v.StrategyChanged)
        view.StrategyBox()->setCurrentIndex(view.StrategyBox()->findText(QString::fromStdString(v.Strategy)));
    view.ShowStrategyPanel(view.Destination(), view.Strategy());
    view.AcctBox()->setEditText(QString::fromStdString(v.Acct));
    // A kept side leaves the field alone; a side of 0 that is not kept clears the selection.
    if (!v.SideKept) {
        if (v.Side)
            view.SelectSide(v.Side);
        else
            view.SideBox()->setCurrentIndex(-1);
    }
    UpdateSideColours();
    view.SetQty(std::to_string(v.Qty));
    view.TifBox()->setCurrentIndex(view.TifBox()->findText(QString::fromStdString(v.Tif)));
    view.SetPrice(v.Price);
    RefreshAccountState("", "");
    view.PriceBox()->setFocus();
}

// Builds, checks and sends the copies one after another. Any failed step returns from the whole
// method: if the third of five copies is declined, two have gone out and the last two are never
// built.
void CAlgoFrame::SendHotkeyOrders(const CHotKeyRow& row)
{
    int count = row.RepeatCount;
    // Without the permission, or without the service that reports it, the row's repeat count is
    // ignored. The max below turns a count of 0 or less into 1.
    if (!m_Services.MultipleHotkeyOrders || !m_Services.MultipleHotkeyOrders())
        count = 1;
    count = std::max(count, 1);
    // Asked once for the whole batch, before anything is built. Without an Ask service the answer
    // counts as no.
    if (count > 1 && m_Services.HkRepeatBox) {
        std::string text = GuiResText(2899, "Send this order %d times?");
        if (const auto at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(count));
        if (!m_Services.Ask || !m_Services.Ask(text, 2900))
            return;
    }
    // Resolved once, outside the loop, so each copy starts from the same side, quantity and price
    // text.
    const AlgoHotkeyValues v = ResolveAlgoHotkey(row, HotkeyWindow(), true);
    const std::string symbol = m_pView->Symbol();
    std::string root = symbol;
    // The order carries the part before the first dot: ABC.X becomes ABC, while ABC stays as it
    // is.
    if (const auto dot = symbol.find('.'); dot != std::string::npos)
        root = symbol.substr(0, dot);
    const CQuoteInfo* quote = Quote();
    for (int i = 0; i < count; ++i) {
        COrderMsg order;
        order.AddReason(MsgReasons::Create);
        order.Sym = root;
        order.ListingExch = quote && !quote->ListingExch.empty() ? quote->ListingExch[0] : 0;
        order.OrderFlags |= 0x4000;
        order.Source = 'C';
        order.Dest = v.Dest;
        order.Strategy = v.Strategy;
        order.Acct = v.Acct;
        if (m_Services.CommissionName)
            order.CommName = m_Services.CommissionName(order.Acct);
        // CLO is not sent as a time in force of its own: the order goes as DAY, and the close is
        // passed on to the price type further down.
        const bool atClose = v.Tif == GuiResText(3064, "CLO");
        order.Tif = TifStringToCode(atClose ? std::string("DAY") : v.Tif);
        order.Side = v.Side;
        order.Qty = v.Qty;
        if (m_Services.ApplyPriceType)
            m_Services.ApplyPriceType(order, v.Price, quote);
        // Has to follow ApplyPriceType, as it starts from the price type set there.
        order.PriceType = AlgoPriceTypeForTif(order.PriceType, atClose);
        // The strategy's saved defaults stand in for the panel a hotkey never shows.
        if (m_Services.AlgoStrat)
            if (const CAlgoStrat* d = m_Services.AlgoStrat(order.Dest, order.Strategy))
                ApplyAlgoStrat(*d, order);
        // Comes before the check and the confirmation, so both see the order as the desk link left
        // it.
        if (!ApplyDeskLink(order))
            return;
        // Without an AccountKnown service the account counts as known.
        AlgoHotkeyOrderFacts facts{order.Side, order.Qty, order.Sym, order.Acct, order.Dest, order.Strategy,
                                   order.PriceType, order.LmtPrice, order.StpPrice, order.Tif,
                                   !m_Services.AccountKnown || m_Services.AccountKnown(order.Acct)};
        if (const AlgoCheck check = CheckAlgoHotkeyOrder(facts); !check.Ok) {
            ShowSendError(check);
            return;
        }
        if (m_Services.OrderConfirmOn && m_Services.OrderConfirmOn() && m_Services.ConfirmOrder &&
            !m_Services.ConfirmOrder(order))
            return;
        if (m_Services.SendOrder)
            m_Services.SendOrder(order, quote);
    }
}

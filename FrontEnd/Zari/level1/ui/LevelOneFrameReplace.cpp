// The Level 1 window opened with an order to replace: the extended form shows the order's fields,
// the symbol's quote reply keeps them, and a send carries the replace marks and closes the window.
// Likewise an open order the window changes, with its side and symbol fixed. Also the market
// alerts of the window's quote.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"

#include "FrontEnd/Zari/level1/core/L1MarketAlert.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/core/L1OrderPriceFields.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "gui/format/NumberFormat.h"

void CLevelOneFrame::SetReplaceOrder(std::unique_ptr<COrderMsg> order)
{
    if (!order)
        return;
    m_pReplaceOrder = std::move(order);
    m_Replace.Display = m_pReplaceOrder->Display;
    m_pSender->ReplaceOrder = &m_Replace;
    if (m_pExtSender)
        m_pExtSender->ReplaceOrder = &m_Replace;
}

void CLevelOneFrame::LoadReplaceOrder()
{
    if (!m_pReplaceOrder)
        return;
    const CL1ExtValues v = L1ReplaceOrderValues(*m_pReplaceOrder, m_bHasOpener ? m_Opener.Price : std::string());
    if (!v.Symbol.empty()) {
        ChangeSymbol(v.Symbol);
        m_bKeepLoadedOrder = true;
    }
    IL1OrderForm& f = Form();
    f.Select(L1Field::Side, "");
    f.Select(L1Field::Side, v.Side);
    f.UpdateSideColors();
    f.SetText(L1Field::Qty, v.Qty);
    f.SetText(L1Field::Symbol, v.Symbol);
    f.SetText(L1Field::Price, v.Price);
    f.SetText(L1Field::Acct, v.Acct);
    f.Select(L1Field::Dest, v.Dest);
    if (m_bExtended && m_pViewEx)
        m_pViewEx->LoadOrderExtras(v);
    m_bOpenedWithValues = false;
    m_strAcct = v.Acct;
    UpdateTitle();
}

void CLevelOneFrame::SetEditedOrder(std::unique_ptr<COrderUpdateItem> order)
{
    if (!order)
        return;
    m_pEditedOrder = std::move(order);
    m_nEditedRecordId = m_pEditedOrder->RecordId;
    m_Edited.Sym = m_pEditedOrder->Sym;
    m_Edited.Side = m_pEditedOrder->Side;
    m_Edited.RecordId = m_pEditedOrder->RecordId;
    m_pSender->EditedOrder = &m_Edited;
    if (m_pExtSender)
        m_pExtSender->EditedOrder = &m_Edited;
}

void CLevelOneFrame::FindEditedOrderAgain()
{
    if (m_nEditedRecordId <= 0 || !m_Services.FindEquityOrder)
        return;
    if (const COrderUpdateItem* order = m_Services.FindEquityOrder(m_nEditedRecordId))
        SetEditedOrder(std::make_unique<COrderUpdateItem>(*order));
}

void CLevelOneFrame::OnOrderListReply(void* value)
{
    if (value != nullptr && *static_cast<const char*>(value) == 'E')
        FindEditedOrderAgain();
}

void CLevelOneFrame::OnCacheRebuilt()
{
    // Until the order is found again the window's sends are not tied to it.
    m_pEditedOrder.reset();
    m_Edited = {};
    m_pSender->EditedOrder = nullptr;
    if (m_pExtSender)
        m_pExtSender->EditedOrder = nullptr;
}

void CLevelOneFrame::OnLoggedIn()
{
    FindEditedOrderAgain();
    // A new login's position list comes after the symbol's quote reply read the cache: the
    // position the account holds is read again now that the list is complete.
    if (m_Services.PositionOf && !m_Row.Symbol.empty())
        OnPositionMsg(Root(), m_strAcct,
                      m_Services.PositionOf(Root(), m_strAcct, m_Row.Quote ? m_Row.Quote->Instrument : 'E'));
}

void CLevelOneFrame::LoadEditedOrder()
{
    if (!m_pEditedOrder)
        return;
    CL1ExtValues v = L1EditedOrderValues(*m_pEditedOrder, m_bHasOpener ? &m_Opener : nullptr);
    if (!v.Symbol.empty()) {
        ChangeSymbol(v.Symbol);
        m_bKeepLoadedOrder = true;
    }
    if (v.Dest.empty())
        v.Dest = m_pRules->DefaultDest(v.Symbol, m_Row.Quote, nullptr);
    IL1OrderForm& f = Form();
    f.SetText(L1Field::Symbol, v.Symbol);
    f.SetText(L1Field::Acct, v.Acct);
    f.SetText(L1Field::Price, v.Price);
    f.SetText(L1Field::Qty, v.Qty);
    f.Select(L1Field::Dest, v.Dest);
    f.Select(L1Field::Side, v.Side);
    f.UpdateSideColors();
    if (m_bExtended && m_pViewEx) {
        v.StopType = OrderItemPriceFields(*m_pEditedOrder).StopType;
        m_pViewEx->LoadOrderExtras(v);
    }
    m_bOpenedWithValues = false;
    m_strAcct = tvlgui::Trim(v.Acct);
    UpdateTitle();
    // only quantity, price and the other fields of the order can change
    for (L1Field field : {L1Field::Side, L1Field::Symbol})
        if (QWidget* w = FieldControl(field))
            w->setEnabled(false);
}

void CLevelOneFrame::OnAlert2(const CAlert2Msg& alert)
{
    const bool permitted = !m_Services.QuotePermitted || m_Services.QuotePermitted(alert.QuoteEntitlement0);
    if (!L1AlertForQuote(alert, m_Row.Quote, permitted))
        return;
    UpdateRowExtras();
    L1ApplyAlertMsg(m_Row, alert);
    m_bRedraw = true;
}

void CLevelOneFrame::UpdateRowExtras()
{
    const CMdxInfo* record = nullptr;
    if (m_Row.Quote && m_Services.FindMarketRecord)
        record = m_Services.FindMarketRecord(L1MarketRecordKey(*m_Row.Quote));
    if (record) {
        m_Linked = *record;
        m_Row.Mdx = &m_Linked;
    } else {
        m_Row.Mdx = nullptr;
    }
    m_pStatus->SetIndicators(m_bEtb, L1ShortSaleRestricted(m_Row), m_bTpp);
}

// The Level 1 window opened with an order to replace: the extended form shows the order's fields,
// the symbol's quote reply keeps them, and a send carries the replace marks and closes the window.
// Also the market alerts of the window's quote.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"

#include "FrontEnd/Zari/level1/core/L1MarketAlert.h"
#include "FrontEnd/Zari/level1/core/L1OrderPriceFields.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"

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

void CLevelOneFrame::OnAlert2(const CAlert2Msg& alert)
{
    const bool permitted = !m_Services.QuotePermitted || m_Services.QuotePermitted(alert.QuoteEntitlement0);
    if (!L1AlertForQuote(alert, m_Row.Quote, permitted))
        return;
    L1ApplyAlertMsg(m_Row, alert);
    m_bRedraw = true;
}

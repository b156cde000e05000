// What Bundlex's dialogs need of its main window: the core's shared state and settings, and the
// reloads the dialogs ask for when they close. The main window implements it (MainWindowHost).
#pragma once
#include "addons/Bundlex/core/BasketSettings.h"
#include "addons/Bundlex/core/BasketWindowParts.h"
#include "addons/Bundlex/core/BundlexCore.h"

#include <string>

namespace tvl::bundlex {

class BundlexHost {
public:
    virtual ~BundlexHost() = default;
    virtual BundlexCore& Core() = 0;
    virtual BasketSettingsFile& Settings() = 0;
    // The main window's lists and button column, as the settings see them.
    virtual BasketWindowParts& Parts() = 0;

    // The main window's account box from tblAccount.
    virtual void ReadAccounts() = 0;
    // The quick-load buttons, the saved basket list and the current basket's lines, from the database.
    virtual void LoadButtonValues() = 0;
    virtual void LoadBasketList() = 0;
    virtual void RefreshStockList() = 0;
    // "Tot. Qty" of every line and the basket value with the current rounding unit.
    virtual void CalcBasket() = 0;
    // The sent-baskets list rebuilt from the tracked orders.
    virtual void UpdateBasketDisplay() = 0;
    // Every tracked order forgotten (the sent-baskets list then rebuilt by the caller).
    virtual void ClearTrackedOrders() = 0;
    // Leaves 0 on every tracked order that still has some.
    virtual void MarkAllOrdersClosed() = 0;
};

// A main window W as the dialogs' host, over its public operations. W is a BasketWindowParts.
template <class W>
class MainWindowHost : public BundlexHost {
public:
    explicit MainWindowHost(W& w) : w_(w) {}
    BundlexCore& Core() override { return w_.Core(); }
    BasketSettingsFile& Settings() override { return w_.Settings(); }
    BasketWindowParts& Parts() override { return w_; }
    void ReadAccounts() override { w_.ReadAccounts(); }
    void LoadButtonValues() override { w_.LoadButtonValues(); }
    void LoadBasketList() override { w_.LoadBasketList(); }
    void RefreshStockList() override { w_.RefreshStockList(); }
    void CalcBasket() override { w_.CalcBasketNow(); }
    void UpdateBasketDisplay() override { w_.UpdateBasketDisplay(); }
    void ClearTrackedOrders() override { w_.ClearTradingData(); }
    void MarkAllOrdersClosed() override { w_.CloseAllOrders(); }

private:
    W& w_;
};

} // namespace tvl::bundlex

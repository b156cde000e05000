// The options window's order sending: the Buy and Sell buttons, the transmit key and the hotkeys
// and hotkey buttons send through the order gate; the after-send step, the quick cancels, the
// side highlight, clicks on the book and desk orders dropped on the window.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"
#include "FrontEnd/Zari/optoe/orders/OoeDeskDrop.h"
#include "FrontEnd/Zari/optoe/orders/OoeHotkeys.h"

#include <QObject>

#include <map>
#include <optional>

class QWidget;

namespace tvl::optoe {

class COptionsOeFrame;
class COptionsOeView;
class IOptionsOeShell;


class COptionsOeOrders final : public QObject, public IOoeHotkeyHost {
    Q_OBJECT
public:
    COptionsOeOrders(COptionsOeFrame& frame, COptionsOeView& view, IOptionsOeShell& shell);

    COoeHotkeys& Hotkeys() { return m_Hotkeys; }
    // The Buy and Sell buttons and the transmit key: one order, or one per destination of the
    // swipe list the destination box names (at most 4 with the station's limit, else 999).
    void SendOrderToDestinations(const std::string& side);
    // The transmit key: with "ButtonHilite" 3 the highlighted side sends; otherwise nothing.
    void SendOnHighlightedSide();
    // One order from the fields; true when the gate sent it.
    bool SendWindowOrder(const std::string& side, bool runAfterSend);
    // The side on the Buy and Sell buttons ("ButtonHilite" 3), and in the side box.
    void SetSide(const std::string& side);
    std::string HighlightedSide() const;
    // Clear (1127): the fields reset with their defaults, or the series left ("ClearAction" 0).
    void Clear();
    void ResetOrderFields(bool full);
    // While defaults are allowed: the destination (empty: the default one), its time in force and
    // currency, the account (the opener's, else the default), covered and open/close.
    void ApplyDestination(std::string dest);
    // The destination list again from the program's (a destination switched off leaves it; the
    // choice stays while still offered, else the default), the currency box by the station's
    // permission (off: no selection).
    void RefillLists();
    // The time-in-force, price-type and price keyword lists from the trader's allowed lists and
    // the station, as they stand now.
    void FillChoiceLists();
    // While defaults are allowed the currency box shows the destination's default currency.
    void ApplyDestinationCurrency(const std::string& dest);
    // While defaults are allowed the display quantity box shows the destination's default display
    // quantity (text 3537 for the whole quantity).
    void ApplyDestinationDisplay(const std::string& dest);
    // While defaults are allowed the quantity box shows the opener's quantity while the fields are
    // prefilled with one, else the default quantity.
    void ApplyDefaultQuantity();
    // The currency box can be chosen from only with the station's currency entitlement.
    void ApplyCurrencyPermission();
    // The open/close box for the account's position in the series and the chosen side.
    void RefreshOpenClose();
    // An account update: open or close is the trader's choice only for an account that has it.
    void OnAcctUpdate();
    // The side a price taken from the bid (or the ask) gives by "JoinTake": join sells at the bid,
    // take buys there; empty for any other setting.
    std::string JoinTakeSide(bool fromBid) const;
    // A left click on a book row: side by "JoinTake", price and quantity by the click settings.
    void OnBookRowClick(const Row& row, bool bidSide, bool price, bool quantity);
    // Quick cancels of the current series (with the question while "MultiCxlConfirm" is on).
    void CancelAggressive(int mode);
    void CancelSeriesOrders(int filter);
    // A "_TVL~" desk-order text dropped on the window; false when the text is no desk text.
    bool DropDeskText(const std::string& text);
    bool DeskMode() const;
    // An options order update: a desk order of the list shows its new leaves, or leaves the list
    // when none are left (the window's series going with it when it was the selected one).
    void UpdateDeskOrderList(int recordId, int leaves);
    // The trader chose an entry of the desk-order list: it becomes the selected desk order.
    void OnDeskOrderChosen(int index);
    // Desk-order mode switched off: the selected desk order is forgotten.
    void ForgetDeskOrder()
    {
        m_DeskOrder.reset();
        m_bDeskFieldsPending = false;
    }
    // The current series' first quote: a desk order that moved the window to its series fills the
    // fields now, after the series' own defaults.
    void OnSeriesFirstQuote();
    // The underlying's quote: the fields of the selected desk order, with "SymAcctChg" the
    // account's position only, otherwise the default destination and what follows it.
    void OnUnderlyingQuote();
    // Whether a desk order's fields are loaded on this series (its later quote replies keep them).
    bool HoldsDeskFieldsFor(const std::string& series) const
    {
        return m_DeskOrder && !m_bDeskFieldsPending && RootOf(m_DeskOrder->Symbol) == series;
    }
    // The pending hotkey's wait is checked once a second.
    void OnSecond();
    // Warning with caption 448, then the control takes the focus; false.
    bool ShowWarning(const std::string& text, int ctrlId);

    // ---- IOoeHotkeyHost ----
    std::string Text(int id) const override;
    const CHotKeyTable* HotKeys() const override;
    OoeHotkeyState State() const override;
    OoeFields Fields() const override;
    const OoeOrderRules& Rules() const override;
    std::string CurrentSeries() const override;
    std::string RootOf(const std::string& symbol) const override;
    void MoveToSeries(const std::string& root) override;
    void ClearUnderlying() override;
    std::string DefaultDestination() const override;
    std::string DefaultAccount(const std::string& dest) const override;
    std::string DefaultTif(const std::string& dest) const override;
    std::string DefaultCurrency(const std::string& dest) const override;
    int DefaultQuantity() const override;
    int DefaultDisplay(const std::string& dest) const override;
    bool IsPlainPrice(const std::string& text) const override;
    double PriceValue(const std::string& text) const override;
    std::string PriceTypeLabel(int code) const override;
    std::vector<std::string> SwipeList(const std::string& dest) const override;
    void ApplyFill(const OoeHotkeyFill& fill) override;
    void ApplyPriceType(COrderMsg& o, const std::string& price, const std::string& label, double stop) override;
    void Warn(const std::string& text, int ctrlId) override;
    void WarnCaption(const std::string& text, const std::string& caption) override;
    bool Ask(const std::string& text, const std::string& caption) override;
    bool Confirm(COrderMsg& o) override;
    bool TieToDesk(COrderMsg& o) override;
    bool Send(COrderMsg& o) override;
    void AfterSend(bool deskMode) override;
    void RunAction(const CHotKeyRow& row) override;
    void ShowPending(const std::string& series) override;

private:
    QWidget* Control(int id) const;
    void SelectText(int ctrlId, const std::string& text);
    void StepDestination(int step);
    // The selected desk order into the fields (its series first when it is another: the fields
    // then wait for that series' first quote, whose defaults would otherwise replace them).
    void LoadDeskOrder();
    void LoadDeskFields();
    std::string DeskEntryText(const OoeCachedDeskOrder& o, const std::string& price, const std::string& dest) const;

    COptionsOeFrame& m_Frame;
    COptionsOeView& m_View;
    IOptionsOeShell& m_Shell;
    COoeHotkeys m_Hotkeys;
    mutable OoeOrderRules m_Rules;
    bool m_bBuyHilite = false, m_bSellHilite = false;
    std::map<int, OoeDeskDrop> m_DeskDrops;
    std::optional<OoeCachedDeskOrder> m_DeskOrder;
    bool m_bDeskFieldsPending = false;
};

} // namespace tvl::optoe

// The monitor window's side of its order commands: message boxes and the status line, and the
// dialogs the commands run, shown over the window.
#pragma once
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <cstdlib>
#include <functional>
#include <string>

#include "FrontEnd/Zari/monitor/MonitorPrompts.h"
#include "FrontEnd/Zari/monitor/OrderChange.h"

class QKeyEvent;
class QWidget;

namespace tvl::monitor {

class CTmOrderChangeDlg;
class CTmQuickChangeDlg;
class IMonitorData;
class IMonitorTexts;

class CMonitorPromptsUi : public IMonitorPrompts {
public:
    CMonitorPromptsUi(QWidget& window, std::function<void(const std::string&)> status);
    void Inform(const std::string& text, const std::string& caption) override;
    void Warn(const std::string& text, const std::string& caption) override;
    bool Confirm(const std::string& text, const std::string& caption) override;
    void StatusText(const std::string& text) override;

private:
    QWidget& window_;
    std::function<void(const std::string&)> status_;
};

class CMonitorDialogsUi : public IMonitorDialogs {
public:
    CMonitorDialogsUi(QWidget& window, const IMonitorTexts& texts, IMonitorData& data);
    // The server's time, the prior trading date, today ("YYYYMMDD") and the contra list.
    std::function<std::time_t()> ServerNow;
    // The station's own clock (the good-till date's earliest day); unset: the system clock.
    std::function<std::time_t()> Now;
    std::function<std::string()> PriorTradingDate, Today;
    std::function<ContraList()> Contras;
    // A shared setting (section, key, default); unset: the default.
    std::function<std::string(const char*, const char*, const char*)> Setting;
    // The selected row's rectangle on the screen; the quick change box is laid under it.
    std::function<QRect()> AnchorRect;
    // The real destination of a destination name (equity class); unset: none is known.
    std::function<std::string(const std::string&)> RealDestOf;
    bool TrailingAllowed = false;  // Features bit 0x10000
    bool GoodTillDates = false;    // RegionFlags bit 0x8
    // The station's rights over the change dialog's type and time-in-force lists.
    ChangeListRights ListRights;
    // The change dialog's stored corner (OcDlgPos); unset: centred and not kept.
    std::function<QPoint()> DialogCorner;
    std::function<void(QPoint)> StoreDialogCorner;
    // Activates the next or previous window from inside the change dialog.
    std::function<void(bool next)> SwitchWindow;
    // The hotkey action of a key press inside the change dialog (-1: no hotkey).
    std::function<int(const QKeyEvent*)> HotKeyAction;
    // The trader's position in the order's symbol for its account (0: none).
    std::function<int(const COrderUpdateItem&)> PositionOf;
    // Whether a symbol is Japanese (its type list takes price type 28); unset: none is.
    std::function<bool(const std::string&)> JapanSymbol;
    // A symbol's lot size and a future's tick size (0 or unset: none known).
    std::function<int(const std::string&)> LotSizeOf;
    std::function<double(const std::string&)> FutureTickOf;

    bool QuickFill(const COrderUpdateItem& order, QuickFillAnswer& out) override;
    bool ChangeSelected(ChangeSelectedAnswer& out) override;
    bool ChangeTrades(TradeChangeAnswer& out) override;
    bool QuickChange(const COrderUpdateItem& order, double price, QuickChangeAnswer& out) override;
    bool PriorDate(std::string& date) override;
    bool Stagecoach(const COrderUpdateItem& order) override;
    bool ChangeOrder(const COrderUpdateItem& order, bool priceFocus, const ChangeValues& start,
                     ChangeValues& out) override;
    // An order-id update for the order shown ends the change or quick change dialog.
    void CloseIfRecord(int recordId);
    // Ends an open change dialog as Cancel (the window is about to close).
    void EndChange();

private:
    std::string Get(const char* section, const char* key, const char* def) const {
        return Setting ? Setting(section, key, def) : std::string(def);
    }
    bool On(const char* section, const char* key, const char* def) const { return std::atoi(Get(section, key, def).c_str()) != 0; }
    QWidget& window_;
    const IMonitorTexts& texts_;
    IMonitorData& data_;
    QPointer<CTmOrderChangeDlg> change_;
    QPointer<CTmQuickChangeDlg> quick_;
    int quickRecord_ = 0;
};

} // namespace tvl::monitor

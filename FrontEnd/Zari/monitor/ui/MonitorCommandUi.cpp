// Message boxes and dialogs of the monitor's order commands.
#include "FrontEnd/Zari/monitor/ui/MonitorCommandUi.h"

#include "platform/ui/MessageBox.h"

#include <algorithm>

#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/monitor/ui/OrderDialogs.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderUpdateItem.h"

namespace tvl::monitor {

// Shows the monitor's prompts and runs its order dialogs modally over one window. A dialog method
// gathers steps and options from settings and callbacks, builds the dialog on the stack, runs exec
// and, where it has an answer to give, copies it out only on acceptance; false leaves the caller's
// value as it was. While a change or quick change dialog runs, change_ or quick_ points at it, so
// that EndChange and CloseIfRecord, called from within the nested event loop, can close it.
CMonitorPromptsUi::CMonitorPromptsUi(QWidget& window, std::function<void(const std::string&)> status)
    : window_(window), status_(std::move(status)) {}

// Through the program's one message box, so that a caller's installed answer reaches these too.
void CMonitorPromptsUi::Inform(const std::string& text, const std::string& caption) {
    XMessageBox(&window_, text, caption, MB_OK | MB_ICONINFORMATION);
}
void CMonitorPromptsUi::Warn(const std::string& text, const std::string& caption) {
    XMessageBox(&window_, text, caption, MB_OK | MB_ICONWARNING);
}
bool CMonitorPromptsUi::Confirm(const std::string& text, const std::string& caption) {
    // The second button, No, is the default, so pressing Enter without a choice does not confirm.
    return XMessageBox(&window_, text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}
void CMonitorPromptsUi::StatusText(const std::string& text) {
    // Calling an empty std::function throws, so a monitor built without a status line drops the
    // text.
    if (status_)
        status_(text);
}

CMonitorDialogsUi::CMonitorDialogsUi(QWidget& window, const IMonitorTexts& texts, IMonitorData& data)
    : window_(window), texts_(texts), data_(data) {}

bool CMonitorDialogsUi::QuickFill(const COrderUpdateItem& order, QuickFillAnswer& out) {
    // The quantity and price steps of the order entry's settings.
    QuickFillSteps steps;
    auto num = [this](const char* key, const char* def) { return std::atof(Get("OES-General", key, def).c_str()); };
    // atoi gives 0 for a text that is not a number, and the floor of 1 keeps the step from being
    // zero or negative.
    steps.qty = std::max(1, std::atoi(Get("OES-General", "QtyInc", "100").c_str()));
    // The symbol's lot is the step and the least quantity; a future's price steps by its tick.
    const int lot = LotSizeOf ? LotSizeOf(order.Sym) : 0;
    // With a setting of 100 and a lot of 1000, both the step and the least quantity become 1000. A
    // lot of 0 keeps the setting and the least quantity's default.
    if (lot >= 1)
        steps.qty = steps.minQty = lot;
    steps.price = num("PriceInc", "0.01");
    if (order.Instrument == 'F')
        steps.price = FutureTickOf ? FutureTickOf(order.Sym) : 0.0;
    steps.priceLR = num("PriceIncLR", "0");
    steps.priceShift = num("PriceIncShift", "0");
    steps.priceShiftLR = num("PriceIncLRShift", "0");
    // Without a server clock the dialog runs on the local one.
    CTmQuickFillDlg dlg(order, ServerNow ? ServerNow() : std::time(nullptr), texts_, &window_, steps);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    out = dlg.Answer();
    return true;
}

bool CMonitorDialogsUi::ChangeSelected(ChangeSelectedAnswer& out) {
    CTmChangeSelectedDlg dlg(texts_, std::atof(Get("OES-General", "PriceInc", "0.01").c_str()), &window_);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    out = dlg.Answer();
    return true;
}

bool CMonitorDialogsUi::ChangeTrades(TradeChangeAnswer& out) {
    std::vector<std::string> accounts;
    data_.ForEachAccount([&](const CAcctItem& a) {
        // Accounts with an empty name are not offered.
        if (!a.Acct.empty())
            accounts.push_back(a.Acct);
    });
    CTmChgSelectedTradesDlg dlg(accounts, data_.CommissionNames(), Contras ? Contras() : ContraList{}, texts_, &window_);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    out = dlg.Answer();
    return true;
}

bool CMonitorDialogsUi::QuickChange(const COrderUpdateItem& order, double price, QuickChangeAnswer& out) {
    // A complex option is instrument 'O' with bit 0x8 set in OrderFlags2; the bit alone, on
    // another instrument, does not count.
    const bool complexOption = order.Instrument == 'O' && (order.OrderFlags2 & 0x8) != 0;
    const bool option = order.Instrument == 'O';
    // The symbol's lot steps the quantity when it has one; a future's price steps by its tick.
    const int lot = LotSizeOf ? LotSizeOf(order.Sym) : 0;
    // A lot of 1 or more replaces the setting for any instrument here, while ChangeOrder asks for
    // a lot only for 'E' and 'X'. Without a lot the default step is 1 for an option and 100
    // otherwise.
    const int qtyStep = lot >= 1 ? lot
                                 : std::max(1, std::atoi(Get("OES-General", option ? "OptQtyInc" : "QtyInc", option ? "1" : "100").c_str()));
    const double priceStep = order.Instrument == 'F'
                                 ? (FutureTickOf ? FutureTickOf(order.Sym) : 0.0)
                                 : std::atof(Get("OES-General", option ? "OptPriceInc" : "PriceInc", "0.01").c_str());
    CTmQuickChangeDlg dlg(order.Qty, price, qtyStep, priceStep, complexOption, texts_, &window_);
    dlg.HotKeyAction = HotKeyAction;
    dlg.EnterXmit = On("OES-Misc", "EnterXmit", "0");
    dlg.TransmitKey = On("OES-Misc", "TransmitKey", "1");
    if (AnchorRect) {
        const QRect at = AnchorRect();
        // A null rectangle means there is nothing to anchor to, and the dialog is not moved.
        if (!at.isNull())
            dlg.move(at.bottomLeft());
    }
    // The dialog lives on this stack frame, so the pointer must be cleared as soon as exec
    // returns, before either return below. The record id is kept beside it because the dialog is
    // built from quantity and price and is not given the id.
    quick_ = &dlg;
    quickRecord_ = order.RecordId;
    const int r = dlg.exec();
    quick_ = nullptr;
    if (r != QDialog::Accepted)
        return false;
    out = {dlg.Qty(), dlg.Price()};
    return true;
}

bool CMonitorDialogsUi::PriorDate(std::string& date) {
    // The date is both the dialog's starting value and its result; a cancel leaves it unchanged.
    CTmPriorDateDlg dlg(date, PriorTradingDate ? PriorTradingDate() : std::string(), Today ? Today() : std::string(),
                        texts_, &window_);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    date = dlg.Date();
    return true;
}

bool CMonitorDialogsUi::Stagecoach(const COrderUpdateItem& order) {
    CTmStagecoachDlg dlg(order, texts_, &window_);
    return dlg.exec() == QDialog::Accepted;
}

bool CMonitorDialogsUi::ChangeOrder(const COrderUpdateItem& order, bool priceFocus, const ChangeValues& start,
                                    ChangeValues& out) {
    CTmOrderChangeDlg dlg(start, priceFocus, texts_, &window_);
    // The good-till check reads the real destination of the order's destination.
    dlg.Context.realDest = RealDestOf ? RealDestOf(order.Dest) : std::string();
    ChangeKeyOptions& k = dlg.Keys;
    k.numPadQty = On("OES-Misc", "NumPadQty", "1");
    k.quickOeQty = On("OES-Misc", "QuickOeQty", "0");
    k.shiftThousands = On("OES-QuickOE", "ShiftThousands", "0");
    k.exactQty = On("OES-QuickOE", "ExactQty", "0");
    k.qtyUnits = std::atoi(Get("OES-QuickOE", "QtyUnits", "0").c_str());
    k.transmitKey = On("OES-Misc", "TransmitKey", "1");
    k.enterXmit = On("OES-Misc", "EnterXmit", "0");
    dlg.SetTrailingAllowed(TrailingAllowed);
    // The earliest good-till date is today on the station's clock.
    if (Now)
        dlg.Clock = Now;
    dlg.SetGoodTillDates(GoodTillDates);
    // The spins step by the settings of the order's instrument; other instruments do not step.
    ChangeSteps steps;
    const char inst = order.Instrument;
    if (inst == 'E' || inst == 'X' || inst == 'F' || inst == 'O') {
        const bool option = inst == 'O';
        auto num = [this](const char* key, const char* def) { return std::atof(Get("OES-General", key, def).c_str()); };
        // A step of -1 steps by the position; other steps below 1 count as 1.
        const int qtyStep = std::atoi(Get("OES-General", option ? "OptQtyInc" : "QtyInc", option ? "1" : "100").c_str());
        // A setting of 0 or -5 gives 1 and 25 stays 25; -1 has to pass the floor untouched, since
        // it is a mode and not a size.
        steps.qty = qtyStep == -1 ? -1 : std::max(1, qtyStep);
        steps.position = PositionOf ? PositionOf(order) : 0;
        steps.qtyToOpen = std::atoi(Get("OES-General", "QtyToOpen", "0").c_str());
        steps.price = num(option ? "OptPriceInc" : "PriceInc", "0.01");
        steps.priceLR = num(option ? "OptPriceIncLR" : "PriceIncLR", "0");
        steps.priceShift = num(option ? "OptPriceIncShift" : "PriceIncShift", "0");
        steps.priceShiftLR = num(option ? "OptPriceIncLRShift" : "PriceIncLRShift", "0");
        // An equity or currency steps and starts at its lot; a future steps every price by its tick.
        const int lot = (inst == 'E' || inst == 'X') && LotSizeOf ? LotSizeOf(order.Sym) : 0;
        // The lot also replaces a step of -1: with a lot of 100, both the step and the least
        // quantity are 100, whatever the position.
        if (lot > 0)
            steps.qty = lot, steps.minQty = lot;
        // A future without a tick source gets 0 for all four price steps, not the steps from the
        // settings.
        const double tick = inst == 'F' && FutureTickOf ? FutureTickOf(order.Sym) : 0.0;
        if (inst == 'F')
            steps.price = steps.priceLR = steps.priceShift = steps.priceShiftLR = tick;
    } else {
        steps.qty = 0, steps.price = 0;
    }
    dlg.SetSteps(steps);
    ChangeListRights rights = ListRights;
    // The bit is set in a local copy, so ListRights stays as it was for the next order.
    if (GoodTillDates)
        rights.regionFlags |= 0x8u;
    rights.japanSymbol = JapanSymbol && JapanSymbol(order.Sym);
    dlg.SetListRights(rights);
    // The point (-1, -1) is passed when no corner source is installed.
    dlg.PlaceAt(DialogCorner ? DialogCorner() : QPoint(-1, -1));
    dlg.StoreCorner = StoreDialogCorner;
    dlg.SwitchWindow = SwitchWindow;
    dlg.HotKeyAction = HotKeyAction;
    // Set only while exec runs, as with quick_; a pointer left behind would outlive the dialog.
    change_ = &dlg;
    const int r = dlg.exec();
    change_ = nullptr;
    if (r != QDialog::Accepted)
        return false;
    out = dlg.Values();
    return true;
}

void CMonitorDialogsUi::EndChange() {
    // Rejecting makes the pending exec return, so ChangeOrder answers false and its output stays
    // untouched. A quick change dialog is not ended here.
    if (change_ != nullptr)
        change_->reject();
}

void CMonitorDialogsUi::CloseIfRecord(int recordId) {
    // The change dialog is asked first, and the quick one only when no change dialog is open. The
    // latter also gets the id remembered by QuickChange, to compare with the one given; with
    // neither open the call does nothing.
    if (change_ != nullptr)
        change_->CloseIfRecord(recordId);
    else if (quick_ != nullptr)
        quick_->CloseIfRecord(recordId, quickRecord_);
}

} // namespace tvl::monitor

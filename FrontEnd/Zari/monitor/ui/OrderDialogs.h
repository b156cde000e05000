// The monitor's order dialogs: the order change (217), change of the selected orders (359) and
// trades (363), quick change (662), quick fill (259), stagecoach (260), prior date (495) and the
// attribute legend (215). Each shows its values and checks them with the Qt-free dialog rules.
#pragma once
#include <QDialog>
#include <QPoint>
#include <functional>
#include <string>

#include "FrontEnd/Zari/monitor/DialogRules.h"
#include "FrontEnd/Zari/monitor/OrderChange.h"

class CDoubleEdit;
class CPriceEdit;
class CQtyEdit;

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace tvl::monitor {

class IMonitorTexts;

// A refusal box of a dialog: the text id, the caption id. Tests replace it; by default a warning box.
using RefusalFn = std::function<void(QWidget* dialog, int textId, int captionId)>;
void ShowRefusal(QWidget* dialog, const IMonitorTexts& texts, int textId, int captionId);

// The keys the order change dialog reads from the settings.
struct ChangeKeyOptions {
    bool numPadQty = true, quickOeQty = false, shiftThousands = false, exactQty = false;
    int qtyUnits = 0;
    bool transmitKey = true, enterXmit = false;
};

// The steps of the change dialog's spins, from the settings by the order's instrument.
struct ChangeSteps {
    int qty = 100;
    int minQty = 1;
    double price = 0.01, priceLR = 0.0, priceShift = 0.0, priceShiftLR = 0.0;
    // A quantity step of -1 steps by the trader's position, or by QtyToOpen without one.
    int position = 0, qtyToOpen = 0;
};

class CTmOrderChangeDlg : public QDialog {
    Q_OBJECT
public:
    CTmOrderChangeDlg(const ChangeValues& start, bool focusPrice, const IMonitorTexts& texts, QWidget* owner);
    ChangeValues Values() const { return values_; }
    ChangeContext Context;
    ChangeKeyOptions Keys;
    RefusalFn Refused;
    // Features bit 0x10000: the trailing-price settings may be given.
    void SetTrailingAllowed(bool allowed);
    // The quantity step and the four price steps of the price box; the second price and the trail
    // edits step by the first price step.
    void SetSteps(const ChangeSteps& steps);
    // The type and time-in-force lists by the station's rights and the order's flags.
    void SetListRights(const ChangeListRights& rights);
    // The stored top-left corner (negative: centred over the owner), and where the dialog stores
    // its corner when it closes.
    void PlaceAt(QPoint corner);
    std::function<void(QPoint)> StoreCorner;
    // Ctrl+Tab, Ctrl+Right (next) and Shift+Ctrl+Tab, Ctrl+Left (previous) activate another window.
    std::function<void(bool next)> SwitchWindow;
    // The station's hotkeys: the action of a first key press that the hotkey table translates
    // (0 for a row that is no action, -1 for a key it does not translate). Action 17 moves the
    // focus to the quantity; every translated key is consumed.
    std::function<int(const QKeyEvent*)> HotKeyAction;
    // RegionFlags bit 0x8: the good-till date picker is shown and the "GTD" choice offered.
    void SetGoodTillDates(bool on);
    // The date a "GTD" order may expire at the earliest, and a non-"GTD" order shows (unset: now).
    std::function<std::time_t()> Clock;
    // Ends the dialog with Rejected when it shows that record.
    void CloseIfRecord(int recordId);
    // The change button: validates, then accepts.
    void OnChange();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Ctrl+Tab and Ctrl+arrows: another window is activated; true when the key was one of them.
    bool SwitchKey(const QKeyEvent* e);
    void Read();
    void UpdateControls();
    // The time in force chosen: the picker takes dates from today for "GTD", else shows today.
    void OnTifChosen();
    // One spin step of a price-like edit by the first price step; no negatives unless allowed.
    void StepEdit(QLineEdit* edit, int delta, bool negativeOk);
    bool trailingAllowed_ = false;
    bool goodTillDates_ = false;
    ChangeSteps steps_;
    QWidget *trailAmtSpin_ = nullptr, *trailIncSpin_ = nullptr, *secondSpin_ = nullptr;
    QDateEdit* goodTill_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* plainPriceLabel_ = nullptr;  // 1227: the price of an order without a stop type
    QLabel* priceLabel_ = nullptr;   // 1224: the stop price or trail amount the price holds
    QLabel* secondLabel_ = nullptr;  // 1228
    ChangeValues start_, values_;
    const IMonitorTexts& texts_;
    QComboBox *type_, *tif_, *price_, *display_;
    QCheckBox *aon_, *dni_, *dnr_, *trailing_;
    QLineEdit *leaves_, *qty_, *second_, *trailAmt_, *trailInc_;
};

class CTmChangeSelectedDlg : public QDialog {
    Q_OBJECT
public:
    // priceInc: what one press of the amount's spin adds or takes away.
    CTmChangeSelectedDlg(const IMonitorTexts& texts, double priceInc, QWidget* parent);
    ChangeSelectedAnswer Answer() const;
    RefusalFn Refused;
    void accept() override;

private:
    const IMonitorTexts& texts_;
    QComboBox* base_;
    CDoubleEdit* amount_;
};

class CTmChgSelectedTradesDlg : public QDialog {
    Q_OBJECT
public:
    CTmChgSelectedTradesDlg(const std::vector<std::string>& accounts, const std::vector<std::string>& commissions,
                            const ContraList& contras, const IMonitorTexts& texts, QWidget* owner);
    TradeChangeAnswer Answer() const;
    RefusalFn Refused;
    void accept() override;

private:
    const IMonitorTexts& texts_;
    ContraList contras_;
    QCheckBox *acctOn_, *clearOn_, *flagOn_, *commOn_, *contraOn_;
    QComboBox *acct_, *clear_, *flag_, *comm_, *contra_;
};

class CTmQuickChangeDlg : public QDialog {
    Q_OBJECT
public:
    CTmQuickChangeDlg(int qty, double price, int qtyStep, double priceStep, bool complexOption,
                      const IMonitorTexts& texts, QWidget* owner);
    int Qty() const { return qty_; }
    double Price() const { return price_; }
    bool EnterXmit = false, TransmitKey = true;
    void CloseIfRecord(int recordId, int ownRecord);
    // The hotkey action of a key press (-1: no hotkey); the quick-change hotkey (34) closes the box.
    std::function<int(const QKeyEvent*)> HotKeyAction;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Redraw();
    int qty_;
    double price_;
    int qtyStep_;
    double priceStep_;
    bool complex_;
    const IMonitorTexts& texts_;
    QLabel* text_;
};

// The quick fill's field steps: the quantity's (also its least value) and the price's four.
struct QuickFillSteps {
    int qty = 100, minQty = 1;
    double price = 0.01, priceLR = 0, priceShift = 0, priceShiftLR = 0;
};

class CTmQuickFillDlg : public QDialog {
    Q_OBJECT
public:
    // serverNow: the server's time now (read as UTC); the fill time starts there.
    CTmQuickFillDlg(const COrderUpdateItem& order, std::time_t serverNow, const IMonitorTexts& texts, QWidget* owner,
                    const QuickFillSteps& steps = {});
    QuickFillAnswer Answer() const;
    RefusalFn Refused;
    void accept() override;

private:
    const IMonitorTexts& texts_;
    int leaves_;
    std::string orderTime_;
    std::time_t now_;
    CQtyEdit* qty_;
    CPriceEdit* price_;
    QLineEdit* contra_;
    QTimeEdit* time_;
    QCheckBox* clear_;
};

class CTmStagecoachDlg : public QDialog {
    Q_OBJECT
public:
    CTmStagecoachDlg(const COrderUpdateItem& order, const IMonitorTexts& texts, QWidget* parent);
};

class CTmPriorDateDlg : public QDialog {
    Q_OBJECT
public:
    // Dates as "YYYYMMDD"; today is the local date.
    CTmPriorDateDlg(const std::string& date, const std::string& priorTradingDate, const std::string& today,
                    const IMonitorTexts& texts, QWidget* owner);
    std::string Date() const;
    RefusalFn Refused;
    void accept() override;

private:
    const IMonitorTexts& texts_;
    std::string prior_, today_;
    QDateEdit* date_;
    QRadioButton *priorRadio_, *otherRadio_;
};

// Modeless: deletes itself when closed.
class CTmAttribLegendDlg : public QDialog {
    Q_OBJECT
public:
    CTmAttribLegendDlg(bool trades, const IMonitorTexts& texts, QWidget* frame);
};

} // namespace tvl::monitor

// COrderEntryDlgBar: the order ticket docked in a Level 2 window: five side buttons, quantity,
// price, account, destination, TIF and a second row (display, commission, trader, currency,
// expiry, broker). It keeps the order's fields and proposes defaults; the view builds and sends.
// The second row's controls are built at its first show; until then L2SecondRow holds its fields.
#pragma once
#include <QDateTime>
#include <QEvent>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2EntryRules.h"
#include "FrontEnd/Zari/level2/model/L2FieldSteps.h"
#include "FrontEnd/Zari/level2/model/L2SecondRow.h"
#include "FrontEnd/Zari/level2/ui/L2ButtonFit.h"

class CPriceSpinCombo;
class CQtyCombo;
class CQtyEdit;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QKeyEvent;
class QPushButton;

namespace tvl::level2 {

class COrderEntryDlgBar : public QWidget, public IL2EntryForm {
    Q_OBJECT
public:
    enum : int { kIconBtn = 1170, kPositionBtn = 1004, kClearBtn = 1127, kTabOnlyBtn = 1548 };

    COrderEntryDlgBar(CL2EntryRules& rules, QWidget* parent = nullptr);
    ~COrderEntryDlgBar() override;

    // The Level 1 bar's symbol box is the order's symbol field.
    void SetSymbolBox(QComboBox* box) { symbol_ = box; }
    std::function<long long()> position = [] { return 0LL; };
    std::function<L2QuoteFacts()> quote = [] { return L2QuoteFacts{}; };
    bool orderEntryShown = true;

    // IL2EntryForm.
    L2EntryValues Values() const override;
    std::string Text(L2Ctl ctl) const override;
    void SetText(L2Ctl ctl, const std::string& text) override;
    void Select(L2Ctl ctl, const std::string& text) override;
    void Focus(L2Ctl ctl) override;
    int Highlighted() const override;
    void Highlight(int ctrlId) override { HighlightSide(ctrlId == 0 ? -1 : ctrlId); }
    void AccountChanged() override { SelectAccountCommission({}); }

    void InitControls();
    // Mode 3: the button of id (1 the selling side of the position, -1 none); other modes nothing.
    void HighlightSide(int id);
    bool IsHighlighted(int ctrlId) const;
    void ArrangeSideButtons();
    void SetExtendedRow(bool on);
    bool ExtendedRow() const { return extended_; }
    // Whether the second row's controls are built (at its first show, or when one is asked for).
    bool SecondRowBuilt() const { return second_ != nullptr; }

    void ClearEntry(bool clearPrice);
    void ResetForSymbol(const std::string& dest);
    void Prefill();
    void RepriceForSide();
    void FillAccounts();
    void FillCommissions();
    void FillDestinations(int symbolMarket = -1);
    void FillPriceTypes();
    void FillTifs();
    // The currency box follows the station's permission: usable only while it is given, and without a
    // choice once it is taken away.
    void ApplyCurrencyPermission();
    void SelectAccountCommission(const std::string& acct);
    void SelectDestinationTif(const std::string& dest);
    void SelectDestinationCurrency(const std::string& dest);
    void ApplyDestinationDisplay(const std::string& dest);
    void SetDisplayQuantity(const std::string& text);
    // The price spin combo's four steps and the quantity edits' step and minimum for the symbol.
    void SetFieldSteps(const L2FieldSteps& steps);
    const L2FieldSteps& FieldSteps() const { return steps_; }
    // The quantity spin 1320: the quantity steps by its own rule with the position and the
    // window's default quantity.
    void OnQtySpin(int delta);
    // A click on the BBO bar's bid, ask or last.
    void FillFromBid();
    void FillFromAsk();
    void FillFromLast();
    // The station-list reply of the account now shown (an empty entry, then its stations).
    void SetTraderList(const std::string& acct, const std::vector<std::string>& stations);

    // The control of a tab-order field number (none for 0, 6, 7, 8, 11 and unknown numbers); a
    // control of the second row builds the row first.
    QWidget* EntryControl(int field);
    // Places the controls in the order of the (field, tab flag) pairs, gives each its tab stop by
    // its flag, and keeps the two ends of the Tab cycle that lead back to the symbol box.
    void ApplyTabOrder(const int (*pairs)[2], int count);
    QWidget* TabCycleFirst() const { return tabFirst_; }
    QWidget* TabCycleLast() const { return tabLast_; }
    // Tab (or Shift+Tab) typed in the symbol box: the focus goes to the first (last) control of the
    // tab order that can take it, the quantity standing in without one; false when none can.
    bool TabFromSymbol(bool back);

    // The side button of ctrlId; Cover and Exempt are built first if they were not.
    QPushButton* SideButtonWidget(int ctrlId);
    // Whether w is one of the side buttons built.
    bool IsSideButton(const QWidget* w) const;
    QComboBox* PriceBox() const { return price_; }
    CPriceSpinCombo* PriceSpin() const { return priceSpin_; }
    CQtyEdit* QtyEdit() const { return qty_; }
    QWidget* QtySpin() const { return qtySpin_; }

signals:
    // A side button pressed (click, double click or Enter).
    void sideClicked(int ctrlId);
    // A transmit key (keypad Enter, Ctrl+Enter, Enter with EnterXmit) typed in one of the bar's
    // fields: the window confirms its symbol and sends the highlighted side.
    void transmitPressed();
    // Buttons the frame handles: 1004, 1127 and 1170.
    void commandClicked(int ctrlId);
    void accountChanged();
    // The trader list dropped down for an account whose stations the cache does not hold.
    void stationsWanted(const QString& acct);
    // A right button or a drag on the bar, for the view (point in global coordinates).
    void rightButton(int eventType, QPoint global);
    // Controls were built after the bar (the second row's).
    void controlsBuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void SetHilite(int index, bool on);
    void OnTifChanged();
    void OnTraderDropDown();
    void ApplyPriceRule(int sideBtn);
    QComboBox* Combo(L2Ctl ctl) const;
    // Builds the first count side buttons that are not built (in the order Buy .. Exempt).
    void MakeSideButtons(std::size_t count);
    QPushButton* BuiltSide(int ctrlId) const;
    // The control of a tab-order field, null for a second-row one not built yet.
    QWidget* BuiltControl(int field) const;
    // Builds the second row's controls from row_, in their place in the bar and in the focus chain,
    // and gives them the tab order and steps the bar was given.
    void BuildSecondRow();
    void ApplyTabPairs();
    // Gives every built control the tool tip of its id; the account and destination boxes name
    // what they hold, and their tips follow their texts.
    void ApplyTips();
    void ShowBoxTip(QComboBox* box);

    CL2EntryRules& rules_;
    IL2OrderHost& host_;
    QComboBox* symbol_ = nullptr;
    std::array<QPushButton*, 5> sides_{};
    std::array<bool, 5> hilite_{};
    // Each side button's text fitted to its width, plain and highlighted (bold).
    std::array<L2ButtonFit, 5> plainFit_{}, boldFit_{};
    QPushButton *icon_ = nullptr, *posBtn_ = nullptr, *clear_ = nullptr, *tabOnly_ = nullptr;
    CQtyEdit* qty_ = nullptr;
    QWidget* qtySpin_ = nullptr;
    CPriceSpinCombo* priceSpin_ = nullptr;
    QComboBox *price_ = nullptr, *acct_ = nullptr, *dest_ = nullptr, *tif_ = nullptr;
    QWidget* second_ = nullptr;
    CQtyCombo* displayQty_ = nullptr;
    QComboBox *display_ = nullptr, *commission_ = nullptr, *trader_ = nullptr, *currency_ = nullptr;
    L2FieldSteps steps_;
    bool stepsGiven_ = false;
    // The second row's fields while its controls are not built.
    L2SecondRow row_;
    // The tab order last given, applied again when the second row is built.
    std::vector<std::array<int, 2>> tabPairs_;
    bool tabGiven_ = false;
    QDateEdit* date_ = nullptr;
    QLineEdit* broker_ = nullptr;
    QDateTime defaultExpiry_;
    QWidget* tabFirst_ = nullptr;
    QWidget* tabLast_ = nullptr;
    // The flagged controls of the tab order as Tab walks them, starting after the symbol box; Tab
    // past the last (Shift+Tab before the first) goes back to the symbol box when it is flagged,
    // else round the bar. Hidden and disabled controls are passed over.
    std::vector<QWidget*> tabCycle_;
    bool symbolInCycle_ = false;
    // The next control of the cycle after (before, with back) position `at` that can take the
    // focus, or null.
    QWidget* NextInCycle(int at, bool back) const;
    bool TakeTab(QObject* control, bool back);
    bool TakeEnter(QObject* watched, const QKeyEvent& key);
    bool extended_ = false;
};

} // namespace tvl::level2

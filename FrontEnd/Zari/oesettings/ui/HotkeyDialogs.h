// The hotkey editors: the add/edit dialog of order hotkeys and the two action hotkey dialogs (the
// cancel hotkey's with its cancel-order choice). Their OK checks live in HotkeyEditRules.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

class CHotKeyCtrl;
class CHotKeyRow;
class CHotkeysPage;
class CPriceSpinCombo;
class QComboBox;
class QLabel;
class QLineEdit;

// What the station lets the order hotkey editor offer (flags of the shell and the login).
struct HkStation {
    bool repeatCount = false;     // first flag word bit 25: the count box works
    bool swipe = false;           // bit 17: "SWIPE" and text 2817
    bool extraStopBit8 = false;   // bit 8, with extraStops: the server stop types
    bool trailingStop = false;    // bit 16: text 2714
    bool extraStops = false;
    bool closeTexts = false;      // the configuration's bit 3: texts 3065 and 3064
    bool algo = false;            // the algo entitlement
    bool currency = false;        // second flag word bit 15
    char marketCode = 0;
    std::vector<std::string> accounts;
    struct Dest {
        std::string name;
        char kind = 0; // 'A' algo
    };
    std::vector<Dest> destinations;
};

class CAddEditHotkeyDlg : public QDialog {
    Q_OBJECT
public:
    // row null: add mode (each OK adds a row to the page and the dialog stays open).
    CAddEditHotkeyDlg(CHotKeyRow* row, CHotkeysPage& page, const HkStation& station, QWidget* parent = nullptr);

    void OnOK();
    void OnDestinationChosen();
    void FillOrderTypes();
    void UpdateControls();
    bool IsAdd() const { return m_row == nullptr; }

private:
    void FillStrategies(bool keepText);
    void ColourSide();

    CHotKeyRow* m_row;
    CHotkeysPage& m_page;
    HkStation m_station;
    QComboBox *m_side, *m_symbol, *m_qty, *m_secondQty, *m_orderType, *m_account, *m_dest, *m_tif, *m_currency,
        *m_strategy, *m_route;
    CPriceSpinCombo *m_limit, *m_stop;
    QLineEdit *m_priceStep, *m_name, *m_count;
    CHotKeyCtrl* m_key;
    QLabel *m_strategyLabel, *m_l1224, *m_l1227, *m_l1228;
};

class CEditSpecialHotkeyDlg : public QDialog {
    Q_OBJECT
public:
    CEditSpecialHotkeyDlg(CHotKeyRow& row, CHotkeysPage& page, QWidget* parent = nullptr);
    virtual void OnOK();
    CHotKeyCtrl* KeyCtrl() const { return m_key; }

protected:
    CEditSpecialHotkeyDlg(CHotKeyRow& row, CHotkeysPage& page, bool cancelDialog, QWidget* parent);
    bool Check(int cancelChoice);

    CHotKeyRow& m_row;
    CHotkeysPage& m_page;
    CHotKeyCtrl* m_key;
    QLineEdit* m_name;
    QComboBox* m_cancelOrder = nullptr;

private:
    void Build(bool cancelDialog);
};

class CEditSpecialHotkeyExDlg : public CEditSpecialHotkeyDlg {
    Q_OBJECT
public:
    CEditSpecialHotkeyExDlg(CHotKeyRow& row, CHotkeysPage& page, QWidget* parent = nullptr);
    void OnOK() override;
    // The cancel-order flag: entry 0 selected when set, entry 1 when clear.
    void SetCxlSeqLifo(bool on);
    bool CxlSeqLifo = false; // copied back after OK
protected:
    void showEvent(QShowEvent* e) override;
};

// Notionix's order window: the quote row, the quantity from the remaining money, one limit order at
// a time through the workstation, the progress table, and the fill report once the money is used.
#pragma once
#include "addons/Notionix/core/DollarProgress.h"
#include "addons/Notionix/core/NtxSettings.h"
#include "addons/Notionix/core/StartParams.h"
#include "addons/Notionix/link/NtxZari.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tvl::addons {
class frmAbout;
}

namespace tvl::notionix {

class frmSettings;
class frmFillDetails;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(std::unique_ptr<NtxZari> zari, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up with the program's arguments; false when it stopped (its error box said why).
    bool Startup(const std::vector<std::string>& args);

    // The settings and account files applied to the window, and the desk's commission over them.
    void LoadIni();
    void ReadExecAccts();
    void ReadComm();
    void FillCommValues();
    // Recomputes the quantity; may open the fill report.
    void CalcQty();
    // "Send": one limit order for the quantity when it is at least 1.
    void SendOrder();
    // The two report calls against the desk order. The price stays a double: in single precision a
    // cent price above 128 is off by more than the five decimals it is rounded to.
    void ReportFill(int qty, double price, const std::string& dest);
    void CloseAll();
    void ShowSettings();
    void ShowAbout();
    // What a drag from the symbol box offers (the clipboard gets it too).
    QString StartSymbolDrag(bool runDrag = true);

    const StartParams& Params() const { return params_; }
    const DollarProgress& Progress() const { return progress_; }
    const QString& CurrentClOrdId() const { return currentClOrdId_; }
    int CurrentRecordId() const { return currentRecId_; }
    NtxZari& Zari() { return *zari_; }

    QComboBox *cboSide = nullptr, *cboPrice = nullptr, *cboAcct = nullptr, *cboDest = nullptr, *cboTif = nullptr;
    QLineEdit *txtQty = nullptr, *txtSym = nullptr, *txtCommName = nullptr, *txtComm = nullptr, *txtMinComm = nullptr,
              *txtSecFee = nullptr;
    QCheckBox* chkQty = nullptr;
    QPushButton* cmdSend = nullptr;
    QTreeWidget *lvQuotes = nullptr, *lvDetails = nullptr;
    QAction *mnuExit = nullptr, *mnuSettings = nullptr, *mnuAbout = nullptr;
    QPointer<frmSettings> settings;
    QPointer<frmFillDetails> fillDetails;
    QPointer<addons::frmAbout> about;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BuildWindow();
    void BuildMenus();
    void ShowDetails();
    void OnQuoteSnap(const automation::structTVLQuoteSnap& r);
    void OnQuoteUpdate(const automation::structTVLQuoteUpdate& r);
    void OnOrderUpdate(const automation::structTVLOrderUpdate& r);
    void OnTradeUpdate(const automation::structTVLTradeUpdate& r);
    void OpenFillDetails();
    CalcInputs Inputs() const;
    QString QuoteCell(int column) const;
    void SetQuoteCell(int column, const std::string& text);

    std::unique_ptr<NtxZari> zari_;
    StartParams params_;
    NtxIni ini_;
    CalcMethods methods_;
    bool arcaNow_ = false, nyToDay_ = false;
    std::string defaultComm_ = "0", defaultMin_ = "0";
    DollarProgress progress_;
    bool started_ = false;
    QString currentClOrdId_;
    int currentRecId_ = 0;
    double lastClose_ = 0;
    QPoint dragFrom_;
};

// The day's date texts: the settings' short date and the ids' "yyyymmdd".
std::string TodayShort();
std::string TodayDigits();

} // namespace tvl::notionix

// Sheetcast's main window: Start and Stop, the spreadsheet and quote indicators with the attached
// workbook's name, the error report list, the poll and attach timers, and the File and View menus.
#pragma once
#include "addons/Sheetcast/core/QuotePump.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace tvl::sheetcast {

class BusQuoteSink;
class frmSettings;

// The report lines' and the error log's times in the user's locale.
class LocaleClock : public PumpClock {
public:
    std::string TimeText() const override;
    std::string DateTimeText() const override;
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The window over the spreadsheet and the quote object it is given; the sink's shutdown signal
    // ends the window.
    frmMain(std::unique_ptr<SheetSource> sheet, std::unique_ptr<BusQuoteSink> sink, QWidget* parent = nullptr);
    ~frmMain() override;

    // The window's load: the settings file, then the pump's start-up and the timers.
    void Startup();
    void ReadSettingsFromIni();
    void SaveSettings();
    void ReconnectToExcel();
    void ShowSettings();
    // File › Exit: asks, and shuts down on Yes.
    void AskExit();
    void Shutdown();
    // Shows the pump's state: indicators, workbook, new report lines, buttons.
    void Refresh();

    QuotePump& Pump() { return *pump_; }
    BusQuoteSink& Sink() { return *sink_; }

    QPushButton *cmdStart = nullptr, *cmdStop = nullptr;
    QGroupBox *Frame3 = nullptr, *Frame1 = nullptr;
    QFrame *shpExcel = nullptr, *shpQuotes = nullptr;
    QLabel* lblWB = nullptr;
    QListWidget* lbMsg = nullptr;
    QTimer *TimerUpdate = nullptr, *timerConnect = nullptr;
    QAction *mnuExit = nullptr, *mnuSettings = nullptr;
    QPointer<frmSettings> settings;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildWindow();
    void Paint(QFrame* shape, Light light, bool quotes);

    std::unique_ptr<SheetSource> sheet_;
    std::unique_ptr<BusQuoteSink> sink_;
    LocaleClock clock_;
    std::unique_ptr<QuotePump> pump_;
    ShcSettings read_;
    std::uint64_t shownTotal_ = 0;
    bool started_ = false;
};

} // namespace tvl::sheetcast

// The window shows the pump and turns its timers, buttons and menus into calls on it; closing it in
// any way saves the settings first.
#include "addons/Sheetcast/ui/frmMain.h"

#include "addons/Sheetcast/link/BusQuoteSink.h"
#include "addons/Sheetcast/ui/frmSettings.h"
#include "addons/shared/ui/QtFormGeometry.h"
#include "addons/shared/ui/OwnedDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace tvl::sheetcast {

namespace {
// The locale's long time without its time zone.
QString TimeFormat() {
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    // In Qt's format strings "t" is the time zone. Taking it out of "HH:mm:ss t" leaves a space at
    // the end, which the trim removes, giving "HH:mm:ss".
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}
} // namespace

std::string LocaleClock::TimeText() const {
    return QLocale::system().toString(QTime::currentTime(), TimeFormat()).toStdString();
}

std::string LocaleClock::DateTimeText() const {
    // One reading serves both halves: with two, a call at midnight could join the old date to the
    // new day's time.
    const QDateTime now = QDateTime::currentDateTime();
    return (QLocale::system().toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
            QLocale::system().toString(now.time(), TimeFormat()))
        .toStdString();
}

frmMain::frmMain(std::unique_ptr<SheetSource> sheet, std::unique_ptr<BusQuoteSink> sink, QWidget* parent)
    : QMainWindow(parent), sheet_(std::move(sheet)), sink_(std::move(sink)) {
    // The pump is handed the sheet, sink and clock that this window owns. They are declared before
    // pump_ in the class, so they are built before it and destroyed after it; keep that order. The
    // caller key is read once, here.
    pump_ = std::make_unique<QuotePump>(*sheet_, *sink_, clock_, ErrorLogPath(), QuoteCallerKey());
    BuildWindow();
    // Queued, so Shutdown runs from the event loop and not inside the handler that emits the
    // signal. It can still arrive in the loop of a waiting quote call; the sink then holds a
    // release back until that call returns.
    connect(sink_.get(), &BusQuoteSink::OnTVLShutdown, this, &frmMain::Shutdown, Qt::QueuedConnection);
}

// Defined here because the header only declares BusQuoteSink, and its unique_ptr needs the whole
// type to delete it.
frmMain::~frmMain() = default;

void frmMain::BuildWindow() {
    setWindowTitle(QStringLiteral("Sheetcast"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    cmdStart = new QPushButton(QStringLiteral("Start"), central);
    cmdStop = new QPushButton(QStringLiteral("Stop"), central);
    Frame3 = new QGroupBox(QStringLiteral("Calc"), central);
    shpExcel = new QFrame(Frame3);
    shpExcel->setFrameShape(QFrame::Box);
    shpExcel->setAutoFillBackground(true);
    lblWB = new QLabel(Frame3);
    Frame1 = new QGroupBox(QStringLiteral("Quotes"), central);
    shpQuotes = new QFrame(Frame1);
    shpQuotes->setFrameShape(QFrame::Box);
    shpQuotes->setAutoFillBackground(true);
    lbMsg = new QListWidget(central);
    cmdStart->setGeometry(8, 8, 75, 25);
    cmdStop->setGeometry(8, 40, 75, 25);
    Frame3->setGeometry(92, 2, 230, 66);
    shpExcel->setGeometry(10, 22, 36, 34);
    lblWB->setGeometry(54, 22, 170, 34);
    Frame1->setGeometry(330, 2, 70, 66);
    shpQuotes->setGeometry(17, 22, 36, 34);
    // Only the place is set; the size comes from resizeEvent.
    lbMsg->move(8, 76);
    Paint(shpExcel, Light::Initial, false);
    Paint(shpQuotes, Light::Initial, true);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuExit = file->addAction(QStringLiteral("E&xit"));
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuSettings = view->addAction(QStringLiteral("&Settings..."));
    connect(mnuExit, &QAction::triggered, this, &frmMain::AskExit);
    connect(mnuSettings, &QAction::triggered, this, &frmMain::ShowSettings);
    connect(cmdStart, &QPushButton::clicked, this, [this] {
        pump_->Start();
        Refresh();
    });
    connect(cmdStop, &QPushButton::clicked, this, [this] {
        pump_->Stop();
        Refresh();
    });

    // Both timers are only prepared here. Startup starts them, once the pump has its settings, so
    // no tick reaches a pump that has not started.
    TimerUpdate = new QTimer(this);
    TimerUpdate->setInterval(250);
    connect(TimerUpdate, &QTimer::timeout, this, [this] {
        pump_->CheckForExcelChanges();
        Refresh();
    });
    timerConnect = new QTimer(this);
    timerConnect->setInterval(5000);
    connect(timerConnect, &QTimer::timeout, this, [this] {
        pump_->ConnectToExcel();
        Refresh();
    });
    resize(420, 300);
}

// "quotes" matters only for the initial colour, where the two indicators differ; green and red are
// the same for both.
void frmMain::Paint(QFrame* shape, Light light, bool quotes) {
    QPalette p = shape->palette();
    QColor c;
    switch (light) {
    case Light::Green: c = QColor(0, 192, 0); break;
    case Light::Red: c = QColor(255, 0, 0); break;
    // Before the first change: the system's inactive caption and scroll-bar colours.
    default: c = quotes ? palette().color(QPalette::Button) : palette().color(QPalette::Inactive, QPalette::Highlight);
    }
    p.setColor(QPalette::Window, c);
    shape->setPalette(p);
    // The state is also kept as a number, so it can be read back without comparing colours.
    shape->setProperty("light", static_cast<int>(light));
}

// The order counts: the pump starts with the settings just read, and started_ is set only after
// that. A window closed earlier saves nothing, so the file is not overwritten with settings that
// were never loaded.
void frmMain::Startup() {
    ReadSettingsFromIni();
    pump_->Startup(read_);
    started_ = true;
    TimerUpdate->start();
    timerConnect->start();
    Refresh();
}

void frmMain::ReadSettingsFromIni() {
    ShcWindowPlace place;
    read_ = tvl::sheetcast::ReadSettingsFromIni(SettingsPath(), &place);
    const QRect g = geometry();
    // The file holds twips, the window uses pixels. A value the file lacks keeps the window's
    // present one, so each of the four can be missing by itself.
    auto px = [](const std::optional<double>& v, int now, bool x, const QWidget& w) {
        return v ? (x ? addons::PixelsX(w, *v) : addons::PixelsY(w, *v)) : now;
    };
    const int left = px(place.left, g.x(), true, *this), top = px(place.top, g.y(), false, *this);
    const int width = px(place.width, g.width(), true, *this), height = px(place.height, g.height(), false, *this);
    // A width or height of zero, as SaveSettings passes for a minimised window, drops the whole
    // place, left and top included.
    if (width > 0 && height > 0)
        setGeometry(left, top, width, height);
}

void frmMain::SaveSettings() {
    // A minimised window's place is none of these.
    double left = 0, top = 0, width = 0, height = 0;
    if (!isMinimized()) {
        const QRect g = geometry();
        left = addons::TwipsX(*this, g.x());
        top = addons::TwipsY(*this, g.y());
        width = addons::TwipsX(*this, g.width());
        height = addons::TwipsY(*this, g.height());
    }
    // The pump's settings are the current ones; read_ stays as the file gave it at start-up.
    tvl::sheetcast::SaveSettings(SettingsPath(), pump_->Settings(), left, top, width, height);
}

void frmMain::ReconnectToExcel() {
    pump_->ReconnectToExcel();
    Refresh();
}

void frmMain::ShowSettings() {
    // The dialog deletes itself when closed and the QPointer then turns null, so the next call
    // builds a new one with fresh values. While it is open, the same dialog is brought to the
    // front.
    if (!settings) {
        settings = new frmSettings(*this);
        settings->setAttribute(Qt::WA_DeleteOnClose);
    }
    settings->show();
    settings->raise();
    settings->activateWindow();
}

void frmMain::AskExit() {
    if (XMessageBox(this, "Are you sure you want to exit?", "Shutdown confirmation", MB_YESNO) == IDYES)
        Shutdown();
}

void frmMain::Shutdown() {
    // ShutDown() asks whether the pump has ended, Shutdown() ends it; only a capital tells them
    // apart. The menu, a quit signal and the workstation's signal all lead here, so a later call
    // must find nothing to do.
    if (pump_->ShutDown())
        return;
    // The timers stop first: letting the quote object go can run the event loop, and a tick there
    // would poll a pump that is ending.
    TimerUpdate->stop();
    timerConnect->stop();
    pump_->Shutdown();
    Refresh();
    // Goes on to closeEvent, which saves the settings and skips the pump's shutdown, already done.
    close();
}

void frmMain::Refresh() {
    Paint(shpExcel, pump_->ExcelLight(), false);
    Paint(shpQuotes, pump_->QuotesLight(), true);
    lblWB->setText(QString::fromStdString(pump_->Workbook()));
    const std::uint64_t total = pump_->MessagesTotal();
    if (total != shownTotal_) {
        const auto& lines = pump_->Messages();
        // The totals tell how many lines are new: with 10 shown, a total of 13 and 50 lines held,
        // the last 3 are added, from index 47. If more arrived than the pump holds, the minimum
        // keeps the start index from going below zero.
        const std::uint64_t fresh = std::min<std::uint64_t>(total - shownTotal_, lines.size());
        for (std::size_t i = lines.size() - static_cast<std::size_t>(fresh); i < lines.size(); ++i)
            lbMsg->addItem(QString::fromStdString(lines[i]));
        // takeItem hands the item over to the caller, so it has to be deleted here.
        while (lbMsg->count() > static_cast<int>(kMaxMessages))
            delete lbMsg->takeItem(0);
        lbMsg->scrollToBottom();
        shownTotal_ = total;
    }
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (started_)
        SaveSettings();
    if (settings)
        settings->close();
    TimerUpdate->stop();
    timerConnect->stop();
    // A close from the title bar comes here with the pump still running; one from Shutdown does
    // not.
    if (!pump_->ShutDown())
        pump_->Shutdown();
    // A box left waiting for the trader ("Are you sure you want to exit?") would keep Sheetcast
    // running.
    addons::CloseOwnedDialogs(*this);
    e->accept();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The list follows the window, less its margins (325 and 1575 window units).
    const int w = width() - addons::PixelsX(*this, 325), h = height() - addons::PixelsY(*this, 1575);
    // A resize can come before BuildWindow has made the list, and a very small window would leave
    // it a negative size; both are passed over.
    if (lbMsg && w > 0 && h > 0)
        lbMsg->resize(w, h);
}

} // namespace tvl::sheetcast

// The chart window's frame: the toolbar, the keys that choose intervals and page, the symbol
// dialog, the caption, and the messages handed to the view.
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/EditChartDlg.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/ui/CtrlId.h"

namespace tvl::chart {

namespace {
// The interval combo: text id and interval code, in order.
constexpr struct {
    int text, code;
} kIntervalItems[] = {{4952, 1},  {4953, 2},  {4954, 3},  {4955, 4},  {4956, 5},   {4957, 6},   {4958, 10}, {4959, 12},
                      {4960, 15}, {4961, 20}, {4962, 30}, {4963, 60}, {4949, 500}, {4950, 501}, {4951, 502}};
// The toolbar's interval buttons: command, caption, interval.
constexpr struct {
    unsigned id;
    const char* caption;
    int code;
} kIntervalButtons[] = {{40605, "1", 1},   {40606, "2", 2},   {40609, "5", 5},    {40611, "10", 10},
                        {40615, "30", 30}, {40616, "60", 60}, {40617, "D", 500}, {40618, "W", 501}};
}  // namespace

CChartFrame::CChartFrame(IChartWindowHost& host, std::string requestedSymbol, int sectionNumber)
    : m_Host(host), m_strRequestedSymbol(std::move(requestedSymbol)) {
    SetWindowKind(kWindowKind);
    m_strSection = "StockChart-" + std::to_string(sectionNumber);
    SetCtrlId(this, kWindowKind);
    resize(700, 500);

    m_pToolBar = new QToolBar(this);
    SetCtrlId(m_pToolBar, 3333);
    m_pToolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    for (const auto& b : kIntervalButtons) {
        QAction* a = m_pToolBar->addAction(QString::fromLatin1(b.caption));
        if (auto* button = qobject_cast<QToolButton*>(m_pToolBar->widgetForAction(a)))
            SetCtrlId(button, static_cast<int>(b.id));
        const int code = b.code;
        connect(a, &QAction::triggered, this, [this, code] {
            m_pView->SetInterval(code);
            SelectIntervalInCombo();
            m_pView->ReloadChart();
        });
    }
    m_pIntervalButtons = m_pToolBar->actions();
    m_pIntervals = new QComboBox(this);
    SetCtrlId(m_pIntervals, ID_INTERVAL_COMBO);
    m_pIntervals->setMinimumWidth(77);
    for (const auto& item : kIntervalItems)
        m_pIntervals->addItem(QString::fromStdString(m_Host.Text(item.text)), item.code);
    m_pToolBar->addWidget(m_pIntervals);
    connect(m_pIntervals, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_pView->SetInterval(m_pIntervals->itemData(index).toInt());
        m_pView->ReloadChart();
        m_pView->setFocus();
    });
    m_pStudies = new QComboBox(this);
    SetCtrlId(m_pStudies, ID_STUDY_COMBO);
    m_pStudies->setMinimumWidth(191);
    m_pStudies->addItem(QStringLiteral("Volume"), 503);
    m_pToolBar->addWidget(m_pStudies);
    connect(m_pStudies, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_pView->AddStudy(m_pStudies->itemData(index).toInt());
        m_pView->setFocus();
    });

    m_pView = new CChartView(m_Host, *this, this);
    m_pView->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_pView);
    connect(m_pView, &CChartView::CaptionChanged, this, &CChartFrame::UpdateCaption);
    // The interval buttons show only when the settings ask for them.
    for (QAction* a : m_pIntervalButtons)
        a->setVisible(m_pView->Settings().IntervalBtns);
    UpdateCaption();
}

CChartFrame::~CChartFrame() = default;

void CChartFrame::ReleaseSubscriptions() {
    if (m_pView != nullptr && !m_pView->Symbol().empty() && !m_bReleased)
        m_Host.SubscribeSymbolQuote(*this, m_pView->Symbol(), false);
    m_bReleased = true;
}

void CChartFrame::closeEvent(QCloseEvent* e) {
    ReleaseSubscriptions();
    CBaseFrame::closeEvent(e);
}

void CChartFrame::StartUp() {
    Resubscribe();
    UpdateCaption();
}

void CChartFrame::Resubscribe() {
    if (!m_pView->Symbol().empty()) {
        // After a reconnect: the same symbol asked for again from the start.
        m_Host.SubscribeSymbolQuote(*this, m_pView->Symbol(), false);
        m_pView->AfterChartLoaded(false, true);
        return;
    }
    // A new window: the chart it saved (under the layout's name when one is current).
    const std::string layout = m_strSection.find("-0") == std::string::npos ? m_Host.CurrentLayout() : std::string();
    const std::string path = m_pView->ChartFilePath(layout);
    IChartControl& c = m_pView->Control();
    if (!path.empty() && QFileInfo::exists(QString::fromStdString(path)) && c.LoadFile(path) > 0) {
        const bool same = m_strRequestedSymbol.empty() || m_strRequestedSymbol == c.ChartSymbol();
        m_pView->AfterChartLoaded(true, same);
        SelectIntervalInCombo();
        if (!same)
            m_pView->SetSymbol(m_strRequestedSymbol, false);
        return;
    }
    if (!m_strRequestedSymbol.empty())
        m_pView->SetSymbol(m_strRequestedSymbol, false);
    else
        QTimer::singleShot(0, this, [this] { RunCommand(ID_CHANGE_SYMBOL); });
}

void CChartFrame::SaveSettings(int number) {
    m_strSection = "StockChart-" + std::to_string(number);
    // The template section keeps no chart; every other window's chart goes into its file.
    m_pView->SaveSettings();
    if (m_strSection.find("-0") != std::string::npos)
        return;
    const std::string layout = m_Host.InLayoutChange() ? m_Host.CurrentLayout() : std::string();
    m_pView->SaveChart(m_pView->ChartFilePath(layout));
}

void CChartFrame::OnSubscribedData(CBaseMsg* msg, void*) {
    if (msg == nullptr)
        return;
    if (static_cast<MsgTypes>(msg->MsgType) == MsgTypes::QuoteMsg) {
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            m_pView->OnTradeQuote(*q);
    } else if (msg->MsgType == 60) {
        Resubscribe();  // the station's configuration changed: the chart starts again
    }
}

void CChartFrame::OnReply(CBaseMsg* msg) {
    if (msg == nullptr)
        return;
    if (auto* quotes = dynamic_cast<CQuoteRplyMsg*>(msg))
        m_pView->OnQuoteReply(*quotes);
    else if (auto* bars = dynamic_cast<CChartRplyMsg*>(msg))
        m_pView->OnChartReply(*bars);
}

void CChartFrame::CloseWindow() { close(); }

void CChartFrame::SaveAndClose(int number) {
    SaveSettings(number);
    close();
}

void CChartFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) {
    if (group != m_nLinkGroup || group <= 0)
        return;
    std::string s = symbol.find(".O") != std::string::npos ? text2 : symbol;
    // A one-character market suffix (XYZ.N) is the root's chart.
    if (const auto dot = s.rfind('.'); dot != std::string::npos && dot + 2 == s.size())
        s = s.substr(0, dot);
    if (!s.empty())
        m_pView->SetSymbol(s, false);
}

std::string CChartFrame::LinkSymbol() const { return m_pView->Symbol(); }

bool CChartFrame::RunCommand(unsigned id) {
    IChartControl& c = m_pView->Control();
    switch (id) {
    case ID_CHANGE_SYMBOL:
        ChangeSymbol(0);
        return true;
    case ID_PAGE_BACK:
        m_pView->ScrollPageBack();
        return true;
    case ID_PAGE_FORWARD:
        m_pView->ScrollPageForward();
        return true;
    case ID_ZOOM_IN:
        c.ZoomIn(10);
        c.Refresh();
        return true;
    case ID_ZOOM_OUT:
        if (c.FirstVisible() > 1) {
            c.ZoomOut(10);
            c.Refresh();
        } else {
            m_pView->PageBack('-');
        }
        return true;
    default:
        return false;
    }
}

void CChartFrame::ChangeSymbol(char typed) {
    if (m_pSymbolDialog) {
        m_pSymbolDialog->raise();
        return;
    }
    // Modal to this window only: the other windows (and the program's loop) go on while the
    // trader types, and the dialog goes with the window when the program closes it.
    const std::string start = typed != 0 ? std::string(1, typed) : m_pView->Symbol();
    auto* dialog = new CEditChartDlg(this, start, typed != 0, [this](int id) { return m_Host.Text(id); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    m_pSymbolDialog = dialog;
    connect(dialog, &QDialog::accepted, this, [this, dialog] { m_pView->SetSymbol(dialog->Symbol(), true); });
    dialog->open();
}

void CChartFrame::UpdateCaption() {
    const CQuoteInfo* quote = m_Host.QuoteRecord(m_pView->Symbol());
    const std::string description = quote ? quote->Description : std::string();
    std::string caption = description + " - " + m_pView->IntervalCaption() + " [" + m_pView->Symbol() + "]";
    if (m_nLinkGroup >= 1)
        caption += " - (" + std::to_string(m_nLinkGroup) + ")";
    SetCaption(caption);
    m_pView->UpdateWatermark();
}

void CChartFrame::SelectIntervalInCombo() {
    const int index = m_pIntervals->findData(m_pView->Interval());
    if (index >= 0)
        m_pIntervals->setCurrentIndex(index);
}

void CChartFrame::keyPressEvent(QKeyEvent* e) {
    const bool repeat = e->isAutoRepeat();
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (e->key()) {
    case Qt::Key_Space:
        RunCommand(ID_CHANGE_SYMBOL);
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        if (!repeat)
            RunCommand(ID_PAGE_BACK);
        return;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        if (!repeat)
            RunCommand(ID_PAGE_FORWARD);
        return;
    case Qt::Key_Plus:
        RunCommand(ID_ZOOM_IN);
        return;
    case Qt::Key_Minus:
        if (!repeat)
            RunCommand(ID_ZOOM_OUT);
        return;
    default:
        break;
    }
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9 && mods == Qt::NoModifier) {
        if (!repeat) {
            m_pView->SetInterval(KeyToInterval(static_cast<char>('0' + (e->key() - Qt::Key_0))));
            SelectIntervalInCombo();
            m_pView->ReloadChart();
        }
        return;
    }
    const QString text = e->text();
    if (!repeat && text.size() == 1 && text[0].isLetter() && (mods & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        const char typed = static_cast<char>(text[0].toUpper().toLatin1());
        QTimer::singleShot(0, this, [this, typed] { ChangeSymbol(typed); });
        return;
    }
    CBaseFrame::keyPressEvent(e);
}

}  // namespace tvl::chart

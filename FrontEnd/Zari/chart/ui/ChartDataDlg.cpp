// The chart data editor: one row per bar with its date, prices and volume; edited rows turn green
// and, after OK, change the chart, the live bar when it is the newest, and the corrected-bar map.
#include "FrontEnd/Zari/chart/ui/ChartDataDlg.h"
#include "gui/format/ResText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"
#include "FrontEnd/Zari/chart/core/ChartOverrides.h"
#include "FrontEnd/Zari/chart/core/ChartStudyRules.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "gui/format/DateFormat.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/Separators.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeText.h"

namespace tvl::chart {

namespace {
// Shows a chart's bars in a grid and writes the trader's corrections back. LoadRows fills the grid
// and hides each bar's record number and time stamp in its date cell; the cellChanged handler then
// collects the edited rows. OK checks all of these before it changes the chart, the live bar or
// the stored overrides, and then tells the other charts. Reset drops the overrides instead.
// m_bLoading marks the changes the code makes itself, so that they do not count as edits.
constexpr int kRecordRole = Qt::UserRole;
// Keeps the raw stamp beside the formatted date, since accept needs it to recognise the live bar
// and to store the override.
constexpr int kTimeRole = Qt::UserRole + 1;
const QColor kEdited(64, 255, 64);
}  // namespace

CChartDataDlg::CChartDataDlg(CChartView& view, IChartWindowHost& host, bool wholeSeries)
    : QDialog(&view), m_View(view), m_Host(host), m_bWhole(wholeSeries) {
    SetCtrlId(this, 576);
    setWindowTitle(QString::fromStdString(m_View.Symbol() + " Chart Data"));
    // A negative panel means that there is no volume series. The answer is kept because the column
    // count, the loading and the writing back must agree on whether column 5 exists.
    m_bVolume = m_View.Control().SeriesPanel(m_View.Symbol() + ".volume") >= 0;
    auto* layout = new QVBoxLayout(this);
    m_pGrid = new QTableWidget(0, m_bVolume ? 6 : 5, this);
    SetCtrlId(m_pGrid, 1007);
    QStringList headings{QStringLiteral("Date/Time"), QStringLiteral("High"), QStringLiteral("Low"), QStringLiteral("Open"),
                         QStringLiteral("Close")};
    if (m_bVolume)
        headings << QStringLiteral("Vol");
    m_pGrid->setHorizontalHeaderLabels(headings);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_pGrid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    QPushButton* reset = buttons->addButton(QString::fromStdString(GuiResText(64780, "Reset")), QDialogButtonBox::ResetRole);
    SetCtrlId(reset, 1020);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &CChartDataDlg::Reset);
    layout->addWidget(buttons);
    // Filled before the handler below is connected, so the first load cannot mark rows as edited.
    LoadRows();
    connect(m_pGrid, &QTableWidget::cellChanged, this, [this](int row, int) {
        if (m_bLoading)
            return;
        m_EditedRows.insert(row);
        ShowEdited(row);
    });
    resize(560, 420);
}

void CChartDataDlg::ShowEdited(int row) {
    // Setting a background raises cellChanged as well; without the flag the handler would call
    // this method again and again.
    m_bLoading = true;
    for (int c = 0; c < m_pGrid->columnCount(); ++c)
        if (QTableWidgetItem* item = m_pGrid->item(row, c))
            item->setBackground(kEdited);
    // Clears the flag rather than restoring it, so a caller that is still loading must set it
    // again.
    m_bLoading = false;
}

void CChartDataDlg::LoadRows() {
    IChartControl& c = m_View.Control();
    const std::string& sym = m_View.Symbol();
    // Records count from 1. A first visible bar of 0 is raised to 1, and a last one of 260 among
    // 250 records is cut to 250; if the end falls before the start, the grid stays empty.
    const int first = m_bWhole ? 1 : std::max(1, c.FirstVisible());
    const int last = m_bWhole ? c.RecordCount() : std::min(c.RecordCount(), c.LastVisible());
    const ChartOverrides* overrides = m_Host.Overrides();
    m_bLoading = true;
    m_pGrid->setRowCount(0);
    for (int i = first; i <= last; ++i) {
        const double date = c.PointDate(sym + ".high", i);
        std::int64_t t = 0;
        // A bar whose date does not convert gets no row, so a row's position does not tell its
        // record.
        if (!FromJulian(date, t))
            continue;
        const std::string stamp = ToDateTimeString(CTime(t));
        // Newest on top.
        m_pGrid->insertRow(0);
        auto* when = new QTableWidgetItem(QString::fromStdString(ToDateDisplayGui(stamp) + " " + ToTimeDisplayGui(stamp)));
        when->setFlags(when->flags() & ~Qt::ItemIsEditable);
        // Stored with the row because accept must address the chart's record, and the rows run in
        // the opposite order.
        when->setData(kRecordRole, c.RecordOfDate(date));
        when->setData(kTimeRole, QString::fromStdString(stamp));
        m_pGrid->setItem(0, 0, when);
        int col = 1;
        // The order has to match the headings and the column numbers accept reads: high 1, low 2,
        // open 3, close 4.
        for (const char* part : {".high", ".low", ".open", ".close"})
            m_pGrid->setItem(0, col++, new QTableWidgetItem(QString::fromStdString(DoubleToString(c.PointValue(sym + part, i), false))));
        if (m_bVolume) {
            auto* vol = new QTableWidgetItem(QString::fromStdString(FormatInteger(static_cast<int>(c.PointValue(sym + ".volume", i)))));
            vol->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pGrid->setItem(0, 5, vol);
        }
        // A bar corrected earlier is green from the start but is not put in m_EditedRows, so OK
        // writes it again only if it is edited now.
        if (overrides != nullptr && overrides->Find(ChartOverrides::Key(sym, m_View.Interval(), stamp)) != nullptr) {
            m_bLoading = false;
            ShowEdited(0);
            // ShowEdited has cleared the flag, and more rows are still to be filled.
            m_bLoading = true;
        }
    }
    m_bLoading = false;
}

void CChartDataDlg::accept() {
    // Green rows from earlier corrections do not count here; without new edits the dialog closes
    // with no repaint and no message to other charts.
    if (m_EditedRows.empty()) {
        QDialog::accept();
        return;
    }
    IChartControl& c = m_View.Control();
    const std::string& sym = m_View.Symbol();
    ChartOverrides* overrides = m_Host.Overrides();
    // Every edited cell must be a number: a text that is none is refused (it used to become 0)
    // and nothing is written until all are.
    const std::string thousands = tvlgui::GetUserSeparators().Thousands;
    // The last data column, not the number of columns: the date in column 0 cannot be edited and
    // is not checked.
    const int columns = m_bVolume ? 5 : 4;
    for (int row : m_EditedRows)
        for (int col = 1; col <= columns; ++col) {
            const QTableWidgetItem* item = m_pGrid->item(row, col);
            double v = 0.0;
            // Only the volume is shown with thousands separators; prices keep their plain form.
            if (item != nullptr && !ParseChartNumber(item->text().toStdString(), col == 5 ? thousands : std::string(), v)) {
                XMessageBox(this, m_Host.Text(63117), windowTitle().toStdString(), MB_OK | MB_ICONWARNING);
                // Leads the trader to the refused cell; the dialog stays open with the edits kept.
                m_pGrid->setCurrentCell(row, col);
                m_pGrid->setFocus();
                return;
            }
        }
    // Reads the cells with the same separator rule as the check above, so only a cell without an
    // item still yields 0 here.
    const auto number = [this, &thousands](int row, int col) {
        const QTableWidgetItem* item = m_pGrid->item(row, col);
        double v = 0.0;
        if (item != nullptr)
            ParseChartNumber(item->text().toStdString(), col == 5 ? thousands : std::string(), v);
        return v;
    };
    for (int row : m_EditedRows) {
        const QTableWidgetItem* when = m_pGrid->item(row, 0);
        if (when == nullptr)
            continue;
        const int record = when->data(kRecordRole).toInt();
        const std::string stamp = when->data(kTimeRole).toString().toStdString();
        const double high = number(row, 1), low = number(row, 2), open = number(row, 3), close = number(row, 4);
        // The cast drops any fraction, so 1500.7 is kept as 1500. Without a volume series the
        // override gets 0.
        const int volume = m_bVolume ? static_cast<int>(number(row, 5)) : 0;
        c.SetPointValue(sym + ".high", record, high);
        c.SetPointValue(sym + ".low", record, low);
        c.SetPointValue(sym + ".open", record, open);
        c.SetPointValue(sym + ".close", record, close);
        if (m_bVolume)
            c.SetPointValue(sym + ".volume", record, volume);
        // The newest bar is the live one: the next tick goes on from the corrected values.
        if (row == 0 && stamp == m_View.LiveBar().DateTime)
            m_View.CorrectLiveBar(high, low, open, close, volume);
        // Filed under symbol, interval and stamp, the same parts LoadRows looks up, so the row
        // comes up green when the editor is opened again.
        if (overrides != nullptr)
            overrides->Set(sym, m_View.Interval(), stamp, high, low, open, close, volume);
    }
    // One repaint after the loop covers all the corrected rows.
    c.Repaint();
    // This chart already holds the new values, so its own frame is named, where Reset passes null
    // to include it.
    m_Host.BroadcastChartDataChanged(&m_View.Frame(), ChartOverrides::Prefix(sym, m_View.Interval()));
    QDialog::accept();
}

// Removes the corrections of the symbol and interval as a whole, also for bars not listed in the
// grid. This comes before the broadcast, so that charts loading again no longer find them.
void CChartDataDlg::Reset() {
    const std::string prefix = ChartOverrides::Prefix(m_View.Symbol(), m_View.Interval());
    if (ChartOverrides* overrides = m_Host.Overrides())
        overrides->RemovePrefix(prefix);
    // Every chart of the symbol and interval, this one too, loads the server's bars again.
    m_Host.BroadcastChartDataChanged(nullptr, prefix);
    // Closes by way of reject, so edits still in the grid are dropped and not written by accept.
    reject();
}

}  // namespace tvl::chart

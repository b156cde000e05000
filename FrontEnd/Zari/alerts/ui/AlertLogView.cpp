// The log pane's loading, live rows, colours and column layout.
#include "FrontEnd/Zari/alerts/ui/AlertLogView.h"

#include <QHeaderView>
#include <QTimerEvent>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"
#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"

using namespace tvl::alerts;

// Lists the firings of all alerts and, during a load, shares them out between itself and the open
// log dialogs. LoadLog fills the feed and starts a timer, and each tick lets FeedRows route one
// batch; a live firing skips the feed and is inserted at once. Look carries colours, column layout
// and row order, and has to be applied to the header and palette after it is loaded.
CAlertLogView::CAlertLogView(QWidget* parent)
    : QTableView(parent), m_pRows(new CAlertLogRows(CAlertLogRows::PaneColumns(), this)) {
    setModel(m_pRows);
    SetUpLogList(this);
    BuildColumns();
    ApplyColours();
}

void CAlertLogView::LoadSettings(const std::string& file) {
    Look.Load(file);
    BuildColumns();
    ApplyColours();
}

void CAlertLogView::SaveSettings(const std::string& file) {
    // Widths and order changed by dragging live in the header, so they are read back into Look
    // before it is written.
    ReadColumnLayout(this, Look.Widths.data(), Look.Order.data(), AlertLogLook::kColumns);
    Look.Save(file);
}

void CAlertLogView::BuildColumns() {
    ApplyColumnLayout(this, Look.Widths.data(), Look.Order.data(), AlertLogLook::kColumns);
}

void CAlertLogView::ApplyColours() {
    // The model paints the cells and the palette the area without rows, so both take the same
    // colours.
    m_pRows->SetColours(ToQColor(Look.Back), ToQColor(Look.Text));
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(Look.Back));
    p.setColor(QPalette::Text, ToQColor(Look.Text));
    setPalette(p);
    viewport()->update();
}

void CAlertLogView::LoadLog(const std::vector<std::string>& lines) {
    m_pRows->Clear();
    m_Feed.Load(lines);
    // A load started during another keeps the running timer, so there is one tick source at a
    // time.
    if (m_nTimer == 0)
        m_nTimer = startTimer(CAlertLogFeed::kTickMs);
}

void CAlertLogView::FeedRows() {
    std::vector<CAlertLogRow> batch = m_Feed.NextBatch(Look.NewAtBottom);
    // Nothing left to show: the timer stops, and the zeroed id lets the next load start one.
    if (batch.empty()) {
        if (m_nTimer != 0)
            killTimer(m_nTimer);
        m_nTimer = 0;
        return;
    }
    for (CAlertLogRow& row : batch) {
        CAlertLogDlg* dlg = FindDialog ? FindDialog(row.AlertId) : nullptr;
        // a dialog opened during this load took its alert's lines itself: they stay here too
        if (dlg != nullptr && !dlg->IsNew())
            dlg->AddRow(std::move(row), true);
        else
            AddRow(std::move(row), true);
    }
    // Bulk inserts do not scroll, so the pane and every open dialog are brought to the end once
    // per batch.
    if (Look.NewAtBottom) {
        scrollToBottom();
        if (Dialogs)
            for (CAlertLogDlg* d : Dialogs())
                d->ScrollToEnd();
    }
}

// Goes to the pane without asking FindDialog; a caller that wants the firing in a dialog must use
// that dialog's AddRow.
void CAlertLogView::AddAlertRow(const CAlert& alert) { AddRow(CAlertLogRow(alert), false); }

int CAlertLogView::AddRow(CAlertLogRow row, bool bulk) {
    const int at = m_pRows->Insert(LogInsertIndex(bulk, Look.NewAtBottom, m_pRows->rowCount()), std::move(row));
    if (!bulk && Look.NewAtBottom)
        scrollTo(m_pRows->index(at, 0));
    return at;
}

void CAlertLogView::Clear() {
    // Pending lines are dropped along with the rows, or the next tick would fill the list again.
    m_Feed.Drop();
    m_pRows->Clear();
}

void CAlertLogView::timerEvent(QTimerEvent* e) {
    if (e->timerId() == m_nTimer)
        FeedRows();
    else
        QTableView::timerEvent(e);
}

void CAlertLogView::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    ResizeLastColumn(this);
}

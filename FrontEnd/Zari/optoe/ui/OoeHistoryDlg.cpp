// A popup frame: Qt closes it on a click outside; a choice or Escape closes it and gives the
// window the focus back.
#include "FrontEnd/Zari/optoe/ui/OoeHistoryDlg.h"

#include "FrontEnd/Zari/optoe/core/OptionsOeHistory.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace tvl::optoe {

// Fills a popup list with the recent series and reports the outcome through two signals. Open must
// follow construction, as it sizes, places and shows the frame. Choose and Escape set m_bClosing
// before closing, and hideEvent passes it on, so a click outside reports false.
COoeHistoryDlg::COoeHistoryDlg(const std::vector<std::string>& recent, const std::string& current, QWidget* anchor)
    : QFrame(anchor, Qt::Popup), m_pAnchor(anchor)
{
    setProperty("ctrlId", 102);
    // The frame deletes itself once closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pList = new QListWidget(this);
    m_pList->setProperty("ctrlId", 1017);
    m_pList->setMouseTracking(true);  // the row under the pointer is selected
    layout->addWidget(m_pList);
    for (const std::string& s : recent) {
        auto* item = new QListWidgetItem(QString::fromStdString(s), m_pList);
        if (s == current)
            m_pList->setCurrentItem(item);
    }
    // Making the hovered row current lets Enter choose it.
    connect(m_pList, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) { m_pList->setCurrentItem(item); });
    connect(m_pList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(m_pList->row(item)); });
    if (anchor != nullptr)
        m_pList->setFont(anchor->font());
}

void COoeHistoryDlg::Open()
{
    const int itemHeight = m_pList->fontMetrics().height() + 4;
    // Eight button widths, at least 160: a 24 pixel button gives 192, a 15 pixel one 160.
    const int width = std::max(160, m_pAnchor != nullptr ? m_pAnchor->width() * 8 : 160);
    const int height = HistoryHeight(180, itemHeight, m_pList->count());
    QRect screen(0, 0, 1 << 15, 1 << 15);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        screen = s->virtualGeometry();
    const QPoint topLeft = m_pAnchor != nullptr ? m_pAnchor->mapToGlobal(QPoint(0, 0)) : QPoint();
    const int bottom = topLeft.y() + (m_pAnchor != nullptr ? m_pAnchor->height() : 0);
    // QRect::right() is the last pixel inside, so 1919 becomes the edge 1920.
    const HistoryRect r = PlaceHistory(topLeft.x(), topLeft.y(), bottom, width, height, screen.right() + 1,
                                       screen.bottom() + 1);
    setGeometry(r.X, r.Y, r.Width, r.Height);
    show();
    m_pList->setFocus();
}

void COoeHistoryDlg::Choose(int row)
{
    // With no current row, Enter does nothing and the list stays open.
    if (row < 0)
        return;
    const std::string series = m_pList->item(row)->text().toStdString();
    // Must be set before close(), which leads to hideEvent; chosen is therefore emitted before
    // closed.
    m_bClosing = true;
    emit chosen(series);
    close();
}

void COoeHistoryDlg::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        m_bClosing = true;
        close();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Choose(m_pList->currentRow());
        return;
    }
    QFrame::keyPressEvent(e);
}

void COoeHistoryDlg::hideEvent(QHideEvent* e)
{
    QFrame::hideEvent(e);
    emit closed(m_bClosing);
}

} // namespace tvl::optoe

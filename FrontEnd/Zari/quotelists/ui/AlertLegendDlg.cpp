// The legend's list of icons and texts, filling the dialog as it is resized.
#include "FrontEnd/Zari/quotelists/ui/AlertLegendDlg.h"

#include "FrontEnd/Zari/quotelists/ui/SwIcons.h"
#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tvl::quotelists {

// Shows a fixed table of icon and text pairs in a two-column list. The constructor creates the
// list, fills it once from the table and then sets the size; later resizes only divide the width
// again. The texts come from the resources, so an entry holds just two ids.
const CAlertLegendDlg::Line CAlertLegendDlg::kLines[18] = {
    {264, 6517}, {275, 6518}, {277, 6520}, {278, 6519}, {280, 6523}, {268, 6522}, {266, 6521}, {270, 6519}, {293, 6526},
    {291, 6525}, {292, 6524}, {272, 6519}, {263, 6529}, {271, 6528}, {274, 6527}, {593, 6532}, {591, 6531}, {592, 6530},
};

CAlertLegendDlg::CAlertLegendDlg(QWidget* owner) : QDialog(owner)
{
    setObjectName("AlertLegendDlg");
    // Closing deletes the dialog, so a pointer kept by the owner is dead from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Strips the '&' and "..." that a menu text carries, which have no place in a title.
    setWindowTitle(QString::fromStdString(GuiResText(32918, "Alert Legend")).remove('&').remove("..."));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_pList = new QTableWidget(this);
    SetCtrlId(m_pList, 1222);
    lay->addWidget(m_pList);
    FillList();
    resize(320, 460);
}

void CAlertLegendDlg::FillList()
{
    m_pList->setColumnCount(2);
    // Must match the length of kLines, as must the loop below.
    m_pList->setRowCount(18);
    m_pList->setHorizontalHeaderLabels({QString::fromStdString(GuiResText(6516, "Icon")),
                                        QString::fromStdString(GuiResText(3918, "Meaning"))});
    m_pList->verticalHeader()->hide();
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setShowGrid(true);
    // The text column takes whatever width the icon column leaves.
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->setWordWrap(false);
    for (int i = 0; i < 18; ++i) {
        QPixmap pix(13, 13);
        pix.fill(Qt::white);
        QPainter p(&pix);
        SwDrawIcon(p, QRect(0, 0, 13, 13), kLines[i].image);
        // The painter has to finish with the pixmap before the icon is made from it.
        p.end();
        auto* icon = new QTableWidgetItem(QIcon(pix), QString());
        icon->setTextAlignment(Qt::AlignCenter);
        m_pList->setItem(i, 0, icon);
        m_pList->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(GuiResText(kLines[i].text, ""))));
    }
}

void CAlertLegendDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Column 0 takes a fifth of the width, column 1 the rest.
    const int w = std::max(50, width() - 4);
    m_pList->setColumnWidth(0, w / 5);
}

} // namespace tvl::quotelists

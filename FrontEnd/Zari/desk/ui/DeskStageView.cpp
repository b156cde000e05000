// The stage pane's rows, one per staged desk order of the cache in stage id order.
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"

#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "utility/convert/OrderCodes.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Heading text id and the order tag a column shows (0: the record's own fields).
struct StageColumn {
    unsigned text;
    int tag;
};
constexpr StageColumn kStageColumns[] = {{2723, 58}, {2724, 60}, {2619, 29}, {2781, 62},
                                         {2729, 54}, {2728, 68}, {62610, 377}, {2722, 0}};
} // namespace

CDeskStageView::CDeskStageView(CDeskFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QTableWidget(0, static_cast<int>(std::size(kStageColumns)), this);
    m_pGrid->setObjectName("deskStageGrid");
    m_pGrid->setProperty("ctrlId", 1174);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setStyleSheet("QTableWidget { background: #050505; color: #e0e0e0; gridline-color: #303030; }");
    CDeskServices& s = m_frame.Services();
    for (int c = 0; c < static_cast<int>(std::size(kStageColumns)); ++c)
        m_pGrid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromStdString(s.Text ? s.Text(kStageColumns[c].text) : std::string())));
    layout->addWidget(m_pGrid);
}

void CDeskStageView::Reload()
{
    CDeskServices& s = m_frame.Services();
    const std::vector<CDeskStageOrder*> staged = s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{};
    m_pGrid->setRowCount(static_cast<int>(staged.size()));
    for (int row = 0; row < static_cast<int>(staged.size()); ++row) {
        const CDeskStageOrder& o = *staged[row];
        for (int c = 0; c < static_cast<int>(std::size(kStageColumns)); ++c) {
            std::string t;
            switch (kStageColumns[c].tag) {
            case 0: t = s.Text ? s.Text(4989) : "Staged"; break;
            case 29: t = o.Sym; break;
            case 60: t = std::to_string(o.Qty); break;
            case 58: {
                const std::string* side = o.Field(58);
                t = side && !side->empty() ? OrderSideCodeToString((*side)[0]) : std::string();
                break;
            }
            default:
                if (const std::string* v = o.Field(kStageColumns[c].tag))
                    t = *v;
                break;
            }
            auto* it = new QTableWidgetItem(QString::fromStdString(t));
            it->setData(Qt::UserRole, o.StageId);
            m_pGrid->setItem(row, c, it);
        }
    }
}

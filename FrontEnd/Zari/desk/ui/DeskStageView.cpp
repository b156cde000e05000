// The stage pane's rows (staged desk orders in stage id order, then the live orders sent from the
// stage), the destination typed in place, and sending.
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"

#include "FrontEnd/Zari/aoe/model/DeskStageDrag.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "FrontEnd/Zari/desk/model/DeskStageSend.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "utility/convert/OrderCodes.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {
// Heading text id and the order tag a column shows (0: the status).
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
    m_pGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setStyleSheet("QTableWidget { background: #050505; color: #e0e0e0; gridline-color: #303030; }");
    CDeskServices& s = m_frame.Services();
    for (int c = 0; c < static_cast<int>(std::size(kStageColumns)); ++c)
        m_pGrid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromStdString(s.Text ? s.Text(kStageColumns[c].text) : std::string())));
    layout->addWidget(m_pGrid);
    m_pGrid->viewport()->installEventFilter(this);
    connect(m_pGrid, &QTableWidget::itemChanged, this, &CDeskStageView::OnCellChanged);
}

int CDeskStageView::StageIdAt(int row) const
{
    const QTableWidgetItem* it = m_pGrid->item(row, 0);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void CDeskStageView::Reload()
{
    if (m_bSending)
        return;   // rows change once the send is over
    CDeskServices& s = m_frame.Services();
    const std::vector<CDeskStageOrder*> staged = s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{};
    std::vector<const COrderUpdateItem*> live;
    if (s.Orders)
        for (const COrderUpdateItem* o : s.Orders())
            if (o && (o->OrderFlags & tvl::desk::kFromStageFlag) != 0)
                live.push_back(o);
    m_bFilling = true;
    m_pGrid->setRowCount(static_cast<int>(staged.size() + live.size()));
    auto put = [this](int row, int col, const std::string& t, int stageId, bool editable) {
        auto* it = new QTableWidgetItem(QString::fromStdString(t));
        it->setData(Qt::UserRole, stageId);
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (editable)
            f |= Qt::ItemIsEditable;
        it->setFlags(f);
        m_pGrid->setItem(row, col, it);
    };
    int row = 0;
    for (const CDeskStageOrder* o : staged) {
        for (int c = 0; c < static_cast<int>(std::size(kStageColumns)); ++c) {
            std::string t;
            switch (kStageColumns[c].tag) {
            case 0: t = s.Text ? s.Text(4989) : std::string(); break;
            case 29: t = o->Sym; break;
            case 60: t = std::to_string(o->Qty); break;
            case 58: {
                const std::string* side = o->Field(58);
                t = side && !side->empty() ? OrderSideCodeToString((*side)[0]) : std::string();
                break;
            }
            default:
                if (const std::string* v = o->Field(kStageColumns[c].tag))
                    t = *v;
                break;
            }
            put(row, c, t, o->StageId, c == kDestColumn);
        }
        ++row;
    }
    for (const COrderUpdateItem* o : live) {
        char price[32];
        std::snprintf(price, sizeof price, "%.10g", o->LmtPrice);
        const std::string cells[] = {OrderSideCodeToString(o->Side), std::to_string(o->LvsQty), o->Sym, price,
                                     o->Acct, o->Dest, o->BatchId,
                                     s.StatusText ? s.StatusText(*o) : std::to_string(o->Status)};
        for (int c = 0; c < static_cast<int>(std::size(kStageColumns)); ++c)
            put(row, c, cells[c], 0, false);
        ++row;
    }
    m_bFilling = false;
}

void CDeskStageView::OnCellChanged(QTableWidgetItem* item)
{
    if (m_bFilling || !item || item->column() != kDestColumn)
        return;
    CDeskServices& s = m_frame.Services();
    const int id = item->data(Qt::UserRole).toInt();
    if (id <= 0 || !s.StagedOrders)
        return;
    for (CDeskStageOrder* o : s.StagedOrders())
        if (o->StageId == id) {
            const std::string dest = item->text().trimmed().toUpper().toStdString();
            // "~" and "|" would end the field of the desk file and of the drag text early.
            if (dest.find_first_of("~|") != std::string::npos) {
                m_bFilling = true;
                const std::string* was = o->Field(68);
                item->setText(QString::fromStdString(was ? *was : std::string()));
                m_bFilling = false;
                return;
            }
            o->SetField(68, dest);
            if (s.StagedEdited)
                s.StagedEdited(*o);
            return;
        }
}

int CDeskStageView::SendSelected()
{
    CDeskServices& s = m_frame.Services();
    std::vector<int> ids;
    for (int row = m_pGrid->rowCount() - 1; row >= 0; --row)
        if (m_pGrid->item(row, 0) && m_pGrid->item(row, 0)->isSelected() && StageIdAt(row) > 0)
            ids.push_back(StageIdAt(row));
    if (ids.empty()) {
        if (s.Warn && s.Text)
            s.Warn(s.Text(4691), 307);
        return 0;
    }
    std::vector<CDeskStageOrder*> staged = s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{};
    std::vector<int> sent;
    int failures = 0;
    m_bSending = true;
    for (int id : ids) {
        CDeskStageOrder* rec = nullptr;
        for (CDeskStageOrder* o : staged)
            if (o->StageId == id)
                rec = o;
        COrderMsg order;
        // Only an order the gate took leaves the stage: a refused one stays for the trader.
        if (rec && tvl::desk::BuildStagedOrder(*rec, order) && s.SendOrder && s.SendOrder(order, &m_frame))
            sent.push_back(id);
        else
            ++failures;
    }
    m_bSending = false;
    for (int id : sent)
        if (s.RemoveStaged)
            s.RemoveStaged(id);
    Reload();
    if (failures > 0 && s.Warn && s.Text)
        s.Warn(s.Text(4985), 4986);
    return failures;
}

QMimeData* CDeskStageView::DragMimeData() const
{
    CDeskServices& s = m_frame.Services();
    std::vector<const CDeskStageOrder*> orders;
    const std::vector<CDeskStageOrder*> staged = s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{};
    for (int row = 0; row < m_pGrid->rowCount(); ++row) {
        const QTableWidgetItem* it = m_pGrid->item(row, 0);
        const int id = StageIdAt(row);
        if (!it || !it->isSelected() || id <= 0)
            continue;
        for (const CDeskStageOrder* o : staged)
            if (o->StageId == id)
                orders.push_back(o);
    }
    std::vector<int> ids;
    const std::string text = tvl::aoe::DeskStageDragText(orders, ids);
    if (ids.empty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(tvl::aoe::kDeskStageMime,
                  QByteArray::fromStdString(tvl::aoe::DeskStageDragMark(m_frame.GetIdentity(), ids)));
    return data;
}

int CDeskStageView::DeleteStageOrders(const std::vector<int>& stageIds)
{
    CDeskServices& s = m_frame.Services();
    int removed = 0;
    // The ids still staged are taken first: each removal frees its record.
    std::vector<int> present;
    for (const CDeskStageOrder* o : s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{})
        if (std::find(stageIds.begin(), stageIds.end(), o->StageId) != stageIds.end())
            present.push_back(o->StageId);
    for (int id : present)
        if (s.RemoveStaged) {
            s.RemoveStaged(id);
            ++removed;
        }
    Reload();
    return removed;
}

bool CDeskStageView::eventFilter(QObject* watched, QEvent* event)
{
    // A left drag of selected staged rows carries them to the advanced order entry window.
    if (watched == m_pGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        m_pressAt = e->button() == Qt::LeftButton ? e->position().toPoint() : QPoint(-1, -1);
    } else if (watched == m_pGrid->viewport() && event->type() == QEvent::MouseMove && m_pressAt.x() >= 0) {
        auto* e = static_cast<QMouseEvent*>(event);
        if ((e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_pressAt = QPoint(-1, -1);
            if (QMimeData* data = DragMimeData()) {
                auto* drag = new QDrag(this);
                drag->setMimeData(data);
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
    }
    if (watched == m_pGrid->viewport() && event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        CDeskServices& s = m_frame.Services();
        delete m_pRowMenu;
        m_pRowMenu = new QMenu(this);
        QAction* send = m_pRowMenu->addAction(QString::fromStdString(s.Text ? s.Text(4971) : std::string()));
        send->setData(static_cast<unsigned>(ID_SEND));
        connect(send, &QAction::triggered, this, [this] { SendSelected(); });
        m_pRowMenu->popup(e->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The open-orders bar over its Qt-free list: rows drawn from the model with the cancel box and side
// colours, cancels and replaces through the gate, and the keys and wheel that move the shown order.
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QWheelEvent>

#include "FrontEnd/Zari/level2/model/L2EntrySend.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "platform/ui/CtrlId.h"

namespace tvl::level2 {
namespace {
// A COLORREF keeps red in its low byte, so the bytes are taken apart one by one: 0x4848FF becomes
// QColor(255, 72, 72), a red, where reading it as RGB would give a blue.
QColor FromRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// Side letters share colours in pairs: B and M a light blue, E and T a magenta, P and S a red. Any
// other letter gets the grey that the list's style sheet uses for its text.
std::uint32_t SideColour(char side) {
    switch (side) {
    case 'B': case 'M': return 0xFEB858;
    case 'E': case 'T': return 0xFF50FF;
    case 'P': case 'S': return 0x4848FF;
    default: return 0xE6E6E6;
    }
}
} // namespace

CL2QuickChangeDlg::CL2QuickChangeDlg(int qty, double price, QWidget* parent) : QDialog(parent) {
    auto* form = new QFormLayout(this);
    qty_ = new QLineEdit(QString::number(qty), this);
    SetCtrlId(qty_, 1307);
    price_ = new QLineEdit(QString::fromStdString(DoubleToString(price, false)), this);
    SetCtrlId(price_, 1178);
    // Given two widgets, addRow puts the first in the label column, so quantity and price stand
    // side by side on one row with no captions.
    form->addRow(qty_, price_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}
// Text that is not a whole number reads as 0. The dialog does not check it; ChangeOrder passes it
// to ReplaceMsg, which may refuse it.
int CL2QuickChangeDlg::Qty() const { return qty_->text().toInt(); }
double CL2QuickChangeDlg::Price() const { return StringToDouble(price_->text().toStdString()); }

COpenOrdersBar::COpenOrdersBar(IL2OrderHost& host, const L2OeGlobals& globals, IOrderGate& gate, QWidget* parent)
    : QWidget(parent), host_(host), g_(globals), gate_(gate) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 0, 2, 1);
    // The default runner lives in a member so that another can take its place. The dialog stands
    // on the stack; changeDlg_ is a QPointer and turns null by itself when the dialog is
    // destroyed, so OnOrderId cannot reach a dialog that is gone. The two outputs are written on
    // OK and left as they were on cancel.
    runChangeDialog = [this](const CL2OpenOrders::Order& o, const QRect& anchor, int& qty, double& price) {
        CL2QuickChangeDlg dlg(o.Qty, CL2OpenOrders::ChangeablePrice(o), this);
        dlg.setObjectName("QuickChangeDlg");
        changeDlg_ = &dlg;
        dlg.setWindowTitle(QString::fromStdString(host_.Text(3551)));
        // A default QRect is not valid and leaves the placing to Qt; a valid one puts the dialog
        // two pixels above its top-left corner.
        if (anchor.isValid())
            dlg.move(anchor.topLeft() - QPoint(0, 2));
        if (dlg.exec() != QDialog::Accepted)
            return false;
        qty = dlg.Qty();
        price = dlg.Price();
        return true;
    };
}

// The list must exist before the bar appears, so it is built first. Hiding a bar that was never
// shown builds nothing.
void COpenOrdersBar::setVisible(bool visible) {
    if (visible)
        BuildList();
    QWidget::setVisible(visible);
}

QTableWidget* COpenOrdersBar::List() {
    BuildList();
    return list_;
}

// Runs its body once; later calls return at the first test. Row r of the table is entry r of the
// model, which lets the click handler compare a row with TopIndex.
void COpenOrdersBar::BuildList() {
    if (list_ != nullptr)
        return;
    list_ = new QTableWidget(0, 3, this);
    SetCtrlId(list_, kList);
    list_->horizontalHeader()->hide();
    list_->verticalHeader()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setShowGrid(false);
    list_->setToolTip(QString::fromStdString(host_.Text(2716)));
    list_->horizontalHeader()->setStretchLastSection(true);
    ApplyFont();
    list_->setStyleSheet("QTableWidget{background:#202020;color:#E6E6E6}");
    // Keys arrive at the table and wheel events at its viewport, so eventFilter has to sit on
    // both.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    // The list is one row high, and only a click on the row the model calls the shown one cancels.
    // A click that lands on an edge of a neighbouring row does nothing.
    connect(list_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 0 && row == model_.TopIndex())
            CancelShownOrder();
    });
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ShowOrderHistory(); });
    // The context menu: cancel, change and the history of the shown order.
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // popup returns at once, so the menu is a heap object that deletes itself on closing. The
    // order pointer serves only to set the enabled states here; the commands do not capture it,
    // because the model may change while the menu is open, and they look up the shown order again
    // when chosen.
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        auto* menu = new QMenu(this);
        menu->setObjectName("OpenOrdersMenu");
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const auto* shown = model_.Shown();
        QAction* cancel = menu->addAction(QString::fromStdString(host_.Text(2752)), this, [this] { CancelShownOrder(); });
        cancel->setData(kCancelCommand);
        cancel->setEnabled(shown != nullptr && CL2OpenOrders::IsOpen(*shown));
        QAction* change = menu->addAction(QString::fromStdString(host_.Text(3551)), this, [this] { ChangeShownOrder(); });
        change->setData(kChangeCommand);
        change->setEnabled(shown != nullptr && CL2OpenOrders::CanChange(*shown) && (g_.features4 & 0x40000000) != 0);
        QAction* history = menu->addAction(QString::fromStdString(host_.Text(2716)), this, [this] { ShowOrderHistory(); });
        history->setData(kHistoryCommand);
        history->setEnabled(shown != nullptr);
        menu->popup(list_->viewport()->mapToGlobal(at));
    });
    layout()->addWidget(list_);
    Refresh();  // the orders the model kept while the list was not built
}

// The font is kept even when there is no list yet; BuildList applies it later through ApplyFont.
void COpenOrdersBar::SetOrderFont(const QFont& font) {
    font_ = font;
    ApplyFont();
}

void COpenOrdersBar::ApplyFont() {
    if (list_ == nullptr)
        return;
    // New row heights shift the scroll position, so the shown row is noted first and scrolled back
    // to the top at the end.
    const int top = model_.TopIndex();
    if (font_)
        list_->setFont(*font_);
    list_->setColumnWidth(0, 25);
    list_->setColumnWidth(1, list_->fontMetrics().horizontalAdvance(QString::fromStdString(host_.Text(2711))) + 15);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    // Leaves room for exactly one row. With a font 15 pixels high and a frame of 1, the row is 19
    // and the list 19 + 2 + 1 = 22.
    list_->setFixedHeight(list_->verticalHeader()->defaultSectionSize() + 2 * list_->frameWidth() + 1);
    if (top >= 0 && top < list_->rowCount())
        list_->scrollToItem(list_->item(top, 0), QAbstractItemView::PositionAtTop);
}

// Rewrites every row from the model. setItem hands the item to the table, which deletes the one it
// replaces, so repeated calls do not pile up items.
void COpenOrdersBar::Refresh() {
    if (list_ == nullptr)
        return;
    const auto& rows = model_.Rows();
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& o = rows[static_cast<std::size_t>(r)];
        auto* box = new QTableWidgetItem(CL2OpenOrders::IsOpen(o) ? "x" : "");
        box->setTextAlignment(Qt::AlignCenter);
        if (CL2OpenOrders::IsOpen(o)) {
            // An order whose cancel is pending shows a dark yellow box with black text, any other
            // open order a red one with white. An order no longer open has no "x" and no colour.
            const bool pendingCancel = o.Status == 1;
            box->setBackground(FromRef(pendingCancel ? 0x00C0C0 : 0x0000FF));
            box->setForeground(pendingCancel ? Qt::black : Qt::white);
        }
        list_->setItem(r, 0, box);
        auto* side = new QTableWidgetItem(QString::fromStdString(TvlGuiOrderSideCodeToString(o.Side)));
        side->setForeground(FromRef(SideColour(o.Side)));
        list_->setItem(r, 1, side);
        list_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(CL2OpenOrders::LineText(o, host_.Text(2879)))));
    }
    if (!rows.empty())
        list_->scrollToItem(list_->item(model_.TopIndex(), 0), QAbstractItemView::PositionAtTop);
}

// Desk orders are dropped before they reach the model when the settings do not list them. An
// answer of 0 means nothing to show, so there is no redraw and no signal; otherwise the list is
// redrawn before listeners hear of the change.
char COpenOrdersBar::OnOrderUpdate(const COrderUpdateMsg& u) {
    if (!g_.listDeskOrders && host_.DestMarket(u.Dest) == "DESK")
        return 0;
    const char action = model_.OnOrderUpdate(u);
    if (action != 0) {
        Refresh();
        emit orderChanged(action, u.RecordId);
    }
    return action;
}

void COpenOrdersBar::Clear() {
    model_.Clear();
    Refresh();
}

// The message is built first, so an order that cannot be cancelled never raises the question.
// False can also mean that the trader said no or that the gate did not take the message.
bool COpenOrdersBar::Cancel(const CL2OpenOrders::Order& o) {
    COrderMsg m;
    if (!CL2OpenOrders::CancelMsg(o, m))
        return false;
    if (g_.confirmCancel) {
        std::string text = host_.Text(3549);
        // An order whose price type has no changeable price shows a fixed text in the question
        // instead of a number.
        const std::string price =
            CL2OpenOrders::PriceChangeable(o.PriceType) ? DoubleToString(CL2OpenOrders::ChangeablePrice(o), false)
                                                         : host_.Text(2879);
        text = FillPlaceholders(text, {TvlGuiOrderSideCodeToString(o.Side), std::to_string(o.Qty), o.Sym, price, o.Dest,
                                       o.ExecBroker});
        if (!host_.Ask(text, host_.Text(2752)))
            return false;
    }
    return gate_.SendOrder(m, nullptr);
}

// Rejecting the dialog ends the exec inside runChangeDialog, and ChangeOrder then returns without
// sending a replace.
void COpenOrdersBar::OnOrderId(int recordId) {
    if (changing_ && changingId_ == recordId && changeDlg_ != nullptr)
        changeDlg_->reject();
    if (model_.Find(recordId) != nullptr)
        Refresh();
}

void COpenOrdersBar::CancelShownOrder() {
    if (const auto* o = model_.Shown())
        Cancel(*o);
}

bool COpenOrdersBar::CancelOrderById(int recordId) {
    const auto* o = model_.Find(recordId);
    return o != nullptr && Cancel(*o);
}

void COpenOrdersBar::ChangeShownOrder() {
    if (!isVisible() || model_.Rows().empty())
        return;
    // The anchor is the bar's own rectangle in screen coordinates, since the dialog is a top-level
    // window.
    if (const auto* o = model_.Shown())
        ChangeOrder(*o, QRect(mapToGlobal(QPoint(0, 0)), size()));
    // Focus returns to the list even if no dialog opened, so the Page keys go on moving between
    // orders.
    if (list_ != nullptr)
        list_->setFocus();
}

void COpenOrdersBar::ShowOrderHistory() {
    if (const auto* o = model_.Shown())
        emit historyWanted(o->RecordId);
}

void COpenOrdersBar::ChangeOrderById(int recordId, const QRect& anchor) {
    if (const auto* o = model_.Find(recordId))
        ChangeOrder(*o, anchor);
}

void COpenOrdersBar::ChangeOrder(const CL2OpenOrders::Order& order, const QRect& anchor) {
    // exec runs a nested event loop in which another change could be asked for; changing_ turns
    // that one away while a dialog is up.
    if ((g_.features4 & 0x40000000) == 0 || changing_ || !CL2OpenOrders::CanChange(order))
        return;
    const CL2OpenOrders::Order o = order;  // the list may change while the dialog is up
    changing_ = true;
    changingId_ = o.RecordId;
    int qty = o.Qty;
    double price = CL2OpenOrders::ChangeablePrice(o);
    const bool ok = runChangeDialog(o, anchor, qty, price);
    changing_ = false;
    changingId_ = 0;
    if (!ok)
        return;
    COrderMsg m;
    // A quantity not above the filled one is refused as the ladder's change dialog does: it would
    // send a negative open quantity.
    if (const int refusal = CL2OpenOrders::ReplaceMsg(o, qty, price, m); refusal != 0) {
        host_.Warn(host_.Text(refusal), host_.Text(3551));
        return;
    }
    gate_.SendOrder(m, nullptr);
}

// Page keys and the wheel move the model's shown order, and Refresh then scrolls to it. Both
// events are swallowed; if the table scrolled by itself as well, the visible row and the order
// that cancel acts on would part. In quick order-entry mode the Page keys are left alone.
bool COpenOrdersBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress && !quickOeMode) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // 120 is one notch of an ordinary wheel in Qt, so a Page key counts as one notch in
            // the same direction.
            model_.Scroll(key == Qt::Key_PageUp ? 120 : -120);
            Refresh();
            return true;
        }
    }
    if (list_ != nullptr && watched == list_->viewport() && event->type() == QEvent::Wheel) {
        model_.Scroll(static_cast<QWheelEvent*>(event)->angleDelta().y());
        Refresh();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tvl::level2

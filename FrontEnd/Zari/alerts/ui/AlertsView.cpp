// The alert list's rows, order, colours, columns and keys.
#include "FrontEnd/Zari/alerts/ui/AlertsView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"
#include "platform/ui/CtrlId.h"

using namespace tvl::alerts;

namespace {

// Shows alerts as table rows, with m_Rows holding the shared alert objects in display order, so
// that after a Sort table row i shows m_Rows[i]. Populate, RemoveRow and ToggleSort end in Sort,
// which orders m_Rows, sets the row count and refills the cells, while a change to a single alert
// refills just its row. Clicks and keys become signals for the owner; a click in the armed column
// also switches the alert itself. Look supplies the colours and column layout, and SaveSettings
// reads the layout back from the header.
constexpr int kArmedRole = Qt::UserRole + 1;

// The armed column: the row's background and a check box drawn by the style, ticked while armed.
class CArmedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base paint is not called, so the background has to be filled here. The armed state comes
    // from kArmedRole, which FillRow sets on the item.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant back = index.data(Qt::BackgroundRole);
        p->fillRect(option.rect, back.isValid() ? back.value<QBrush>() : option.palette.base());
        QStyleOptionButton box;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        // Asked only for the indicator's size; the box is then centred, so a 16 pixel indicator in
        // a 40 pixel cell starts 12 pixels in.
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget);
        box.rect = QRect(option.rect.x() + (option.rect.width() - indicator.width()) / 2,
                         option.rect.y() + (option.rect.height() - indicator.height()) / 2, indicator.width(),
                         indicator.height());
        box.state = QStyle::State_Enabled | (index.data(kArmedRole).toBool() ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);
    }
};

QString T(int id) { return QString::fromStdString(AlertText(id)); }

} // namespace

CAlertsView::CAlertsView(QWidget* parent) : QTableWidget(0, AlertListLook::kColumns, parent) {
    SetCtrlId(this, 0xE900);
    setHorizontalHeaderLabels({T(2618), T(2619), T(2620), T(2621), T(2622), QString()});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    // The view does not take ownership of a column delegate, so the delegate gets the view as its
    // parent.
    setItemDelegateForColumn(0, new CArmedDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit menuRequested(viewport()->mapToGlobal(at)); });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col != 0 || row < 0 || row >= static_cast<int>(m_Rows.size()))
            return;
        CAlert& a = *m_Rows[static_cast<std::size_t>(row)];
        // This changes the shared alert object, not a copy. The row is refilled before the signal,
        // so receivers find both the alert and the list in the new state.
        a.Active = !a.Active;
        FillRow(row);
        emit activeToggled(&a);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int col) {
        // Column 0 is left out because clicks there switch the alert.
        if (col != 0)
            emit editRequested();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (col == 1)
            ToggleSort();
    });
    CreateColumns();
    ApplyColours();
}

// The row must exist both in m_Rows and in the table. A stored condition or notification text is
// shown as it is, and an empty one is built from the alert. A scanner alert with the symbol ABC
// shows as [ABC].
void CAlertsView::FillRow(int row) {
    const CAlert& a = *m_Rows[static_cast<std::size_t>(row)];
    // odd rows take the first background
    const QBrush back(ToQColor(row % 2 == 1 ? Look.Back : Look.BackTwo));
    const QBrush text(ToQColor(Look.Text));
    // Items are created on first use and reused later. The armed and filler columns get one too,
    // with empty text, so that they carry the row's background.
    auto set = [&](int col, const std::string& s) {
        QTableWidgetItem* item = this->item(row, col);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            setItem(row, col, item);
        }
        item->setText(QString::fromStdString(s));
        item->setBackground(back);
        item->setForeground(text);
        return item;
    };
    set(0, "")->setData(kArmedRole, a.Active);
    set(1, a.ScannerAlert ? "[" + a.Symbol + "]" : a.Symbol);
    set(2, a.ConditionText.empty() ? a.GetConditionText(false, AlertText) : a.ConditionText);
    set(3, a.NotifyText.empty() ? a.GetNotifyText(AlertText) : a.NotifyText);
    set(4, a.Message);
    set(5, "");
}

// Only appends to m_Rows: the table shows the alert after the next Sort, and the next alert number
// is not moved.
void CAlertsView::AddRow(const AlertPtr& alert) {
    if (alert)
        m_Rows.push_back(alert);
}

void CAlertsView::Populate(const std::vector<AlertPtr>& alerts) {
    m_Rows.clear();
    int top = 0;
    for (const AlertPtr& a : alerts) {
        // m_Rows was emptied above, so the lookup finds only alerts taken earlier in this pass.
        if (!a || FindAlertById(a->AlertId))
            continue;  // a spread alert is filed under both legs
        m_Rows.push_back(a);
        top = std::max(top, a->AlertId);
    }
    // Numbers 3, 7 and 5 give 8 as the next one; an empty list gives 1.
    m_nNextAlertId = top + 1;
    Sort();
}

// Matches the shared pointer, not the number; an alert that is not listed removes nothing.
void CAlertsView::RemoveRow(const AlertPtr& alert) {
    m_Rows.erase(std::remove(m_Rows.begin(), m_Rows.end(), alert), m_Rows.end());
    Sort();
}

// The next alert number stays, so numbers already handed out are not reused until Populate
// recounts.
void CAlertsView::RemoveAll() {
    m_Rows.clear();
    setRowCount(0);
}

void CAlertsView::Sort() {
    // Taken before sorting, because Selected turns a table row into an m_Rows index and the order
    // is about to change. The row is found again by number afterwards.
    const AlertPtr selected = Selected();
    // by symbol as 16-bit characters; equal symbols keep their order
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [this](const AlertPtr& x, const AlertPtr& y) {
        const QString a = QString::fromStdString(x->Symbol), b = QString::fromStdString(y->Symbol);
        // Descending order swaps the operands instead of negating the result: a negated test would
        // be true for equal symbols, which breaks the strict ordering stable_sort requires.
        return m_bAscending ? a < b : b < a;
    });
    // The rows must exist before FillRow can set items in them.
    setRowCount(static_cast<int>(m_Rows.size()));
    for (int i = 0; i < rowCount(); ++i)
        FillRow(i);
    if (selected)
        selectRow(FindRowById(selected->AlertId));
}

void CAlertsView::ToggleSort() {
    m_bAscending = !m_bAscending;
    Sort();
}

// Compares addresses, so a copy with the same number refreshes nothing.
void CAlertsView::RefreshAlert(const CAlert& alert) {
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i)
        if (m_Rows[static_cast<std::size_t>(i)].get() == &alert)
            FillRow(i);
}

// Switches the shared alert off as well as its display, even when it has no row here.
void CAlertsView::ShowDeactivated(CAlert& alert) {
    alert.Active = false;
    RefreshAlert(alert);
}

// Dereferences without a check because AddRow and Populate keep null pointers out of m_Rows.
CAlertsView::AlertPtr CAlertsView::FindAlertById(int id) const {
    for (const AlertPtr& a : m_Rows)
        if (a->AlertId == id)
            return a;
    return nullptr;
}

int CAlertsView::FindRowById(int id) const {
    for (std::size_t i = 0; i < m_Rows.size(); ++i)
        if (m_Rows[i]->AlertId == id)
            return static_cast<int>(i);
    return -1;
}

CAlertsView::AlertPtr CAlertsView::Selected() const {
    const auto rows = selectionModel()->selectedRows();
    // m_Rows can be shorter than the table while the rows are being rebuilt, hence the range
    // check.
    if (rows.size() != 1 || rows[0].row() >= static_cast<int>(m_Rows.size()))
        return nullptr;
    return m_Rows[static_cast<std::size_t>(rows[0].row())];
}

void CAlertsView::LoadSettings(const std::string& file) {
    Look.Load(file);
    CreateColumns();
    ApplyColours();
}

void CAlertsView::SaveSettings(const std::string& file) {
    // Columns the user dragged or resized are known only to the header, so Look is brought up to
    // date before it is saved.
    ReadColumnLayout(this, Look.Widths.data(), Look.Order.data(), AlertListLook::kColumns);
    Look.Save(file);
}

void CAlertsView::CreateColumns() {
    ApplyColumnLayout(this, Look.Widths.data(), Look.Order.data(), AlertListLook::kColumns);
}

void CAlertsView::ApplyColours() {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(Look.BackTwo));
    p.setColor(QPalette::Text, ToQColor(Look.Text));
    setPalette(p);
    setShowGrid(Look.GridLines);
    setStyleSheet(QString("QTableView { gridline-color: %1; background-color: %2; }")
                      .arg(ToQColor(Look.Grid).name(), ToQColor(Look.BackTwo).name()));
    // Each item carries its own brushes, so existing rows must be refilled to take the new
    // colours.
    for (int i = 0; i < rowCount(); ++i)
        FillRow(i);
}

void CAlertsView::ApplyFont(const QFont& font) {
    setFont(font);
    horizontalHeader()->setFont(font);
    // Row height is the font height plus 4, but at least 18: a height of 12 gives 18, and 20 gives
    // 24.
    verticalHeader()->setDefaultSectionSize(std::max(QFontMetrics(font).height() + 4, 18));
}

// Enter and Delete end here as requests to the owner; other keys keep the table's own handling.
void CAlertsView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit editRequested();
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        emit deleteRequested();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void CAlertsView::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    // The filler's width depends on the viewport, so it is worked out again after each resize.
    ResizeLastColumn(this);
}

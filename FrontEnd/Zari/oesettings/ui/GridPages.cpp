// The two grid pages: cells made from their models' rules, edits read straight back into them.
#include "FrontEnd/Zari/oesettings/ui/GridPages.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/SortArrow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// Shows two grid models as tables and carries edits back. A table row number is used directly as
// the model's row index, so rows are hidden instead of left out, and a move, sort, add or delete
// refills the table. While m_filling is set, changes made to cells by the code are not taken for
// edits. The tables exist only from OnInitDialog on, yet Apply also works for a page that was not
// opened, from what its constructor loaded. Both pages keep the environment by reference, so it
// must outlive them.
QStringList Headings(const std::vector<int>& ids)
{
    QStringList out;
    for (int id : ids)
        out << Res(id);
    return out;
}

// The event type is tested first because the cast to QKeyEvent is valid only for key events.
// Presses and releases both count, since the grid filter treats them differently.
bool IsEnterOrEsc(QEvent* e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Enter and Esc on a grid page are handed to the grid once; what comes back up from it ends at the
// page, never at the sheet. False for any other key, which the page handles as usual.
bool HandEnterOrEscToGrid(QTableWidget* table, bool& forwarding, QKeyEvent* e)
{
    if (!table || !IsEnterOrEsc(e))
        return false;
    // With the focus in the table or one of its cell editors, the key has already been there and
    // is now on its way up, so it is not sent again. The flag covers the other way back: a key the
    // table ignores is passed by Qt to its parent, which would enter here a second time and send
    // it round without end.
    if (!forwarding && !table->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != table) {
        forwarding = true;
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
        QCoreApplication::sendEvent(table, &copy);
        forwarding = false;
    }
    e->accept();
    return true;
}

// Enter and Esc at the grid itself end there: accepted, and the release is eaten. Empty for any
// other event, which the page's own filter sees.
std::optional<bool> EndEnterOrEscAtGrid(QTableWidget* table, QObject* watched, QEvent* e)
{
    if (watched != table || !IsEnterOrEsc(e))
        return std::nullopt;
    // The result has three meanings. Empty leaves the event to the caller, false lets the grid
    // still act on a press, and true stops a release before the grid sees it. Accepting the press
    // keeps Qt from passing it on to the page.
    e->accept();
    return e->type() == QEvent::KeyRelease;
}

QComboBox* CellCombo(const std::vector<std::string>& entries, const std::string& text, bool editable)
{
    auto* c = new QComboBox;
    tvlgui::SetComboEditable(c, editable);
    for (const std::string& e : entries)
        c->addItem(Q(e));
    const int i = c->findText(Q(text));
    c->setCurrentIndex(i);
    // A text that is not among the entries gives index -1 and would leave the box blank.
    // setEditText works only while the combo is editable, so a fixed list is made editable for
    // that one call and then set back.
    if (editable || i < 0) {
        tvlgui::SetComboEditable(c, true);
        c->setEditText(Q(text));
        tvlgui::SetComboEditable(c, editable);
    }
    return c;
}

} // namespace

// ---------------------------------------------------------------------------------------------
COesDestPg::COesDestPg(const OePageEnv& env, QWidget* parent)
    : CTreePropPage(QStringLiteral("Order Entry::Destinations"), parent), m_env(env)
{
    // Stands in when the environment has no destination list, so the model is always made and
    // Grid() can be dereferenced. It is static, so the reference stays valid after the constructor
    // returns.
    static const DestRecords none;
    m_model = std::make_unique<CDestGridModel>(env.dests ? *env.dests : none);
    if (env.settings)
        m_hide = env.settings->HideDests;
    m_model->Hide = m_hide;
}

bool COesDestPg::Hide() const
{
    // Before OnInitDialog there is no check box, and the value read by the constructor counts.
    // Apply on an unopened page therefore writes back the setting it found.
    return m_hideBox ? m_hideBox->isChecked() : m_hide;
}

void COesDestPg::OnInitDialog()
{
    auto* v = new QVBoxLayout(this);
    m_table = WithId(new QTableWidget(0, CDestGridModel::kColumns), 2249);
    m_table->setHorizontalHeaderLabels(Headings(CDestGridModel::HeadingIds()));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < CDestGridModel::kColumns; ++c)
        m_table->setColumnWidth(c, CDestGridModel::IsCheckColumn(c) ? 28 : 72);
    m_table->installEventFilter(this);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged also fires when code changes a cell, so without this test filling the table
        // would write every cell back into the model.
        if (m_filling)
            return;
        const int row = item->row(), col = item->column();
        if (CDestGridModel::IsCheckColumn(col)) {
            m_model->SetChecked(row, col, item->checkState() == Qt::Checked);
            // ShowRow puts new items in the row, and setItem deletes the old ones, among them the
            // item this signal is still reporting. The queued call waits until the table is done
            // with it, and is dropped if the page is destroyed first.
            if (col == 0) // the row's cells are rebuilt once this signal has returned
                QMetaObject::invokeMethod(this, [this, row] { ShowRow(row); }, Qt::QueuedConnection);
        } else {
            m_model->SetCellText(row, col, S(item->text()));
        }
    });
    v->addWidget(m_table, 1);
    auto* h = new QHBoxLayout;
    m_hideBox = WithId(new QCheckBox(PageLabel("Hide destinations not in use")), 1023);
    m_hideBox->setChecked(m_hide);
    connect(m_hideBox, &QCheckBox::clicked, this, [this](bool on) {
        m_model->Hide = on;
        // Hiding leaves the rows in the table, so row numbers still match the model's.
        for (int r = 0; r < m_model->RowCount(); ++r)
            m_table->setRowHidden(r, !m_model->Visible(r));
    });
    h->addWidget(m_hideBox);
    h->addStretch(1);
    auto* up = WithId(new QPushButton(PageLabel("Move Up")), 1191);
    auto* down = WithId(new QPushButton(PageLabel("Move Down")), 1192);
    connect(up, &QPushButton::clicked, this, [this] { OnMove(true); });
    connect(down, &QPushButton::clicked, this, [this] { OnMove(false); });
    h->addWidget(up);
    h->addWidget(down);
    v->addLayout(h);
    Fill(-1);
}

void COesDestPg::Fill(int focus)
{
    m_filling = true;
    // Going through zero rows drops all old items and cell combos, whose handlers hold row numbers
    // that a move has made out of date.
    m_table->setRowCount(0);
    m_table->setRowCount(m_model->RowCount());
    for (int r = 0; r < m_model->RowCount(); ++r)
        ShowRow(r);
    m_filling = false;
    // A negative focus, as in the first fill, leaves the table without a chosen row.
    if (focus >= 0) {
        m_table->setCurrentCell(focus, 1);
        m_table->selectRow(focus);
    }
}

void COesDestPg::ShowRow(int row)
{
    // The former value is put back at the end. Called from Fill, the flag must stay true for the
    // rows still to come; called alone after a tick in column 0, it must return to false.
    const bool wasFilling = m_filling;
    m_filling = true;
    const bool star = m_model->IsDefaultRow(row);
    for (int col = 0; col < CDestGridModel::kColumns; ++col) {
        // A cell that is no longer editable gets no new combo below, so an old one would stay on
        // top of it if it were not removed here.
        m_table->removeCellWidget(row, col);
        auto* item = new QTableWidgetItem;
        const bool editable = m_model->Editable(row, col);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The default row shows text in its check columns instead of boxes. In other rows a column
        // that may not be edited still shows its tick but cannot be toggled.
        if (CDestGridModel::IsCheckColumn(col) && !star) {
            item->setCheckState(m_model->Checked(row, col) ? Qt::Checked : Qt::Unchecked);
            if (editable)
                flags |= Qt::ItemIsUserCheckable;
        } else {
            item->setText(Q(m_model->CellText(row, col)));
            if (col >= 9 && col <= 11)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Columns 9 and 11 are typed into the cell itself; column 10 between them is edited
            // through a combo.
            if (editable && (col == 9 || col == 11))
                flags |= Qt::ItemIsEditable;
        }
        item->setBackground(SkinQColor(5)); // the colour scheme's window colour
        // Rows not in use are greyed from column 1 on. Column 0 keeps its normal colour, and the
        // default row is not greyed at all.
        if (!star && !m_model->InUse(row) && col >= 1)
            item->setForeground(QColor(128, 128, 128));
        item->setFlags(flags);
        m_table->setItem(row, col, item);
        const bool listCol = col == 3 || col == 4 || col == 5 || col == 6 || col == 8 || col == 10;
        if (listCol && editable) {
            // Columns 5, 6 and 10 also take typed text; 3, 4 and 8 accept only what is listed.
            QComboBox* c = CellCombo(m_model->Choices(row, col, m_env.accounts, m_env.marketCode),
                                     m_model->CellText(row, col), col == 5 || col == 6 || col == 10);
            // The id names the column, not the cell: column 5 gives 3005 in each row that has a
            // combo there.
            SetCtrlId(c, 3000 + col);
            // Connected after the combo has its text, so setting it up does not count as an edit.
            connect(c, &QComboBox::currentTextChanged, this, [this, row, col](const QString& text) {
                if (!m_filling)
                    m_model->SetCellText(row, col, S(text));
            });
            m_table->setCellWidget(row, col, c);
        }
    }
    m_table->setRowHidden(row, !m_model->Visible(row));
    m_filling = wasFilling;
}

void COesDestPg::OnMove(bool up)
{
    const int row = m_table->currentRow();
    const bool can = up ? m_model->CanMoveUp(row) : m_model->CanMoveDown(row);
    if (!can)
        return;
    // The move returns the row's new position, which Fill selects, so clicking the button again
    // moves the same destination one step further.
    Fill(up ? m_model->MoveUp(row) : m_model->MoveDown(row));
}

void COesDestPg::OnUpdateControls()
{
    if (!m_table)
        return;
    const int row = m_table->currentRow();
    // The ids must match those given to the buttons in OnInitDialog, because the result of the
    // lookup is used without a null test.
    FindCtrl(this, 1191)->setEnabled(m_model->CanMoveUp(row));
    FindCtrl(this, 1192)->setEnabled(m_model->CanMoveDown(row));
}

bool COesDestPg::OnKillActive()
{
    return true; // every edit is already in the working copies
}

void COesDestPg::keyPressEvent(QKeyEvent* e)
{
    if (!HandEnterOrEscToGrid(m_table, m_forwarding, e))
        CTreePropPage::keyPressEvent(e);
}

bool COesDestPg::eventFilter(QObject* watched, QEvent* e)
{
    // The condition asks whether the optional holds a value, not whether that value is true: a
    // press gives a held false, which must be returned as it is.
    if (const auto ended = EndEnterOrEscAtGrid(m_table, watched, e))
        return *ended;
    return CTreePropPage::eventFilter(watched, e);
}

void COesDestPg::Apply(CGlobalSettings& s)
{
    // The hide setting is saved even when there is no destination list to write back.
    s.HideDests = Hide();
    s.SaveSetting("OES-Dests", "HideDests");
    if (!m_env.dests)
        return;
    *m_env.dests = m_model->Take();
    s.SaveDestInfo();
}

// ---------------------------------------------------------------------------------------------
COesListingExchPg::COesListingExchPg(const OePageEnv& env, QWidget* parent)
    : CTreePropPage(QStringLiteral("Order Entry::Listing Exchanges"), parent), m_env(env)
{
    static const ListExchRecords none;
    m_model = std::make_unique<CListExchModel>(env.listExch ? *env.listExch : none);
    // Filling the records at once gives Apply a full set to write even if the page is never
    // opened.
    m_model->Leave(m_records);
}

void COesListingExchPg::OnInitDialog()
{
    auto* v = new QVBoxLayout(this);
    m_table = WithId(new QTableWidget(0, 4), 2250);
    m_table->setHorizontalHeaderLabels(Headings(CListExchModel::HeadingIds()));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->installEventFilter(this);
    // A click on a heading sorts the rows by that column, ascending (ordinal, as the model compares).
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    tvlgui::ShowSortArrow(m_table->horizontalHeader(), 0, true);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        tvlgui::ShowSortArrow(m_table->horizontalHeader(), column, true);
        // Sorting changes the order inside the model, so the table has to be refilled to keep the
        // row numbers in step. Another click on the same heading sorts ascending again.
        m_model->Sort(column);
        Fill();
    });
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || item->column() != 0)
            return;
        const int row = item->row();
        m_model->SetExch(row, S(item->text()));
        // The cell is rewritten with what the model stored, which may differ from what was typed.
        // The flag keeps this setText from coming back here as a new edit.
        m_filling = true;
        item->setText(Q(m_model->Rows()[static_cast<std::size_t>(row)].exch));
        m_filling = false;
        // The warning is all that happens: a duplicate stays in the row.
        if (m_model->Duplicate(row))
            XMessageBox(this, LoadResString(4598), LoadResString(4597), MB_OK | MB_ICONWARNING);
    });
    v->addWidget(m_table, 1);
    auto* h = new QHBoxLayout;
    const std::pair<int, const char*> buttons[] = {{1090, "Add"}, {1092, "Delete"}, {1093, "Delete All"}};
    for (const auto& [id, text] : buttons) {
        auto* b = WithId(new QPushButton(PageLabel(text)), id);
        // The id is copied into a capture of its own because a structured binding cannot be
        // captured directly before C++20.
        connect(b, &QPushButton::clicked, this, [this, id = id] {
            if (id == 1090)
                OnAdd();
            else if (id == 1092)
                OnDelete();
            else
                OnDeleteAll();
        });
        h->addWidget(b);
    }
    h->addStretch(1);
    v->addLayout(h);
    Fill();
}

void COesListingExchPg::Fill()
{
    static const DestRecords none;
    const DestRecords& dests = m_env.dests ? *m_env.dests : none;
    m_filling = true;
    m_table->setRowCount(0);
    const auto& rows = m_model->Rows();
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        const QString texts[4] = {Q(row.exch), Q(row.instrument), Q(row.dest), Q(row.cover)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // The colour scheme's window colour and window-text colour.
            item->setBackground(SkinQColor(5));
            item->setForeground(SkinQColor(8));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == 0 && m_model->Editable(r, 0))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            m_table->setItem(r, c, item);
            // Both combo columns, 2 and 3, offer the same choices for the row, sorted by text.
            if (c >= 2 && m_model->Editable(r, c)) {
                auto* combo = new QComboBox;
                QStringList entries;
                for (const std::string& e : m_model->Choices(r, dests))
                    entries << Q(e);
                entries.sort();
                combo->addItems(entries);
                // A stored value missing from the choices leaves the combo empty, but the model
                // keeps it until the user picks another. The handler is connected only afterwards,
                // so this line changes nothing in the model.
                combo->setCurrentIndex(combo->findText(texts[c]));
                SetCtrlId(combo, 3000 + c);
                connect(combo, &QComboBox::currentTextChanged, this, [this, r, c](const QString& t) {
                    if (m_filling)
                        return;
                    // The row is looked up again at each change instead of holding a reference,
                    // which a growing or shrinking list could leave dangling.
                    auto& rw = m_model->Rows()[static_cast<std::size_t>(r)];
                    (c == 2 ? rw.dest : rw.cover) = S(t);
                });
                m_table->setCellWidget(r, c, combo);
            }
        }
    }
    m_filling = false;
}

void COesListingExchPg::OnAdd()
{
    if (!m_model->CanAdd())
        return;
    m_model->Add();
    Fill();
    // The last table row is taken to be the new one, which relies on the model adding at the end.
    m_table->setCurrentCell(m_table->rowCount() - 1, 0);
}

void COesListingExchPg::OnDelete()
{
    const int row = m_table->currentRow();
    if (!m_model->CanDelete(row))
        return;
    m_model->Delete(row);
    Fill();
}

void COesListingExchPg::OnDeleteAll()
{
    // Anything but Yes, closing the box included, leaves the rows alone.
    if (XMessageBox(this, LoadResString(3508), LoadResString(4597), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_model->DeleteAll();
    Fill();
}

void COesListingExchPg::OnUpdateControls()
{
    if (!m_table)
        return;
    // Only Add and Delete follow the state of the grid; Delete All is not touched here.
    FindCtrl(this, 1090)->setEnabled(m_model->CanAdd());
    FindCtrl(this, 1092)->setEnabled(m_model->CanDelete(m_table->currentRow()));
}

bool COesListingExchPg::OnKillActive()
{
    // Puts the current rows into the records, from which Apply builds the list.
    m_model->Leave(m_records);
    return true;
}

void COesListingExchPg::keyPressEvent(QKeyEvent* e)
{
    if (!HandEnterOrEscToGrid(m_table, m_forwarding, e))
        CTreePropPage::keyPressEvent(e);
}

bool COesListingExchPg::eventFilter(QObject* watched, QEvent* e)
{
    if (const auto ended = EndEnterOrEscAtGrid(m_table, watched, e))
        return *ended;
    return CTreePropPage::eventFilter(watched, e);
}

void COesListingExchPg::Apply(CGlobalSettings& s)
{
    // OK may come while the page is still in front, so the rows are taken once more. For a page
    // not shown, the records from the constructor stand.
    if (WasShown())
        m_model->Leave(m_records);
    if (!m_env.listExch)
        return;
    // The list is emptied first so that deleted rows do not survive in it.
    m_env.listExch->clear();
    // Each record is copied, so the environment's list owns its own objects and the page keeps its
    // set.
    for (auto& [key, rec] : m_records)
        m_env.listExch->Set(key, std::make_unique<CListExchInfo>(*rec));
    s.SaveListExchInfo();
}

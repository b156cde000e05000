// The settings pages' own controls and buttons on top of the table-built page.
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"

#include "FrontEnd/Zari/oesettings/core/Increments.h"
#include "FrontEnd/Zari/oesettings/ui/ListDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/ComboPopups.h"
#include "platform/core/Numbers.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Adds to the table-built page what single pages need: editable combos, price spinners, list
// dialogs and checks on leaving. Such a page skips the ids it shows itself, makes their widgets in
// BuildExtra and extends ToControls and FromControls to carry the values. Edits gather in the
// page's own model, m_own, and reach the store through the page table's writer. COesQuickKeysPg
// stands apart: it derives from the plain tree page, builds its whole grid itself and pulls its
// values when the page is left.
QComboBox* EditCombo(int id)
{
    auto* c = WithId(new QComboBox, id);
    tvlgui::SetComboEditable(c, true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Text missing from the list gives index -1, which clears the selection and the edit line. The
// text must therefore be set after the index, so that a typed value such as 250 still shows when
// the list lacks it.
void ShowText(QComboBox* c, const QString& text)
{
    c->setCurrentIndex(c->findText(text));
    if (c->isEditable())
        c->setEditText(text);
}

QWidget* Labelled(const QString& label, QWidget* w)
{
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(label));
    h->addWidget(w, 1);
    return box;
}

} // namespace

// ---------------------------------------------------------------------------------------------
CFoePg::CFoePg(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Futures"), env, parent)
{
    m_own.ManagerMode = env.managerMode;
    // Keeps the table from making a control for 2262, which BuildExtra supplies as an editable
    // combo.
    SkipControl(2262);
}

void CFoePg::BuildExtra()
{
    m_qty = EditCombo(2262);
    m_qty->addItem(Res(4602));
    AddWidget(Labelled(PageLabel("Default quantity"), m_qty));
}

void CFoePg::ToControls()
{
    COesFormPage::ToControls();
    // The quantity travels as text both ways, so the list's own words and a typed number take the
    // same path through the model.
    if (m_qty)
        ShowText(m_qty, Q(m_own.QtyText()));
}

void CFoePg::FromControls()
{
    COesFormPage::FromControls();
    if (m_qty)
        m_own.SetQtyText(S(m_qty->currentText()));
}

// ---------------------------------------------------------------------------------------------
CLevelOnePg::CLevelOnePg(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Level 1"), env, parent)
{
    // Adding a button builds the table's controls during construction; they get their values
    // later, in OnInitDialog.
    AddButton(1569, PageLabel("Tab Order..."), [this] { OnTabOrder(); });
}

void CLevelOnePg::OnTabOrder()
{
    CTabOrderDlg d(taborder::kLevelOne, m_own.TabOrder, this);
    // The order is taken over only on acceptance; any other way out leaves the model's order in
    // place.
    if (Run(d) == QDialog::Accepted)
        m_own.TabOrder = d.Result();
}

// ---------------------------------------------------------------------------------------------
CLevelTwoPg::CLevelTwoPg(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Level 2"), env, parent)
{
    AddButton(2313, PageLabel("Order Entry..."), [this] { OnMisc(); });
    AddButton(1474, PageLabel("Custom Routing..."), [this] { OnCustomRouting(); });
    AddButton(1569, PageLabel("Tab Order..."), [this] { OnTabOrder(); });
}

void CLevelTwoPg::OnTabOrder()
{
    CTabOrderDlg d(taborder::kLevelTwo, m_own.TabOrder, this);
    if (Run(d) == QDialog::Accepted)
        m_own.TabOrder = d.Result();
}

void CLevelTwoPg::OnCustomRouting()
{
    CCustomRoutingDlg d(m_own.Routes, 'E', m_env.dests, this);
    // The page's dialog runner is handed down, so a replacement set on the page also serves the
    // routing dialog.
    d.RunDialog = RunDialog;
    if (Run(d) != QDialog::Accepted)
        return;
    // The routes are rebuilt from the result, and a pair with either half empty is dropped, so a
    // row with a first part but no second is not kept.
    m_own.Routes.clear();
    for (const auto& r : d.Result())
        if (!r.first.empty() && !r.second.empty())
            m_own.Routes.push_back(r);
}

void CLevelTwoPg::OnMisc()
{
    // The dialog is given the model itself, so no result is copied back here and the exit code is
    // not read.
    CLevelTwoMiscDlg d(m_own, this);
    Run(d);
}

// ---------------------------------------------------------------------------------------------
CMessagesPage::CMessagesPage(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Confirmations"), env, parent)
{
}

// ---------------------------------------------------------------------------------------------
CMiscOesPage::CMiscOesPage(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Miscellaneous"), env, parent)
{
    AddButton(1168, PageLabel("Swipe Lists..."), [this] { OnSwipeLists(); });
    AddButton(2042, PageLabel("Multi Destination Lists..."), [this] { OnMultiLists(); });
}

void CMiscOesPage::OnSwipeLists()
{
    // Both list buttons open this dialog class on the same m_own.Lists; the first argument tells
    // them apart, false here and true for the multi destination lists. Nothing is copied back
    // afterwards.
    CSwipeListDlg d(false, m_own.Lists, m_env.dests, this);
    d.RunDialog = RunDialog;
    Run(d);
}

void CMiscOesPage::OnMultiLists()
{
    CSwipeListDlg d(true, m_own.Lists, m_env.dests, this);
    d.RunDialog = RunDialog;
    Run(d);
}

// ---------------------------------------------------------------------------------------------
COesKeyboardPg::COesKeyboardPg(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Keyboard"), env, parent)
{
    // These ids get editable combos in BuildExtra, which still takes their labels from the model's
    // field table.
    SkipControl(1356);
    SkipControl(1357);
    for (int id : COesKeyboardModel::PriceIncCtrls())
        SkipControl(id);
}

void COesKeyboardPg::BuildExtra()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const int qtyIds[2] = {1356, 1357};
    for (int i = 0; i < 2; ++i) {
        m_qty[i] = EditCombo(qtyIds[i]);
        m_qty[i]->addItem(Res(3576));
        // Field(id) is dereferenced directly, so both quantity ids and each price increment id
        // must stay in the model's table, with a label.
        grid->addWidget(new QLabel(PageLabel(m_own.Field(qtyIds[i])->label)), 0, i * 2);
        grid->addWidget(m_qty[i], 0, i * 2 + 1);
    }
    int n = 0;
    for (int id : COesKeyboardModel::PriceIncCtrls()) {
        QComboBox* c = EditCombo(id);
        for (const auto& e : incs::PriceIncEntries())
            c->addItem(Q(e.text));
        c->setMinimumWidth(130);
        // Row 0 holds the quantities. The prices run down four rows and then start a new pair of
        // columns: for n = 5 the row is 2 and the column 2, with the label in column 2 and the
        // combo in column 3.
        const int row = 1 + n % 4, col = (n / 4) * 2;
        grid->addWidget(new QLabel(PageLabel(m_own.Field(id)->label)), row, col);
        grid->addWidget(c, row, col + 1);
        m_price[id] = c;
        ++n;
    }
    AddWidget(box);
}

void COesKeyboardPg::ToControls()
{
    COesFormPage::ToControls();
    if (!m_qty[0])
        return;
    m_qty[0]->setEditText(Q(incs::QtyIncText(m_own.Int(1356))));
    m_qty[1]->setEditText(Q(incs::QtyIncText(m_own.Int(1357))));
    for (auto& [id, c] : m_price) {
        // A value that matches a list entry is shown by selecting it. Otherwise the entry is
        // negative, the selection is cleared and the number is written out as text.
        const int entry = incs::PriceIncEntryOf(m_own.Dbl(id));
        c->setCurrentIndex(entry);
        if (entry < 0)
            c->setEditText(Q(incs::PriceIncText(m_own.Dbl(id))));
    }
}

void COesKeyboardPg::FromControls()
{
    COesFormPage::FromControls();
    // Only the price increments are pulled here. The two quantity texts go to the model through
    // TakeQtyTexts when the page is left, where they can be refused.
    for (auto& [id, c] : m_price)
        m_own.SetDbl(id, incs::LeadingNumber(S(c->currentText())));
}

bool COesKeyboardPg::OnKillActive()
{
    if (!WasShown() || !m_qty[0])
        return true;
    FromControls();
    // This takes the place of the base page's Validate. The price increments were pulled just
    // before, so they are in the model even when a quantity is refused.
    if (const OesCheckFailure f = m_own.TakeQtyTexts(S(m_qty[0]->currentText()), S(m_qty[1]->currentText()))) {
        Report(f);
        return false;
    }
    return true;
}

void COesKeyboardPg::OnDefaults()
{
    // The base call ends with an update that reads the combos, so the blanking must follow it. All
    // price combos except 1348 and 1351 are emptied, and the blanks reach the model with the next
    // FromControls.
    COesFormPage::OnDefaults();
    for (auto& [id, c] : m_price)
        if (id != 1348 && id != 1351) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
}

// ---------------------------------------------------------------------------------------------
COesQuickKeysPg::COesQuickKeysPg(QWidget* parent) : CTreePropPage(QStringLiteral("Order Entry::Quick Keys"), parent)
{
}

void COesQuickKeysPg::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_price[i] = EditCombo(COesQuickKeysModel::kPriceCtrls[i]);
        for (const auto& e : incs::PriceIncEntries())
            m_price[i]->addItem(Q(e.text));
        m_qty[i] = WithId(new QLineEdit, COesQuickKeysModel::kQtyCtrls[i]);
        // The arrays count from 0 and the labels from 1, so index 0 is shown as increment 1.
        grid->addWidget(new QLabel(PageLabel("Price increment %1").arg(i + 1)), i, 0);
        grid->addWidget(m_price[i], i, 1);
        grid->addWidget(new QLabel(PageLabel("Quantity increment %1").arg(i + 1)), i, 2);
        grid->addWidget(m_qty[i], i, 3);
    }
    auto* defaults = WithId(new QPushButton(PageLabel("Defaults")), 1278);
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefaults(); });
    grid->addWidget(defaults, 4, 0);
    // The empty row 5 takes the spare height and keeps the filled rows together at the top.
    grid->setRowStretch(5, 1);
    ToControls();
}

void COesQuickKeysPg::ToControls()
{
    for (int i = 0; i < 4; ++i) {
        // The model's text is shown as it stands, without looking for a matching list entry as the
        // keyboard page does.
        m_price[i]->setCurrentIndex(-1);
        m_price[i]->setEditText(Q(m_model.Shown(i)));
        m_qty[i]->setText(QString::number(m_model.Qty[i]));
    }
}

void COesQuickKeysPg::OnDefaults()
{
    m_model.SetDefaults();
    ToControls();
}

bool COesQuickKeysPg::OnKillActive()
{
    // Without controls the page was never initialised, and the model keeps the values it was
    // loaded with.
    if (!m_price[0])
        return true;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // The whole trimmed text must be an integer that fits an int: " 100 " gives 100, while an
        // empty text, "10a", "1.5" and 3000000000 are refused.
        const int v = m_qty[i]->text().trimmed().toInt(&ok);
        if (!ok) {
            XMessageBox(this, LoadResString(65009), LoadResString(4535), MB_OK | MB_ICONWARNING);
            m_qty[i]->setFocus();
            return false;
        }
        // Rows are stored one by one, so when index 2 is refused, the values of indexes 0 and 1
        // are already in the model.
        m_model.Qty[i] = v;
        m_model.PriceText[i] = S(m_price[i]->currentText());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
CQuickOePage::CQuickOePage(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Quick Order Entry"), env, parent)
{
}

void CQuickOePage::BuildExtra()
{
    m_label1566 = WithId(new QLabel, 1566);
    m_label1567 = WithId(new QLabel, 1567);
    AddWidget(m_label1566);
    AddWidget(m_label1567);
    m_list = WithId(new QTreeWidget, 1558);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({Res(3917), Res(2728)});
    m_list->setMinimumHeight(140);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    AddWidget(m_list);
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    const std::pair<int, const char*> buttons[] = {{1090, "Add"},        {1091, "Edit"},     {1561, "Delete"},
                                                   {1562, "Delete All"}, {1191, "Move Up"}, {1192, "Move Down"}};
    for (const auto& [id, text] : buttons) {
        auto* b = WithId(new QPushButton(PageLabel(text)), id);
        h->addWidget(b);
        // The id is captured by value under its own name, since the loop's binding is gone when
        // the button is clicked and a structured binding cannot be captured plainly before C++20.
        connect(b, &QPushButton::clicked, this, [this, id = id] {
            switch (id) {
            case 1090: OnAdd(); break;
            case 1091: OnEdit(); break;
            case 1561: OnDelete(); break;
            case 1562: OnDeleteAll(); break;
            case 1191: OnMove(true); break;
            default: OnMove(false); break;
            }
        });
    }
    AddWidget(row);
    // The keys are read from the store once. Opened guards against a second read, which could
    // replace keys edited since, and it is set even when there is no store.
    if (m_env.settings && !m_own.Opened)
        m_own.OpenFrom(*m_env.settings);
    m_own.Opened = true;
    Fill(-1);
}

// Gives -1 both for no selection and for several rows, so callers need one test before they use
// the row.
int CQuickOePage::Selected() const
{
    const auto sel = m_list->selectedItems();
    return sel.size() == 1 ? m_list->indexOfTopLevelItem(sel[0]) : -1;
}

// Rebuilds the list in the order of Keys.rows(), so a list row is also an index into the keys,
// which the edit, delete and move steps rely on. A row outside the list, such as -1, leaves
// nothing selected.
void CQuickOePage::Fill(int select)
{
    m_list->clear();
    for (const auto& [key, dest] : m_own.Keys.rows())
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{Q(key), Q(dest)}));
    if (select >= 0 && select < m_list->topLevelItemCount()) {
        m_list->topLevelItem(select)->setSelected(true);
        m_list->setCurrentItem(m_list->topLevelItem(select));
    }
}

void CQuickOePage::OnAdd()
{
    CAddEditDestKeyDlg d(m_own.Keys, true, -1, "", "", m_env.dests, this);
    if (Run(d) != QDialog::Accepted)
        return;
    // The texts are read from the dialog's combos after it has closed, which works because the
    // dialog object lives until the end of this method.
    m_own.Keys.Append(S(d.Key()->currentText()), S(d.Dest()->currentText()));
    // Selects the last row, so with three keys after the addition it is row 2.
    Fill(static_cast<int>(m_own.Keys.rows().size()) - 1);
}

void CQuickOePage::OnEdit()
{
    const int row = Selected();
    if (row < 0)
        return;
    // The pair is copied out of the list, so the dialog's starting values do not depend on the row
    // itself.
    const auto [key, dest] = m_own.Keys.rows()[static_cast<std::size_t>(row)];
    CAddEditDestKeyDlg d(m_own.Keys, false, row, key, dest, m_env.dests, this);
    if (Run(d) != QDialog::Accepted)
        return;
    m_own.Keys.Replace(row, S(d.Key()->currentText()), S(d.Dest()->currentText()));
    Fill(row);
}

void CQuickOePage::OnDelete()
{
    const int row = Selected();
    if (row < 0)
        return;
    m_own.Keys.Delete(row);
    // Nothing is selected afterwards, so the next update disables editing, deleting and moving
    // until a row is picked.
    Fill(-1);
}

void CQuickOePage::OnDeleteAll()
{
    // Any answer other than yes leaves the keys untouched.
    if (XMessageBox(this, LoadResString(4612), LoadResString(4613), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_own.Keys.Clear();
    Fill(-1);
}

void CQuickOePage::OnMove(bool up)
{
    const int row = Selected();
    if (row < 0)
        return;
    // The row returned by the move is the one to select, so the list is rebuilt with the selection
    // where the model says it belongs.
    Fill(up ? m_own.Keys.MoveUp(row) : m_own.Keys.MoveDown(row));
}

void CQuickOePage::OnUpdateControls()
{
    COesFormPage::OnUpdateControls();
    if (!m_list)
        return;
    const int sel = Selected();
    const int n = static_cast<int>(m_own.Keys.rows().size());
    // These buttons were made without AddButton, so the base page's rules do not reach them. With
    // three keys and row 2 selected, moving up is enabled, but moving down is not, as 2 + 1 is not
    // below 3.
    FindCtrl(this, 1091)->setEnabled(sel >= 0);
    FindCtrl(this, 1561)->setEnabled(sel >= 0);
    FindCtrl(this, 1562)->setEnabled(n > 0);
    FindCtrl(this, 1191)->setEnabled(sel > 0);
    FindCtrl(this, 1192)->setEnabled(sel >= 0 && sel + 1 < n);
    // The base update has just pulled the controls into the model, so the two labels follow the
    // values now on the page.
    m_label1566->setText(Res(m_own.UnitLabel1566()));
    m_label1567->setText(Res(m_own.UnitLabel1567()));
}

// ---------------------------------------------------------------------------------------------
COptionsOePg::COptionsOePg(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Options"), env, parent)
{
    m_own.SetStation(env.stationType, env.secondStop);
    m_own.HidesBasket = env.managerMode;
    // The five ids are skipped before the buttons are added, because the first AddButton builds
    // the table's controls.
    for (int id : {2262, 1262, 1628, 1258, 1259})
        SkipControl(id);
    AddButton(1474, PageLabel("Custom Routing..."), [this] { OnCustomRouting(); });
    AddButton(2313, PageLabel("Order Entry..."), [this] { OnChoices(); });
}

void COptionsOePg::OnChoices()
{
    if (!m_env.makeOoeChoices)
        return;
    // The dialog's order of the five values: after-send action, focus, clear action, symbol or
    // account change, position change.
    static constexpr int kCtrl[5] = {1451, 1453, 1456, 1455, 1454};
    // The array carries the values both ways in the order of kCtrl, so that order must match the
    // dialog's. It is declared before the dialog and so outlives it, which matters because the
    // dialog takes it by reference.
    int values[5];
    for (int i = 0; i < 5; ++i)
        values[i] = m_own.Int(kCtrl[i]);
    const std::unique_ptr<QDialog> d = m_env.makeOoeChoices(this, values);
    // A maker that returns no dialog counts as a cancel, and the model keeps its five values.
    if (!d || Run(*d) != QDialog::Accepted)
        return;
    for (int i = 0; i < 5; ++i)
        m_own.SetInt(kCtrl[i], values[i]);
}

void COptionsOePg::BuildExtra()
{
    auto* box = new QWidget;
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    m_qty = EditCombo(2262);
    m_qty->addItem(Res(4602));
    form->addRow(PageLabel("Default quantity"), m_qty);
    m_covered = WithId(new QComboBox, 1262);
    m_covered->addItems({Res(4603), Res(4604)});
    form->addRow(PageLabel("Covered"), m_covered);
    m_joinTake = WithId(new QComboBox, 1628);
    m_joinTake->addItems({Res(6295), Res(4606)});
    form->addRow(PageLabel("Join or take"), m_joinTake);
    // In the paired arrays index 0 is the buy row and index 1 the sell row; the transfers and the
    // enabling below use the same order.
    const int priceIds[2] = {501, 502};
    const int stopIds[2] = {1258, 1259};
    for (int i = 0; i < 2; ++i) {
        m_price[i] = WithId(new CPriceSpinCombo, priceIds[i]);
        m_price[i]->GetCombo()->Fill(true, true);
        m_price[i]->setMinimumWidth(150);
        if (m_env.settings) { // the equity price increments of the keyboard page
            CPriceEdit* e = m_price[i]->GetCombo()->GetEdit();
            e->SetIncAmt(m_env.settings->PriceInc);
            e->SetIncAmtLR(m_env.settings->PriceIncLR);
            e->SetShiftIncAmt(m_env.settings->PriceIncShift);
            e->SetShiftIncAmtLR(m_env.settings->PriceIncLRShift);
        }
        m_stop[i] = WithId(new QComboBox, stopIds[i]);
        // An id of 0 becomes an empty line instead of being left out. The stop is stored as a list
        // position, so dropping a line would shift the meaning of those after it.
        for (int id : m_own.StopEntries)
            m_stop[i]->addItem(id ? Res(id) : QString());
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(m_price[i], 1);
        h->addWidget(m_stop[i]);
        form->addRow(i == 0 ? PageLabel("Buy price") : PageLabel("Sell price"), row);
    }
    AddWidget(box);
}

void COptionsOePg::ToControls()
{
    COesFormPage::ToControls();
    if (!m_qty)
        return;
    ShowText(m_qty, Q(m_own.QtyText()));
    // These two choices are stored as text, not as a position, so the entry is looked up by its
    // words. A text that is not in the list leaves the combo without a selection.
    m_covered->setCurrentIndex(m_covered->findText(Q(m_own.Text(1262))));
    m_joinTake->setCurrentIndex(m_joinTake->findText(Q(m_own.Text(1628))));
    for (int i = 0; i < 2; ++i) {
        // The argument is true for the sell price, which is index 1.
        m_price[i]->GetCombo()->setEditText(Q(m_own.PriceText(i == 1)));
        m_stop[i]->setCurrentIndex(m_own.Int(i == 0 ? 1258 : 1259));
    }
}

void COptionsOePg::FromControls()
{
    COesFormPage::FromControls();
    if (!m_qty)
        return;
    // The quantity is not pulled here; its text is read and handed to Leave when the page is left.
    m_own.SetText(1262, S(m_covered->currentText()));
    m_own.SetText(1628, S(m_joinTake->currentText()));
    for (int i = 0; i < 2; ++i) {
        m_own.SetInt(i == 0 ? 1258 : 1259, m_stop[i]->currentIndex());
        // The price is kept as the text shown, which Leave later receives for its check.
        m_own.ShownPrice[i] = S(m_price[i]->GetCombo()->currentText());
    }
}

void COptionsOePg::OnUpdateControls()
{
    COesFormPage::OnUpdateControls();
    if (!m_qty)
        return;
    for (int i = 0; i < 2; ++i) {
        m_price[i]->setEnabled(m_own.Enabled(i == 0 ? 501 : 502));
        const bool on = m_own.Enabled(i == 0 ? 1258 : 1259);
        m_stop[i]->setEnabled(on);
        // Clearing a disabled stop makes the next FromControls store -1 for it, so an old choice
        // does not come back when the field is enabled again.
        if (!on)
            m_stop[i]->setCurrentIndex(-1);
    }
}

bool COptionsOePg::OnKillActive()
{
    if (!WasShown() || !m_qty)
        return true;
    FromControls();
    // Leave stands in for the base page's Validate and judges the quantity and both prices
    // together. FromControls must run first, as it refreshes the ShownPrice texts passed here.
    if (const OesCheckFailure f = m_own.Leave(S(m_qty->currentText()), m_own.ShownPrice[0], m_own.ShownPrice[1])) {
        Report(f);
        return false;
    }
    return true;
}

void COptionsOePg::OnCustomRouting()
{
    CCustomRoutingDlg d(m_own.Routes, 'O', m_env.dests, this);
    d.RunDialog = RunDialog;
    if (Run(d) == QDialog::Accepted)
        m_own.Routes = d.Result();
}

// ---------------------------------------------------------------------------------------------
CBasketPg::CBasketPg(const OePageEnv& env, QWidget* parent)
    : COesModelPage(QStringLiteral("Order Entry::Basket"), env, parent)
{
    m_own.DecimalSeparator = env.decimalSeparator;
    // Every text field is skipped, and BuildExtra picks its fields by the same test. A text field
    // added to the model's table thus gets a control there without a change here.
    for (const OesField& f : m_own.Fields())
        if (f.kind == OesKind::Text)
            SkipControl(f.ctrl);
}

void CBasketPg::BuildExtra()
{
    auto* box = new QWidget;
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    const QString blank = Res(2695);
    auto ids = [](std::initializer_list<int> list) {
        QStringList out;
        for (int id : list)
            out << Res(id);
        return out;
    };
    // Maps a control id to its list entries. An id without a list gets a plain edit further down.
    std::map<int, QStringList> choices;
    choices[1153] = QStringList{blank} + ids({2709, 2710, 2711, 3232, 2908});
    QStringList accounts{blank};
    for (const auto& a : m_env.accounts)
        if (!a.name.empty())
            accounts << Q(a.name);
    choices[1160] = accounts;
    QStringList dests{blank};
    if (m_env.dests)
        for (const std::string& d : DestChoices(*m_env.dests, 0))
            dests << Q(d);
    choices[1162] = dests;
    // The price field's own list, with 2697 put in before its last entry.
    QStringList prices = ids({2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2707});
    // The nine texts hold positions 0 to 8, so inserting at 8 puts 2697 between 2706 and 2707.
    prices.insert(8, Res(2697));
    prices << ids({2698, 2699, 2700});
    if (m_env.priceFlag08)
        prices << ids({3065, 3064});
    choices[1178] = QStringList{blank} + prices;
    const bool extraStop = m_env.secondStop && m_env.stopFlag100;
    QStringList types{blank};
    // A station of type L does not use the store's price types: it gets the blank entry, plus 2824
    // when both stop switches are on. Other stations get the store's list without 2701, and
    // without 2824 unless both switches are on. Entries are compared by their words in the display
    // language, not by id.
    if (m_env.stationType != 'L') {
        if (m_env.settings)
            for (const std::string& t : m_env.settings->m_lstPriceTypes)
                if (Q(t) != Res(2701) && (extraStop || Q(t) != Res(2824)))
                    types << Q(t);
    } else if (extraStop) {
        types << Res(2824);
    }
    choices[1139] = types;
    choices[1027] = ids({2702, 2703, 2704, 2705, 2706, 2707, 2698, 2699, 2700, 2697});
    QStringList tifs;
    // Type L stations get the single entry DAY and no blank, so the list offers them no other
    // choice.
    if (m_env.stationType == 'L') {
        tifs << QStringLiteral("DAY");
    } else {
        tifs << blank;
        if (m_env.settings)
            for (const std::string& t : m_env.settings->m_lstTifs)
                tifs << Q(t);
    }
    choices[1217] = tifs;
    choices[1262] = {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100")};
    for (const OesField& f : m_own.Fields()) {
        if (f.kind != OesKind::Text)
            continue;
        QWidget* w = nullptr;
        const auto it = choices.find(f.ctrl);
        if (f.ctrl == 1178 || f.ctrl == 1027) {
            // The price and stop price fields spin by the store's equity price increments.
            auto* spin = WithId(new CPriceSpinCombo, f.ctrl);
            CPriceCombo* c = spin->GetCombo();
            tvlgui::SetComboEditable(c, true);
            c->setInsertPolicy(QComboBox::NoInsert);
            // The lookup result is used without a test, so 1178 and 1027 must both have a list in
            // choices.
            c->addItems(it->second);
            if (m_env.settings) {
                CPriceEdit* e = c->GetEdit();
                e->SetIncAmt(m_env.settings->PriceInc);
                e->SetIncAmtLR(m_env.settings->PriceIncLR);
                e->SetShiftIncAmt(m_env.settings->PriceIncShift);
                e->SetShiftIncAmtLR(m_env.settings->PriceIncLRShift);
            }
            // The map keeps the inner combo for the text transfers, while the form row gets the
            // spin control around it. OnUpdateControls therefore has to go from the combo to its
            // parent.
            m_combos[f.ctrl] = c;
            w = spin;
        } else if (it != choices.end()) {
            QComboBox* c = EditCombo(f.ctrl);
            c->addItems(it->second);
            m_combos[f.ctrl] = c;
            w = c;
        } else {
            auto* e = WithId(new QLineEdit, f.ctrl);
            m_edits[f.ctrl] = e;
            w = e;
        }
        form->addRow(PageLabel(f.label), w);
    }
    // The activated signal comes from a user's pick, not from setCurrentIndex, so loading the page
    // does not clear anything. Picking a price that is not a number sets 1139 to its first entry
    // and empties 1027. The model's table must list 1178 as a text field, or there is no combo to
    // connect.
    connect(m_combos[1178], &QComboBox::activated, this, [this](int index) {
        if (!m_own.IsNumericPrice(S(m_combos[1178]->itemText(index)))) {
            m_combos[1139]->setCurrentIndex(0);
            m_combos[1027]->setEditText(QString());
        }
    });
    AddWidget(box);
}

void CBasketPg::ToControls()
{
    COesFormPage::ToControls();
    // The base transfer passes over these ids because they have no control in its own map, so the
    // page walks its two maps instead.
    for (auto& [id, c] : m_combos)
        ShowText(c, Q(m_own.Text(id)));
    for (auto& [id, e] : m_edits)
        e->setText(Q(m_own.Text(id)));
}

void CBasketPg::FromControls()
{
    COesFormPage::FromControls();
    for (auto& [id, c] : m_combos)
        m_own.SetText(id, S(c->currentText()));
    for (auto& [id, e] : m_edits)
        m_own.SetText(id, S(e->text()));
}

void CBasketPg::OnUpdateControls()
{
    COesFormPage::OnUpdateControls();
    // The text controls are unknown to the base page, so its enabling does not touch them, and the
    // rules for these two ids are applied here. The count test comes first because indexing the
    // map with a missing id would insert a null entry.
    for (int id : {1139, 1027})
        if (m_combos.count(id)) {
            // The stop price field is enabled with its spin buttons.
            QWidget* field = m_combos[id];
            // For 1139 the parent is not a spin control, so the cast gives null and the combo
            // itself is enabled or disabled.
            if (auto* spin = qobject_cast<CPriceSpinCombo*>(field->parentWidget()))
                field = spin;
            field->setEnabled(m_own.Enabled(id));
        }
}

bool CBasketPg::OnKillActive()
{
    if (!WasShown() || m_combos.empty())
        return true;
    FromControls();
    // This page does not refuse to be left. Leave works on the values just pulled, and ToControls
    // then shows whatever it made of them.
    m_own.Leave();
    ToControls();
    return true;
}

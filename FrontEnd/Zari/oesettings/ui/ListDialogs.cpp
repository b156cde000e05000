// The settings pages' small dialogs: controls with their ids, filled from and read into their models.
#include "FrontEnd/Zari/oesettings/ui/ListDialogs.h"

#include "FrontEnd/Zari/oesettings/core/LevelPageModels.h"
#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "gui/controls/ListControls.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

namespace {

// OK only calls onOk. The dialog closes with Accepted only if that handler reaches accept(), so a
// failed check in a handler that returns early leaves the dialog open with the entries intact.
// Cancel goes straight to reject(), past the handler.
QDialogButtonBox* OkCancel(QDialog* d, std::function<void()> onOk)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Ids 1 and 2 are the Windows values of IDOK and IDCANCEL.
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    QObject::connect(box, &QDialogButtonBox::accepted, d, [f = std::move(onOk)] { f(); });
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}

// The button is made without a parent; the layout that takes it in gives it one. ctx is the
// receiver of the connection, so fn is no longer called once ctx is destroyed.
QPushButton* Button(int id, const QString& text, QObject* ctx, std::function<void()> fn)
{
    auto* b = WithId(new QPushButton(text), id);
    QObject::connect(b, &QPushButton::clicked, ctx, [f = std::move(fn)] { f(); });
    return b;
}

QTreeWidget* ListCtrl(int id, const QStringList& headings)
{
    auto* t = WithId(new QTreeWidget, id);
    t->setRootIsDecorated(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setHeaderLabels(headings);
    t->setAllColumnsShowFocus(true);
    return t;
}

// The body of a form dialog: the form's rows over OK and Cancel.
void LayOutForm(QDialog* d, QFormLayout* form, std::function<void()> onOk)
{
    // Constructing the layout on d makes it the dialog's own, and the widgets placed in it become
    // children of d.
    auto* v = new QVBoxLayout(d);
    v->addLayout(form);
    v->addWidget(OkCancel(d, std::move(onOk)));
}

// A combo box whose choices the trader may also type past.
QComboBox* EditableCombo(int id)
{
    auto* c = WithId(new QComboBox, id);
    tvlgui::SetComboEditable(c, true);
    return c;
}

// The body of a list dialog: the list with its buttons in a column at its right, over OK and Cancel.
void LayOutList(QDialog* d, QWidget* list, std::initializer_list<QPushButton*> buttons, std::function<void()> onOk)
{
    auto* side = new QVBoxLayout;
    // A null entry is skipped, so a caller can leave a button out with a conditional expression in
    // the list, as the swipe list dialog does for its two default buttons.
    for (QPushButton* b : buttons)
        if (b)
            side->addWidget(b);
    side->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(side);
    auto* v = new QVBoxLayout(d);
    v->addLayout(row);
    v->addWidget(OkCancel(d, std::move(onOk)));
}

// The row of a single-selection list that is selected, or -1.
int SelectedRow(const QTreeWidget* list)
{
    // The result is a top-level index. The dialogs add one top-level item for each model row in
    // order, so it also serves as the model's row number.
    const auto sel = list->selectedItems();
    return sel.size() == 1 ? list->indexOfTopLevelItem(sel[0]) : -1;
}

// A list's context menu of command entries (id 0: a separator), each enabled as the dialog's button
// of the same id; runs the chosen entry's button. The menu run is the dialog's (tests replace it).
void RunListMenu(QWidget* dialog, QTreeWidget* list, const QPoint& pos,
                 const std::vector<std::pair<int, const char*>>& entries,
                 const std::function<QAction*(QMenu&, const QPoint&)>& run)
{
    QMenu menu(dialog);
    for (const auto& [id, text] : entries) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(PageLabel(text));
        a->setData(id);
        const QWidget* button = FindCtrl(dialog, id);
        // The entry's state is read from the button at the moment the menu opens, so the rule for
        // enabling a command stays in one place, the dialog's Fill or selection handler. An id
        // without a button gives a disabled entry.
        a->setEnabled(button && button->isEnabled());
    }
    const QPoint at = list->viewport()->mapToGlobal(pos);
    // An empty run means the normal modal popup. Either way the result is the chosen action, or
    // null when the menu is dismissed.
    QAction* chosen = run ? run(menu, at) : menu.exec(at);
    // A replacement for the popup may hand back a disabled entry, so the state is tested here too.
    if (!chosen || !chosen->isEnabled())
        return;
    // The command goes through click() and so takes the same path as a press of the button,
    // including its connected handler. The id travels from the entry to here in the action's data.
    if (auto* button = qobject_cast<QPushButton*>(FindCtrl(dialog, chosen->data().toInt())))
        button->click();
}

// True for Yes alone; any other return of the message box counts as a refusal.
bool Ask(QWidget* owner, int textId, int captionId)
{
    return XMessageBox(owner, LoadResString(static_cast<unsigned>(textId)),
                       LoadResString(static_cast<unsigned>(captionId)), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void FillCombo(QComboBox* c, const std::vector<std::string>& items)
{
    for (const std::string& s : items)
        c->addItem(Q(s));
}

void ShowText(QComboBox* c, const std::string& text)
{
    // findText gives -1 for a text that is not among the choices, which clears the selection. An
    // editable combo then still shows the text through setEditText, which has to come last because
    // setCurrentIndex also rewrites the edit field. So a stored value outside the list is still
    // shown when its row is edited.
    const int i = c->findText(Q(text));
    c->setCurrentIndex(i);
    if (c->isEditable())
        c->setEditText(Q(text));
}

// Delete key in a list runs the dialog's delete.
class DeleteKeyFilter : public QObject {
public:
    // The parent owns the filter. The dialogs pass the list itself, so the filter lives exactly as
    // long as the widget it watches.
    DeleteKeyFilter(QObject* parent, std::function<void()> onDelete) : QObject(parent), m_fn(std::move(onDelete)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning true consumes the key press, so the list does not handle Delete as well. Other
        // events pass through unchanged.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            m_fn();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_fn;
};

const DestRecords& NoDests()
{
    // Static because the dialogs keep its address: given null records, they point m_dests here and
    // can then dereference it without a test.
    static const DestRecords none;
    return none;
}

} // namespace

// ---------------------------------------------------------------------------------------------
CTabOrderDlg::CTabOrderDlg(int windowKind, const taborder::Pairs& pairs, QWidget* parent)
    : QDialog(parent), m_model(pairs), m_result(pairs)
{
    // A caption id of 0 means the window kind has no title of its own, and the general one is
    // used.
    if (const int caption = taborder::CaptionId(windowKind))
        setWindowTitle(Res(caption));
    else
        setWindowTitle(PageLabel("Tab Order"));
    // The trader moves a field with the buttons or by dragging it above another one.
    m_list = WithId(new CDragCheckListBox, 1271);
    auto* up = Button(1191, PageLabel("Move Up"), this, [this] { OnMoveUp(); });
    auto* down = Button(1192, PageLabel("Move Down"), this, [this] { OnMoveDown(); });
    LayOutList(this, m_list, {up, down}, [this] { OnOK(); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    // Filling has to wait until LayOutList has run: it updates the buttons through FindCtrl
    // without a null test, and they become children of the dialog only when the layout takes them
    // in.
    Fill(-1);
    resize(320, 420);
}

// Rebuilds the whole list from the model and makes row select current; -1 leaves no current row.
// Ticks and drags not yet taken over by TakeChecks are lost here, so callers that follow user
// input run TakeChecks first.
void CTabOrderDlg::Fill(int select)
{
    m_list->clear();
    for (const auto& r : m_model.Rows()) {
        auto* item = new QListWidgetItem(Res(taborder::FieldNameId(r.field)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(r.tabStop ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, r.field);
        // The count is read before the item is added, so the first item gets 0, the second 1, and
        // so on. A drag moves the item together with this number.
        item->setData(Qt::UserRole + 1, m_list->count()); // the model's row, followed through drags
        m_list->addItem(item);
    }
    m_list->setCurrentRow(select);
    // Called directly because currentRowChanged is not emitted when the row stays the same, for
    // example -1 on a list just cleared.
    UpdateButtons();
}

// Brings the model up to date with what the trader ticked and dragged. Tab stops are set first,
// because the numbers stored in the items refer to the model's order before the drag; after
// Reorder they would point at other rows.
void CTabOrderDlg::TakeChecks()
{
    for (int i = 0; i < m_list->count(); ++i)
        m_model.SetTabStop(m_list->item(i)->data(Qt::UserRole + 1).toInt(),
                           m_list->item(i)->checkState() == Qt::Checked);
    std::vector<int> order;
    for (int i = 0; i < m_list->count(); ++i)
        order.push_back(m_list->item(i)->data(Qt::UserRole + 1).toInt());
    // Each entry is the old model row now shown at that place. With three rows and the last one
    // dragged to the top, order is {2, 0, 1}.
    m_model.Reorder(order);
    // Refilling numbers the items afresh from 0, so the next TakeChecks starts from the new order.
    // The current row is read before Fill clears the list, which keeps the selection in place.
    Fill(m_list->currentRow());
}

void CTabOrderDlg::UpdateButtons()
{
    const int row = m_list->currentRow();
    FindCtrl(this, 1191)->setEnabled(m_model.CanMoveUp(row));
    FindCtrl(this, 1192)->setEnabled(m_model.CanMoveDown(row));
}

void CTabOrderDlg::OnMoveUp()
{
    // The model must know the present ticks and order before it moves a row, or the refill below
    // would undo them. MoveUp's return value is the row to select afterwards.
    TakeChecks();
    Fill(m_model.MoveUp(m_list->currentRow()));
}

void CTabOrderDlg::OnMoveDown()
{
    TakeChecks();
    Fill(m_model.MoveDown(m_list->currentRow()));
}

void CTabOrderDlg::OnOK()
{
    TakeChecks();
    // Until this point Result() returns the pairs given to the constructor, so a cancelled dialog
    // yields the order it started with.
    m_result = m_model.Result();
    accept();
}

// ---------------------------------------------------------------------------------------------
CLevelTwoMiscDlg::CLevelTwoMiscDlg(COesFormModel& values, QWidget* parent) : QDialog(parent), m_values(values)
{
    setWindowTitle(PageLabel("Level 2 Order Entry"));
    auto* form = new QFormLayout;
    for (const OesField& f : LevelTwoMiscFields()) {
        auto* c = WithId(new QComboBox, f.ctrl);
        // The entries are added in the field's order, and the value stored under the control id is
        // the position in that order: a stored 2 selects the third entry.
        for (int id : f.entries)
            c->addItem(Res(id));
        c->setCurrentIndex(values.Int(f.ctrl));
        form->addRow(QString::fromUtf8(f.label), c);
        m_combos.push_back(c);
    }
    LayOutForm(this, form, [this] { OnOK(); });
}

// The choices are tried on a copy first, so a failed check leaves the caller's form untouched and
// the dialog open. Only after the check passes are the same indexes written to the caller's
// values.
void CLevelTwoMiscDlg::OnOK()
{
    COesFormModel copy(m_values);
    for (QComboBox* c : m_combos)
        copy.SetInt(GetCtrlId(c), c->currentIndex());
    if (const OesCheckFailure f = CheckLevelTwoMisc(copy)) {
        WarnAndFocus(this, LoadResString(static_cast<unsigned>(f.textId)), f.captionId, f.focusCtrl);
        return;
    }
    for (QComboBox* c : m_combos)
        m_values.SetInt(GetCtrlId(c), c->currentIndex());
    accept();
}

// ---------------------------------------------------------------------------------------------
CCustomRoutingDlg::CCustomRoutingDlg(const RouteRows& map, char instrument, const DestRecords* dests, QWidget* parent)
    : QDialog(parent), m_model(map, instrument), m_result(map), m_dests(dests ? dests : &NoDests())
{
    // RunMenu is left empty here, which RunListMenu takes as the request for a normal popup.
    RunDialog = [](QDialog& d) { return d.exec(); };
    setWindowTitle(PageLabel("Custom Routing"));
    m_list = ListCtrl(1478, {Res(3505), Res(4467)});
    m_list->installEventFilter(new DeleteKeyFilter(m_list, [this] { OnDelete(); }));
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CCustomRoutingDlg::ShowContextMenu);
    LayOutList(this, m_list,
               {Button(1090, PageLabel("Add"), this, [this] { OnAdd(); }),
                Button(1091, PageLabel("Edit"), this, [this] { OnEdit(); }),
                Button(1092, PageLabel("Delete"), this, [this] { OnDelete(); }),
                Button(1483, PageLabel("Reset"), this, [this] { OnReset(); })},
               [this] { OnOK(); });
    // Edit and Delete follow the selection. The context menu copies their state, so it follows as
    // well.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        FindCtrl(this, 1091)->setEnabled(Selected() >= 0);
        FindCtrl(this, 1092)->setEnabled(Selected() >= 0);
    });
    Fill(-1);
    resize(420, 320);
}

void CCustomRoutingDlg::ShowContextMenu(const QPoint& pos)
{
    RunListMenu(this, m_list, pos, {{1091, "Edit"}, {1092, "Delete"}}, RunMenu);
}

int CCustomRoutingDlg::Selected() const
{
    return SelectedRow(m_list);
}

// Shows the model's rows afresh. A select outside the list, such as -1, leaves nothing selected.
void CCustomRoutingDlg::Fill(int select)
{
    m_list->clear();
    for (const auto& [source, target] : m_model.Rows())
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{Q(source), Q(target)}));
    if (select >= 0 && select < m_list->topLevelItemCount())
        m_list->topLevelItem(select)->setSelected(true);
    // Repeated here because no selection signal comes when nothing was selected before or after,
    // as on the first fill.
    FindCtrl(this, 1091)->setEnabled(Selected() >= 0);
    FindCtrl(this, 1092)->setEnabled(Selected() >= 0);
}

// The nested dialog checks the route against this model but does not change it. The route is read
// from its combos after Accepted, trimmed in the same way as for the check, so what is stored is
// what was checked.
void CCustomRoutingDlg::OnAdd()
{
    CAddEditRouteDlg d(m_model, true, "", "", m_dests, this);
    if (RunDialog(d) != QDialog::Accepted)
        return;
    m_model.Add(S(d.Source()->currentText().trimmed()), S(d.Target()->currentText().trimmed()));
    Fill(static_cast<int>(m_model.Rows().size()) - 1);
}

void CCustomRoutingDlg::OnEdit()
{
    const int row = Selected();
    if (row < 0)
        return;
    const auto [source, target] = m_model.Rows()[static_cast<std::size_t>(row)];
    CAddEditRouteDlg d(m_model, false, source, target, m_dests, this);
    if (RunDialog(d) != QDialog::Accepted)
        return;
    m_model.Edit(row, S(d.Source()->currentText().trimmed()), S(d.Target()->currentText().trimmed()));
    Fill(static_cast<int>(m_model.Rows().size()) - 1);
}

void CCustomRoutingDlg::OnDelete()
{
    // The Delete key reaches this method even while the Delete button is disabled, so an empty
    // selection has to be handled here.
    const int row = Selected();
    if (row < 0)
        return;
    m_model.Delete(row);
    Fill(-1);
}

void CCustomRoutingDlg::OnReset()
{
    // The rows are rebuilt from the destination records. The caller sees the change only if OK
    // follows, since m_result is set there.
    m_model.Reset(*m_dests);
    Fill(-1);
}

void CCustomRoutingDlg::OnOK()
{
    m_result = m_model.Result();
    accept();
}

// ---------------------------------------------------------------------------------------------
CAddEditRouteDlg::CAddEditRouteDlg(const CCustomRoutingModel& table, bool adding, const std::string& source,
                                   const std::string& target, const DestRecords* dests, QWidget* parent)
    : QDialog(parent), m_table(table), m_adding(adding), m_starting(source)
{
    setWindowTitle(Res(adding ? 4460 : 4461));
    m_source = EditableCombo(1479);
    m_target = EditableCombo(1480);
    // Both combos offer the choices for the table's instrument; each then gets its own extra
    // entries from the resources.
    const std::vector<std::string> choices = DestChoices(dests ? *dests : NoDests(), table.Instrument());
    FillCombo(m_source, choices);
    for (int id : RouteSourceExtraIds())
        m_source->addItem(Res(id));
    FillCombo(m_target, choices);
    m_target->addItem(Res(RouteTargetExtraId()));
    // Shown after the combos are filled, since ShowText looks for the text among the entries
    // already there.
    ShowText(m_source, source);
    ShowText(m_target, target);
    auto* form = new QFormLayout;
    form->addRow(Res(3505), m_source);
    form->addRow(Res(4467), m_target);
    LayOutForm(this, form, [this] { OnOK(); });
}

void CAddEditRouteDlg::OnOK()
{
    // The starting source goes along with the adding flag, so the check can tell the row being
    // edited from the others. The dialog stores nothing itself; the caller reads the combos once
    // it is accepted.
    const OesCheckFailure f = CheckRoute(m_table, m_adding, m_starting, S(m_source->currentText().trimmed()),
                                         S(m_target->currentText().trimmed()));
    if (f) {
        WarnAndFocus(this, LoadResString(static_cast<unsigned>(f.textId)), f.captionId, f.focusCtrl);
        return;
    }
    accept();
}

// ---------------------------------------------------------------------------------------------
CAddEditDestKeyDlg::CAddEditDestKeyDlg(const CDestKeyTable& table, bool adding, int editing, const std::string& key,
                                       const std::string& dest, const DestRecords* dests, QWidget* parent)
    : QDialog(parent), m_table(table), m_adding(adding), m_editing(editing)
{
    setWindowTitle(Res(adding ? 4439 : 4639));
    m_key = EditableCombo(1564);
    FillCombo(m_key, CDestKeyTable::KeyLetters());
    m_dest = EditableCombo(1162);
    // The destinations are always those for 'E'; this dialog has no choice of instrument.
    FillCombo(m_dest, DestChoices(dests ? *dests : NoDests(), 'E'));
    ShowText(m_key, key);
    ShowText(m_dest, dest);
    auto* form = new QFormLayout;
    form->addRow(Res(3917), m_key);
    form->addRow(Res(2728), m_dest);
    LayOutForm(this, form, [this] { OnOK(); });
}

void CAddEditDestKeyDlg::OnOK()
{
    const OesCheckFailure f =
        CheckDestKey(m_table, m_adding, m_editing, S(m_key->currentText()), S(m_dest->currentText()));
    if (f) {
        // A negative text id stands for a message that has no resource string, so the text is
        // given here.
        const std::string text =
            f.textId < 0 ? std::string("Enter no more than 1 character.") : LoadResString(static_cast<unsigned>(f.textId));
        WarnAndFocus(this, text, f.captionId, f.focusCtrl);
        return;
    }
    accept();
}

// ---------------------------------------------------------------------------------------------
CSwipeListDlg::CSwipeListDlg(bool multiMode, SwipeWorkingLists& lists, const DestRecords* dests, QWidget* parent)
    : QDialog(parent), m_model(multiMode, lists), m_lists(lists), m_dests(dests ? dests : &NoDests())
{
    RunDialog = [](QDialog& d) { return d.exec(); };
    setWindowTitle(multiMode ? PageLabel("Multi Destination Lists") : PageLabel("Swipe Lists"));
    m_list = ListCtrl(1671, {Res(4626), Res(2792), Res(4593), Res(3567)});
    // Column 0 holds the mark of a default list. The multi-list mode has no default buttons, and
    // the column is hidden.
    m_list->setColumnWidth(0, multiMode ? 0 : 30);
    m_list->setColumnHidden(0, multiMode);
    m_list->installEventFilter(new DeleteKeyFilter(m_list, [this] { OnDelete(); }));
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    // The default buttons stand only where one list is edited, not in the multi-list mode.
    LayOutList(this, m_list,
               {Button(1090, PageLabel("Add"), this, [this] { OnAdd(); }),
                Button(1091, PageLabel("Edit"), this, [this] { OnEdit(); }),
                Button(1092, PageLabel("Delete"), this, [this] { OnDelete(); }),
                Button(1093, PageLabel("Delete All"), this, [this] { OnDeleteAll(); }),
                multiMode ? nullptr
                          : Button(33137, PageLabel("Equity Default"), this, [this] { OnSetDefault(false); }),
                multiMode ? nullptr
                          : Button(33216, PageLabel("Option Default"), this, [this] { OnSetDefault(true); })},
               [this] { OnOK(); });
    // A new selection refills the list through Fill, which restores the same row and sets all the
    // buttons, including the two that depend on the row's instrument.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { Fill(Selected()); });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CSwipeListDlg::ShowContextMenu);
    Fill(-1);
    resize(560, 340);
}

void CSwipeListDlg::ShowContextMenu(const QPoint& pos)
{
    if (m_model.MultiMode())
        RunListMenu(this, m_list, pos, {{1091, "Edit"}, {1092, "Delete"}, {1093, "Delete All"}}, RunMenu);
    else
        RunListMenu(this, m_list, pos,
                    {{1091, "Edit"}, {1092, "Delete"}, {1093, "Delete All"}, {0, nullptr},
                     {33137, "Equity Default"}, {33216, "Option Default"}},
                    RunMenu);
}

int CSwipeListDlg::Selected() const
{
    return SelectedRow(m_list);
}

void CSwipeListDlg::Fill(int select)
{
    // Selecting a row below would emit itemSelectionChanged, whose handler calls Fill again.
    // Without the blocker that would recurse without end.
    const QSignalBlocker block(m_list);
    m_list->clear();
    const auto& rows = m_model.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // A marked option list, for example, shows "*", its name, the text of 3082 and its joined
        // destinations; an unmarked one has an empty first column.
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{
            m_model.Marked(static_cast<int>(i)) ? QStringLiteral("*") : QString(), Q(r.name),
            Res(r.option ? 3082 : 3080), Q(JoinDests(r.dests))}));
    }
    if (select >= 0 && select < m_list->topLevelItemCount())
        m_list->topLevelItem(select)->setSelected(true);
    const int sel = Selected();
    FindCtrl(this, 1091)->setEnabled(sel >= 0);
    FindCtrl(this, 1092)->setEnabled(sel >= 0);
    FindCtrl(this, 1093)->setEnabled(!rows.empty());
    // The two default buttons exist only outside the multi-list mode, so looking them up there
    // would give nothing to enable. At most one of them is enabled at a time: equity for a row
    // whose option flag is false, option for one whose flag is true.
    if (!m_model.MultiMode()) {
        FindCtrl(this, 33137)->setEnabled(sel >= 0 && !rows[static_cast<std::size_t>(sel)].option);
        FindCtrl(this, 33216)->setEnabled(sel >= 0 && rows[static_cast<std::size_t>(sel)].option);
    }
}

void CSwipeListDlg::OnAdd()
{
    // The editor model is a separate object that starts empty. The working model changes only
    // after Accepted, and Add returns the row to select.
    CSwipeDestModel editor(true, m_model.MultiMode(), "", false, {});
    CSwipeDestDlg d(editor, m_model, m_dests, this);
    if (RunDialog(d) != QDialog::Accepted)
        return;
    Fill(m_model.Add(editor.Name(), editor.Option(), editor.Dests()));
}

void CSwipeListDlg::OnEdit()
{
    const int row = Selected();
    if (row < 0)
        return;
    const auto& r = m_model.Rows()[static_cast<std::size_t>(row)];
    CSwipeDestModel editor(false, m_model.MultiMode(), r.name, r.option, r.dests);
    CSwipeDestDlg d(editor, m_model, m_dests, this);
    if (RunDialog(d) != QDialog::Accepted)
        return;
    // Only the destinations are taken back, because the editor locks the name and the instrument
    // when it is not adding.
    m_model.EditDests(row, editor.Dests());
    Fill(row);
}

void CSwipeListDlg::OnDelete()
{
    const int row = Selected();
    if (row < 0)
        return;
    m_model.Delete(row);
    Fill(-1);
}

void CSwipeListDlg::OnDeleteAll()
{
    if (!Ask(this, 4627, 4628))
        return;
    m_model.DeleteAll();
    Fill(-1);
}

void CSwipeListDlg::OnSetDefault(bool option)
{
    const int row = Selected();
    if (row < 0)
        return;
    m_model.SetDefault(row, option);
    // Refilled so that the mark in the first column moves to the new default, with the same row
    // still selected.
    Fill(row);
}

// The model is asked repeatedly whether it may close. If it asks about both defaults in turn and
// the trader answers No each time, the calls are Ok(false, false), Ok(true, false) and Ok(true,
// true). A Yes leaves the dialog open with nothing written back.
void CSwipeListDlg::OnOK()
{
    bool noEquity = false, noOption = false;
    for (;;) {
        switch (m_model.Ok(noEquity, noOption)) {
        case CSwipeListModel::OkResult::AskEquityDefault:
            if (Ask(this, 4629, 4630)) {
                Fill(Selected());
                return; // Yes: the trader picks a default first
            }
            noEquity = true;
            // Inside the switch, continue applies to the for loop and asks the model again with
            // the refusal noted.
            continue;
        case CSwipeListModel::OkResult::AskOptionDefault:
            if (Ask(this, 4632, 4631)) {
                Fill(Selected());
                return;
            }
            noOption = true;
            continue;
        case CSwipeListModel::OkResult::Closed: break;
        }
        // The break in the Closed case leaves just the switch; this one ends the loop.
        break;
    }
    // The caller's working lists receive the model's rows here, after every question has been
    // settled.
    m_model.WriteBack(m_lists);
    accept();
}

// ---------------------------------------------------------------------------------------------
CSwipeDestDlg::CSwipeDestDlg(CSwipeDestModel& model, const CSwipeListModel& owner, const DestRecords* dests,
                             QWidget* parent)
    : QDialog(parent), m_model(model), m_owner(owner), m_dests(dests ? dests : &NoDests())
{
    setWindowTitle(Q(model.Caption()));
    m_name = WithId(new QLineEdit, 1670);
    m_instrument = WithId(new QComboBox, 2072);
    m_instrument->addItem(Res(3080));
    m_instrument->addItem(Res(3082));
    m_dest = EditableCombo(1162);
    m_list = WithId(new QListWidget, 1270);
    // Rows can be dragged within the list; OnOK reads the resulting order from the widget.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_name->setText(Q(model.Name()));
    m_instrument->setCurrentIndex(model.Option() ? 1 : 0);
    // Name and instrument can be set only for a new list. For an existing one the caller takes
    // back nothing but the destinations.
    m_name->setEnabled(model.Adding());
    m_instrument->setEnabled(model.Adding());
    // activated comes only from a choice by the user, not from setCurrentIndex in code. Index 1 is
    // the option entry, matching the order in which the two were added. Both the list and the
    // choices are then shown again for the new instrument.
    connect(m_instrument, &QComboBox::activated, this, [this](int index) {
        m_model.SetOption(index == 1);
        FillList();
        FillDestinations();
    });
    auto* form = new QFormLayout;
    form->addRow(Res(2792), m_name);
    form->addRow(Res(4593), m_instrument);
    auto* destRow = new QHBoxLayout;
    destRow->addWidget(m_dest, 1);
    destRow->addWidget(Button(1090, PageLabel("Add"), this, [this] { OnAddDest(); }));
    form->addRow(Res(2728), destRow);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(Button(1092, PageLabel("Remove"), this, [this] { OnRemoveDest(); }));
    side->addWidget(Button(1093, PageLabel("Remove All"), this, [this] { OnRemoveAll(); }));
    side->addStretch(1);
    listRow->addLayout(side);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(listRow);
    v->addWidget(OkCancel(this, [this] { OnOK(); }));
    FillList();
    FillDestinations();
    resize(380, 360);
}

void CSwipeDestDlg::FillDestinations()
{
    m_dest->clear();
    for (const std::string& d : CSwipeDestModel::Choices(*m_dests, m_model.Option()))
        m_dest->addItem(Q(d));
    // The first item added to an empty combo becomes current and would appear in the edit field,
    // so the field is emptied after filling.
    m_dest->setEditText(QString());
}

void CSwipeDestDlg::FillList()
{
    m_list->clear();
    for (const std::string& d : m_model.Dests())
        m_list->addItem(Q(d));
}

void CSwipeDestDlg::OnAddDest()
{
    // Zero means the destination was added; any other value is the resource id of the message
    // saying why it was not. In that case the typed text stays, with the focus on it.
    const int text = m_model.AddDest(S(m_dest->currentText()));
    if (text) {
        XMessageBox(this, LoadResString(static_cast<unsigned>(text)), m_model.MessageCaption(),
                    MB_OK | MB_ICONWARNING);
        m_dest->setFocus();
        return;
    }
    FillList();
}

void CSwipeDestDlg::OnRemoveDest()
{
    m_model.RemoveDest(m_list->currentRow());
    FillList();
}

void CSwipeDestDlg::OnRemoveAll()
{
    // Nothing is removed unless the trader answers Yes.
    if (!Ask(this, 4612, 4613))
        return;
    m_model.RemoveAll();
    FillList();
}

void CSwipeDestDlg::OnOK()
{
    // The list's order after dragging is the destinations' order.
    ::DestList order;
    for (int i = 0; i < m_list->count(); ++i)
        order.push_back(S(m_list->item(i)->text()));
    m_model.SetDests(order);
    // The name and the destinations must be in the model before Validate, which checks the model
    // and not the controls. On failure they stay there, but the list dialog reads the editor only
    // after Accepted.
    m_model.SetName(S(m_name->text()));
    if (const OesCheckFailure f = m_model.Validate(m_owner)) {
        // A negative id selects the model's own duplicate message instead of a resource string.
        const std::string text = f.textId < 0 ? CSwipeDestModel::DuplicateText() : LoadResString(static_cast<unsigned>(f.textId));
        XMessageBox(this, text, m_model.MessageCaption(), MB_OK | MB_ICONWARNING);
        if (QWidget* w = FindCtrl(this, f.focusCtrl))
            w->setFocus();
        return;
    }
    accept();
}

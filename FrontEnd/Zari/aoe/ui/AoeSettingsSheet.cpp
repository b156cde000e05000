// The settings sheet's two pages: defaults with their checks and the columns of both panes.
#include "FrontEnd/Zari/aoe/ui/AoeSettingsSheet.h"

#include "FrontEnd/Zari/aoe/model/AoeChildColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"
#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "FrontEnd/Zari/aoe/ui/AoeParamFields.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceSpinCombo.h"
#include "platform/core/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

using namespace tvl::aoe;

namespace {
// Lets the trader edit a copy of the order defaults, two flags and the column layouts of both
// panes, and gives out changed values only once accept has passed its check. The constructor
// builds both pages and fills m_edits and m_combos, which the other methods look up by control id.
// Signals then keep the pages consistent: a new destination refills the strategies, slices and
// duration lock each other, and a changed tick restores the fixed column. Leaving the general page
// and pressing OK run the same check.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Reads six digits, so "093000" gives 09:30:00; an empty or malformed text gives midnight instead
// of an invalid time.
QTime TimeOf(const std::string& hhmmss)
{
    const QTime t = QTime::fromString(QString::fromStdString(hhmmss), "HHmmss");
    return t.isValid() ? t : QTime(0, 0);
}
} // namespace

CAoeSettingsSheet::CAoeSettingsSheet(CAoeSheetContext ctx, const CAoeDefaults& defaults, bool keepAcrossDays,
                                     std::vector<std::pair<int, int>> columns,
                                     std::vector<std::pair<int, int>> orderColumns, bool gtcRule, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(ctx)), m_defaults(defaults), m_bKeep(keepAcrossDays), m_bGtc(gtcRule),
      m_columnsIn(std::move(columns)), m_orderIn(std::move(orderColumns))
{
    // The context's functions may be unset, so a missing Text yields empty captions rather than a
    // call on an empty std::function, which would throw.
    auto T = [this](unsigned id) { return Q(m_ctx.Text ? m_ctx.Text(id) : std::string()); };
    setWindowTitle(T(4807));
    setObjectName("aoeSettingsSheet");
    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    layout->addWidget(m_pTabs);

    // The general page (298).
    auto* general = new QWidget;
    general->setProperty("dialogId", 298);
    auto* form = new QFormLayout(general);
    std::vector<std::string> agg;
    // Ten consecutive text ids, both ends included, supply the aggression items in list order.
    for (unsigned id = 4674; id <= 4683; ++id)
        agg.push_back(m_ctx.Text ? m_ctx.Text(id) : std::string());
    // The braces fill AoeParamFieldsIn by position, so reordering its members would put lists in
    // the wrong rows. The locate-broker list gets a single item, and the trader can type another
    // value.
    AoeParamFieldsIn in{m_ctx.Destinations ? m_ctx.Destinations() : std::vector<std::string>{},
                        m_ctx.Accounts ? m_ctx.Accounts() : std::vector<std::string>{}, agg, m_ctx.PriceWords,
                        m_ctx.PriceIncs, {m_ctx.LocateBroker}};
    in.SlicesLabel = 4816;
    in.ListsTakeTyping = true;
    in.UnmatchedShowsNone = true;
    in.QtyInc = m_ctx.QtyInc > 0 ? m_ctx.QtyInc : 100;
    in.Start = TimeOf(m_defaults.Start);
    in.End = TimeOf(m_defaults.End);
    // This must come before the lookups by id below: operator[] on an id not yet in the map would
    // insert a null pointer.
    const AoeParamFieldsOut fields = AoeAddParamFields(*form, *general, T, m_defaults, in, m_edits, m_combos);
    m_pStart = fields.Start;
    m_pEnd = fields.End;
    QComboBox* dest = m_combos[1162];
    m_pKeep = new QCheckBox(T(63210), general);
    m_pKeep->setProperty("ctrlId", 1183);
    m_pKeep->setChecked(m_bKeep);
    form->addRow(QString(), m_pKeep);
    // The staged view's time-in-force flag travels through the page hidden.
    m_pGtc = new QCheckBox(general);
    m_pGtc->setProperty("ctrlId", 2165);
    m_pGtc->setChecked(m_bGtc);
    // The box has no row in the form; accept reads its state back, so an untouched flag leaves the
    // sheet as it came in.
    m_pGtc->hide();
    m_pTabs->addTab(general, T(63211));
    RefreshStrategies();
    // The list was just filled with nothing selected, so the saved strategy is chosen now.
    // MatchFixedString ignores case: a saved "abc" selects an item "ABC", and a strategy the
    // destination lacks gives -1, an empty choice.
    const int at = m_combos[1163]->findText(Q(m_defaults.Strategy), Qt::MatchFixedString);
    m_combos[1163]->setCurrentIndex(at);
    connect(dest, &QComboBox::currentTextChanged, this, [this] { RefreshStrategies(); });
    for (unsigned id : {1114u, 1112u})
        connect(m_edits[id], &QLineEdit::textChanged, this, [this] { UpdateEnabling(); });
    // textChanged reports later edits only, so the starting values need this first call.
    UpdateEnabling();

    // The display page (299): the columns of both panes, ticked while shown.
    auto* display = new QWidget;
    display->setProperty("dialogId", 299);
    auto* dl = new QVBoxLayout(display);
    auto columnList = [&](unsigned id, const std::vector<std::pair<int, int>>& layout, auto title) {
        auto* list = new QListWidget(display);
        list->setProperty("ctrlId", id);
        for (const auto& [col, width] : layout) {
            auto* it = new QListWidgetItem(T(title(col)), list);
            // The column id travels with the item, so accept can tell the columns apart without
            // relying on their translated titles.
            it->setData(Qt::UserRole, col);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(width > 0 ? Qt::Checked : Qt::Unchecked);
        }
        dl->addWidget(list);
        return list;
    };
    // Buttons that tick or untick a list, from entry `from` on.
    auto tickButtons = [&](QListWidget* list, std::initializer_list<std::tuple<unsigned, bool, int>> buttons) {
        auto* row = new QHBoxLayout;
        for (const auto& [id, on, from] : buttons) {
            // The caption follows from the action and its start: ticking uses 63207, unticking
            // everything 63208, and unticking from a later entry 64080. For {1122, false, 1} the
            // button reads 64080 and entry 0 keeps its state.
            auto* b = new QPushButton(T(on ? 63207 : from > 0 ? 64080 : 63208), display);
            b->setProperty("ctrlId", id);
            // The loop's values are copied into the handler, since the button list is gone by the
            // time of a click.
            connect(b, &QPushButton::clicked, this, [this, list, on = on, from = from] {
                for (int i = from; i < list->count(); ++i)
                    list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
                KeepFixedOrderColumns();
            });
            row->addWidget(b);
        }
        dl->addLayout(row);
    };
    m_pStaged = columnList(1033, m_columnsIn, [](int col) { return ColumnOf(col).Title; });
    tickButtons(m_pStaged, {{1119, false, 0}, {1120, true, 0}});
    m_pOrders = columnList(1034, m_orderIn, [](int type) { return ChildColumnOf(type).Title; });
    tickButtons(m_pOrders, {{1122, false, 1}, {1121, true, 0}});
    // Connected only after the list is filled, because the handler works on m_pOrders, which is
    // not assigned until columnList returns.
    connect(m_pOrders, &QListWidget::itemChanged, this, [this] { KeepFixedOrderColumns(); });
    m_pTabs->addTab(display, T(63212));
    // Leaving the general page checks it as OK does.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // A failed check brings tab 0 back to the front, which raises this signal again; skipping
        // index 0 keeps that from running the check and its warning a second time.
        if (index != 0)
            GeneralPagePasses();
    });

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &CAoeSettingsSheet::accept);
    // Cancel bypasses accept, so the defaults, flags and output layouts stay as they were.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

// Returns null for an unknown id and, unlike operator[], leaves the map unchanged.
QLineEdit* CAoeSettingsSheet::Field(unsigned control) const
{
    const auto it = m_edits.find(control);
    return it == m_edits.end() ? nullptr : it->second;
}

QComboBox* CAoeSettingsSheet::Combo(unsigned control) const
{
    const auto it = m_combos.find(control);
    return it == m_combos.end() ? nullptr : it->second;
}

// Refills the strategy list for the chosen destination, using its real name as the key. The
// current text is read first because clear() drops it. The index is then set explicitly, since Qt
// selects the first item added to an empty list; a strategy the new destination does not offer
// ends as no selection.
void CAoeSettingsSheet::RefreshStrategies()
{
    QComboBox* strategy = m_combos[1163];
    const QString was = strategy->currentText();
    const std::string key = m_ctx.RealDest ? m_ctx.RealDest(m_combos[1162]->currentText().toStdString()) : std::string();
    strategy->clear();
    for (const std::string& s : StrategiesOf(key))
        strategy->addItem(Q(s));
    // The previous strategy is chosen again, whatever its case.
    strategy->setCurrentIndex(was.isEmpty() ? -1 : strategy->findText(was, Qt::MatchFixedString));
}

void CAoeSettingsSheet::KeepFixedOrderColumns()
{
    // The child pane's column named by text 2894 cannot be hidden.
    const QString fixed = QString::fromStdString(m_ctx.Text ? m_ctx.Text(2894) : std::string());
    for (int i = 0; i < m_pOrders->count(); ++i) {
        QListWidgetItem* it = m_pOrders->item(i);
        // Ticking the item raises itemChanged, which calls this method again; the test for an
        // unticked item ends that recursion. The column is found by its shown title, so with an
        // empty text 2894 no column is held.
        if (!fixed.isEmpty() && it->checkState() != Qt::Checked && it->text().compare(fixed, Qt::CaseInsensitive) == 0)
            it->setCheckState(Qt::Checked);
    }
}

// Slices and duration exclude each other: typing 5 slices disables the duration field, and setting
// slices back to 0 or empty enables it again. A disabled field keeps its text, which is still
// checked and saved.
void CAoeSettingsSheet::UpdateEnabling()
{
    // Read as the checks read them: the leading whole number, 0 for an empty field.
    const bool slices = tvl::Atoi(m_edits[1114]->text().toStdString()) != 0;
    const bool duration = tvl::Atoi(m_edits[1112]->text().toStdString()) != 0;
    m_edits[1112]->setEnabled(!slices);
    m_edits[1114]->setEnabled(!duration);
}

CAoeGeneralValues CAoeSettingsSheet::GeneralValues() const
{
    auto text = [this](unsigned id) { return m_edits.at(id)->text().toStdString(); };
    // Filled by position, so this order must match the members of CAoeGeneralValues. The lookup
    // uses at(), which throws if the rows have not been built.
    return {text(1208), text(1114), text(1112), text(1209), text(1400), text(1174), text(1176)};
}

// Message is a text id, with 0 meaning that the page passed. On a failure the general page comes
// forward first, so that the field at fault is visible when it gets the focus.
bool CAoeSettingsSheet::GeneralPagePasses()
{
    const CAoePageFailure f = CheckGeneralPage(GeneralValues());
    if (!f.Message)
        return true;
    // The page stays in front with its entries as typed.
    m_pTabs->setCurrentIndex(0);
    if (m_ctx.Warn)
        m_ctx.Warn(m_ctx.Text ? m_ctx.Text(f.Message) : std::string(), 4819);
    // A failure that names a control outside the edits finds no field and moves no focus.
    if (QLineEdit* e = Field(f.Control))
        e->setFocus();
    return false;
}

// The check runs before anything is copied, so a refused OK leaves the sheet open and m_defaults
// as it was.
void CAoeSettingsSheet::accept()
{
    if (!GeneralPagePasses())
        return;
    const CAoeGeneralValues v = GeneralValues();
    m_defaults.Dest = m_combos[1162]->currentText().toStdString();
    m_defaults.Strategy = m_combos[1163]->currentText().toStdString();
    m_defaults.Price = m_combos[1178]->currentText().toStdString();
    m_defaults.Acct = m_combos[1160]->currentText().toStdString();
    m_defaults.Agg = m_combos[1161]->currentText().toStdString();
    m_defaults.Display = v.Display;
    m_defaults.Slices = v.Slices;
    m_defaults.Duration = v.Duration;
    m_defaults.MinVol = v.MinVol;
    m_defaults.MaxVol = v.MaxVol;
    // The same format TimeOf parses, so 09:30:00 is stored as "093000" and reads back unchanged.
    m_defaults.Start = m_pStart->time().toString("HHmmss").toStdString();
    m_defaults.End = m_pEnd->time().toString("HHmmss").toStdString();
    m_defaults.TargetPctVol = v.TargetPctVol;
    m_defaults.MktStruct = m_combos[1164]->currentText().toStdString();
    m_defaults.Ratio = v.Ratio;
    m_defaults.PairID = m_edits[1179]->text().toStdString();
    m_defaults.LocateBroker = m_combos[1458]->currentText().toStdString();
    m_bKeep = m_pKeep->isChecked();
    m_bGtc = m_pGtc->isChecked();
    // Collects (column id, ticked) pairs in list order.
    auto ticks = [](const QListWidget* list) {
        std::vector<std::pair<int, bool>> out;
        for (int i = 0; i < list->count(); ++i)
            out.emplace_back(list->item(i)->data(Qt::UserRole).toInt(), list->item(i)->checkState() == Qt::Checked);
        return out;
    };
    // Ticks carry no widths, so the layout the sheet was opened with goes along.
    m_columnsOut = ColumnsFromChecks(ticks(m_pStaged), m_columnsIn);
    m_orderOut = ColumnsFromChecks(ticks(m_pOrders), m_orderIn);
    // Comes last because it closes the dialog and signals acceptance, and the results must be in
    // place by then.
    QDialog::accept();
}

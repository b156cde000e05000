// The staged pane: rows shown from the staged list, edits turned into the row rules, the row menu,
// desk drops, re-staged rejects, list files and the send of checked rows.
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/aoe/ui/AoeGridRows.h"
#include "FrontEnd/Zari/aoe/ui/AoePaneLook.h"
#include "FrontEnd/Zari/aoe/ui/AoeRowMenu.h"

#include "FrontEnd/Zari/aoe/model/AoeSend.h"
#include "FrontEnd/Zari/staging/DeskStageDrag.h"
#include "FrontEnd/Zari/aoe/ui/AoeCellChoices.h"
#include "FrontEnd/Zari/aoe/ui/AoeCellDelegate.h"
#include "FrontEnd/Zari/aoe/model/AoeImport.h"
#include "FrontEnd/Zari/aoe/ui/AoeCreateOrderDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeImportDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/ResFormat.h"
#include "utility/convert/DateTimeText.h"

#include "FrontEnd/Zari/aoe/ui/AoeFileFilter.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace tvl::aoe;

namespace {

// The grid takes drops of text: the staged desk orders the desk's stage pane drags.
class CAoeDropGrid : public QTableWidget {
public:
    // Takes the drop handler as a callback, so the grid knows nothing of staged orders. Qt
    // delivers drags over a scroll area to its viewport, so that accepts drops as well as the grid
    // itself.
    CAoeDropGrid(std::function<bool(const QMimeData&)> onDrop, QWidget* parent)
        : QTableWidget(0, 0, parent), m_onDrop(std::move(onDrop))
    {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
    }

protected:
    // The overrides bypass QTableWidget's own drop handling, which would write dropped data
    // straight into cells and leave the staged list behind.
    void dragEnterEvent(QDragEnterEvent* e) override { Take(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { Take(e); }
    void dropEvent(QDropEvent* e) override
    {
        // A refused drop tells the source nothing was taken, so it keeps its orders.
        if (m_onDrop(*e->mimeData())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->setDropAction(Qt::IgnoreAction);
            e->ignore();
        }
    }

private:
    // Decides only whether the cursor shows a possible drop: any text passes here, and its content
    // is judged once, in the drop handler. The copy action keeps the source from treating the drag
    // as a move; taken desk orders are removed by an explicit call in DropDeskOrders.
    void Take(QDropEvent* e)
    {
        if (e->mimeData()->hasText()) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
    }
    std::function<bool(const QMimeData&)> m_onDrop;
};

} // namespace

// The frame is held by reference and its services are read here already, so it must have them
// ready before it builds this view and must outlive it.
CAoeStagedView::CAoeStagedView(CAoeFrame& frame, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_list(frame.Services().Row)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_pGrid = new CAoeDropGrid([this](const QMimeData& data) { return DropDeskOrders(data); }, this);
    m_pGrid->setObjectName("aoeStagedGrid");
    m_pGrid->setProperty("ctrlId", 1152);
    AoeStyleGrid(*m_pGrid);
    // Supplies the choices when a cell is opened, given the grid's column position, which is
    // translated to the logical id first. Setting free to true also allows typed text that is not
    // in the list. A row outside the list gets no choices.
    m_pGrid->setItemDelegate(new CAoeCellDelegate(
        [this](int row, int gridColumn, bool& free) -> std::vector<std::string> {
            const int col = LogicalOf(gridColumn);
            const auto& rows = m_list.Rows();
            if (row < 0 || row >= static_cast<int>(rows.size()))
                return std::vector<std::string>{};
            const CAoeRow& r = rows[static_cast<std::size_t>(row)];
            const CAoeServices& s = m_frame.Services();
            switch (col) {
            case ColDest: return s.Destinations ? s.Destinations() : std::vector<std::string>{};
            case ColLocateBroker: {
                // The shell's locate broker to pick, or any other typed in (upper-cased when taken).
                free = true;
                const std::string broker = s.LocateBroker ? s.LocateBroker() : std::string();
                return broker.empty() ? std::vector<std::string>{} : std::vector<std::string>{broker};
            }
            case ColPeg:
                // Choices held by the row itself win; the three general texts serve only a row
                // that has none.
                return r.Options[ColPeg].empty() ? AoeTexts(s, {6538, 6539, 6540}) : r.Options[ColPeg];
            case ColPriceType: {
                std::vector<std::string> types{s.Row.T(2681)};
                if (!s.CloseWord.empty())
                    types.push_back(s.CloseWord);
                std::sort(types.begin(), types.end());
                return types;
            }
            default: return AoeCellChoices(col, r, s, free);
            }
        },
        m_pGrid));
    layout->addWidget(m_pGrid, 1);
    AoeAddTotals(*this, *layout, m_pBuy, m_pSell);
    m_pBuy->setObjectName("aoeBuyTotal");
    m_pSell->setObjectName("aoeSellTotal");
    setStyleSheet("CAoeStagedView { background: rgb(24,24,24); }");
    // Mouse events on the cells arrive at the viewport, not at the grid, so the filter must sit
    // there for eventFilter to see right clicks.
    m_pGrid->viewport()->installEventFilter(this);
    connect(m_pGrid, &QTableWidget::itemChanged, this, &CAoeStagedView::OnItemChanged);
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &CAoeStagedView::SortBy);
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int, int) {
        // A column dragged to a new place: the layout takes the header's order.
        QMetaObject::invokeMethod(this, [this, layout = m_columns.ReadVisual(*m_pGrid)] { ApplyColumns(layout); },
                                  Qt::QueuedConnection);
    });
    // Must come after the totals labels exist: ApplyColumns ends in Refresh, which writes both of
    // them.
    ApplyColumns(ParseSliceColumns("", ""));
    UpdateTotals();
}

std::string CAoeStagedView::T(unsigned id) const { return m_frame.Services().Row.T(id); }

void CAoeStagedView::ApplyColumns(const std::vector<std::pair<int, int>>& layout)
{
    m_columns.Apply(*m_pGrid, m_bFilling, layout, kAoeColumns, [this](int logical) {
        const AoeColumn& c = ColumnOf(logical);
        // The check column's heading is centred over its boxes.
        const Qt::AlignmentFlag align = logical == ColSel ? Qt::AlignHCenter : c.Right ? Qt::AlignRight : Qt::AlignLeft;
        return std::pair{QString::fromStdString(T(c.Title)), align};
    });
    // The columns have new positions or widths now, so the cells are filled again from the list,
    // which a layout change does not touch.
    Refresh();
}

std::vector<std::pair<int, int>> CAoeStagedView::GetColumns() const { return m_columns.Read(*m_pGrid); }

// Reorders the list only; the grid shows the old order until Refresh runs, so callers do both, in
// this sequence. With no sorted column the rows keep the order they were added in.
void CAoeStagedView::Resort()
{
    if (m_columns.Sorted())
        m_list.Sort(m_columns.SortType(), m_columns.Ascending());
}

// Grid row r always stands for entry r of the list, and edits, sends and the menu rely on that.
// Anything that adds, removes or reorders rows must therefore redraw before the user can act on
// the grid again.
void CAoeStagedView::Refresh()
{
    AoeShowRows(*m_pGrid, m_bFilling, static_cast<int>(m_list.Rows().size()), [this](int r) { ShowRow(r); });
    UpdateTotals();
}

void CAoeStagedView::ShowRow(int r)
{
    const CAoeRow& row = m_list.Rows()[static_cast<std::size_t>(r)];
    // The lambda is asked per grid column, while the row's arrays are indexed by logical id, hence
    // the translation. The check column has no text and is always tickable, whatever the strategy
    // rules opened.
    AoeShowRow(*m_pGrid, m_bFilling, r, m_columns.Count(), [&](int g) {
        const int col = m_columns.TypeOf(g);
        const auto i = static_cast<std::size_t>(col);
        const AoeColumn& c = ColumnOf(col);
        AoeCellLook look;
        if (col == ColSel) {
            look.Tick = look.Tickable = true;
            look.Ticked = row.Checked;
        } else {
            look.Text = row.Text[i];
            look.Editable = row.Editable[i];
        }
        // Centres a whole run of logical ids, so it depends on their numeric order: an id inserted
        // between these two would be centred as well.
        look.Align = (col >= ColMoo && col <= ColTakeLiq) ? Qt::AlignHCenter : c.Right ? Qt::AlignRight : Qt::AlignLeft;
        // The side cell takes its own colour from the row. Elsewhere a stored colour of 0 means
        // none was set, and the editable colour is used.
        look.Fore = col == ColSide ? static_cast<std::uint32_t>(row.SideColour) : row.Colour[i] ? row.Colour[i] : kEditableColour;
        return look;
    });
}

void CAoeStagedView::UpdateTotals()
{
    const CAoeTotals t = m_list.Totals();
    m_pBuy->setText(QString::fromStdString(FormatQty(static_cast<int>(t.Buy), true, false)));
    m_pSell->setText(QString::fromStdString(FormatQty(static_cast<int>(t.Sell), true, false)));
}

// Runs for each item change, including those the view makes itself while filling; m_bFilling lets
// AoeEditedRow tell them apart. A negative row gives column -1, so one test ends both cases.
void CAoeStagedView::OnItemChanged(QTableWidgetItem* item)
{
    const int r = AoeEditedRow(item, m_bFilling, static_cast<int>(m_list.Rows().size()));
    const int col = r < 0 ? -1 : LogicalOf(item->column());
    if (col < 0)
        return;
    // A tick is stored directly on the row and runs no strategy rules, so no other cell needs
    // redrawing.
    if (col == ColSel) {
        m_list.Rows()[static_cast<std::size_t>(r)].Checked = item->checkState() == Qt::Checked;
        return;
    }
    std::string text = item->text().toStdString();
    // Destinations and locate brokers are kept in upper case, so a typed \"abcd\" is stored as
    // \"ABCD\". The cast to unsigned char is needed because toupper is undefined for negative char
    // values.
    if (col == ColDest || col == ColLocateBroker)
        for (char& ch : text)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    m_list.EditCell(r, col, text);
    // The rules may have changed other cells of the row.
    AoeAfterEdit(*this, [this, r] {
        // The row number was captured earlier, so it is tested again against the list as it stands
        // when this runs.
        if (r < static_cast<int>(m_list.Rows().size()))
            ShowRow(r);
        UpdateTotals();
    });
}

void CAoeStagedView::SortBy(int gridColumn)
{
    // A column that SortOn turns down leaves both the list and the grid as they were.
    if (!m_columns.SortOn(gridColumn))
        return;
    m_list.Sort(m_columns.SortType(), m_columns.Ascending());
    Refresh();
}

void CAoeStagedView::LoadList()
{
    CAoeServices& s = m_frame.Services();
    // The null override loads the rows with their own side, symbol and quantity, unlike the
    // template load in CreateRows. A file that does not open brings up no message here.
    const CAoeLoad load = m_list.LoadList(s.ListFile, nullptr, KeepAcrossDays, DateNow());
    Resort();
    Refresh();
    m_frame.RequestQuotes(true, load.Symbols);
}

// The result matters to the save command, which remembers the path as the template only after a
// successful write.
bool CAoeStagedView::SaveList(const std::string& path, int listTotal)
{
    if (m_list.SaveList(path, listTotal))
        return true;
    if (CAoeServices& s = m_frame.Services(); s.Warn)
        s.Warn(tvl::FormatResText(T(4749), {path}), 0);
    return false;
}

bool CAoeStagedView::DropDeskOrders(const QMimeData& data)
{
    if (!data.hasText())
        return false;
    CAoeServices& s = m_frame.Services();
    const CAoeDrop drop = m_list.Drop(data.text().toStdString(), Defaults,
                                      data.data(tvl::aoe::kDeskStageFieldsMime).toStdString(), s.RiskText);
    // A refusal is settled before anything is redrawn or deleted, and the false result makes the
    // grid ignore the drop, so the desk keeps its orders.
    if (drop.Refused) {
        if (s.Warn)
            s.Warn(T(4750), 4751);
        return false;
    }
    Resort();
    Refresh();
    m_frame.RequestQuotes(true, drop.Symbols);
    // Only the orders of this drag leave the desk window they came from.
    std::uint32_t window = 0;
    std::vector<int> ids;
    // Deleting at the source needs the desk's own mark, a handler and a mark that parses. A plain
    // text drop without the mark still adds its rows here but removes nothing elsewhere. This
    // comes last, after the rows are in the list.
    if (data.hasFormat(kDeskStageMime) && s.DeleteDeskStageOrders &&
        ParseDeskStageDragMark(data.data(kDeskStageMime).toStdString(), window, ids))
        s.DeleteDeskStageOrders(window, ids);
    return true;
}

// Puts a rejected order back in the pane so that it can be corrected and sent again; other replies
// are ignored. Without a risk text service the raw risk factor is shown.
void CAoeStagedView::OnOrderReply(const COrderMsg& order)
{
    if (!order.IsReject())
        return;
    CAoeServices& s = m_frame.Services();
    const std::string risk = s.RiskText ? s.RiskText(order.RiskFactor, order.Strategy, order.Dest) : order.RiskFactor;
    const int r = m_list.ShowRejectedOrder(order, risk);
    // The row count is raised before ShowRow because the returned row may lie past the grid's last
    // one. The flag stays up throughout, so these writes are not taken for user edits. The list is
    // not sorted here, which keeps r valid.
    m_bFilling = true;
    m_pGrid->setRowCount(static_cast<int>(m_list.Rows().size()));
    ShowRow(r);
    m_bFilling = false;
}

void CAoeStagedView::RefillDestinations()
{
    // The destination choices are read when a cell opens; the rows' rules run again.
    for (CAoeRow& row : m_list.Rows())
        ApplyAllRules(row, m_list.Context());
    Refresh();
}

// The one place that decides what can run: the row menu asks it, and RunCommand asks it again
// before acting. An unknown id is disabled and so does nothing.
bool CAoeStagedView::IsCommandEnabled(unsigned id) const
{
    const bool any = !m_list.Rows().empty();
    switch (id) {
    case ID_SEND:
    case ID_DELETE_CHECKED: return m_list.CountChecked() > 0;
    case ID_DELETE_ALL:
    case ID_UNCHECK_ALL:
    case ID_CHECK_ALL:
    case ID_SAVE_LIST: return any;
    case ID_CREATE: return true;
    case ID_EDIT_SEND: {
        const int r = m_pGrid->currentRow();
        if (r < 0 || r >= static_cast<int>(m_list.Rows().size()))
            return false;
        const CAoeRow& row = m_list.Rows()[static_cast<std::size_t>(r)];
        const CAoeRowContext& ctx = m_frame.Services().Row;
        // Editing and sending needs a strategy and a destination that RealDest resolves to
        // something. Without a resolver the command stays off.
        return !row.Text[ColStrategy].empty() && ctx.RealDest && !ctx.RealDest(row.Text[ColDest]).empty();
    }
    case ID_IMPORT: return true;
    default: return false;
    }
}

void CAoeStagedView::RunCommand(unsigned id)
{
    if (!IsCommandEnabled(id))
        return;
    CAoeServices& s = m_frame.Services();
    m_pGrid->setCurrentCell(m_pGrid->currentRow(), m_pGrid->currentColumn()); // ends an in-place edit
    switch (id) {
    case ID_SEND: SendChecked(true); return;
    case ID_DELETE_CHECKED: m_list.DeleteChecked(); Refresh(); return;
    case ID_DELETE_ALL:
        // With no Ask service the list is cleared without a question.
        if (!s.Ask || s.Ask(T(4748), 0)) {
            m_list.Rows().clear();
            Refresh();
        }
        return;
    case ID_UNCHECK_ALL: m_list.SetAllChecked(false); Refresh(); return;
    case ID_CHECK_ALL: m_list.SetAllChecked(true); Refresh(); return;
    case ID_SAVE_LIST: {
        const QString path = QFileDialog::getSaveFileName(this, QString(), QString::fromStdString(TemplatePath),
                                                          AoeDialogFilter(T(2754)), nullptr,
                                                          QFileDialog::DontUseNativeDialog);
        if (path.isEmpty())
            return;
        // A list whose quantities add up to nothing is not written. Empty quantity text counts as
        // 0, so rows of 300, empty and 200 give a total of 500.
        long long sum = 0;
        for (const CAoeRow& row : m_list.Rows())
            sum += std::atoi(row.Text[ColQty].c_str());
        if (sum <= 0)
            return;
        std::string file = path.toStdString();
        // Looks for a dot in the file name only, past the last slash: /lists.old/today becomes
        // /lists.old/today.txt, while /lists/today.csv stays as it is. Without a slash, npos + 1
        // wraps to 0 and the whole text is searched.
        if (file.find('.', file.find_last_of('/') + 1) == std::string::npos)
            file += ".txt";
        if (SaveList(file, static_cast<int>(sum)))
            TemplatePath = file;
        return;
    }
    case ID_CREATE: CreateRows(); return;
    case ID_IMPORT: Import(); return;
    case ID_EDIT_SEND: {
        int r = m_pGrid->currentRow();
        // A reject staged again while the dialog is up appends a row: the dialog edits a copy.
        CAoeRow copy = m_list.Rows()[static_cast<std::size_t>(r)];
        // The dialog runs its own event loop, in which this view can be destroyed; the guarded
        // pointer turns null then, and no member may be touched afterwards. The list may also have
        // become shorter, so the row is checked as well.
        QPointer<CAoeStagedView> alive(this);
        const int result = m_frame.EditRow(copy, false);
        if (!alive || r >= static_cast<int>(m_list.Rows().size()))
            return;
        // Both keeping and sending store the edited copy, so a send that fails still leaves the
        // edits in the row. Other results discard them.
        if (result == CAoeFrame::kEditKeep || result == CAoeFrame::kEditSend)
            m_list.Rows()[static_cast<std::size_t>(r)] = copy;
        ShowRow(r);
        UpdateTotals();
        if (result != CAoeFrame::kEditSend)
            return;
        m_pGrid->setCurrentCell(m_pGrid->currentRow(), m_pGrid->currentColumn());
        // Cleared so that the message below can come only from this send. If the gate refuses
        // without CheckOrder having set a text, m_error stays empty and no message is shown from
        // here.
        m_error.clear();
        const bool sent = SendRow(r);
        if (!alive)
            return;
        if (sent)
            m_list.DeleteRow(r);
        else if (!m_error.empty() && s.Warn)
            s.Warn(tvl::FormatResText(T(4824), {m_error}), 4695);
        Refresh();
        return;
    }
    default: return;
    }
}

void CAoeStagedView::CreateRows()
{
    QPointer<CAoeStagedView> alive(this);
    QPointer<CAoeCreateOrderDlg> dlg = new CAoeCreateOrderDlg(m_frame.DialogContext(), m_frame.Settings().SplitType,
                                                              TemplatePath, &m_frame);
    const int result = dlg->exec();
    // The dialog is a child of the frame and goes with it, so both pointers are tested before its
    // values are read. It is deleted before the result is looked at, so a cancelled dialog is
    // freed too.
    if (!alive || !dlg)
        return;
    const CAoeCreateValues v = dlg->Values();
    delete dlg.data();
    if (result != QDialog::Accepted)
        return;
    m_frame.Settings().SplitType = v.SplitType;
    TemplatePath = v.TemplatePath;
    m_pGrid->setCurrentCell(m_pGrid->currentRow(), m_pGrid->currentColumn());
    // Split type 1 loads the template file and spreads the total over its rows; other values make
    // OrderCount new rows from the defaults.
    if (v.SplitType == 1) {
        // The template's rows take the dialog's side, symbol and share of its total; their price,
        // destination and strategy stay empty.
        CStageOverride ov;
        ov.SideText = v.SideText;
        ov.Sym = v.Symbol;
        ov.TotalQty = v.TotalQty;
        const CAoeLoad load = m_list.LoadList(TemplatePath, &ov, true, DateNow());
        if (!load.Opened && m_frame.Services().Warn)
            m_frame.Services().Warn(tvl::FormatResText(T(4788), {TemplatePath}), 2923);
    } else {
        m_list.AddNewRows(v.SideText, v.Symbol, v.TotalQty, v.OrderCount, Defaults);
    }
    Resort();
    Refresh();
    // The list is written to its own file straight away, so the new rows do not wait for a save
    // command. No list total is given, so 0 is passed.
    SaveList(m_frame.Services().ListFile, 0);
    m_frame.RequestQuotes(true, {v.Symbol});
}

void CAoeStagedView::Import()
{
    CAoeSettings& set = m_frame.Settings();
    CAoeServices& s = m_frame.Services();
    CAoeImportOptions options;
    // The dialog always opens with the defaults, not with the last import's values.
    options.Params = Defaults;
    options.ImportPath = set.ImpFile;
    options.Extended = set.StrUser != 0;
    // The split type is shared with the create dialog: choosing template mode in one makes it the
    // starting choice in the other.
    options.TemplateMode = set.SplitType == 1;
    options.TemplatePath = TemplatePath;
    std::vector<std::string> prices;
    for (const std::string& w : s.PriceWords)
        if (!w.empty())
            prices.push_back(w);
    QPointer<CAoeStagedView> alive(this);
    QPointer<CAoeImportDlg> dlg = new CAoeImportDlg(m_frame.DialogContext(), options,
                                                    s.Destinations ? s.Destinations() : std::vector<std::string>{},
                                                    s.Accounts ? s.Accounts() : std::vector<std::string>{}, prices, &m_frame);
    const int result = dlg->exec();
    if (!alive || !dlg)
        return;
    const CAoeImportOptions o = dlg->Options();
    delete dlg.data();
    if (result != QDialog::Accepted)
        return;
    // ImportFile takes its path, format, parameters and template from these fields, not from the
    // dialog, so they must all be stored before it is called.
    LastImport = o.Params;
    set.ImpFile = o.ImportPath;
    set.StrUser = o.Extended ? 1 : 0;
    set.SplitType = o.TemplateMode ? 1 : 0;
    TemplatePath = o.TemplatePath;
    ImportFile(o.TemplateMode);
}

bool CAoeStagedView::ImportFile(bool templateMode)
{
    CAoeServices& s = m_frame.Services();
    const CAoeSettings& set = m_frame.Settings();
    // The reader returns the lines it managed together with any error, so a failed read can still
    // carry rows. Only a file that did not open ends the import with nothing added.
    const CAoeImportRead read = ReadImportFile(set.ImpFile, set.StrUser != 0, s.Row);
    if (!read.Opened) {
        if (s.Warn)
            s.Warn(tvl::FormatResText(T(4788), {set.ImpFile}), 2923);
        return false;
    }
    const std::set<std::string> symbols =
        m_list.ImportLines(read.Lines, templateMode, TemplatePath, LastImport, DateNow());
    if (read.Error) {
        // The rows of the lines before the failing one stay, unsorted.
        Refresh();
        // Error is itself the id of the message text, with 0 for none, and the number of the
        // failing line is filled into it.
        if (s.Warn)
            s.Warn(tvl::FormatResText(T(read.Error), {std::to_string(read.ErrorLine)}), 2923);
        return false;
    }
    Resort();
    Refresh();
    m_frame.RequestQuotes(true, symbols);
    return true;
}

// Builds the order from the row, checks it locally and hands it to the gate. Deleting the row is
// left to the caller. A failed check leaves its reason in m_error and the gate is never called.
bool CAoeStagedView::SendRow(int r)
{
    if (r < 0 || r >= static_cast<int>(m_list.Rows().size()))
        return false;
    const CAoeRow& row = m_list.Rows()[static_cast<std::size_t>(r)];
    CAoeServices& s = m_frame.Services();
    const CAoeSendContext ctx = s.SendContext(row.Text[ColSym]);
    COrderMsg order;
    bool keepMin = false;
    BuildRowOrder(row, ctx, order, keepMin);
    if (!CheckOrder(order, s.Row, m_error))
        return false;
    // The row leaves the list only when the gate sent it: a local refusal keeps it.
    return s.SendOrder && s.SendOrder(order, &m_frame, keepMin);
}

int CAoeStagedView::SendChecked(bool ask)
{
    CAoeServices& s = m_frame.Services();
    m_error.clear();
    const int checked = m_list.CountChecked();
    if (checked == 0) {
        if (s.Warn)
            s.Warn(T(4691), 0);
        return 0;
    }
    // Declining the question returns the full checked count, since all those rows stay. With no
    // Ask service the send goes ahead.
    if (ask && s.Ask && !s.Ask(tvl::FormatResText(T(4692), {std::to_string(checked)}), 4693))
        return checked;
    int failed = 0;
    // The gate may show a modal box; the window can be closed while it is up, which ends the send.
    QPointer<CAoeStagedView> alive(this);
    // Going from the last row up means a deletion shifts only rows already visited: with rows 1
    // and 2 checked, deleting 2 leaves 1 in place. Rejects appended meanwhile land past r and are
    // not sent in this pass. The size is tested again each time because the list can shrink while
    // the gate is busy.
    for (int r = static_cast<int>(m_list.Rows().size()) - 1; r >= 0; --r) {
        if (r >= static_cast<int>(m_list.Rows().size()) || !m_list.Rows()[static_cast<std::size_t>(r)].Checked)
            continue;
        const bool sent = SendRow(r);
        if (!alive)
            return failed;
        if (sent)
            m_list.DeleteRow(r);
        else
            ++failed;
    }
    Refresh();
    // One message covers the whole pass: with five rows checked and two refused it gives the count
    // 2 and the last error text held in m_error, and 2 is returned.
    if (failed > 0 && !m_error.empty() && s.Warn)
        s.Warn(tvl::FormatResText(T(4694), {std::to_string(failed), m_error}), 4695);
    return failed;
}

void CAoeStagedView::ShowRowMenu(int row, const QPoint& global)
{
    // The previous menu pointer is passed in and the new one kept, which lets ShownRowMenu give
    // callers the current menu. Each entry pairs a command id with its text id, and a choice goes
    // through RunCommand like any other command.
    m_pRowMenu = AoePopupRowMenu(*this, m_pRowMenu, *m_pGrid, row, global,
                                 {
                                     {ID_CREATE, 63201}, {ID_IMPORT, 63202}, {ID_EDIT_SEND, 63203}, {0, 0},
                                     {ID_SEND, 63204}, {ID_DELETE_CHECKED, 63205}, {ID_DELETE_ALL, 63206}, {0, 0},
                                     {ID_CHECK_ALL, 63207}, {ID_UNCHECK_ALL, 63208}, {0, 0},
                                     {ID_SAVE_LIST, 63209},
                                 },
                                 {[this](unsigned text) { return T(text); },
                                  [this](unsigned id) { return IsCommandEnabled(id); },
                                  [this](unsigned id) { RunCommand(id); }});
}

bool CAoeStagedView::eventFilter(QObject* watched, QEvent* event)
{
    // Below the rows too, so an empty list still offers create and import.
    if (AoeTakeRowClick(*m_pGrid, watched, event, [this](int row, const QPoint& at) { ShowRowMenu(row, at); }))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The print grid over the grid control: columns, colours, rows from the model, commands, copy,
// print, the right-button window drag and its menus, and symbol drops.
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"

#include "FrontEnd/Zari/news/tas/TasSettingsFile.h"
#include "FrontEnd/Zari/news/tas/ui/TasTexts.h"
#include "FrontEnd/Zari/news/tas/ui/TasDialogs.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasSettingsSheet.h"
#include "FrontEnd/Zari/news/tas/ui/TasShell.h"
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"
#include "gui/controls/EditCombos.h"
#include "gui/grid/GridCtrl.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/print/PrintRun.h"
#include "gui/skin/Skin.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

namespace tvl::tas {

namespace {
// Maps alignment code 0 to left, 1 to right and any other value to centre. Body cells also get an
// end ellipsis for text that is too wide, and DT_NOPREFIX so that an ampersand in a print is drawn
// as it is. The headings set in BuildColumns use the same mapping without these two flags.
unsigned AlignFormat(int align)
{
    return (align == 0 ? DT_LEFT : align == 1 ? DT_RIGHT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
           DT_END_ELLIPSIS;
}
} // namespace

CTasGridView::CTasGridView(CTasFrame& frame, ITasShell& shell, QWidget* parent)
    : QWidget(parent), m_Frame(frame), m_Shell(shell), m_Model(shell)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CGridCtrl(1, 0, 1, 0, this);
    m_pGrid->SetDlgCtrlID(kGridId);
    SetCtrlId(m_pGrid, kGridId);
    layout->addWidget(m_pGrid);
    m_pGrid->SetClientEdge(false);
    m_pGrid->SetListMode(true);
    m_pGrid->EnableSelection(false);
    m_pGrid->EnableHiddenColUnhide(false);
    m_pGrid->EnableHiddenRowUnhide(false);
    m_pGrid->EnableColumnHide(false);
    m_pGrid->EnableRowHide(false);
    m_pGrid->EnableTvlDragAndDrop(true);
    m_pGrid->SetEditable(false);
    m_pGrid->SetFrameFocusCell(false);
    m_pGrid->SetHandleTabKey(false);
    m_pGrid->SetFixedColumnSelection(false);
    m_pGrid->SetHeightMulti(1.1);
    m_pGrid->SetColumnDrag(true);
    m_pGrid->SetRowResize(false);
    // The grid reports a finished column drag as a message whose lParam packs both indexes: the
    // old one in the low 16 bits, the new one in the high 16. Moving column 2 to place 5 arrives
    // as 0x00050002 and calls OnColumnMoved(2, 5).
    connect(m_pGrid, &CGridCtrl::PostedToOwner, this, [this](unsigned message, qint64, qint64 lParam) {
        if (message == WM_GRID_COLUMNMOVED)
            OnColumnMoved(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
    });
    // The filter goes on the viewport and on the grid itself, so that mouse, drop and key events
    // reach eventFilter whichever of the two widgets receives them. Drops are likewise accepted on
    // all three layers.
    m_pGrid->viewport()->installEventFilter(this);
    m_pGrid->installEventFilter(this);
    setAcceptDrops(true);
    m_pGrid->setAcceptDrops(true);
    m_pGrid->viewport()->setAcceptDrops(true);
}

CTasGridView::~CTasGridView() = default;

// The order matters. The settings come first because each later step reads them, and the columns
// must exist before rows can be filled. The header height comes last because it is measured from
// row 1, which is there only once ShowRows has sized the grid.
void CTasGridView::InitialUpdate(const std::string& section, const std::string& file)
{
    LoadTasSettings(m_Model.Settings, section, file);
    ApplyFont();
    BuildColumns();
    ApplyColors();
    m_Model.PreallocateRows();
    ShowRows();
    ApplyHeaderHeight();
}

void CTasGridView::SaveSettings(const std::string& section, const std::string& file, const std::string& controlBars,
                                const std::string& symbol)
{
    // The user may have moved or resized columns since loading, so the live order and widths are
    // copied from the grid into the settings before they are written. If the grid has fewer
    // columns than the settings array, the remaining entries keep their previous values.
    const std::vector<TasColumn> cols = GetColumns();
    for (std::size_t i = 0; i < cols.size() && i < m_Model.Settings.Columns.size(); ++i)
        m_Model.Settings.Columns[i] = cols[i];
    SaveTasSettings(m_Model.Settings, section, file, controlBars, symbol);
}

namespace {
// The application's default list font: eight points, so that the default 60-pixel columns hold a
// time and a price.
QFont DefaultListFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}
} // namespace

// Gives the default font in the comma-separated form the settings store. ApplyFont reads only the
// first three fields back: family, point size and bold.
std::string CTasGridView::DefaultFontText()
{
    return DefaultListFont().family().toStdString() + ",8,0,0,0,0,0,0,0,1,3,2,1,34";
}

// Reads the stored font text as family, points, bold and ignores what follows: "Arial,10,1,0"
// gives Arial, ten points, bold. An empty text, or one that starts with a comma and so has no
// family, selects the default list font. A text without a comma is taken whole as the family, with
// the size left alone and bold off.
void CTasGridView::ApplyFont()
{
    const std::string& f = m_Model.Settings.Font;
    if (f.empty() || f[0] == ',') {
        m_pGrid->SetGridFont(DefaultListFont());
        return;
    }
    const auto comma = f.find(',');
    int points = 0, bold = 0;
    if (comma != std::string::npos)
        std::sscanf(f.c_str() + comma + 1, "%d,%d", &points, &bold);
    QFont font(QString::fromStdString(f.substr(0, comma)));
    if (points > 0)
        font.setPointSize(points);
    font.setBold(bold != 0);
    m_pGrid->SetGridFont(font);
}

// Recreates the columns from the settings in their stored order. Each column's type number is kept
// as item data of its heading cell, and TypeOfColumn, GetColumns and the row filling all read it
// from there, so a column's position says nothing about its type.
void CTasGridView::BuildColumns()
{
    m_pGrid->DeleteAllItems();
    m_pGrid->SetColumnCount(0);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetFixedRowCount(1);
    int col = 0;
    for (const TasColumn& c : m_Model.Settings.Columns) {
        // Entries with an unknown type are skipped before the type lookup. For this reason col
        // counts only the columns actually inserted and can lag behind the position in the
        // settings.
        if (c.Type < 0 || c.Type >= kColumnCount)
            continue;
        const ColumnTypeInfo& info = ColumnType(c.Type);
        m_pGrid->InsertColumn(TasRes(info.HeadingId).toStdString(),
                              (info.Align == 0 ? DT_LEFT : info.Align == 1 ? DT_RIGHT : DT_CENTER) | DT_VCENTER |
                                  DT_SINGLELINE);
        m_pGrid->SetItemData(0, col, c.Type);
        m_pGrid->SetColumnWidth(col, c.Width);
        ++col;
    }
    // No row count equals -1, so the next ShowRows is forced to set the cell formats again for the
    // new columns.
    m_nShownRows = -1;
}

// Returns the columns in grid order with their current widths. Hidden columns are included with
// width 0, so callers that draw must skip them, as PrintTo does.
std::vector<TasColumn> CTasGridView::GetColumns() const
{
    std::vector<TasColumn> cols;
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
        cols.push_back({static_cast<int>(m_pGrid->GetItemData(0, c)), m_pGrid->GetColumnWidth(c)});
    return cols;
}

int CTasGridView::TypeOfColumn(int column) const
{
    return column >= 0 && column < m_pGrid->GetColumnCount() ? static_cast<int>(m_pGrid->GetItemData(0, column)) : -1;
}

int CTasGridView::ColumnOfType(int type) const
{
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
        if (TypeOfColumn(c) == type)
            return c;
    return -1;
}

// Works out the new order and then rewrites type, heading and width of every column in place.
// Because the moved entry is erased before it is inserted, it ends up exactly at index "to": with
// A B C D, moving 0 to 2 leaves B C D and then B C A D. Out-of-range indexes and a move onto
// itself change nothing.
void CTasGridView::OnColumnMoved(int from, int to)
{
    std::vector<TasColumn> cols = GetColumns();
    if (from < 0 || to < 0 || from >= static_cast<int>(cols.size()) || to >= static_cast<int>(cols.size()) || from == to)
        return;
    const TasColumn moved = cols[static_cast<std::size_t>(from)];
    cols.erase(cols.begin() + from);
    cols.insert(cols.begin() + to, moved);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const int c = static_cast<int>(i);
        m_pGrid->SetItemData(0, c, cols[i].Type);
        m_pGrid->SetItemText(0, c, TasRes(ColumnType(cols[i].Type).HeadingId).toStdString());
        m_pGrid->SetColumnWidth(c, cols[i].Width);
    }
    // The body cells still hold text and alignment for the old order, so both are redone.
    m_nShownRows = -1;
    ShowRows();
}

void CTasGridView::ApplyColors()
{
    const TasSettings& s = m_Model.Settings;
    m_pGrid->SetTextBkColor(s.BackColor);
    m_pGrid->SetTextColor(s.OtherColor);
    m_pGrid->SetFixedBkColor(GetSkinColor(5));
    m_pGrid->SetFixedTextColor(GetSkinColor(8));
    m_pGrid->SetGridBkColor(s.BackColor);
    m_pGrid->SetGridLines(s.GridLines ? GVL_BOTH : GVL_NONE);
    m_pGrid->SetGridLineColor(s.GridColor);
    m_pGrid->SetShowScrollBars(s.ShowScroll);
    // The mouse wheel follows the scroll bar setting: hiding the bars also turns wheel scrolling
    // off.
    m_pGrid->SetMouseWheel(s.ShowScroll);
    // Cell text colours are set row by row in ShowRows, so a colour change shows only after the
    // rows are filled again.
    m_nShownRows = -1;
    ShowRows();
}

void CTasGridView::ApplyHeaderHeight()
{
    const int body = m_pGrid->GetRowCount() > 1 ? m_pGrid->GetRowHeight(1) : m_pGrid->GetDefCellHeight();
    // A hidden heading gets height 0 instead of being removed, because row 0 carries the column
    // types. A shown one is 1.44 times a body row, cut to whole pixels: 20 gives 28.
    m_pGrid->SetRowHeight(0, m_Model.Settings.ShowHeader ? static_cast<int>(body * 1.44) : 0);
    m_pGrid->Refresh();
}

// Formats belong to single cells, so they must be set again whenever rows are added or columns
// change type. Row 0 is left out and keeps its heading format.
void CTasGridView::ApplyRowFormats()
{
    const int rows = m_pGrid->GetRowCount();
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
        const unsigned fmt = AlignFormat(ColumnType(TypeOfColumn(c)).Align);
        for (int r = 1; r < rows; ++r)
            m_pGrid->SetItemFormat(r, c, fmt);
    }
}

// Writes the model's shown rows into the grid, with model row r at grid row r + 1 below the
// heading. Text and colour are written on each call, while resizing and formatting happen only
// when the row count changed or m_nShownRows was set to -1.
void CTasGridView::ShowRows()
{
    const std::vector<const CTasRow*> rows = m_Model.ShownRows();
    const int n = static_cast<int>(rows.size());
    if (m_pGrid->GetRowCount() != n + 1 || m_nShownRows != n) {
        m_pGrid->SetRowCount(n + 1);
        ApplyRowFormats();
        m_nShownRows = n;
    }
    const int cols = m_pGrid->GetColumnCount();
    // The types are looked up once per column here, not once per cell in the loop below.
    std::vector<int> types(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c)
        types[static_cast<std::size_t>(c)] = TypeOfColumn(c);
    for (int r = 0; r < n; ++r) {
        const CTasRow* row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < cols; ++c) {
            const int type = types[static_cast<std::size_t>(c)];
            // A null entry is a line without a print. Its cells are emptied so that text from an
            // earlier fill does not remain.
            if (!row) {
                m_pGrid->SetItemText(r + 1, c, std::string());
                continue;
            }
            m_pGrid->SetItemText(r + 1, c, row->Text(type));
            m_pGrid->SetItemFgColour(r + 1, c, m_Model.CellColor(*row, type));
        }
    }
    m_pGrid->Refresh();
}

void CTasGridView::FlushRows()
{
    m_Model.FlushRows();
    ShowRows();
}

int CTasGridView::VisibleRowCount() const
{
    // The fallback of 18 keeps the division below from dividing by zero. With a row height of 18,
    // a shown heading and a viewport of 400, the heading takes 25, which leaves 375 and gives 20
    // full rows. The result is at least 1, even for a tiny window.
    const int rowHeight = m_pGrid->GetDefCellHeight() > 0 ? m_pGrid->GetDefCellHeight() : 18;
    const int body = m_pGrid->viewport()->height() - (m_Model.Settings.ShowHeader ? static_cast<int>(rowHeight * 1.44) : 0);
    return std::max(1, body / rowHeight);
}

void CTasGridView::ScrollNewestIntoView()
{
    const int rows = m_pGrid->GetRowCount();
    // With only the heading present there is nothing to scroll to. Otherwise the newest print is
    // the last row or row 1, depending on the setting.
    if (rows > 1)
        m_pGrid->EnsureVisible(m_Model.Settings.NewestAtBottom ? rows - 1 : 1, 0);
}

void CTasGridView::CopyToClipboard()
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(m_Model.CopyText(GetColumns())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

int CTasGridView::PrintTo(QPrinter& printer)
{
    // The shown rows, as the grid lists them, one line each with the heading on every page.
    QPainter p;
    // A painter that cannot start on the printer ends the job with a page count of 0.
    if (!p.begin(&printer))
        return 0;
    const std::vector<TasColumn> cols = GetColumns();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int lineHeight = p.fontMetrics().height() + 4;
    // Column widths are screen pixels, taken as 96 to the inch. On a 600 dpi printer the scale is
    // 6.25, so a 60-pixel column becomes 375 dots wide.
    const double scale = printer.resolution() / 96.0;
    int pages = 1, y = 0;
    // Draws the heading line at the current y and moves y below it. It is used for the first page
    // and again after each page break, where y must be reset to 0 first.
    auto heading = [&] {
        int x = 0;
        for (const TasColumn& c : cols) {
            if (c.Width < 1)
                continue;
            p.drawText(QRect(x, y, static_cast<int>(c.Width * scale), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       TasRes(ColumnType(c.Type).HeadingId));
            x += static_cast<int>(c.Width * scale);
        }
        y += lineHeight;
    };
    heading();
    for (const CTasRow* row : m_Model.ShownRows()) {
        // Empty lines and rows without a symbol take no space on paper, so the printout can be
        // shorter than the grid.
        if (!row || row->Quote.Symbol.empty())
            continue;
        // The break comes before a row that would not fit completely, so no row is cut at the page
        // end.
        if (y + lineHeight > page.height()) {
            printer.newPage();
            ++pages;
            y = 0;
            heading();
        }
        int x = 0;
        for (const TasColumn& c : cols) {
            if (c.Width < 1)
                continue;
            const int align = ColumnType(c.Type).Align;
            p.drawText(QRect(x, y, static_cast<int>(c.Width * scale), lineHeight),
                       (align == 0 ? Qt::AlignLeft : align == 1 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter,
                       QString::fromStdString(row->Text(c.Type)));
            x += static_cast<int>(c.Width * scale);
        }
        y += lineHeight;
    }
    p.end();
    return pages;
}

// ---- commands ----

bool CTasGridView::IsCommandEnabled(unsigned id) const
{
    switch (id) {
    // Needs both a link group and a row symbol. The symbol is the one BeginWindowDrag recorded at
    // the last right-button press, and it is empty if that press hit no filled row.
    case ID_LINK_ROW:
        return m_Frame.GetLinkGroup() > 0 && !m_strRowSymbol.empty();
    case ID_SYMBOL_LIST:
        return m_Model.Settings.MultiSymbol;
    default:
        return true;
    }
}

bool CTasGridView::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SETTINGS:
        RunSettingsSheet();
        return true;
    case ID_SAVE_DEFAULT: {
        // SaveSettings is pointed at the default section by swapping the window's section name for
        // the length of the call. The own name is put back before the message box opens, so
        // nothing that runs while the box is up sees the borrowed one.
        const std::string own = m_Frame.m_strSection;
        m_Frame.m_strSection = "TimeAndSales-0";
        m_Frame.SaveSettings(0);
        m_Frame.m_strSection = own;
        XMessageBox(&m_Frame, TasRes(2678).toStdString(), TasRes(366).toStdString(), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    case ID_COPY:
        CopyToClipboard();
        return true;
    case ID_LINK_ROW:
        // Checked again here because the command may be run by a way other than the menu, whose
        // entry would be disabled.
        if (IsCommandEnabled(id))
            m_Shell.BroadcastLinkedSymbol(m_Frame, m_strRowSymbol, m_Frame.GetLinkGroup());
        return true;
    case ID_SEND_LINK:
        m_Shell.NotifyLinkGroup(m_Frame, m_Frame.GetTypedSymbol());
        return true;
    case ID_SYMBOL_LIST:
        if (m_Model.Settings.MultiSymbol) {
            CTasSymbolListDlg dlg(m_Frame, this);
            m_Shell.RunModal(dlg);
        }
        return true;
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW:
        RunPrint(this, PrintKindOf(id), [this](QPrinter& p) { PrintTo(p); },
                 [this](QDialog& d) { return m_Shell.RunModal(d); });
        return true;
    default:
        return false;
    }
}

// ---- settings sheet ----

void CTasGridView::RunSettingsSheet()
{
    // The sheet edits a copy, so cancelling it leaves the settings, the grid and the requests as
    // they were.
    TasSheetValues in;
    in.Settings = m_Model.Settings;
    for (const TasColumn& c : GetColumns())
        in.Columns.push_back(c);
    in.DefaultFont = DefaultFontText();
    // The old values are kept because the settings are overwritten below, while the running
    // request still has to be withdrawn with the mode it was made in.
    const bool wasMulti = m_Model.Settings.MultiSymbol;
    const bool wasHistory = m_Model.HistoryMode;
    const int oldMode = m_Model.Settings.Mode;
    CTasSettingsSheet sheet(in, this);
    if (m_Shell.RunModal(sheet) != QDialog::Accepted)
        return;
    const TasSheetValues& out = sheet.Values();
    TasSettings& s = m_Model.Settings;
    // The column array and, if the sheet returns an empty font, the current font survive the
    // overwrite. Which columns show is taken from ColumnChecks instead.
    const std::array<TasColumn, kColumnCount> layout = s.Columns;
    const std::string font = s.Font;
    s = out.Settings;
    s.Columns = layout;
    if (out.Settings.Font.empty())
        s.Font = font;
    ApplyFont();
    // Columns ticked in the sheet show again at 70 pixels; the others are hidden.
    for (int c = 0; c < m_pGrid->GetColumnCount() && c < static_cast<int>(out.ColumnChecks.size()); ++c) {
        const int check = out.ColumnChecks[static_cast<std::size_t>(c)];
        // A negative check leaves the column alone. A ticked column that is already visible keeps
        // its width, since only a width of 0 is replaced.
        if (check < 0)
            continue;
        if (check == 0)
            m_pGrid->SetColumnWidth(c, 0);
        else if (m_pGrid->GetColumnWidth(c) == 0)
            m_pGrid->SetColumnWidth(c, 70);
    }
    if (s.MultiSymbol != wasMulti) {
        CSymbolCombo* box = m_Frame.SymbolBar()->SymbolBox();
        if (s.MultiSymbol) {
            // Read before the box is cleared below. The symbol then becomes the first entry of the
            // new list.
            const std::string current = m_Frame.ShownSymbol();
            // The new flag is taken back for a moment so that the single-symbol request is
            // withdrawn while the window is still in single-symbol mode. It must be on again
            // before AddListSymbol runs.
            s.MultiSymbol = false;
            if (!m_Frame.RootSymbol().empty())
                m_Frame.RequestTas(current, false, oldMode, 0);
            s.MultiSymbol = true;
            box->clear();
            if (!current.empty()) {
                box->setCurrentText(QString::fromStdString(current));
                m_Frame.AddListSymbol();
            }
        } else {
            // The same in reverse: the list is cleared, without asking the user, while list mode
            // still holds, and only then is the flag switched off.
            s.MultiSymbol = true;
            m_Frame.ClearListSymbols(false);
            s.MultiSymbol = false;
        }
        m_Frame.SetCaption("");
    }
    if (s.MultiSymbol) {
        // A symbol list has no history mode, so the mode is ended and the date is cleared. The row
        // store is prepared again only if the window was really showing history.
        m_Model.HistoryMode = false;
        if (wasHistory)
            m_Model.PreallocateRows();
        m_Frame.SymbolBar()->SetNoDate();
        FlushRows();
    } else {
        // The sheet's mode is held over the withdrawal, which runs with the old mode, and is
        // stored again so that ChangeSymbol starts from the new one. The symbol box is filled
        // first because ChangeSymbol is given no symbol of its own.
        const int newMode = s.Mode;
        if (!m_Frame.RootSymbol().empty()) {
            const std::string current = m_Frame.ShownSymbol();
            m_Frame.RequestTas(current, false, oldMode, 0);
            m_Frame.SymbolBar()->SymbolBox()->setCurrentText(QString::fromStdString(current));
        }
        s.Mode = newMode;
        m_Frame.ChangeSymbol("", false, false);
    }
    m_Frame.SymbolBar()->UpdateControls();
    // Goes before ApplyColors, whose closing ShowRows brings the grid in line with the model.
    // Scrolling comes last, when the row count is final.
    m_Model.ClearHistory();
    ApplyColors();
    ScrollNewestIntoView();
}

// ---- mouse: window drag, menus, drops ----

void CTasGridView::BeginWindowDrag(const QPoint& global, bool onBar)
{
    // Records what a right-button press hit, because only the release decides between a drag and a
    // menu. Clearing the symbol first keeps a press on the heading, the bar or an empty row from
    // reusing the symbol of an earlier press.
    m_strRowSymbol.clear();
    m_bPressOnBody = false;
    if (!onBar) {
        const QPoint at = m_pGrid->viewport()->mapFromGlobal(global);
        const CCellID cell = m_pGrid->GetCellFromPt(at);
        // Grid row 0 is the heading and leads to the window menu, as does a press on the bar. Body
        // row 1 is entry 0 of the shown rows, and the bounds and null checks leave the symbol
        // empty for a line without a print.
        if (cell.row >= 1) {
            m_bPressOnBody = true;
            const int col = ColumnOfType(0);
            const auto rows = m_Model.ShownRows();
            const std::size_t r = static_cast<std::size_t>(cell.row - 1);
            if (r < rows.size() && rows[r])
                m_strRowSymbol = rows[r]->SymbolText;
            (void)col;
        } else if (cell.row < 0) {
            m_bPressOnBody = true; // below the rows
        }
    }
    m_bWindowDrag = true;
    // Movement of up to 3 pixels each way still counts as a click. After a press at (100, 100), a
    // pointer at 103 is inside and one at 104 starts moving the window.
    m_PressRect = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
    // The distance from the window's corner to the pointer stays constant during the drag, so the
    // window does not jump when it begins to move.
    m_GrabOffset = global - m_Frame.frameGeometry().topLeft();
}

void CTasGridView::DragMove(const QPoint& global)
{
    if (!m_bWindowDrag || m_PressRect.contains(global))
        return;
    m_Frame.move(global - m_GrabOffset);
}

void CTasGridView::EndWindowDrag(const QPoint& global)
{
    if (!m_bWindowDrag)
        return;
    // The drag ends before the menu opens, so later mouse moves no longer move the window. A
    // release inside the press square is the click that brings up the menu.
    m_bWindowDrag = false;
    if (m_PressRect.contains(global))
        ShowContextMenu(global, m_bPressOnBody);
}

void CTasGridView::ShowContextMenu(const QPoint& global, bool onBodyRow)
{
    // A menu left from an earlier click is removed, so there is one at a time.
    if (m_pMenu)
        delete m_pMenu.data();
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(onBodyRow ? "tasRowMenu" : "tasWindowMenu");
    // popup returns at once and the menu outlives this function, so it frees itself when it
    // closes.
    m_pMenu->setAttribute(Qt::WA_DeleteOnClose);
    // Adds one entry whose enabled state is fixed when the menu is built. When chosen, the command
    // is offered to the frame first and reaches this view's RunCommand only if the frame does not
    // take it.
    auto add = [this](QMenu* menu, unsigned id, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setData(id);
        a->setEnabled(IsCommandEnabled(id));
        connect(a, &QAction::triggered, this, [this, id] {
            if (!m_Frame.RunCommand(id))
                RunCommand(id);
        });
    };
    if (onBodyRow) {
        // The row menu: copy, the row's symbol to the link group, the settings.
        add(m_pMenu, ID_COPY, TasRes(64607, "&Copy"));
        add(m_pMenu, ID_LINK_ROW, TasRes(64615, "Send Row Symbol to Link Group"));
        m_pMenu->addSeparator();
        add(m_pMenu, ID_SETTINGS, TasRes(64612, "&Settings..."));
    } else {
        QMenu* commands = m_pMenu->addMenu(TasRes(2613, "Commands"));
        m_pMenu->addSeparator();
        QMenu* settings = m_pMenu->addMenu(TasRes(2614, "Settings"));
        m_Frame.AddCommandMenus(commands, settings);
        m_pMenu->addSeparator();
        QMenu* window = m_pMenu->addMenu(TasRes(2615, "Window"));
        const std::pair<int, unsigned> sys[] = {{2607, CBaseFrame::SC_RESTORE}, {2608, CBaseFrame::SC_MOVE},
                                                {2609, CBaseFrame::SC_SIZE},    {2610, CBaseFrame::SC_MINIMIZE},
                                                {2611, CBaseFrame::SC_MAXIMIZE}};
        for (const auto& [text, id] : sys)
            add(window, id, TasRes(text));
        window->addSeparator();
        add(window, CBaseFrame::SC_CLOSE, TasRes(2612, "Close"));
        m_pMenu->addSeparator();
        add(m_pMenu, CTasFrame::ID_CLOSE, TasRes(2616, "Close Window"));
        add(m_pMenu, CTasFrame::ID_EXIT, TasRes(2617, "Exit Application"));
    }
    m_pMenu->popup(global);
}

// Picks the symbol from the decoded lists: the first entry of the third list if it has text,
// otherwise the first of the second list. If the first and third lists are empty too, the payload
// is plain text, so " ABC " gives "ABC". With no symbol found, the drop counts as handled but
// changes nothing.
bool CTasGridView::DropText(const std::string& payload)
{
    CDragAndDropInfo info;
    info.DecodeFixString(payload);
    std::string symbol;
    if (!info.m_lstThird.empty() && !info.m_lstThird.front().empty())
        symbol = info.m_lstThird.front();
    else if (!info.m_lstSecond.empty())
        symbol = info.m_lstSecond.front();
    else if (info.m_lstFirst.empty() && info.m_lstThird.empty())
        symbol = Trim(payload); // plain text: the symbol itself
    if (symbol.empty())
        return true;
    // The box must hold the symbol before the next step, since neither AddListSymbol nor this call
    // of ChangeSymbol is passed one.
    m_Frame.SymbolBar()->SymbolBox()->setCurrentText(QString::fromStdString(symbol));
    if (m_Model.Settings.MultiSymbol)
        m_Frame.AddListSymbol();
    else
        m_Frame.ChangeSymbol("", true, false);
    m_Shell.NotifyAutomationLink(m_Frame.GetLinkGroup(), info.m_lstThird.empty() ? "" : Trim(info.m_lstThird.front()),
                                 info.m_lstSecond.empty() ? "" : Trim(info.m_lstSecond.front()));
    return true;
}

bool CTasGridView::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The right button is kept from the grid entirely, while other buttons pass through so
        // that the grid can handle its own clicks and column drags.
        if (m->button() == Qt::RightButton) {
            BeginWindowDrag(m->globalPosition().toPoint(), false);
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        // Moves are consumed only during a window drag; at other times the grid needs them.
        if (m_bWindowDrag) {
            DragMove(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton && m_bWindowDrag) {
            EndWindowDrag(m->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves both.
        // Each has to be accepted, or Qt will not deliver the drop.
        auto* d = static_cast<QDropEvent*>(e);
        if (d->mimeData()->hasText()) {
            d->setDropAction(Qt::CopyAction);
            d->accept();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasText())
            break;
        DropText(d->mimeData()->text().toStdString());
        d->setDropAction(Qt::CopyAction);
        d->accept();
        return true;
    }
    case QEvent::KeyPress: {
        // Enter and Escape go to the grid as keys, not to the window's default button.
        auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl+C copies the whole shown list, as there is no cell selection in this grid. Other
        // keys fall through to the grid.
        if (k->modifiers() & Qt::ControlModifier && k->key() == Qt::Key_C) {
            CopyToClipboard();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace tvl::tas

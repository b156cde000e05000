// The trade summary window: rows and totals shown, live updates, the account filter, copy and export.
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumFrame.h"

#include "FrontEnd/Zari/alerts/tradesum/TradeSumExport.h"
#include "gui/controls/ColumnFit.h"
#include "msg/account/Position.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace tvl::tradesum {

namespace {
QString Res(int id, const char* english) {
    const std::string s = ::LoadResString(static_cast<unsigned>(id));
    return QString::fromStdString(s.empty() ? std::string(english) : s);
}
struct Col {
    int id;
    const char* english;
    bool right;
    int width;
};
constexpr Col kOrderCols[CTradeSumFrame::kOrderColumns] = {
    {2729, "Account", false, 60}, {2723, "Side", false, 60},     {2619, "Symbol", false, 60},
    {3756, "Qty", true, 60},      {3757, "Avg Price", true, 60}, {3751, "Amount", true, 60},
    {3758, "CUSIP", true, 0},     {3759, "Trade Date", false, 0}, {0, "Settle T+3", false, 0},
    {3761, "BO Account", false, 0}, {3562, "Commission", true, 60}, {6071, "Fees", true, 60},
    {6072, "Net", true, 60},      {6073, "Description", false, 0}, {6074, "Currency", false, 0},
    {2769, "Orders", true, 0}};
constexpr Col kTotalCols[CTradeSumFrame::kTotalColumns] = {
    {2723, "Side", false, 80}, {3750, "Quantity", true, 80}, {3751, "Amount", true, 80}, {7447, "Orders", true, 0}};

QTableWidget* List(int id, const Col* cols, int count) {
    auto* list = new QTableWidget(0, count + 1);
    SetCtrlId(list, id);
    QStringList headers;
    for (int i = 0; i < count; ++i)
        headers << (cols[i].id ? Res(cols[i].id, cols[i].english) : QString(cols[i].english));
    headers << QString();
    list->setHorizontalHeaderLabels(headers);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionsMovable(true);
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setMinimumSectionSize(0);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < count; ++i) {
        list->setColumnWidth(i, cols[i].width);
        list->setColumnHidden(i, cols[i].width == 0);
    }
    return list;
}
std::string Qty(int v) {
    std::string s = std::to_string(v < 0 ? -v : v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
        s.insert(static_cast<std::size_t>(i), ",");
    return (v < 0 ? "-" : "") + s;
}
void SetRow(QTableWidget* list, int row, const std::vector<std::string>& cells, const Col* cols) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
        item->setTextAlignment((cols[c].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        list->setItem(row, static_cast<int>(c), item);
    }
}
// The cells at display positions 0 to count-1 of a list row.
std::vector<std::string> Displayed(const QTableWidget* list, int row, int count, bool skipHidden) {
    std::vector<std::string> cells;
    const QHeaderView* h = list->horizontalHeader();
    for (int visual = 0; visual <= count; ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical < 0 || logical >= count || (skipHidden && list->isColumnHidden(logical)))
            continue;
        const QTableWidgetItem* item = list->item(row, logical);
        cells.push_back(item ? item->text().toStdString() : std::string());
    }
    return cells;
}
} // namespace

CTradeSumFrame::CTradeSumFrame(ITradeSumShell& shell, int number) : m_Shell(shell) {
    SetWindowKind(kWindowKind);
    m_strSection = "TradeSummary-" + std::to_string(number);
    auto* split = new QSplitter(Qt::Vertical, this);
    m_pOrders = List(1044, kOrderCols, kOrderColumns);
    m_pTotals = List(1202, kTotalCols, kTotalColumns);
    m_pTotals->setRowCount(4);
    split->addWidget(m_pOrders);
    split->addWidget(m_pTotals);
    split->setStretchFactor(0, 3);
    setCentralWidget(split);
    connect(m_pOrders->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortByColumn(c); });
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction(Res(32848, "Export..."), this, [this] { RunCommand(ID_EXPORT); });
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->addAction("Copy", QKeySequence::Copy, this, [this] { RunCommand(ID_COPY); });
    edit->addAction(Res(32846, "Filter Accounts..."), this, [this] { RunCommand(ID_FILTER); });
    edit->addAction(Res(32847, "Remove Filter"), this, [this] { RunCommand(ID_REMOVE_FILTER); });
    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1});
    AttachStatusBar(status);
    setStatusBar(status);
    const std::string f = m_Shell.SettingsFile();
    std::string s = m_strSection;
    if (GetPrivateProfileString(s.c_str(), "WindowPos", "", f.c_str()).empty())
        s = "TradeSummary-0";
    m_bSameExpFile = GetPrivateProfileInt(s.c_str(), "SameExpFile", 0, f.c_str()) != 0;
    m_bRestoreFilter = GetPrivateProfileInt(s.c_str(), "RestoreFilter", 0, f.c_str()) != 0;
    m_bTotalDecimals = GetPrivateProfileInt(s.c_str(), "TotalDecimals", 1, f.c_str()) != 0;
    m_nAvgDecimals = GetPrivateProfileInt(s.c_str(), "AvgDecimals", 4, f.c_str());
    m_strExportFile = GetPrivateProfileString(s.c_str(), "ExportFile", "", f.c_str());
    m_nSortColumn = std::clamp(GetPrivateProfileInt(s.c_str(), "SortColumn", 0, f.c_str()), 0, kOrderColumns - 1);
    m_bAscending = GetPrivateProfileInt(s.c_str(), "Ascending", 1, f.c_str()) != 0;
    if (m_bRestoreFilter) {
        const std::string text = GetPrivateProfileString(s.c_str(), "FilterCol0", "", f.c_str()).substr(0, 512);
        if (!text.empty())
            m_Filter.AddFromSettings(text, GetPrivateProfileInt(s.c_str(), "FilterTypeCol0", 0, f.c_str()));
    }
    int l = 0, t = 0, r = 0, b = 0;
    if (std::sscanf(GetPrivateProfileString(s.c_str(), "WindowPos", "", f.c_str()).c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 &&
        r > l && b > t)
        setGeometry(l, t, r - l, b - t);
    else
        resize(720, 360);
}

CTradeSumFrame::~CTradeSumFrame() = default;

void CTradeSumFrame::StartUp() {
    SetCaption(m_Shell.Title());
    m_Shell.Register(*this, true);
    LoadFromCache();
}

void CTradeSumFrame::LoadFromCache() {
    for (const TsPosition& p : m_Shell.Positions())
        m_Rows.OnPosition(p, m_Shell.ContextFor(p.Acct, p.Sym), m_Shell);
    m_Rows.AddTrades(m_Shell.Trades(), m_Shell);
    Refill();
}

std::vector<std::string> CTradeSumFrame::OrderCells(const CTsSummaryRow& r) const {
    if (r.Sym.empty())
        return std::vector<std::string>(kOrderColumns);
    char avg[64];
    std::snprintf(avg, sizeof avg, "%.*f", std::clamp(m_nAvgDecimals, 0, 10), r.AvgPrice);
    const auto money = [this](double v) { return m_Shell.Money(v, m_bTotalDecimals); };
    return {r.Acct, r.SideLabel, r.Sym, Qty(r.Qty), avg, money(r.Amount), r.Cusip, r.TradeDate, r.SettleDate,
            r.BoAcct, money(r.Commission), money(r.Fees), money(r.Net), r.AcctDescription, r.Currency,
            Qty(static_cast<int>(r.OrderCommissions.size()))};
}

void CTradeSumFrame::Refill() {
    m_Totals = m_Rows.Totals([this](CTsSummaryRow& row) { return m_Filter.RowMatches(row); },
                             [this](const CTsSummaryRow& row) { return m_Shell.PositionDollars(row); });
    std::vector<const CTsSummaryRow*> shown;
    for (auto& [key, row] : m_Rows.Rows())
        if (row.Shown)
            shown.push_back(&row);
    std::stable_sort(shown.begin(), shown.end(), [this](const CTsSummaryRow* a, const CTsSummaryRow* b) {
        const int c = CompareRows(*a, *b, m_nSortColumn);
        return m_bAscending ? c < 0 : c > 0;
    });
    m_pOrders->setRowCount(0);
    for (const CTsSummaryRow* row : shown) {
        const int at = m_pOrders->rowCount();
        m_pOrders->insertRow(at);
        SetRow(m_pOrders, at, OrderCells(*row), kOrderCols);
    }
    const auto money = [this](double v) { return m_Shell.Money(v, m_bTotalDecimals); };
    for (int i = 0; i < 4; ++i) {
        const std::string label = Res(3752 + i, i == 0 ? "B" : i == 1 ? "S" : i == 2 ? "SS" : "Total").toStdString();
        SetRow(m_pTotals, i, {label, Qty(m_Totals.Qty[i]), i < 3 ? money(m_Totals.Amount[i]) : std::string(),
                              Qty(m_Totals.Orders[i])}, kTotalCols);
    }
    tvlgui::GrowColumnsToFit(m_pOrders, kOrderColumns);
    tvlgui::GrowColumnsToFit(m_pTotals, kTotalColumns);
}

void CTradeSumFrame::SortByColumn(int column) {
    if (column < 0 || column >= kOrderColumns)
        return;
    m_bAscending = column != m_nSortColumn || !m_bAscending;
    m_nSortColumn = column;
    m_pOrders->horizontalHeader()->setSortIndicatorShown(true);
    m_pOrders->horizontalHeader()->setSortIndicator(column, m_bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    Refill();
}

void CTradeSumFrame::OnSubscribedData(CBaseMsg* msg, void*) {
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::PositionMsg:
        if (const auto p = m_Shell.PositionOf(*msg))
            m_Rows.OnPosition(*p, m_Shell.ContextFor(p->Acct, p->Sym), m_Shell);
        break;
    case MsgTypes::TradeUpdateMsg:
    case MsgTypes::FuturesTradeUpdateMsg:
    case MsgTypes::ForexTradeUpdateMsg:
    case MsgTypes::OptionsTradeUpdateMsg: {
        char action = 0;
        if (const auto t = m_Shell.TradeOf(*msg, action))
            m_Rows.OnTrade(*t, action, m_Shell);
        break;
    }
    default: return;
    }
    Refill();
}

void CTradeSumFrame::OnAcctReply() { m_Rows.ForgetPositions(); }

void CTradeSumFrame::OnCacheRefresh() { Refill(); }

void CTradeSumFrame::SetAccountFilter(const std::vector<std::string>& accounts) {
    if (accounts.empty()) {
        m_Filter.RemoveAll();
    } else {
        CFilterItem item;
        item.m_nKind = 3;
        for (const std::string& a : accounts)
            item.AddValue(a);
        m_Filter.SetCondition(item);
    }
    QTableWidgetItem* header = m_pOrders->horizontalHeaderItem(0);
    const std::string name = FilteredHeader(header->text().toStdString(), "");
    std::string text = name.substr(0, name.size() - 1);
    if (m_Filter.HasCondition())
        text = FilteredHeader(text, accounts.size() == 1 ? "(" + accounts.front() + ")" : "(...)");
    header->setText(QString::fromStdString(text));
    Refill();
}

std::string CTradeSumFrame::CopyText() const {
    std::string text;
    std::vector<int> rows;
    for (const QModelIndex& i : m_pOrders->selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const std::vector<std::string> cells = Displayed(m_pOrders, rows[n], kOrderColumns, true);
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c ? "\t" : "") + cells[c];
        if (n + 1 < rows.size())
            text += "\r\n";
    }
    return text;
}

bool CTradeSumFrame::RunCommand(unsigned id) {
    switch (id) {
    case ID_COPY:
        if (!m_pOrders->selectionModel()->selectedRows().isEmpty())
            QApplication::clipboard()->setText(QString::fromStdString(CopyText()));
        return true;
    case ID_EXPORT: {
        std::string path = m_strExportFile;
        if (!m_bSameExpFile || path.empty()) {
            const QString chosen = QFileDialog::getSaveFileName(
                this, Res(386, "Trade Summary"), QString::fromStdString(path.empty() ? ::LoadResString(4918) : path),
                "Text files (*.txt);;All files (*)", nullptr, QFileDialog::DontUseNativeDialog);
            if (chosen.isEmpty())
                return true;
            path = chosen.toStdString();
            m_strExportFile = path;
        }
        if (ExportToFile(path))
            XMessageBox(this, ::LoadResString(3748), ::LoadResString(386), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    case ID_FILTER: {
        // The account column's condition: a set of the cache's accounts.
        QDialog dlg(this);
        SetCtrlId(&dlg, 145);
        dlg.setWindowTitle(Res(3770, "Filter: ") + m_pOrders->horizontalHeaderItem(0)->text().section('(', 0, 0).trimmed());
        auto* box = new QVBoxLayout(&dlg);
        auto* list = new QListWidget;
        SetCtrlId(list, 1336);
        for (const std::string& a : m_Shell.AccountNames()) {
            auto* item = new QListWidgetItem(QString::fromStdString(a), list);
            const CFilterItem* c = m_Filter.Condition();
            item->setCheckState(c && c->HasValue(a) ? Qt::Checked : Qt::Unchecked);
        }
        box->addWidget(list);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
        box->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
        connect(buttons, &QDialogButtonBox::accepted, &dlg, [&dlg, list] {
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->checkState() == Qt::Checked) {
                    dlg.accept();
                    return;
                }
            XMessageBox(&dlg, ::LoadResString(3778), ::LoadResString(3777), MB_OK | MB_ICONEXCLAMATION);
            list->setFocus();
        });
        if (dlg.exec() != QDialog::Accepted)
            return true;
        std::vector<std::string> chosen;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                chosen.push_back(list->item(i)->text().toStdString());
        SetAccountFilter(chosen);
        return true;
    }
    case ID_REMOVE_FILTER:
        if (m_Filter.HasCondition())
            SetAccountFilter({});
        return true;
    default: return OnFrameCommand(id);
    }
}

bool CTradeSumFrame::ExportToFile(const std::string& path) {
    Lines orders, totals;
    for (int r = 0; r < m_pOrders->rowCount(); ++r)
        orders.push_back(Displayed(m_pOrders, r, kOrderColumns, false));
    for (int r = 0; r < m_pTotals->rowCount(); ++r)
        totals.push_back(Displayed(m_pTotals, r, kTotalColumns, false));
    const std::string bytes = ExportBytes(orders, totals);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const bool opened = static_cast<bool>(out);
    if (opened)
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!opened || !out) {
        // The file is named: a trader who exported into a folder without rights knows where.
        XMessageBox(this, ::LoadResString(3749) + "\n" + path, ::LoadResString(386), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CTradeSumFrame::WriteSettings(const std::string& section) {
    const std::string f = m_Shell.SettingsFile();
    const QRect r = frameGeometry();
    char pos[64];
    std::snprintf(pos, sizeof pos, "%d %d %d %d", r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    WritePrivateProfileString(section.c_str(), "WindowPos", pos, f.c_str());
    WritePrivateProfileString(section.c_str(), "SameExpFile", m_bSameExpFile ? "1" : "0", f.c_str());
    WritePrivateProfileString(section.c_str(), "RestoreFilter", m_bRestoreFilter ? "1" : "0", f.c_str());
    WritePrivateProfileString(section.c_str(), "TotalDecimals", m_bTotalDecimals ? "1" : "0", f.c_str());
    WritePrivateProfileString(section.c_str(), "AvgDecimals", std::to_string(m_nAvgDecimals).c_str(), f.c_str());
    WritePrivateProfileString(section.c_str(), "ExportFile", m_strExportFile.c_str(), f.c_str());
    WritePrivateProfileString(section.c_str(), "SortColumn", std::to_string(m_nSortColumn).c_str(), f.c_str());
    WritePrivateProfileString(section.c_str(), "Ascending", m_bAscending ? "1" : "0", f.c_str());
    if (m_bRestoreFilter) {
        WritePrivateProfileString(m_strSection.c_str(), "FilterCols", m_Filter.HasCondition() ? "0" : "", f.c_str());
        WritePrivateProfileString(m_strSection.c_str(), "FilterCol0", m_Filter.SettingsText().c_str(), f.c_str());
        if (m_Filter.HasCondition())
            WritePrivateProfileString(m_strSection.c_str(), "FilterTypeCol0", std::to_string(m_Filter.Mode()).c_str(), f.c_str());
    }
}

void CTradeSumFrame::SaveSettings(int number) {
    m_strSection = "TradeSummary-" + std::to_string(number);
    WriteSettings(m_strSection);
    if (number == 1)
        WriteSettings("TradeSummary-0");
}

void CTradeSumFrame::SaveAndClose(int number) {
    SaveSettings(number);
    m_bSaveOnClose = false;
    close();
}

void CTradeSumFrame::CloseWindow() {
    m_bSaveOnClose = false;
    close();
}

void CTradeSumFrame::closeEvent(QCloseEvent* e) {
    if (m_bSaveOnClose)
        WriteSettings("TradeSummary-0");
    m_bSaveOnClose = false;
    m_Shell.Register(*this, false);
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::tradesum

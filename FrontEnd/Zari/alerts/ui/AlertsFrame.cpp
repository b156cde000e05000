// The alerts window: its two panes, its menu of commands, the list's keys and the alert commands
// that go to the cache.
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"

#include "FrontEnd/Zari/cache/BaseCache.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>

#include "FrontEnd/Zari/alerts/model/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

using tvl::alerts::AlertText;

namespace {

QString T(int id) { return QString::fromStdString(AlertText(id)); }

struct Command {
    unsigned id;
    const char* text;
};
// The commands of the window's menu, in menu order (0: a separator).
constexpr Command kMenu[] = {
    {CAlertsFrame::ID_ADD, "&Add Alert..."},        {CAlertsFrame::ID_EDIT, "&Edit Alert..."},
    {CAlertsFrame::ID_DELETE, "&Delete Alert"},     {CAlertsFrame::ID_DELETE_ALL, "Delete A&ll Alerts"},
    {0, nullptr},
    {CAlertsFrame::ID_ACTIVATE_ALL, "Ac&tivate All"}, {CAlertsFrame::ID_DEACTIVATE_ALL, "Deacti&vate All"},
    {0, nullptr},
    {CAlertsFrame::ID_IMPORT, "&Import..."},        {CAlertsFrame::ID_EXPORT, "E&xport..."},
    {0, nullptr},
    {CAlertsFrame::ID_CLEAR_LOG, "&Clear Log"},
};

std::vector<std::string> SpreadNames(const CBaseCache& cache) {
    std::vector<std::string> names;
    for (const auto& [name, value] : cache.m_mapSpreads)
        names.push_back(name);
    return names;
}

} // namespace

CAlertsFrame::CAlertsFrame(CBaseCache& cache) : m_Cache(cache) {
    SetWindowKind(kWindowKind);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(650, 400);
    auto* split = new QSplitter(Qt::Vertical, this);
    m_pList = new QTableWidget(0, 6, split);
    SetCtrlId(m_pList, 0xE900);
    m_pList->setHorizontalHeaderLabels({T(2618), T(2619), T(2620), T(2621), T(2622), QString()});
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {18, 60, 300, 100, 100, 70};
    for (int i = 0; i < 6; ++i)
        m_pList->setColumnWidth(i, widths[i]);
    m_pList->installEventFilter(this);
    m_pLog = new QListWidget(split);
    SetCtrlId(m_pLog, 0xE901);
    split->setSizes({100, 200});
    setCentralWidget(split);

    QMenu* menu = menuBar()->addMenu(T(367));
    for (const Command& c : kMenu) {
        if (c.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(c.text));
        a->setData(c.id);
        a->setProperty("ctrlId", c.id);
        connect(a, &QAction::triggered, this, [this, id = c.id] { OnCommand(id); });
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                a->setEnabled(IsCommandEnabledHere(a->data().toUInt()));
    });
    connect(m_pList, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col != 0 || row < 0 || row >= static_cast<int>(m_Rows.size()))
            return;
        // the click arms or disarms; the file is written with the next alert command
        m_Rows[row]->Active = !m_Rows[row]->Active;
        FillRow(row, m_Rows[row]);
    });
    connect(m_pList, &QTableWidget::cellDoubleClicked, this, [this](int, int col) {
        if (col != 0)
            OnCommand(ID_EDIT);
    });
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (col == 1) {
            m_bAscending = !m_bAscending;
            Sort();
        }
    });
    SetCaption(AlertText(367));
}

CAlertsFrame::~CAlertsFrame() = default;

void CAlertsFrame::StartUp() {
    m_Cache.LoadAlerts();
    for (const std::string& line : m_Cache.m_lstTriggers)
        AddLogRow(line);
    Populate();
}

void CAlertsFrame::FillRow(int row, const std::shared_ptr<CAlert>& a) {
    auto set = [&](int col, const std::string& text) {
        auto* item = m_pList->item(row, col);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            m_pList->setItem(row, col, item);
        }
        item->setText(QString::fromStdString(text));
    };
    set(0, a->Active ? "\xE2\x9C\x93" : "");
    set(1, a->ScannerAlert ? "[" + a->Symbol + "]" : a->Symbol);
    set(2, a->ConditionText.empty() ? a->GetConditionText(false, AlertText) : a->ConditionText);
    set(3, a->NotifyText.empty() ? a->GetNotifyText(AlertText) : a->NotifyText);
    set(4, a->Message);
}

void CAlertsFrame::Sort() {
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [this](const auto& x, const auto& y) {
        return m_bAscending ? x->Symbol < y->Symbol : y->Symbol < x->Symbol;
    });
    m_pList->setRowCount(static_cast<int>(m_Rows.size()));
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i)
        FillRow(i, m_Rows[i]);
}

void CAlertsFrame::Populate() {
    m_Rows = m_Cache.AllAlerts();
    int top = 0;
    for (const auto& a : m_Rows)
        top = std::max(top, a->AlertId);
    m_nNextAlertId = top + 1;
    Sort();
}

void CAlertsFrame::RefreshAlert(const CAlert& alert) {
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i)
        if (m_Rows[i].get() == &alert)
            FillRow(i, m_Rows[i]);
}

void CAlertsFrame::AddLogRow(const std::string& line) { m_pLog->insertItem(0, QString::fromStdString(line)); }

void CAlertsFrame::OnPriceAlert(void* alert) {
    auto* a = static_cast<CAlert*>(alert);
    RefreshAlert(*a);
    if (!m_Cache.m_lstTriggers.empty())
        AddLogRow(m_Cache.m_lstTriggers.back());
}

void CAlertsFrame::OnScannerAlert(void* alert) {
    (void)alert;
    if (!m_Cache.m_lstTriggers.empty())
        AddLogRow(m_Cache.m_lstTriggers.back());
}

std::shared_ptr<CAlert> CAlertsFrame::Selected() const {
    const auto rows = m_pList->selectionModel()->selectedRows();
    if (rows.size() != 1 || rows[0].row() >= static_cast<int>(m_Rows.size()))
        return nullptr;
    return m_Rows[rows[0].row()];
}

bool CAlertsFrame::IsCommandEnabledHere(unsigned id) const {
    switch (id) {
    case ID_EDIT:
    case ID_DELETE: return Selected() != nullptr;
    case ID_DELETE_ALL:
    case ID_ACTIVATE_ALL:
    case ID_DEACTIVATE_ALL: return !m_Rows.empty();
    case ID_ADD:
    case ID_IMPORT:
    case ID_EXPORT:
    case ID_CLEAR_LOG: return true;
    default: return false;
    }
}

void CAlertsFrame::FillDefaults(CAddEditAlertDlg::Services& s) const {
    if (SettingsFile.empty())
        return;
    const char* file = SettingsFile.c_str();
    s.DefPopup = GetPrivateProfileInt("Alerts-0", "AlertPopup", 0, file) != 0;
    s.DefBeep = GetPrivateProfileInt("Alerts-0", "AlertBeep", 0, file) != 0;
    s.DefSound = GetPrivateProfileInt("Alerts-0", "AlertSound", 0, file) != 0;
    s.DefWavFile = GetPrivateProfileString("Alerts-0", "AlertWavFile", "", file).substr(0, 255);
    s.SaveDefaults = [file = SettingsFile](bool popup, bool beep, bool sound, const std::string& wav) {
        WritePrivateProfileString("Alerts-0", "AlertPopup", popup ? "1" : "0", file.c_str());
        WritePrivateProfileString("Alerts-0", "AlertBeep", beep ? "1" : "0", file.c_str());
        WritePrivateProfileString("Alerts-0", "AlertSound", sound ? "1" : "0", file.c_str());
        WritePrivateProfileString("Alerts-0", "AlertWavFile", wav.c_str(), file.c_str());
    };
}

void CAlertsFrame::AddAlerts() {
    CAddEditAlertDlg::Services s;
    FillDefaults(s);
    s.IsSpread = [this](const std::string& name) { return m_Cache.IsSpread(name); };
    s.NextAlertId = [this] { return m_nNextAlertId++; };
    s.AddAlert = [this](CAlert& alert) {
        std::shared_ptr<CAlert> filed = m_Cache.AlertCommand('A', std::make_shared<CAlert>(alert), true);
        if (filed && filed->SpreadAlert) {
            CSpreadInfo def;
            if (def.Load(filed->Symbol)) {
                filed->SpreadLeg1 = def.m_strLeg1;
                filed->SpreadLeg2 = def.m_strLeg2;
            }
        }
        m_Rows.push_back(filed);
        Sort();
    };
    s.SymbolList = SpreadNames(m_Cache);
    CAddEditAlertDlg dlg(this, true, std::move(s));
    m_pDialog = &dlg;
    dlg.exec();
    m_pDialog = nullptr;
}

void CAlertsFrame::EditAlert(const std::shared_ptr<CAlert>& alert) {
    CAddEditAlertDlg::Services s;
    FillDefaults(s);
    s.IsSpread = [this](const std::string& name) { return m_Cache.IsSpread(name); };
    s.SymbolList = SpreadNames(m_Cache);
    CAddEditAlertDlg dlg(this, false, std::move(s), tvl::alerts::FormFromAlert(*alert));
    m_pDialog = &dlg;
    const int result = dlg.exec();
    m_pDialog = nullptr;
    if (result != QDialog::Accepted)
        return;
    // out of the lists under the keys it is filed by, then filed again as edited
    m_Cache.AlertCommand('D', alert, false);
    const int id = alert->AlertId;
    *alert = tvl::alerts::MakeAlert(dlg.Form(), dlg.LastCheck(), id);
    if (alert->SpreadAlert) {
        CSpreadInfo def;
        if (def.Load(alert->Symbol)) {
            alert->SpreadLeg1 = def.m_strLeg1;
            alert->SpreadLeg2 = def.m_strLeg2;
        }
    }
    m_Cache.AlertCommand('A', alert, false);
    Sort();
}

bool CAlertsFrame::OnCommand(unsigned id) {
    if (!IsCommandEnabledHere(id))
        return false;
    switch (id) {
    case ID_ADD: AddAlerts(); break;
    case ID_EDIT: EditAlert(Selected()); break;
    case ID_DELETE: {
        auto alert = Selected();
        m_Cache.AlertCommand('D', alert, false);
        m_Rows.erase(std::find(m_Rows.begin(), m_Rows.end(), alert));
        Sort();
        break;
    }
    case ID_DELETE_ALL:
        if (XMessageBox(this, AlertText(6547), AlertText(6548), MB_YESNO | MB_ICONQUESTION) != IDYES)
            break;
        m_Rows.clear();
        m_Cache.AlertCommand('X', nullptr, false);
        Sort();
        break;
    case ID_ACTIVATE_ALL:
    case ID_DEACTIVATE_ALL:
        m_Cache.AlertCommand(id == ID_ACTIVATE_ALL ? 'Y' : 'Z', nullptr, false);
        Sort();
        break;
    case ID_IMPORT:
    case ID_EXPORT: {
        const bool save = id == ID_EXPORT;
        std::string path = ChooseFile ? ChooseFile(save)
                           : (save ? QFileDialog::getSaveFileName(this) : QFileDialog::getOpenFileName(this)).toStdString();
        if (path.empty())
            break;
        if (save) {
            m_Cache.ExportAlerts(path);
        } else {
            m_Rows.clear();
            m_Cache.ImportAlertsCommand(path);
            Populate();
        }
        break;
    }
    case ID_CLEAR_LOG: {
        std::error_code ec;
        if (XMessageBox(this, AlertText(6549), AlertText(6550), MB_YESNO | MB_ICONQUESTION) != IDYES)
            break;
        m_Cache.m_lstTriggers.clear();
        std::filesystem::remove(tvl::MapPath(".\\$TvlTrigger.dat"), ec);
        m_pLog->clear();
        break;
    }
    default: return false;
    }
    return true;
}

bool CAlertsFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return OnCommand(ID_EDIT) || true;
        if (key == Qt::Key_Delete)
            return OnCommand(ID_DELETE) || true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CAlertsFrame::CloseWindow() { close(); }

void CAlertsFrame::SaveAndClose(int number)
{
    SaveSettings(number);
    CloseWindow();
}

// The order desk frame: its two panes, the routing of pushes and replies, its settings.
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"

#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableWidget>

#include <cstdio>

CDeskFrame::CDeskFrame(std::shared_ptr<CDeskServices> services, int number, QWidget* parent)
    : CBaseFrame(parent), m_services(std::move(services))
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x1;
    m_strSection = "Desk-" + std::to_string(number);
    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pOrderView = new CDeskOrderView(*this, m_pSplitter);
    m_pStageView = new CDeskStageView(*this, m_pSplitter);
    m_pSplitter->addWidget(m_pOrderView);
    m_pSplitter->addWidget(m_pStageView);
    setCentralWidget(m_pSplitter);
    auto text = [this](unsigned id) { return QString::fromStdString(m_services->Text ? m_services->Text(id) : std::string()); };
    QMenu* commands = menuBar()->addMenu(text(2613));
    for (const auto& [t, id] : {std::pair<unsigned, unsigned>{2616, ID_CLOSE_WINDOW}, {2617, ID_EXIT}}) {
        QAction* a = commands->addAction(text(t));
        a->setProperty("command", id);
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    }
    QMenu* settings = menuBar()->addMenu(text(2614));
    QAction* menuBarItem = settings->addAction(text(2614));
    menuBarItem->setProperty("command", static_cast<unsigned>(ID_TOGGLE_MENU));
    connect(menuBarItem, &QAction::triggered, this, [this] { RunCommand(ID_TOGGLE_MENU); });
    LoadSettings();
}

CDeskFrame::~CDeskFrame()
{
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, false);
}

void CDeskFrame::LoadSettings()
{
    const std::string file = m_services->SettingsFile;
    const char* sec = m_strSection.c_str();
    int r[4];
    const std::string pos = GetPrivateProfileString(sec, "WindowPos", "50 50 670 630", file.c_str());
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &r[0], &r[1], &r[2], &r[3]) == 4 && r[2] > r[0] && r[3] > r[1]) {
        resize(r[2] - r[0], r[3] - r[1]);
        move(r[0], r[1]);
    }
    m_nDoubleClkAct = GetPrivateProfileInt(sec, "DoubleClkAct", 1, file.c_str());
    m_pOrderView->ViewAllDesk = GetPrivateProfileInt(sec, "ViewAllDesk", 0, file.c_str()) != 0;
    m_pOrderView->Splits = GetPrivateProfileInt(sec, "Splits", 1, file.c_str());
    m_pOrderView->QtyPct = GetPrivateProfileInt(sec, "QtyPct", 100, file.c_str());
    m_pOrderView->UsePct = GetPrivateProfileInt(sec, "UsePct", 0, file.c_str()) != 0;
    m_pOrderView->RoundUp = GetPrivateProfileInt(sec, "RoundUp", 0, file.c_str()) != 0;
    int orderHeight = 300, stageHeight = 200, w = 0;
    std::sscanf(GetPrivateProfileString(sec, "OrderSize", "250 300", file.c_str()).c_str(), "%d %d", &w, &orderHeight);
    std::sscanf(GetPrivateProfileString(sec, "StageSize", "250 200", file.c_str()).c_str(), "%d %d", &w, &stageHeight);
    m_pSplitter->setSizes({orderHeight, stageHeight});
}

void CDeskFrame::WriteSettings()
{
    const std::string file = m_services->SettingsFile;
    const char* sec = m_strSection.c_str();
    int pos[4];
    FrameRectInto(pos);
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %d %d", pos[0], pos[1], pos[2], pos[3]);
    WritePrivateProfileString(sec, "WindowPos", text, file.c_str());
    const QList<int> sizes = m_pSplitter->sizes();
    std::snprintf(text, sizeof text, "%d %d", m_pOrderView->width(), sizes.value(0));
    WritePrivateProfileString(sec, "OrderSize", text, file.c_str());
    std::snprintf(text, sizeof text, "%d %d", m_pStageView->width(), sizes.value(1));
    WritePrivateProfileString(sec, "StageSize", text, file.c_str());
    const std::pair<const char*, int> ints[] = {{"DoubleClkAct", m_nDoubleClkAct},
                                                {"ViewAllDesk", m_pOrderView->ViewAllDesk ? 1 : 0},
                                                {"Splits", m_pOrderView->Splits},
                                                {"QtyPct", m_pOrderView->QtyPct},
                                                {"UsePct", m_pOrderView->UsePct ? 1 : 0},
                                                {"RoundUp", m_pOrderView->RoundUp ? 1 : 0}};
    for (const auto& [key, v] : ints)
        WritePrivateProfileString(sec, key, std::to_string(v).c_str(), file.c_str());
}

void CDeskFrame::StartUp()
{
    SetCaption(m_services->Trader);
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, true);
    m_pOrderView->Reload();
    m_pStageView->Reload();
    m_pOrderView->Grid()->setFocus();
}

void CDeskFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_TOGGLE_MENU: menuBar()->setVisible(!menuBar()->isVisible()); return;
    case ID_CLOSE_WINDOW: close(); return;
    case ID_EXIT:
        if (m_services->RunMainCommand)
            m_services->RunMainCommand(ID_EXIT);
        return;
    default: OnFrameCommand(id); return;
    }
}

void CDeskFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg:
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            m_pOrderView->OnQuote(q->Sym.substr(0, q->Sym.find('.')));
        break;
    case MsgTypes::OrderUpdateMsg:
    case MsgTypes::OptionsOrderUpdateMsg:
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg)) {
            m_pOrderView->OnOrderUpdate(u->RecordId, msg->MsgType == static_cast<int>(MsgTypes::OrderUpdateMsg) ? 'E' : 'O');
            // The orders sent on from the stage show their progress there.
            if ((u->OrderFlags & 0x1000000) != 0)
                m_pStageView->Reload();
        }
        break;
    default: break;
    }
}

void CDeskFrame::OnReply(CBaseMsg* msg)
{
    if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg))
        for (const auto& item : r->QuoteItemList)
            if (item)
                m_pOrderView->OnQuote(item->Sym.substr(0, item->Sym.find('.')));
}

void CDeskFrame::OnTimer1s() { m_pOrderView->RefreshDirtyRows(); }

void CDeskFrame::OnOrderListReply(void*)
{
    m_pOrderView->Reload();
    m_pStageView->Reload();
}

// A rebuilt cache frees the records the rows showed; the rows find theirs again by record id.
void CDeskFrame::OnCacheRefresh()
{
    m_pOrderView->Reload();
    m_pStageView->Reload();
}

void CDeskFrame::OnStageOrderChanged(void*, char)
{
    m_pStageView->Reload();
    m_pOrderView->RefreshStagedQty();
}

void CDeskFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

void CDeskFrame::SaveAndClose(int number)
{
    m_strSection = "Desk-" + std::to_string(number);
    m_pOrderView->Filter().AskSave(false, true);
    WriteSettings();
    m_bSaveOnClose = false;
    close();
}

void CDeskFrame::SaveSettings(int number)
{
    m_strSection = "Desk-" + std::to_string(number);
    m_pOrderView->Filter().AskSave(false, false);
    WriteSettings();
}

void CDeskFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaveOnClose) {
        // Unsaved filter changes are offered for saving; the window closes either way.
        m_pOrderView->Filter().AskSave(false, true);
        WriteSettings();
    }
    CBaseFrame::closeEvent(e);
}

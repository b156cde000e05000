// The activity and notification log windows: caption, registrations, the activity log's paged
// load, the pushed lines by the kind's rules, and opening a line's order history.
#include "FrontEnd/Zari/orderhistory/ui/ActLogFrame.h"

#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QCursor>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

namespace tvl::orderhistory {

namespace {
// Runs the activity log or notification log window on top of CLogListFrame, with m_bNotification
// choosing the behaviour. StartUp sets the caption, registers for pushed messages and calls
// ReloadLog. For the activity log this starts a chain: RequestLogPage sends a request, OnReply
// appends the page and asks for the next one until m_Guard ends the run, and then the list is
// sorted. The notification log requests no pages and is filled by OnSubscribedData alone.
LogListLook LookOf(bool notification)
{
    LogListLook l;
    l.kind = notification ? kNotifLogKind : kActLogKind;
    l.section = ActLogSection(notification);
    l.timeTitle = 2679;
    l.showDate = false;
    l.printAll = 3740;
    l.printSelected = 3739;
    l.warnCaption = 3018;
    return l;
}
} // namespace

// LookOf is given the parameter because the base is built before m_bNotification is set. The guard
// made here is only a start value; ReloadLog replaces it for each run.
CActLogFrame::CActLogFrame(IOrderHistoryShell& shell, bool notification)
    : CLogListFrame(shell, LookOf(notification)), m_bNotification(notification), m_Guard(kLogPageCap, true)
{
    // In a window not opened by a restore the stored layout keys are not applied, and the frame
    // keeps the values it was built with.
    if (m_Shell.OpenedByRestore()) {
        m_Settings.LoadLayoutKeys(m_Shell.SettingsFile());
        m_bTopmost = m_Settings.topmost != 0;
        m_bTabStop = m_Settings.tabstop != 0;
        m_bSnapParent = m_Settings.snapParent != 0;
        m_nSnapGroup = m_Settings.snapGroup;
        m_nSnapSide = m_Settings.snapSide;
        if (m_bTopmost)
            SetTopmost();
    }
}

void CActLogFrame::SetCaption(const std::string& name)
{
    CLogListFrame::SetCaption(name + ::LoadResString(m_bNotification ? 3745 : 3746));
}

void CActLogFrame::StartUp()
{
    SetCaption(m_Shell.Title());
    // Registering comes before the load, so lines pushed while pages are still on their way are
    // not missed.
    Register(true);
    ReloadLog();
}

// Renews the registrations only; the lines shown stay and no page is requested.
void CActLogFrame::OnLoggedIn() { Register(true); }

void CActLogFrame::Register(bool registering)
{
    // Two calls, because the keys differ: account names for the log types, the trader's station
    // key for basket updates.
    m_Shell.RegisterKeys(GetIdentity(), ActLogTypes(m_bNotification), m_Shell.AccountNames(), registering);
    m_Shell.RegisterKeys(GetIdentity(), {153}, {m_Shell.TraderId() + "-S"}, registering);
}

void CActLogFrame::ReloadLog()
{
    ClearLines();
    // The direction is taken from the list, so a reload after the user has flipped the sort asks
    // for pages from the other end.
    m_Settings.sortKey = m_Lines.Ascending ? 0 : 1;
    if (m_bNotification)
        return;
    // Each run gets a fresh guard with its own direction, and the guard must know the start id
    // before the first request goes out. Newest first starts at 2147483647 and works down, oldest
    // first at 0 and works up.
    m_Guard = tvl::core::CPageGuard(kLogPageCap, m_Settings.sortKey == 1);
    const int first = FirstLogPageId(m_Settings.sortKey);
    m_Guard.Start(first);
    RequestLogPage(first);
}

void CActLogFrame::RequestLogPage(int logRecordId)
{
    if (m_bNotification)
        return;
    CLogListRqstMsg rqst =
        BuildLogPageRequest(m_Shell.TraderId(), m_Shell.Today(), m_Settings.sortKey, logRecordId, m_bOriginAllowed);
    // Without the order connection nothing goes out and the run ends: only pushed lines show.
    if (!m_Shell.SendLogRequest(GetIdentity(), rqst))
        m_Guard.Stop();
}

void CActLogFrame::OnReply(CBaseMsg* msg)
{
    if (!msg)
        return;
    // The request itself coming back ends the run with a warning; pages already received stay in
    // the list.
    if (msg->MsgType == static_cast<int>(MsgTypes::LogListRqstMsg)) {
        m_Guard.Stop();
        m_Shell.Warn(::LoadResString(3743), ::LoadResString(3018));
        return;
    }
    auto* reply = msg->MsgType == static_cast<int>(MsgTypes::LogListRplyMsg) ? dynamic_cast<CLogListRplyMsg*>(msg)
                                                                              : nullptr;
    if (!reply || m_bNotification)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int last = 0;
    for (int i = 0; i < reply->LogList.GetCount(); ++i) {
        const CLogItem* item = reply->LogList.At(static_cast<std::size_t>(i));
        if (!item)
            continue;
        // Taken before the text is tested, so a line with an empty message still moves the paging
        // on. Otherwise a page ending in such lines would have part of it requested again.
        last = item->RecordId;
        // Appended whatever the direction, since the pages already arrive in the requested order;
        // adding at the top would reverse them.
        if (!item->LogMsg.empty())
            AddLine(*item, true);
    }
    QApplication::restoreOverrideCursor();
    // A full page whose last id moved on asks for the next; anything else was the last page.
    if (m_Guard.NextPage(reply->LogList.GetCount(), reply->RqstRecordCnt, kLogPageSize, last)) {
        // A newest-first page ending at record 5000, for example, leads to a request for records
        // older than 5000.
        RequestLogPage(last);
        return;
    }
    // Sorted once, after the last page. This also puts lines pushed during the load in their place
    // among the paged ones.
    ResortLines();
    // With the oldest first, the newest lines are at the bottom.
    if (m_Settings.sortKey == 0)
        View()->scrollToBottom();
}

void CActLogFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    // Built anew for each message, so the server time and the desk setting are current. The
    // callbacks capture this and are used only during the ActLineOf call below.
    ActLogContext c;
    c.notification = m_bNotification;
    c.deskNotifications = m_Shell.DeskNotifications();
    c.realDest = [this](const std::string& dest, char instrument) { return m_Shell.RealDest(dest, instrument); };
    c.rejectReason = [this](const CBaseMsg& m) { return m_Shell.RejectReasonText(m); };
    c.serverDateTime = m_Shell.ServerDateTime();
    c.basketFormat = ::LoadResString(3732);
    // Unlike a paged line, a pushed one enters by the list's direction: at the top when newest is
    // first.
    if (std::optional<CLogItem> line = ActLineOf(c, *msg))
        AddLine(std::move(*line), false);
}

void CActLogFrame::OpenOrderHistoryForSelection()
{
    const std::vector<std::size_t> rows = SelectedRows();
    // Exactly one line must be selected, and its row must still be in the list.
    if (rows.size() != 1 || rows[0] >= m_Lines.Count())
        return;
    const CLogItem& line = m_Lines.At(rows[0]);
    if (line.OrderRecordId > 0 || line.BasketRecordId > 0)
        m_Shell.OpenOrderHistory(line.OrderRecordId, line.BasketRecordId, line.Instrument);
}

bool CActLogFrame::OnLineActivated()
{
    OpenOrderHistoryForSelection();
    // Reported as handled even when the line has no order or basket and nothing was opened.
    return true;
}

bool CActLogFrame::RunCommand(unsigned id)
{
    if (id == ID_OPEN_HISTORY) {
        OpenOrderHistoryForSelection();
        return true;
    }
    return CLogListFrame::RunCommand(id);
}

bool CActLogFrame::IsCommandAllowed(unsigned id) const
{
    if (id != ID_OPEN_HISTORY)
        return CLogListFrame::IsCommandAllowed(id);
    const std::vector<std::size_t> rows = SelectedRows();
    // The same conditions as in OpenOrderHistoryForSelection; change both together, or the menu
    // will offer a command that does nothing.
    if (rows.size() != 1 || rows[0] >= m_Lines.Count())
        return false;
    const CLogItem& line = m_Lines.At(rows[0]);
    return line.OrderRecordId > 0 || line.BasketRecordId > 0;
}

void CActLogFrame::AddListCommands(QMenu& menu)
{
    menu.addSeparator();
    // The command id is also the id of its text; a fixed caption stands in when the resource text
    // is empty.
    QAction* a = menu.addAction(QString::fromStdString(::LoadResString(ID_OPEN_HISTORY)));
    if (a->text().isEmpty())
        a->setText(QObject::tr("Order &History"));
    a->setData(ID_OPEN_HISTORY);
    // Evaluated once, for the selection at the time the menu is built.
    a->setEnabled(IsCommandAllowed(ID_OPEN_HISTORY));
}

void CActLogFrame::SaveSettings(int arg)
{
    // The layout keys as the frame holds them now (its commands change them).
    m_Settings.topmost = m_bTopmost ? 1 : 0;
    m_Settings.tabstop = m_bTabStop ? 1 : 0;
    m_Settings.snapParent = m_bSnapParent ? 1 : 0;
    m_Settings.snapGroup = m_nSnapGroup;
    m_Settings.snapSide = m_nSnapSide;
    CLogListFrame::SaveSettings(arg);
}

} // namespace tvl::orderhistory

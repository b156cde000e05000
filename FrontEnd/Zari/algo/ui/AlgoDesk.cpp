// The algo window's desk link and hotkey buttons: desk orders dropped on it, the desk bar's choice
// loaded into the fields and checked on a send, and the hotkey-button bar's load, layout and presses.
#include "FrontEnd/Zari/algo/ui/AlgoBars.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/format/CodeText.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>

namespace {
// Links the window to a parent desk order and runs the hotkey buttons. A drop is parsed, looked up
// in the order cache, kept in m_DeskRecords by record id and added to the bar's list. The list's
// outcome then goes through OnDeskOutcome, the common end of drops, picks and leaves updates,
// which loads the fields or clears the symbol. On a send ApplyDeskLink looks the chosen order up
// again, so the link is checked against the cache as it is then and not as it was at the drop.
void DeskWarning(QWidget* owner, const std::string& text)
{
    XMessageBox(owner, text, GuiResText(3534, "Order Entry"), MB_OK | MB_ICONWARNING);
}
} // namespace

// Gives 0 while the link is off, whatever the list still holds; callers read 0 as no desk order.
int CAlgoFrame::ChosenDeskOrder() const { return m_bDeskLink ? m_pDeskBar->List().ChosenRecordId() : 0; }

void CAlgoFrame::OnDeskDrop(const std::string& text)
{
    const std::optional<AlgoDeskDrop> drop = ParseAlgoDeskDrop(text);
    if (!drop)
        return;
    // Only an order the cache holds as a desk order links the window; a text naming another record
    // (or none) would send children of an order the trader never saw.
    const std::optional<AlgoDeskFacts> order = m_Services.FindDeskOrder ? m_Services.FindDeskOrder(drop->RecordId)
                                                                        : std::nullopt;
    if (!order) {
        DeskWarning(this, "Cannot find desk order record.");
        return;
    }
    if (order->Instrument != 'E') {
        DeskWarning(this, "Desk order is not an equity order.");
        return;
    }
    // The desk order's own account and destination win over the dropped text's, which any
    // program can write; the desk's TIF, price and no-forward mark are taken as dropped.
    AlgoDeskRecord record = AlgoDeskRecordOf(*drop);
    record.Acct = order->Acct;
    record.Dest = order->Dest;
    m_DeskRecords[drop->RecordId] = record;  // a second drop replaces the first
    if (m_Services.WatchAccount)
        m_Services.WatchAccount(order->Acct);
    // The first drop switches the link on and locks the symbol box, since the symbol now comes
    // from the desk order. Later drops only add to the list.
    if (!m_bDeskLink) {
        m_bDeskLink = true;
        m_pView->SymbolBox()->setEnabled(false);
        m_pDeskBar->show();
        ArrangeBars();
    }
    const CAlgoDeskList::Outcome o = m_pDeskBar->List().Add(drop->RecordId);
    m_pDeskBar->Refresh();
    OnDeskOutcome(o);
}

void CAlgoFrame::OnDeskOutcome(int outcome)
{
    switch (outcome) {
    case CAlgoDeskList::kMissing: DeskWarning(this, "Cannot find desk order record."); break;
    case CAlgoDeskList::kNotEquity: DeskWarning(this, "Desk order is not an equity order."); break;
    case CAlgoDeskList::kChosen: {
        LoadDeskOrder();
        const std::optional<AlgoDeskFacts> o =
            m_Services.FindDeskOrder ? m_Services.FindDeskOrder(ChosenDeskOrder()) : std::nullopt;
        // LoadDeskOrder has already put the symbol in the box, so the comparison is with the
        // quoted symbol. Two desk orders in one symbol keep the running quote.
        if (o && o->Symbol != m_strRowSymbol)
            SetSymbol(o->Symbol, false, true);
        break;
    }
    case CAlgoDeskList::kLostSelected:
        // The box is emptied first because SetSymbol reads an empty argument as "take the box's
        // text"; left filled, the lost order's symbol would be requested again.
        m_pView->SetSymbol("");
        SetSymbol("", true, true);
        break;
    default: break;
    }
}

void CAlgoFrame::OnDeskOrderUpdate(int recordId, int leaves)
{
    // Most updates are of other orders: the list (and an open drop-down) is left alone for them.
    if (!m_pDeskBar->List().Lists(recordId))
        return;
    const CAlgoDeskList::Outcome o = m_pDeskBar->List().OnUpdate(recordId, leaves);
    m_pDeskBar->Refresh();
    OnDeskOutcome(o);
}

// Needs both the cache's order and the dropped record; without either the fields stay as they are.
// Symbol and side come from the cache, account, TIF and price from the record.
void CAlgoFrame::LoadDeskOrder()
{
    const int id = ChosenDeskOrder();
    const auto rec = m_DeskRecords.find(id);
    const std::optional<AlgoDeskFacts> o = id && m_Services.FindDeskOrder ? m_Services.FindDeskOrder(id) : std::nullopt;
    if (!o || rec == m_DeskRecords.end())
        return;
    const AlgoDeskRecord& r = rec->second;
    CAlgoView& v = *m_pView;
    // Symbol and account are passed in because the fields still show their former contents here.
    RefreshAccountState(o->Symbol, r.Acct);
    v.SetSymbol(o->Symbol);
    v.AcctBox()->setEditText(QString::fromStdString(r.Acct));
    // A TIF the box does not list gives index -1, which leaves no entry selected.
    v.TifBox()->setCurrentIndex(v.TifBox()->findText(QString::fromStdString(r.Tif)));
    v.SetPrice(r.Price);
    const int child = m_Services.ChildOrderQty ? m_Services.ChildOrderQty(id) : 0;
    v.SetQty(std::to_string(AlgoDeskQuantity(m_Services.DeskQtySetting, *o, child, m_Settings.Defaults.Qty)));
    const std::string appDest = m_Services.DefaultDestForQuote ? m_Services.DefaultDestForQuote(Quote()) : std::string();
    const std::string dest = AlgoDeskDestination(r, m_Settings.Defaults.Dest, appDest);
    // A desk venue is no broker: the window's default destination stands in for it.
    auto select = [&v](const std::string& text) {
        // The first entry that begins with the text wins, ignoring case: "ab" finds "ABC". Every
        // string starts with an empty one, so empty text is refused explicitly.
        for (int i = 0; i < v.DestBox()->count(); ++i)
            if (!text.empty() && v.DestBox()->itemText(i).startsWith(QString::fromStdString(text), Qt::CaseInsensitive)) {
                v.DestBox()->setCurrentIndex(i);
                return true;
            }
        return false;
    };
    // A default of "*" stands for the application's destination for this quote. If that matches
    // nothing either, the box keeps its entry.
    if (!select(dest))
        select(m_Settings.Defaults.Dest == "*" ? appDest : m_Settings.Defaults.Dest);
    v.SelectSide(o->Side);
    UpdateSideColours();
}

// Needs order.Side already set. An unlinked window returns true with the order untouched; a failed
// check warns, moves the focus to the combo and returns false before anything is written to the
// order.
bool CAlgoFrame::ApplyDeskLink(COrderMsg& order)
{
    if (!m_bDeskLink)
        return true;
    const int id = ChosenDeskOrder();
    const std::optional<AlgoDeskFacts> o = id && m_Services.FindDeskOrder ? m_Services.FindDeskOrder(id) : std::nullopt;
    const auto rec = m_DeskRecords.find(id);
    const AlgoDeskLink link =
        CheckAlgoDeskLink(o ? &*o : nullptr, rec == m_DeskRecords.end() ? nullptr : &rec->second, m_pView->Symbol(),
                          order.Side);
    if (!link.Message.empty()) {
        XMessageBox(this, link.Message, GuiResText(3534, "Order Entry"), MB_OK | MB_ICONEXCLAMATION);
        m_pDeskBar->Combo()->setFocus();
        return false;
    }
    order.OrderFlags |= static_cast<int>(link.FlagBits);
    order.ParentRecordId = link.ParentRecordId;
    return true;
}

void CAlgoFrame::ToggleDeskBar()
{
    m_pDeskBar->setVisible(!m_pDeskBar->isVisible());
    // The link follows the bar: hiding it also unlocks the symbol box, except while an order is
    // being changed.
    m_bDeskLink = m_pDeskBar->isVisible();
    m_pView->SymbolBox()->setEnabled(!m_bDeskLink && !ChangeOrderMode());
    if (!m_bDeskLink) {
        m_pDeskBar->List().Forget();
        m_pDeskBar->Refresh();
    }
    ArrangeBars();
}

void CAlgoFrame::ToggleHotkeyBar()
{
    m_pHkBar->setVisible(!m_pHkBar->isVisible());
    m_Settings.Bars.HotkeyBar = m_pHkBar->isVisible();
    BuildHkButtons();
}

void CAlgoFrame::BuildHkButtons()
{
    if (m_Services.Restricted && m_Services.Restricted())
        return;
    const int rowHeight = m_pView->SymbolBox()->sizeHint().height();
    // A bar that was hidden may not have its laid-out width yet, so the central widget's width is
    // the minimum. The + 1 matches resizeEvent, which would otherwise see a new width and build
    // again.
    const int width = std::max(m_pHkBar->width(), centralWidget()->width()) + 1;
    m_pHkBar->BuildButtons(m_Services.HotKeys, width, rowHeight);
    ArrangeBars();
}

void CAlgoFrame::ArrangeBars()
{
    // Applies the layout now instead of when the event loop next runs.
    if (QLayout* l = centralWidget()->layout())
        l->activate();
}

void CAlgoFrame::EditHotkeyBar()
{
    if (!m_Services.HotKeys)
        return;
    // The dialog edits copies, so a cancel leaves the bar's slots and rows unchanged.
    AlgoHkSlots edited = m_pHkBar->Slots();
    int rows = m_pHkBar->Rows();
    if (tvl::dialogs::RunHkButtonBarDlg(tvl::frames::GetFrameList(), this, *m_Services.HotKeys, edited.data(), rows,
                                        false, true) != IDOK)
        return;
    m_pHkBar->Slots() = edited;
    m_pHkBar->Rows() = rows;
    m_pHkBar->show();
    m_Settings.Bars.HotkeyBar = true;
    BuildHkButtons();
}

void CAlgoFrame::RunHkButton(int commandId)
{
    const int slot = AlgoHkSlotOf(commandId);
    if (slot < 0 || !m_Services.HotKeys)
        return;
    // The id names a button and not a hotkey: 1870 is slot 2, and the command stored in that slot
    // is what gets routed.
    const AlgoHkRun run = RouteAlgoHkButton(m_pHkBar->Slots()[static_cast<std::size_t>(slot)].nCmdId, *m_Services.HotKeys);
    if (run.Path != AlgoHkRun::kNone)
        ExecuteHotkey(run.Id, run.Path == AlgoHkRun::kSend);
}

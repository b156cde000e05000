// The Level 2 frame's optional bars: their creation, the show and hide commands, the hotkey
// buttons and their editor, and the desk-order selection.
#include <QComboBox>

#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

namespace tvl::level2 {

// Builds the frame's optional bars and runs what they trigger. ToggleBar finds a bar through
// BarOf, flips its visibility and updates the state tied to it. A hotkey button's click goes
// through RunHotkeyButton to OnCommand, while EditHkButtons changes the slots and builds the
// buttons again. Desk-order choices, from the bar's outcome signal or from SelectDeskOrder, meet
// in OnDeskOutcome, which records the order in sendState_ and then changes the symbol, fills the
// entry bar or warns. CreateExtraBars must run before the others, since they use its bars without
// a null check.
void CLevelTwoFrame::CreateExtraBars(QWidget* central) {
    hkButtons_ = new CL2HkButtonBar(central);
    exQuote_ = new CL2ExQuoteBar(*env_.book, central);
    depth_ = new CL2DepthBar(central);
    depth_->SetView(view_);
    desk_ = new CL2DeskBar(env_.deskOrders, central);
    desk_->viewSymbol = [this] { return view_->Symbol(); };
    canadian_ = new CL2CanadianBar(central);
    connect(hkButtons_, &CL2HkButtonBar::buttonClicked, this, [this](int id) { RunHotkeyButton(id); });
    connect(desk_, &CL2DeskBar::outcome, this, [this](int outcome) { OnDeskOutcome(outcome); });
}

// Command 33162 has no entry here because it is a row inside the entry bar, so ToggleBar handles
// it before calling this. An id that names no bar gives null.
QWidget* CLevelTwoFrame::BarOf(int id) const {
    switch (id) {
    case 33146: return levelOne_;
    case 33147: return entry_;
    case 33148: return bbo_;
    case 33161: return openOrders_;
    case 33104: return status_;
    case 33220: return hkButtons_;
    case 40202: return exQuote_;
    case 33358: return depth_;
    case 33170: return desk_;
    case 40209: return canadian_;
    default: return nullptr;
    }
}

// Returns true when the id belongs to a bar or to the third row, even if nothing changed, as with
// 33162 while the entry bar is hidden. False means the command is not one of these.
bool CLevelTwoFrame::ToggleBar(int id) {
    CLevelTwoSettings& st = view_->Settings();
    if (id == 33162) {
        // The third row of the order-entry bar, offered while the bar shows.
        if (!entry_->isHidden()) {
            st.ThirdRow = !st.ThirdRow;
            entry_->SetExtendedRow(st.ThirdRow);
        }
        return true;
    }
    QWidget* bar = BarOf(id);
    if (bar == nullptr)
        return false;
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false for
    // a shown bar inside a window that is not on screen.
    const bool show = bar->isHidden();
    bar->setVisible(show);
    // A bar's controls are built at its first show: the frame watches them as it watches the rest.
    if (show && barControlsWatched_)
        ApplyToolTips();
    if (id == 33220 && show)
        BuildHkButtons();
    if (id == 33170) {
        // While the desk bar shows, the window follows its desk order, not the symbol box.
        levelOne_->SymbolBox()->setEnabled(!show);
        sendState_.deskBarShown = show;
        if (!show) {
            desk_->Model().Forget();
            desk_->Refresh();
            sendState_.deskSelected = false;
        }
    }
    // LoadDeskOrder fills nothing in while this flag is false. The third row is set again from the
    // settings at each show.
    if (id == 33147) {
        entry_->orderEntryShown = show;
        if (show)
            entry_->SetExtendedRow(st.ThirdRow);
    }
    if (id == 40209)
        st.DialogBars[8] = show;
    return true;
}

void CLevelTwoFrame::BuildHkButtons() {
    // The floors keep the sizes usable: a height hint of 30 gives rows of 26, while a hint of 18
    // gives 16 rather than 14.
    const int rowHeight = std::max(levelOne_->sizeHint().height() - 4, 16);
    hkButtons_->BuildButtons(HotKeys(), rowHeight, std::max(width() - 2, 10));
    ApplyToolTips();  // the new buttons are watched too
}

void CLevelTwoFrame::RunHotkeyButton(int commandId) {
    const int slot = HkButtonSlot(commandId);
    if (slot < 0 || HotKeys() == nullptr)
        return;
    const unsigned id = hkButtons_->Slots()[static_cast<std::size_t>(slot)].nCmdId;
    // A kFirst route sends its id unchanged and a kSecond route adds the second range's offset;
    // any other path runs nothing.
    const HkButtonRun run = RouteHkButton(id, *HotKeys());
    if (run.path == HkButtonRun::kFirst) {
        OnCommand(run.id);
    } else if (run.path == HkButtonRun::kSecond) {
        OnCommand(run.id + hk::kSecondRangeOffset);
    }
}

void CLevelTwoFrame::EditHkButtons() {
    if (!env_.hkButtonsAllowed || HotKeys() == nullptr)
        return;
    // The dialog edits copies, so any result but 1 leaves the bar's slots and row count as they
    // were.
    HkSlots buttons = hkButtons_->Slots();
    int rows = hkButtons_->Rows();
    // Modal over every window, as the other windows run it.
    if (tvl::dialogs::RunHkButtonBarDlg(tvl::frames::GetFrameList(), this, *HotKeys(), buttons.data(), rows, false,
                                        false) != 1)
        return;
    hkButtons_->Slots() = buttons;
    hkButtons_->Rows() = rows;
    hkButtons_->show();
    BuildHkButtons();
}

void CLevelTwoFrame::SelectDeskOrder(int recordId) {
    const auto outcome = desk_->Model().Select(recordId, view_->Symbol());
    desk_->Refresh();
    OnDeskOutcome(outcome);
}

void CLevelTwoFrame::LoadDeskOrder() {
    const L2DeskOrderFacts* o = desk_->Model().Chosen();
    if (!entry_->orderEntryShown || o == nullptr)
        return;
    // The drop record supplies the account, time in force and destination, so without one the
    // entry bar is left untouched.
    const auto it = sendState_.deskDrops.find(o->recordId);
    if (it == sendState_.deskDrops.end())
        return;
    // Copies: the account's refresh below may reach the cache, which owns the order.
    const L2DeskOrderFacts order = *o;
    const L2DeskDrop rec = it->second;
    SetAccount(order.symbol, rec.acct, false);
    levelOne_->SetSymbolText(order.symbol);
    entry_->SetText(L2Ctl::Acct, rec.acct);
    entry_->Select(L2Ctl::Tif, rec.tif);
    entry_->SetText(L2Ctl::Broker, order.broker);
    entry_->SetText(L2Ctl::Qty, std::to_string(order.leaves));
    entry_->SetText(L2Ctl::Price, order.priceText);
    const std::string dest = rules_->DeskOrderDestination(rec.dest, order.symbol);
    entry_->Select(L2Ctl::Dest, dest);
    entry_->ApplyDestinationDisplay(dest);
    entry_->Select(L2Ctl::Commission, order.commission);
    entry_->Select(L2Ctl::Trader, order.trader);
    entry_->Select(L2Ctl::Currency, order.currency);
    // A zero means the order's side has no button, and the current highlight then stays.
    if (const int side = SideButtonOf(order.side); side != 0)
        entry_->HighlightSide(side);
}

void CLevelTwoFrame::OnDeskOutcome(int outcome) {
    // The order chosen, by the window or in the bar's list, is the one the window's orders go out for.
    if (outcome == CL2DeskModel::kChangeSymbol || outcome == CL2DeskModel::kLoadEntry)
        if (const L2DeskOrderFacts* o = desk_->Model().Chosen()) {
            // Set before the switch, so the symbol change or entry load below already runs with
            // this order selected.
            sendState_.deskSelected = true;
            sendState_.deskRecordId = o->recordId;
            sendState_.deskSym = o->symbol;
            sendState_.deskSide = o->side;
        }
    switch (outcome) {
    case CL2DeskModel::kMissing:
        host_->Warn("Cannot find desk order record.", host_->Text(3534));
        break;
    case CL2DeskModel::kNotEquity:
        host_->Warn("Desk order is not an equity order.", host_->Text(3534));
        break;
    case CL2DeskModel::kChangeSymbol:
        if (const L2DeskOrderFacts* o = desk_->Model().Chosen())
            ChangeSymbol(o->symbol, false, true);
        break;
    case CL2DeskModel::kLoadEntry:
        LoadDeskOrder();
        break;
    case CL2DeskModel::kLostSelected:
        desk_->Refresh();
        levelOne_->SetSymbolText(std::string());
        // Cleared before the symbol is emptied, so ChangeSymbol runs with no desk order selected;
        // the stored record id, symbol and side keep their old values.
        sendState_.deskSelected = false;
        ChangeSymbol(std::string(), true, true);
        break;
    default: break;
    }
}

} // namespace tvl::level2

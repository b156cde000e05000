// The monitor's order and trade commands carried out: mass, group and account cancels, OCO groups,
// the unchanged replace, quick fill, order adjustment, trade changes, change of the selected orders
// with their price moves, single cancels and status requests, quick change, the stagecoach prompt,
// the related-window openers and the hotkey actions. Qt-free: orders and requests leave through
// IMonitorShell, questions through IMonitorPrompts and IMonitorDialogs.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/monitor/ActionRules.h"
#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "FrontEnd/Zari/monitor/MonitorPrompts.h"

class CBaseMsg;
class CFilterItem;
class COrderIdMsg;
class COrderMsg;

namespace tvl::monitor {

class IMonitorShell;

class CMonitorOrderCommands {
public:
    CMonitorOrderCommands(CSingleMonitorModel& model, IMonitorShell& shell, IMonitorPrompts& prompts,
                          IMonitorDialogs& dialogs, std::uint32_t window);

    CommandEnv Env;
    // The frame's title, the caption of the boxes that name none.
    std::string Title;
    // Runs fn after ms milliseconds on the UI thread (a timer; never a nested loop). Unset: at once.
    std::function<void(int ms, std::function<void()>)> Later;
    // The cached quote of a symbol; false when the cache holds none.
    std::function<bool(const std::string& sym, QuotePrices& out)> Quote;
    // The prior-date list of the list (3 or 4) was given a new date ("YYYYMMDD").
    std::function<void(int list, const std::string& date)> PriorDateChosen;
    // The date a prior-date list shows ("YYYYMMDD"), where its dialog starts.
    std::function<std::string(int list)> KeptPriorDate;
    // Told when the shell has no allocation dialog.
    std::function<void(const std::string& line)> Log;
    // After an allocation the window saves its settings for its own section.
    std::function<void()> SaveOwnSettings;
    // The monitor filter: a column's kind, its condition (null when none) and a new condition for
    // it. Unset while the window has no filter; the cell filter then does nothing.
    std::function<int(int columnId)> FilterKind;
    std::function<CFilterItem*(int columnId)> FilterCondition;
    std::function<void(int columnId, std::unique_ptr<CFilterItem>)> AddFilterCondition;
    // A column's condition replaced, its twin column's too.
    std::function<void(int id, const CFilterItem& item)> SetFilterCondition;
    // An order-id update for the order whose change dialog is up ends that dialog.
    std::function<void(int recordId)> CloseChangeIfRecord;

    CommandState Query(unsigned id) const { return QueryCommand(id, model_, Env); }
    // Carries out a command of the table; false when it is unknown or its enabling rule fails now,
    // so a shortcut cannot pass the gate of the menu.
    bool Run(unsigned id);
    // A hotkey row of kind 3 with this action number was pressed.
    bool Hotkey(int action);

    // ---- the algorithms ----
    void MassCancel(unsigned id);
    void KeyCancel(bool byGroup);
    void ReplaceUnchanged();
    void QuickFill();
    void CreateOco();
    void DissolveOco();
    void AdjustOrders();
    void ChangeTrades();
    void ChangeSelected();
    void Allocate();
    void PriorDate();
    void FilterOnCell();

    // ---- the order actions ----
    // The open orders of every selected row's symbol, the first row of a symbol giving its class.
    void CancelSelectedSymbols();
    void SendCancel(int recordId, const std::string& acct, char side, char instrument);
    void CancelWithConfirm();
    void RequestStatus();
    void RequestStatusSelected();
    bool ReplaceByIncrement(const CTmOrderRow& row);
    // The price strip's quote buttons: the row's order replaced at the bid (mode 2), the ask (3)
    // or as a market order (4) once its quote is in; a complex order at once.
    void QuoteReplace(CTmOrderRow& row, int mode);
    // Rows waiting for a quote: with quotesOnly, only those whose quote has come (and those waiting
    // longer than kQuoteWaitSeconds, counted as failed).
    void ProcessPendingPriceMoves(bool quotesOnly);
    void QuickChange();
    void OnOrderIdUpdate(const COrderIdMsg& msg);
    // The change of one working order: the newest open one, or the row at the selection mark.
    void ChangeSelectedOrder(bool newest, bool focusPrice);
    int FindNewestOpenOrder() const;
    // The row of the current list that shows the order of this key (CSingleMonitorModel::OrderKey).
    const CTmOrderRow* ListedOrderRow(const std::string& key) const;
    // Replaces of a complex order's legs before the parent's; false when the gate refused one.
    bool ReplaceComplexLegs(const CTmOrderRow& row, const COrderMsg& parent);
    bool ChangeDialogUp() const { return changeUp_; }
    void OpenHistoryForSelected();
    void OpenMaintForSelected();

    static constexpr int kBatchPauseMs = 40;
    static constexpr int kQuoteWaitSeconds = 10;

    int MoveMode() const { return moveMode_; }
    double Increment() const { return increment_; }
    bool QuickChangeActive() const { return quickChangeActive_; }
    bool BatchRunning() const { return !batch_.empty(); }

private:
    std::string Res(int id) const;
    std::string Caption(int id) const;
    // False (and a line in the status bar) without the order connection.
    bool OrderConnection();
    std::string OriginPid(bool managerWhenManager) const;
    void SendMaint(CBaseMsg& request);
    // Runs the queued sends one after another, kBatchPauseMs apart.
    void RunBatch();
    void StagecoachNext();
    std::string OptionText(const COrderUpdateItem& o) const;

    CSingleMonitorModel& model_;
    IMonitorShell& shell_;
    IMonitorPrompts& prompts_;
    IMonitorDialogs& dialogs_;
    std::uint32_t window_;
    int moveMode_ = -1;
    double increment_ = 0.0;
    std::time_t pendingSince_ = 0;
    bool quickChangeActive_ = false;
    bool changeUp_ = false;
    std::vector<CTmOrderRow*> Legs(const CTmOrderRow& row) const;
    std::deque<std::function<void()>> batch_;
    std::deque<int> stagecoach_;  // record ids waiting for their prompt
    bool stagecoachUp_ = false;
};

} // namespace tvl::monitor

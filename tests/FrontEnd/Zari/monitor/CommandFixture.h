// Test doubles of the monitor's commands: a shell that records what reaches the wire, prompts and
// dialogs that answer as scripted, and a listed order or trade book built row by row.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorOrderCommands.h"
#include "FrontEnd/Zari/monitor/MonitorShell.h"
#include "msg/basket/OcoMsgs.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace tvltest {

// One SendCancel call. RecordingShell fills it by position, so the fields keep the order used
// there.
struct SentCancel {
    int recordId;
    std::string acct;
    char side, instrument;
};
// The fields of a COrderMsg copied at the moment of sending, so a test can check them after the
// message is gone. SendOrder fills the struct by position: a new field needs the same place in
// both lists.
struct SentOrder {
    MsgReasons kind;
    int recordId, qty, lvsQty, oldQty, priceType;
    double lmt, stp;
    std::string clOrdId, acct, execBroker;
    char instrument;
    // Taken from IsReason(QtyIncrease), separately from kind, so both can be checked on one order.
    bool qtyIncrease;
    double discretion;
    int minQty;
    std::string execInst;
    char tif = 0;
    std::string goodTilDate;
};
// One OCO maintenance message with its items copied by value, independent of the message's own
// list.
struct SentOco {
    char action;
    int flags;
    std::string acct, originPid;
    std::vector<COcoItem> items;
};

// Stands in for the shell by appending each request to a vector in call order. Queries are
// answered from plain fields that a test sets before running a command.
class RecordingShell : public tvl::monitor::IMonitorShell {
public:
    std::vector<SentCancel> cancels;
    std::vector<SentOrder> orders;
    std::vector<CTradeMaintRqstMsg> tradeMaints;
    std::vector<COrderMaintRqstMsg> orderMaints;
    std::vector<SentOco> ocos;
    std::vector<int> generals;
    // One inner list per RequestQuotes call, so a test can tell one request for two symbols from
    // two requests.
    std::vector<std::vector<std::string>> quoteRequests;
    // The windows asked for, as text in one sequence: "history 5E", "order maint 5 ACC1" or "trade
    // maint 5 ACC1".
    std::vector<std::string> opened;
    std::vector<std::string> subscriptions;  // "+SYM" and "-SYM"
    // Returned whatever name and class are asked for; empty means that no defaults are found.
    std::optional<tvl::monitor::DestinationDefaults> destination;
    int refuseAfter = -1;  // the gate refuses the orders after this many
    bool connected = true, manager = false;
    std::vector<int> allocated;  // record ids of the trades handed to the allocation dialog
    // Keeps the record ids alone, so the trades may go away afterwards. Each pointer is
    // dereferenced and must not be null.
    bool RunAllocation(std::uint32_t, const std::vector<const CTradeUpdateItem*>& trades) override {
        for (const CTradeUpdateItem* t : trades)
            allocated.push_back(t->RecordId);
        return true;
    }

    // This and the other empty overrides leave no trace, so a test cannot tell from the shell
    // whether they were called.
    void RegisterKeys(std::uint32_t, const std::vector<int>&, const std::vector<std::string>&, bool) override {}
    void RequestTradeList(std::uint32_t, const std::string&, int, char, int) override {}
    void RequestOrderList(std::uint32_t, const std::string&, int, char, int) override {}
    std::string TraderId() const override { return "TR1"; }
    // The clock stands at zero, which keeps results independent of the time of the run.
    std::time_t ServerNow() const override { return 0; }
    bool ExitForced() const override { return false; }
    void Beep() override {}
    void PlaySound(const std::string&) override {}
    void ShowTradePopup(const std::string&, char) override {}
    void SendCancel(std::uint32_t, int recordId, const std::string& acct, char side, char instrument) override {
        cancels.push_back({recordId, acct, side, instrument});
    }
    // An accepted order returns "ok" and a refused one an empty string. The order is recorded
    // first and taken out again on refusal, so orders holds accepted ones.
    std::string SendOrder(std::uint32_t, COrderMsg& m, bool) override {
        orders.push_back({m.GetRequestKind(), m.RecordId, m.Qty, m.LvsQty, m.OldQty, m.PriceType, m.LmtPrice,
                          m.StpPrice, m.ClOrdId, m.Acct, m.ExecBroker, m.Instrument, m.IsReason(MsgReasons::QtyIncrease),
                          m.Discretion, m.MinQty, m.ExecInst, m.Tif, m.GoodTilDate});
        // With refuseAfter 2, the third order makes the size 3, is popped and refused. The size is
        // back at 2, so later orders are refused as well. A value of 0 refuses the first order,
        // and a negative one switches the gate off.
        if (refuseAfter >= 0 && static_cast<int>(orders.size()) > refuseAfter) {
            orders.pop_back();
            return {};
        }
        return "ok";
    }
    bool HasOrderConnection() const override { return connected; }
    // Sorts the message by its dynamic type and stores a copy. A type that matches no branch is
    // dropped without a record.
    void SendMaintenance(std::uint32_t, CBaseMsg& m) override {
        if (auto* t = dynamic_cast<CTradeMaintRqstMsg*>(&m))
            tradeMaints.push_back(*t);
        else if (auto* o = dynamic_cast<COrderMaintRqstMsg*>(&m))
            orderMaints.push_back(*o);
        else if (auto* c = dynamic_cast<COcoMaintRqstMsg*>(&m)) {
            // Items start empty and are copied in one by one, since the message's list hands out
            // pointers to its own objects.
            SentOco s{c->Action, c->Flags, c->Acct, c->OriginPid, {}};
            for (int i = 0; i < c->OcoItemList.GetCount(); ++i)
                s.items.push_back(*c->OcoItemList.At(static_cast<std::size_t>(i)));
            ocos.push_back(std::move(s));
        } else if (auto* g = dynamic_cast<CGeneralMsg*>(&m))
            generals.push_back(g->Action);
    }
    // The order entry's price rule as the test wants it; unset: the shell's own.
    std::function<void(COrderMsg&)> priceRule;
    // A test's priceRule replaces the calculation entirely and gets the message alone, without the
    // price texts or the offset. The qualified call reaches the base version; an unqualified one
    // would recurse into this override.
    void ApplyPriceType(COrderMsg& m, const std::string& p, const std::string& t, double off) override {
        if (priceRule)
            priceRule(m);
        else
            IMonitorShell::ApplyPriceType(m, p, t, off);
    }
    std::vector<std::string> symbolCancels;
    // Symbol and class are joined without a separator: "IBM" with class 'E' is stored as "IBME".
    void CancelSymbolOrders(std::uint32_t, const std::string& sym, char cls) override {
        symbolCancels.push_back(sym + cls);
    }
    void SubscribeQuote(std::uint32_t, const std::string& sym, bool on) override {
        subscriptions.push_back((on ? "+" : "-") + sym);
    }
    std::optional<tvl::monitor::DestinationDefaults> FindDestinationDefaults(const std::string&, char) override {
        return destination;
    }
    bool IsManager() const override { return manager; }
    std::string ManagerLoginId() const override { return "MGR"; }
    void RequestQuotes(std::uint32_t, const std::vector<std::string>& symbols) override {
        quoteRequests.push_back(symbols);
    }
    void OpenOrderHistory(std::uint32_t, int recordId, char cls) override {
        opened.push_back("history " + std::to_string(recordId) + cls);
    }
    void OpenOrderMaint(std::uint32_t, int recordId, const std::string& acct, char) override {
        opened.push_back("order maint " + std::to_string(recordId) + " " + acct);
    }
    void OpenTradeMaint(std::uint32_t, int recordId, const std::string& acct, char) override {
        opened.push_back("trade maint " + std::to_string(recordId) + " " + acct);
    }
};

// Messages of all four kinds share one vector, so a test can check their order as well as their
// text.
class ScriptedPrompts : public tvl::monitor::IMonitorPrompts {
public:
    std::vector<std::string> shown;  // "info:", "warn:", "ask:", "status:" and the text
    bool answer = true;
    void Inform(const std::string& text, const std::string&) override { shown.push_back("info:" + text); }
    void Warn(const std::string& text, const std::string&) override { shown.push_back("warn:" + text); }
    // The question is recorded before the answer is given. The same answer serves each question
    // until the test changes it.
    bool Confirm(const std::string& text, const std::string&) override {
        shown.push_back("ask:" + text);
        return answer;
    }
    void StatusText(const std::string& text) override { shown.push_back("status:" + text); }
};

// Each dialog is a function that fills in the answer and returns true for OK. A function left
// unset acts as a cancelled dialog.
class ScriptedDialogs : public tvl::monitor::IMonitorDialogs {
public:
    std::function<bool(tvl::monitor::QuickFillAnswer&)> quickFill;
    std::function<bool(tvl::monitor::ChangeSelectedAnswer&)> changeSelected;
    std::function<bool(tvl::monitor::TradeChangeAnswer&)> changeTrades;
    std::function<bool(tvl::monitor::QuickChangeAnswer&)> quickChange;
    std::function<bool(const COrderUpdateItem&)> stagecoach;
    // Orders for which the change dialog was asked, in call order, recorded even when changeOrder
    // is unset.
    std::vector<std::string> changeOrders;
    std::function<bool(tvl::monitor::ChangeValues&)> changeOrder;
    bool QuickFill(const COrderUpdateItem&, tvl::monitor::QuickFillAnswer& a) override {
        // The test for a set function has to come first, because calling an empty std::function
        // throws.
        return quickFill && quickFill(a);
    }
    bool ChangeSelected(tvl::monitor::ChangeSelectedAnswer& a) override { return changeSelected && changeSelected(a); }
    bool ChangeTrades(tvl::monitor::TradeChangeAnswer& a) override { return changeTrades && changeTrades(a); }
    bool QuickChange(const COrderUpdateItem&, double, tvl::monitor::QuickChangeAnswer& a) override {
        return quickChange && quickChange(a);
    }
    bool Stagecoach(const COrderUpdateItem& o) override { return stagecoach && stagecoach(o); }
    // The values passed in are ignored; whatever reaches out is written by the script.
    bool ChangeOrder(const COrderUpdateItem& o, bool priceFocus, const tvl::monitor::ChangeValues&,
                     tvl::monitor::ChangeValues& out) override {
        // Record 12 is noted as "12 price" when the price field is to have the focus, otherwise as
        // "12".
        changeOrders.push_back(std::to_string(o.RecordId) + (priceFocus ? " price" : ""));
        return changeOrder && changeOrder(out);
    }
};

// A listed book: rows owned here, inserted into the model's current list in the order made.
class CommandBook {
public:
    FakeTexts texts;
    FakeMonitorData data;
    // The model refers to data and texts, and commands refers to the model and the doubles.
    // Members are built in declaration order, so these have to stay below what they refer to.
    tvl::monitor::CSingleMonitorModel model{data, texts};
    RecordingShell shell;
    ScriptedPrompts prompts;
    ScriptedDialogs dialogs;
    tvl::monitor::CMonitorOrderCommands commands{model, shell, prompts, dialogs, 7};
    // Items and rows are held by pointer so that their addresses stay fixed while the vectors
    // grow. The model, the rows and the references given to tests rely on that.
    std::vector<std::unique_ptr<COrderUpdateItem>> orderItems;
    std::vector<std::unique_ptr<CTmOrderRow>> orderRows;
    std::vector<std::unique_ptr<CTradeUpdateItem>> tradeItems;
    std::vector<std::unique_ptr<CTmTradeRow>> tradeRows;

    explicit CommandBook(int list = 0) {
        model.CurrentList = list;
        // The ids take places from 1 on: a clicked column of 3 means the third id, 8.
        tvl::monitor::CSingleMonitorModel::SetLayout(model.AllOrderCols, {28, 1, 8, 5, 6, 7});
        model.BuildColumns();
        // The same id as the shell's TraderId and the Station that Order gives its records, so the
        // listed orders belong to this trader.
        commands.Env.TraderId = "TR1";
        commands.Env.Features = 0x8 | 0x4000;
        commands.Env.Features3 = 0x80000;
        commands.Env.Features4 = 0x40000000;
    }
    // Lists an order with nothing filled: Qty and LvsQty both take lvs. Other states are set
    // through the returned reference.
    COrderUpdateItem& Order(int recordId, char side = 'B', int lvs = 100, const std::string& acct = "ACC1") {
        auto item = std::make_unique<COrderUpdateItem>();
        item->RecordId = recordId;
        item->Acct = acct;
        item->Side = side;
        item->Qty = lvs;
        item->LvsQty = lvs;
        item->Sym = "S" + std::to_string(recordId);
        item->Station = "TR1";
        item->PriceType = 5;
        item->LmtPrice = 10.0;
        auto row = std::make_unique<CTmOrderRow>();
        // The row needs its item before insertion, because the model is handed the row alone.
        row->Item = item.get();
        model.InsertOrderRow(row.get(), true);
        orderItems.push_back(std::move(item));
        orderRows.push_back(std::move(row));
        // The local pointer is empty after the move, so the reference comes from the vector.
        return *orderItems.back();
    }
    // Works as Order does, for the trade list, with a fixed quantity of 100.
    CTradeUpdateItem& Trade(int recordId, const std::string& acct = "ACC1") {
        auto item = std::make_unique<CTradeUpdateItem>();
        item->RecordId = recordId;
        item->Acct = acct;
        item->Qty = 100;
        auto row = std::make_unique<CTmTradeRow>();
        row->Item = item.get();
        model.InsertTradeRow(row.get(), true);
        tradeItems.push_back(std::move(item));
        tradeRows.push_back(std::move(row));
        return *tradeItems.back();
    }
    // Sets the selection directly in the model, with no check that the rows exist. The mark -2
    // means "derive it": Select({3, 5}) marks 3, and an empty selection gives -1. Any other value
    // is taken as it is, so -1 can be passed to have no mark beside selected rows.
    void Select(std::vector<int> items, int mark = -2) {
        model.Selected = items;
        model.SelectionMark = mark == -2 ? (items.empty() ? -1 : items.front()) : mark;
    }
};

} // namespace tvltest

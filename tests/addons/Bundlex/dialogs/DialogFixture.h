// A small basket database in a temporary folder with the core, its settings and a host that counts
// what the dialogs ask of the main window: the fixture of the dialogs' model and window tests.
#pragma once
#include "addons/Bundlex/dialogs/BundlexHost.h"
#include "addons/Bundlex/ui/BoxMessages.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/TempWorkDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace dialogtest {

using namespace tvl::bundlex;

// The main window's lists as the settings see them: every column 900 twips wide unless set.
struct PlainParts : BasketWindowParts {
    // A column missing from these maps has not been set, so the getters answer with their fallback
    // width, and a test can hide a column by storing 0 for it.
    std::map<int, double> stock, basket;
    std::string buttons;
    // Stays at -1 until ShowBasketButtons is called, which tells "not called" apart from a 0 that
    // was passed in.
    int basketButtons = -1;
    double StockColumnWidth(int n) const override { return stock.count(n) ? stock.at(n) : 900; }
    void SetStockColumnWidth(int n, double t) override { stock[n] = t; }
    // The basket list has its own fallback, 1000. Testing count before at keeps at from throwing
    // for a column that was not set.
    double BasketColumnWidth(int n) const override { return basket.count(n) ? basket.at(n) : 1000; }
    void SetBasketColumnWidth(int n, double t) override { basket[n] = t; }
    int StockColumnPosition(int n) const override { return n; }
    int BasketColumnPosition(int n) const override { return n; }
    void ApplyColumnOrder(const std::vector<int>&, const std::vector<int>&) override {}
    void ApplyButtonsDisplay(const std::string& b) override { buttons = b; }
    void ColourOrderButtons(bool, std::int32_t, std::int32_t, std::int32_t) override {}
    void ShowBasketButtons(std::int16_t v) override { basketButtons = v; }
    void ShowBasketInfo(bool) override {}
    void SetReservePanel(const std::string&) override {}
    std::vector<std::string> SavedBasketNames() const override { return {}; }
};

// The order of the members matters: settings is initialised from parts, core.Maps and messages,
// and C++ builds members in the order they are declared, so these must stay above it.
struct CountingHost : BundlexHost {
    BundlexCore core;
    PlainParts parts;
    BoxMessages messages;
    BasketSettingsFile settings{parts, core.Maps, messages};
    // The overrides that stand for main window work only append their own name here, so a test can
    // check both how often and in what order they were called.
    std::vector<std::string> calls;
    BundlexCore& Core() override { return core; }
    BasketSettingsFile& Settings() override { return settings; }
    BasketWindowParts& Parts() override { return parts; }
    void ReadAccounts() override { calls.push_back("ReadAccounts"); }
    void LoadButtonValues() override { calls.push_back("LoadButtonValues"); }
    void LoadBasketList() override { calls.push_back("LoadBasketList"); }
    void RefreshStockList() override { calls.push_back("RefreshStockList"); }
    void CalcBasket() override { calls.push_back("CalcBasket"); }
    void UpdateBasketDisplay() override { calls.push_back("UpdateBasketDisplay"); }
    void ClearTrackedOrders() override { calls.push_back("ClearTrackedOrders"); }
    void MarkAllOrdersClosed() override { calls.push_back("MarkAllOrdersClosed"); }
};

// dir and answers are declared before host, so they exist when the core is built and outlive it at
// the end of a test.
struct DialogFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    CountingHost host;

    void SetUp() override {
        // A failed assertion here keeps the test body from running, so no test works on a database
        // that did not open.
        ASSERT_TRUE(host.core.OpenAtStart(host.messages)) << answers.LastText();
        host.settings.Loading = true;
        host.settings.LoadSettingsFromIni();
        host.settings.Loading = false;
        // Drops the boxes recorded during start-up, so a test that counts boxes starts from zero.
        answers.Clear();
    }
    BasketDb& Db() { return host.core.m_DB; }
    // The first column of each row of a query, nulls as "<null>".
    std::vector<std::string> Rows(const std::string& sql) {
        // Looks the connection up by its name and so queries the very connection the core uses,
        // not a second one.
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(Db().ConnectionName())));
        // EXPECT rather than ASSERT because the function returns a value; a query that fails marks
        // the test and yields no rows.
        EXPECT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
        std::vector<std::string> out;
        while (q.next())
            out.push_back(q.value(0).isNull() ? "<null>" : q.value(0).toString().toStdString());
        return out;
    }
    // A failing ASSERT leaves only this helper: the test is marked as failed, but its next line
    // still runs.
    void Exec(const std::string& sql) {
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(Db().ConnectionName())));
        ASSERT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
    }
    // A stored basket with lines "SYM qty dest", its number.
    std::int32_t Basket(const std::string& name, const std::string& button, int onButton,
                        std::vector<std::tuple<std::string, double, std::string>> lines = {}) {
        // The number is found again by name, so the name must not be stored already.
        Db().InsertBasket(name, button, onButton);
        const std::int32_t n = *Db().BasketNumOf(name);
        for (const auto& [s, q, d] : lines)
            Db().InsertDetail(n, s, q, d);
        return n;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : answers.Boxes())
            out.push_back(b.caption + ": " + b.text);
        return out;
    }
};

} // namespace dialogtest

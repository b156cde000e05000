// The fixture of the test server's socket tests: a running server with the trader "trader1" and
// helpers that speak to it as the workstation does (login, identify, orders, quote links).
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/orders/OrderMsg.h"
#include "testserver/ServerImpl.h"
#include "testserver/TestServer.h"
#include "tests/testserver/TestClient.h"
#include "utility/enums/PriceTypes.h"

namespace tvltest {

// The front contract of a quarterly product today ("ESH7" in the last days of 2026): a test
// symbol that never names an expired contract.
inline std::string FrontContract(const std::string& root = "ES") {
    return tvl::testserver::TestServer::Impl::FuturesContracts(root, true, 1).front();
}

class ServerTest : public ::testing::Test {
protected:
    // What a test changes of the server's options before it starts.
    virtual void Adjust(tvl::testserver::ServerOptions&) {}
    // Further users of a test, beside trader1 (password "correct horse", account ACC1).
    virtual void AddUsers(tvl::testserver::UserTable&) {}
    // A second trader, "other" (password "pw"), whose only account is OTHER1.
    static void AddOtherTrader(tvl::testserver::UserTable& users) {
        users.Add("other", "pw");
        auto p = tvl::testserver::UserTable::DefaultProfile("other");
        p.Accounts = {{"OTHER1", 'M', 1e6, false}};
        users.SetProfile("other", p);
    }

    void SetUp() override {
        tvl::testserver::UserTable users;
        users.Add("trader1", "correct horse");
        tvl::testserver::UserProfile p = tvl::testserver::UserTable::DefaultProfile("trader1");
        p.Accounts = {{"ACC1", 'M', 1e6, false}};
        users.SetProfile("trader1", p);
        AddUsers(users);
        tvl::testserver::ServerOptions o;
        o.seed = 42;
        o.tickMs = 50;
        Adjust(o);
        server_ = std::make_unique<tvl::testserver::TestServer>(o, std::move(users));
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
        ports_ = server_->Ports();
    }

    static bool SendLogin(TestClient& c, const std::string& user, const std::string& password) {
        CLoginMsg m;
        m.Pid = user;
        m.Password = password;
        m.ProcessType = 8;
        m.LoginFlags = 0x80;
        m.SourceThreadId = 77;
        return c.Send(m);
    }

    static bool SendIdentify(TestClient& q, const std::string& user) {
        CIdentifyMsg id;
        id.AddReason(MsgReasons::PropagateRegistration);
        id.Object = id.Pid = user;
        id.ProcessType = 8;
        id.Version = 10120000;
        id.CompressMsgs = true;
        return q.Send(id);
    }

    static std::unique_ptr<CLoginMsg> LoginReply(TestClient& c) {
        return TestClient::As<CLoginMsg>(c.ReceiveType(MsgTypes::LoginMsg));
    }

    // Logs in and, as the workstation does once it has the account list, registers the trader's
    // account ("ACC1" for trader1, else the name in capitals followed by "1") for its updates.
    void LogInCs(TestClient& cs, const std::string& user = "trader1", const std::string& password = "correct horse") {
        ASSERT_TRUE(cs.Connect(ports_.cs));
        ASSERT_TRUE(SendLogin(cs, user, password));
        auto reply = LoginReply(cs);
        ASSERT_TRUE(reply);
        ASSERT_FALSE(reply->IsReject()) << reply->Text1;
        std::string acct = user == "trader1" ? "ACC1" : user + "1";
        for (char& ch : acct)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        ASSERT_TRUE(RegisterAccount(cs, acct));
    }

    static bool RegisterAccount(TestClient& cs, const std::string& acct, bool registering = true) {
        CRegisterMsg reg;
        reg.Registering = registering;
        reg.AddObject(acct, false);
        for (MsgTypes t : {MsgTypes::PositionMsg, MsgTypes::LogMsg, MsgTypes::OrderIdMsg, MsgTypes::GeneralEventMsg,
                           MsgTypes::OrderUpdateMsg, MsgTypes::TradeUpdateMsg})
            reg.AddMsgType(t);
        return cs.Send(reg);
    }

    // A quote link as the workstation opens it: connected, identified, registration received.
    void OpenQcs(TestClient& q, int region = 0, const std::string& user = "trader1") {
        ASSERT_TRUE(q.Connect(ports_.qcs[static_cast<std::size_t>(region)]));
        ASSERT_TRUE(SendIdentify(q, user));
        ASSERT_TRUE(q.ReceiveType(MsgTypes::RegisterMsg));
    }

    static bool SendOrder(TestClient& cs, MsgReasons kind, char side, int qty, PriceTypes type, double lmt,
                          int recordId = 0, const std::string& tempId = "T1", const std::string& acct = "ACC1",
                          const std::string& sym = "IBM") {
        COrderMsg o;
        o.SetRequestKind(kind);
        o.Acct = acct;
        o.Sym = sym;
        o.Side = side;
        o.Qty = qty;
        o.PriceType = static_cast<int>(type);
        o.LmtPrice = lmt;
        o.Tif = 'D';
        o.TempId = tempId;
        o.RecordId = recordId;
        o.SourceThreadId = 5;
        return cs.Send(o);
    }

    std::unique_ptr<tvl::testserver::TestServer> server_;
    tvl::testserver::ServerPorts ports_;
};

}  // namespace tvltest

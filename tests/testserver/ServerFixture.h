// The fixture of the test server's socket tests: a running server with the trader "trader1" and
// helpers that speak to it as the workstation does (login, identify, orders, quote links).
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <map>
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
        // The close comes only when a test runs it, whatever the hour a run meets.
        o.closeByClock = false;
        Adjust(o);
        server_ = std::make_unique<tvl::testserver::TestServer>(o, std::move(users));
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
        ports_ = server_->Ports();
    }

    static bool SendLogin(TestClient& c, const std::string& user, const std::string& password,
                          bool replace = false) {
        CLoginMsg m;
        m.Pid = user;
        m.Password = password;
        m.ReplaceLogin = replace;
        m.ProcessType = 8;
        m.LoginFlags = 0x80;
        m.SourceThreadId = 77;
        return c.Send(m);
    }

    // A quote link's identify; with the proof an order-server login of the user handed out, the
    // link may stream quotes.
    static bool SendIdentify(TestClient& q, const std::string& user, const std::string& proof = {}) {
        CIdentifyMsg id;
        id.QuoteId = proof;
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
        // A session opened only for a quote link's proof gives way to the test's own.
        const bool replace = proofSessions_.count(user) != 0;
        ASSERT_TRUE(SendLogin(cs, user, password, replace));
        auto reply = LoginReply(cs);
        ASSERT_TRUE(reply);
        ASSERT_FALSE(reply->IsReject()) << reply->Text1;
        ASSERT_FALSE(reply->SsoPayload.empty()) << "the login handed out no proof";
        proofs_[user] = reply->SsoPayload;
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

    // The proof of a logged-in order-server session of trader1: the test's own, or one opened for it.
    std::string Proof() {
        const std::string user = "trader1";
        if (proofs_.count(user) == 0) {
            auto cs = std::make_unique<TestClient>();
            EXPECT_TRUE(cs->Connect(ports_.cs));
            EXPECT_TRUE(SendLogin(*cs, user, "correct horse"));
            auto reply = LoginReply(*cs);
            EXPECT_TRUE(reply && !reply->IsReject());
            if (reply)
                proofs_[user] = reply->SsoPayload;
            proofSessions_[user] = std::move(cs);
        }
        return proofs_[user];
    }

    // A quote link as the workstation opens it: connected, identified with the session's proof,
    // registration received.
    void OpenQcs(TestClient& q, int region = 0) {
        ASSERT_TRUE(q.Connect(ports_.qcs[static_cast<std::size_t>(region)]));
        ASSERT_TRUE(SendIdentify(q, "trader1", Proof()));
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
    // The proofs this test's order-server logins handed out, by user, and the sessions opened
    // only for a quote link's proof.
    std::map<std::string, std::string> proofs_;
    std::map<std::string, std::unique_ptr<TestClient>> proofSessions_;
};

}  // namespace tvltest

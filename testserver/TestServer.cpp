// The test server's public face: start, stop, ports and the test hooks, over its private state.
#include "testserver/TestServer.h"

#include "testserver/ServerImpl.h"

#include <cstdlib>

namespace tvl::testserver {

// Drives a server that runs on a thread of its own. Start opens the ports and then launches
// Impl::Run; the hooks leave a request in Impl, and those that should be taken up at once call
// Wake and return without waiting for the result. Queued pushes and prepared login answers are
// changed under hookMutex, while the other requests are flags.
std::string FormatPorts(const ServerPorts& ports) {
    std::string line = "director=" + std::to_string(ports.director) + " cs=" + std::to_string(ports.cs) + " qcs=";
    for (std::size_t i = 0; i < ports.qcs.size(); ++i) {
        if (i > 0)
            line += ',';
        line += std::to_string(ports.qcs[i]);
    }
    if (ports.directorTls != 0)
        line += " tls=" + std::to_string(ports.directorTls) + "," + std::to_string(ports.csTls);
    return line;
}

// The first entry for the symbol with an id from 0 to 127 wins; an id outside that range is passed
// over and the search goes on. In IBM=5,GE=300,GE=7 the symbol GE gets 7, and an unlisted one gets
// 127.
int ServerOptions::QuoteEntitlementOf(const std::string& sym) const {
    std::size_t at = 0;
    while (at < quoteEntitlements.size()) {
        std::size_t end = quoteEntitlements.find(',', at);
        if (end == std::string::npos)
            end = quoteEntitlements.size();
        const std::string entry = quoteEntitlements.substr(at, end - at);
        const std::size_t eq = entry.find('=');
        if (eq != std::string::npos && entry.compare(0, eq, sym) == 0 && eq == sym.size()) {
            const int id = std::atoi(entry.c_str() + eq + 1);
            if (id >= 0 && id <= 127)
                return id;
        }
        at = end + 1;
    }
    return 127;
}


TestServer::TestServer(ServerOptions options, UserTable users)
    : impl_(std::make_unique<Impl>(options, std::move(users))) {}

// Destroying a joinable std::thread ends the program, so the thread is joined first.
TestServer::~TestServer() { Stop(); }

bool TestServer::Start(std::string* error) {
    std::string local;
    std::string& err = error ? *error : local;
    if (impl_->thread.joinable()) {
        err = "already running";
        return false;
    }
    if (!impl_->Open(&err)) {
        impl_->CloseAll();
        return false;
    }
    // Cleared before the thread starts, or a start after Stop would meet the old request.
    impl_->stop = false;
    impl_->thread = std::thread([this] { impl_->Run(); });
    return true;
}

void TestServer::Stop() {
    if (!impl_->thread.joinable())
        return;
    impl_->stop = true;
    impl_->Wake();
    // Joined before CloseAll, so nothing is closed while Run may still use it.
    impl_->thread.join();
    impl_->CloseAll();
}

ServerPorts TestServer::Ports() const { return impl_->ports; }

// Encodes in the caller's thread and queues the text, not msg; true means queued, not delivered.
bool TestServer::PushToUser(const std::string& user, CBaseMsg& msg, bool quoteLinks) {
    std::string text;
    if (!msg.TvlEncode(text))
        return false;
    {
        std::lock_guard<std::mutex> lock(impl_->hookMutex);
        impl_->pushes.push_back({Lower(user), quoteLinks, std::move(text)});
    }
    impl_->Wake();
    return true;
}

void TestServer::RunClosingCross() {
    impl_->closeRequested = true;
    impl_->Wake();
}

void TestServer::DropOrderConnections() {
    impl_->dropRequested = true;
    impl_->Wake();
}

void TestServer::RedirectOrderConnections() {
    impl_->redirectRequested = true;
    impl_->Wake();
}

void TestServer::DropQuoteConnections() {
    impl_->quoteDropRequested = true;
    impl_->Wake();
}

// Setting another answer for a user replaces one still waiting.
void TestServer::SetNextLoginAnswer(const std::string& user, LoginAnswer answer) {
    std::lock_guard<std::mutex> lock(impl_->hookMutex);
    impl_->nextAnswers[Lower(user)] = std::move(answer);
}

std::string TestServer::CaPem() const { return impl_->tlsContext ? impl_->tlsContext->CaPem() : std::string(); }

}  // namespace tvl::testserver

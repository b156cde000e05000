// The feed documents' HTTP server: one thread accepts, one thread serves each connection, and
// Stop ends them all (an endless body stops at the next chunk).
#include "testserver/FeedHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace tvl::testserver {

// Serves files from one folder over loopback HTTP, plus a few special paths for an endless body, a
// count of what that body sent, and a delayed answer. Start binds and launches AcceptLoop, which
// gives each connection a thread running Serve and a flag saying when it is done. Serve reads the
// request head, picks the path apart, lets FeedFileName turn it into a plain file name, answers
// once and closes. The loops watch stop_, which Stop sets before joining the threads; mutex_
// guards the connection list.
std::string FeedFileName(const std::string& path) {
    if (path.size() < 2 || path[0] != '/')
        return {};
    std::string name = path.substr(1);
    if (name == "." || name == ".." || name.find("..") != std::string::npos)
        return {};
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok)
            return {};
    }
    return name;
}

FeedHttpServer::FeedHttpServer(std::string folder, int slowMs) : folder_(std::move(folder)), slowMs_(slowMs) {}

// The threads use this object, so they must be joined before its members go.
FeedHttpServer::~FeedHttpServer() { Stop(); }

bool FeedHttpServer::Start(int port, std::string* error) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        if (error)
            *error = "feeds: no socket";
        return false;
    }
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0) {
        if (error)
            *error = "feeds: cannot bind 127.0.0.1:" + std::to_string(port);
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    // With port 0 the system picks the port, so the real one is read back before the accept thread
    // starts.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

// The order counts: once the accept thread is joined, nobody polls listenFd_ or adds connections,
// so the descriptor can be closed and the list emptied. A second call finds nothing left to do.
void FeedHttpServer::Stop() {
    stop_ = true;
    if (acceptThread_.joinable())
        acceptThread_.join();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
    }
    std::vector<Connection> running;
    {
        // The list is swapped out so that the joins below run without holding the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        running.swap(connections_);
    }
    for (auto& c : running)
        c.thread.join();
}

// The caller must hold mutex_. The flag is set as the thread's last step, so the join hardly
// waits.
void FeedHttpServer::ReapFinished() {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

// Reaps first, so threads that have already finished are not counted.
std::size_t FeedHttpServer::ConnectionThreads() {
    std::lock_guard<std::mutex> lock(mutex_);
    ReapFinished();
    return connections_.size();
}

void FeedHttpServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 100 ms limit lets the loop notice stop_ when no client comes.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard<std::mutex> lock(mutex_);
        // A long run serves many requests: ended connections give their threads back as it goes.
        ReapFinished();
        // Shared between the thread and the list entry, so the flag stays put when the vector
        // moves its entries.
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread t([this, fd, done] {
            Serve(fd);
            done->store(true);
        });
        connections_.push_back({std::move(t), std::move(done)});
    }
}

namespace {

bool SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a closed peer an
        // error return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Response(int status, const char* reason, const std::string& type, const std::string& body) {
    std::ostringstream out;
    out << "HTTP/1.0 " << status << ' ' << reason << "\r\nContent-Type: " << type
        << "\r\nContent-Length: " << body.size() << "\r\nConnection: close\r\n\r\n"
        << body;
    return out.str();
}

} // namespace

void FeedHttpServer::Serve(int fd) {
    // The request line is enough; the rest of the head is read and ignored.
    std::string head;
    char buf[2048];
    // Ends at the blank line, at the size limit or on stop_. The size is tested before each read,
    // so head can reach 16383 + 2048 bytes.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && !stop_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        head.append(buf, static_cast<std::size_t>(n));
    }
    std::string path;
    // "GET /a.xml HTTP/1.0" gives "/a.xml"; other methods leave path empty and end in the 404.
    if (head.rfind("GET ", 0) == 0) {
        const auto end = head.find(' ', 4);
        if (end != std::string::npos)
            path = head.substr(4, end - 4);
    }
    const auto query = path.find('?');
    if (query != std::string::npos)
        path.erase(query);

    if (path == "/endless") {
        // No Content-Length is sent, so the client sees no end until the connection closes. A
        // chunk is counted only once it has been sent whole.
        std::string chunk(64 * 1024, 'x');
        if (SendAll(fd, "HTTP/1.0 200 OK\r\nContent-Type: application/xml\r\nConnection: close\r\n\r\n<rss>"))
            while (!stop_ && SendAll(fd, chunk))
                endlessSent_ += static_cast<long long>(chunk.size());
        ::close(fd);
        return;
    }
    if (path == "/sent") {
        SendAll(fd, Response(200, "OK", "text/plain", std::to_string(endlessSent_.load())));
        ::close(fd);
        return;
    }
    if (path.rfind("/slow/", 0) == 0) {
        // Drops "/slow" but keeps the next slash: "/slow/a.xml" becomes "/a.xml" and is then
        // served like any other file.
        path.erase(0, 5);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(slowMs_);
        // Sleeps in short slices so that stop_ cuts the delay short.
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string name = FeedFileName(path);
    std::string body;
    bool found = false;
    if (!name.empty()) {
        std::ifstream in(folder_ + "/" + name, std::ios::binary);
        if (in) {
            std::ostringstream all;
            all << in.rdbuf();
            body = all.str();
            found = true;
        }
    }
    // The length test comes first because size() - 5 would wrap around for a shorter name.
    const bool html = name.size() > 5 && name.compare(name.size() - 5, 5, ".html") == 0;
    if (found)
        SendAll(fd, Response(200, "OK", html ? "text/html" : "application/rss+xml", body));
    else
        SendAll(fd, Response(404, "Not Found", "text/html", "<html><body>Not found</body></html>"));
    ::close(fd);
}

} // namespace tvl::testserver

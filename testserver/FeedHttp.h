// A small HTTP/1.0 server on 127.0.0.1 that serves feed documents from a folder, for trying and
// testing the feed windows: files by name, 404, a slow path and an endless body.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tvl::testserver {

class FeedHttpServer {
public:
    // Paths served: "/NAME" the file NAME of the folder (letters, digits, '.', '_', '-' only);
    // "/slow/NAME" the same after slowMs; "/endless" a body without end; "/sent" the bytes the
    // endless bodies have handed to the network so far, as decimal text; anything else 404.
    explicit FeedHttpServer(std::string folder, int slowMs = 3000);
    ~FeedHttpServer();
    FeedHttpServer(const FeedHttpServer&) = delete;
    FeedHttpServer& operator=(const FeedHttpServer&) = delete;

    // Binds 127.0.0.1 on port (0: any free one) and starts accepting. False with error set on failure.
    bool Start(int port, std::string* error);
    void Stop();
    int Port() const { return port_; }
    // Connection threads not yet joined: finished ones are joined as the next connection arrives.
    std::size_t ConnectionThreads();

private:
    void AcceptLoop();
    void Serve(int fd);

    std::string folder_;
    int slowMs_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<long long> endlessSent_{0};
    std::thread acceptThread_;
    std::mutex mutex_;
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    // Joins the threads whose connection has ended; mutex_ held.
    void ReapFinished();
    std::vector<Connection> connections_;
};

// The file name a request path names under the folder, or empty when it names none (a path with
// "..", a slash or any other character outside the safe set).
std::string FeedFileName(const std::string& path);

} // namespace tvl::testserver

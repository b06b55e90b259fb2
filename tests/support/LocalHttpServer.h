#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, serving canned responses by path on
// its own thread. Unknown paths answer 404. One connection at a time, closed after the answer.
class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        std::string reason = "OK";
        std::string body;
        std::string contentType = "text/plain";
        bool sendLength = true;  // false: the body ends when the connection closes
        bool stall = false;      // read the request, then never answer
        std::vector<std::string> headers;
        // > 0: the body goes out this many bytes a second, on a thread of its own, so other
        // requests are still answered meanwhile.
        int trickleBytesPerSecond = 0;
        // The first this many requests of the path answer 503 instead.
        int failFirst = 0;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Route(const std::string& path, Response response);
    // Every path that starts with `prefix` and has no route of its own (thousands of images
    // served from one body).
    void RoutePrefix(const std::string& prefix, Response response);
    int Port() const { return port_; }
    std::string Url(const std::string& path) const;
    int RequestCount() const { return requests_.load(); }

    // A port with nothing listening on it (bound once, then released).
    static int UnusedPort();

private:
    void Serve();
    void Handle(int client);
    Response Find(const std::string& path);
    void Trickle(int client, std::string data, int bytesPerSecond);

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Response> routes_;
    std::map<std::string, Response> prefixRoutes_;
    std::map<std::string, int> failuresLeft_;
    std::vector<int> stalled_;
    std::vector<std::thread> tricklers_;
    std::thread thread_;
};

}  // namespace TestSupport

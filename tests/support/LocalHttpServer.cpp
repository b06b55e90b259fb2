/*
 * Answers HTTP requests on the loopback address from tables of canned responses. The constructor
 * binds a port, listens and starts a thread in Serve, which accepts connections and passes them to
 * Handle. Handle reads the path, asks Find for the response, and then sends it, keeps the
 * connection silent, or gives it to a thread running Trickle. Tests may add routes while the
 * server runs, so the tables are used under mutex_. One byte in the wake_ pipe ends the serving
 * thread and the tricklers.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace TestSupport {
namespace {

int BindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind failed");
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// Reads until the end of the request head; returns the path, or empty when the client went away.
std::string ReadRequestPath(int client) {
    std::string head;
    char buffer[4096];
    // Waits up to five seconds for each piece, not for the whole head, and stops reading once the
    // head has reached 64 KiB.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) return std::string();
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return std::string();
        head.append(buffer, size_t(n));
    }
    // The path lies between the first two spaces: in "GET /a HTTP/1.1" they are at 3 and 6, so two
    // characters from 4 are taken, "/a".
    const size_t start = head.find(' ');
    const size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

void SendAll(int client, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // send may take only part of the data, hence the loop. Without MSG_NOSIGNAL, a client that
        // has closed its end would raise SIGPIPE and end the test process.
        ssize_t n = send(client, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up, as it should on an oversized body
        done += size_t(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = BindLoopback(port_);
    if (listen(listener_, 16) != 0 || pipe(wake_) != 0) throw std::runtime_error("listen failed");
    // Started last, because Serve uses listener_ and wake_ at once.
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    char stop = 'x';
    // Nobody reads this byte, so it stays in the pipe and wakes Serve and each running Trickle
    // alike. Serve's thread is joined first, since it is the one that adds to tricklers_ and
    // stalled_; the descriptors are closed once no thread uses them.
    if (write(wake_[1], &stop, 1) != 1) {}
    thread_.join();
    for (std::thread& trickler : tricklers_) trickler.join();
    for (int fd : stalled_) close(fd);
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

void LocalHttpServer::Route(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    failuresLeft_[path] = response.failFirst;
    routes_[path] = std::move(response);
}

void LocalHttpServer::RoutePrefix(const std::string& prefix, Response response) {
    std::lock_guard lock(mutex_);
    prefixRoutes_[prefix] = std::move(response);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::UnusedPort() {
    int port = 0;
    int fd = BindLoopback(port);
    close(fd);
    return port;
}

// An exact route wins over a prefix. Prefixes are tried in map order, so of "/a" and "/a/b" the
// shorter one answers "/a/b/c". With failFirst at 2, the first two requests get 503 and the third
// gets the route. The response is returned as a copy, so it can be used after the lock is
// released.
LocalHttpServer::Response LocalHttpServer::Find(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    if (it != routes_.end() && failuresLeft_[path] > 0) {
        --failuresLeft_[path];
        Response failure;
        failure.status = 503;
        failure.reason = "Service Unavailable";
        failure.body = "try again later";
        return failure;
    }
    if (it != routes_.end()) return it->second;
    for (const auto& [prefix, response] : prefixRoutes_)
        if (path.rfind(prefix, 0) == 0) return response;
    Response missing;
    missing.status = 404;
    missing.reason = "Not Found";
    missing.body = "no such page";
    return missing;
}

void LocalHttpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        // Looked at before the listener, so that a waiting connection does not delay the stop.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) Handle(client);
    }
}

void LocalHttpServer::Handle(int client) {
    const std::string path = ReadRequestPath(client);
    if (path.empty()) {
        close(client);
        return;
    }
    ++requests_;
    const Response r = Find(path);
    if (r.stall) {
        stalled_.push_back(client);  // kept open and silent until the server stops
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + r.reason + "\r\n";
    head += "Content-Type: " + r.contentType + "\r\nConnection: close\r\n";
    if (r.sendLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    for (const auto& h : r.headers) head += h + "\r\n";
    if (r.trickleBytesPerSecond > 0) {
        // The thread takes its own copy of the data, as r and head end with this call. Closing the
        // client becomes Trickle's job.
        tricklers_.emplace_back([this, client, data = head + "\r\n" + r.body, rate = r.trickleBytesPerSecond] {
            Trickle(client, data, rate);
        });
        return;
    }
    SendAll(client, head + "\r\n" + r.body);
    shutdown(client, SHUT_WR);
    close(client);
}

// One slice a tenth of a second; ends early when the client gives up or the server stops.
void LocalHttpServer::Trickle(int client, std::string data, int bytesPerSecond) {
    // At 1000 bytes a second a slice is 100 bytes. Rates below 10 would give 0, and the loop would
    // never move on, so a slice has at least one byte.
    const size_t slice = std::max<size_t>(1, size_t(bytesPerSecond) / 10);
    for (size_t sent = 0; sent < data.size(); sent += slice) {
        const std::string part = data.substr(sent, slice);
        if (send(client, part.data(), part.size(), MSG_NOSIGNAL) <= 0) break;
        pollfd wake{wake_[0], POLLIN, 0};
        // This poll is also the pause between slices: 0 means a tenth of a second went by with no
        // stop.
        if (poll(&wake, 1, 100) != 0) break;
    }
    shutdown(client, SHUT_WR);
    close(client);
}

}  // namespace TestSupport

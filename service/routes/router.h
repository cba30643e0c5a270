#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "service/global/request.h"

namespace routes {

using Handler = std::function<void(Context&)>;

// lumetd's HTTP router over cpp-httplib, listening on 127.0.0.1 only.
//
// A request passes, in this order: the framing check (two Content-Length
// headers, or one beside Transfer-Encoding: 400; a stated length over
// kMaxBodyBytes: 413; both before the body is read, and the connection
// closes after the reply); the pre-routing redirect of a path that
// differs from a route only by a trailing slash (301 for GET, 307 otherwise);
// the route match (exact path, ":name" segments match one segment; 404
// otherwise); the body read whole and decoded as a form; the signature check
// when signatures are on (refused: status 200, no body); the handler, whose
// exception becomes status 500 with no body and one log line. Every request
// writes one plain access line to standard output.
class Router {
public:
    // Each connection holds a worker for its whole life, idle or slow ones
    // too, so a connection that finds none idle gets a new one, up to far
    // more than any client keeps open; idle workers beyond a few end.
    static constexpr size_t kMaxWorkers = 512;
    static constexpr size_t kKeptWorkers = 8;
    // Connections the kernel queues before the server accepts them.
    static constexpr int kListenBacklog = 512;
    // Larger bodies are refused with 413 before any handler runs.
    static constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;

    explicit Router(bool signatures);
    ~Router();
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);
    void Delete(const std::string& path, Handler handler);

    // Binds 127.0.0.1:port; "" on success, else the error text.
    std::string bind(int port);

    // Serves until stop(); false when serving ended by a failure.
    bool serve();

    // Closes the listener; requests in flight finish and write their replies,
    // idle connections close. Returns at once.
    void stop();

    // Waits until no handler runs, or until the deadline; true when none
    // runs. Used after stop(): the replies of requests in flight are written
    // by the workers that ran them.
    bool waitIdle(std::chrono::steady_clock::time_point deadline) const;

    // Whether a route of this method matches the path.
    bool hasRoute(const std::string& method, const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace routes

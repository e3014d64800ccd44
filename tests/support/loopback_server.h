/*
 * Runs an httplib server on a free loopback port, in a thread of its own, and answers GET and POST
 * requests through the current responder. The handler and the test's calls share one lock, which
 * covers the responder, the status and the recorded requests.
 */
#pragma once

#include <httplib.h>

#include <mutex>
#include <thread>

#include "core/base.h"

namespace morvo::test {

// A real web server on this machine, which gives every request the answer that the test has set.
class LoopbackServer {
public:
    using Responder = std::function<std::string(const httplib::Request&)>;

    LoopbackServer() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            // Held while the responder runs, so requests are answered one at a time, and a
            // responder must not call back into this object's locking methods.
            const std::lock_guard guard(lock_);
            requests_.push_back(request);
            response.status = status_;
            response.set_content(reply_(request), "application/octet-stream");
        };
        server_.Get(".*", handler).Post(".*", handler);
        // Bound before the thread starts, so the port is known once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        // Ends listen_after_bind, without which the join would not return.
        server_.stop();
        thread_.join();
    }

    String Url(StringView path = {}) const { return Concat(u"http://127.0.0.1:", port_, path); }

    void Answer(std::string reply, int status = 200) {
        AnswerWith([reply = std::move(reply)](const httplib::Request&) { return reply; }, status);
    }

    void AnswerWith(Responder reply, int status = 200) {
        const std::lock_guard guard(lock_);
        reply_ = std::move(reply);
        status_ = status;
    }

    std::vector<httplib::Request> GetRequests() {
        const std::lock_guard guard(lock_);
        return requests_;
    }

    // No request is answered while the result lives.
    [[nodiscard]] std::unique_lock<std::mutex> Stall() { return std::unique_lock(lock_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex lock_;
    Responder reply_ = [](const httplib::Request&) { return "OK\n"; };
    int status_ = 200;
    std::vector<httplib::Request> requests_;
};

}  // namespace morvo::test

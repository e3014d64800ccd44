/*
 * Runs the host's web client against a real HTTP server on the loopback address, which the fixture
 * starts on a thread of its own. Fetch sends a query built from base_ and runs frames until the
 * request is done, so a test compares one string: the body, or "!" with the error. The handler of
 * /slow blocks on over_ until the destructor sets ending_, which has to come before the server is
 * stopped, or a waiting handler would hold up the end.
 */
#include <httplib.h>

#include <future>

#include "host/web.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class WebTest : public HostTest {
protected:
    WebTest() {
        server_.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("q"); });
        server_.Post("/echo", [](const Request& in, Response& out) { out.body = in.body; });
        server_.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        // One byte more than 32 MiB, that is 33,554,433 bytes, to land just past the size the
        // client accepts.
        server_.Get("/huge", [](const Request&, Response& out) { out.body.resize((32 << 20) + 1); });
        server_.Get("/slow", [this](const Request&, Response&) { over_.wait(); });
        base_ = Concat(u"http://127.0.0.1:", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~WebTest() override {
        ending_.set_value();
        server_.stop();
    }

    // The body, or "!" and the error. The limit is in virtual time, which must keep to real time meanwhile.
    std::string Await(const std::shared_ptr<host::WebRequest>& request) {
        if (!RunUntil([&] { return request->IsDone(); }, 1200)) return "never done";
        const auto body = request->GetBody();
        return request->GetError().empty() ? std::string(body.begin(), body.end()) : "!" + ToUtf8(request->GetError());
    }
    std::string Fetch(host::WebQuery query) { return Await(host_.GetWeb().Send(std::move(query))); }

    // Members are destroyed from the last to the first, so thread_ is joined while the server and
    // the future its handlers wait on still exist.
    std::promise<void> ending_;
    std::shared_future<void> over_ = ending_.get_future();
    httplib::Server server_;
    String base_;
    std::jthread thread_;
};

TEST_F(WebTest, GetsPostsAndFollowsRedirects) {
    EXPECT_EQ(Fetch({base_ + u"/echo?q=番 組"}), "番 組");
    EXPECT_EQ(Fetch({base_ + u"/go?to=/echo%3Fq%3Dthere"}), "there");
    // A zero byte inside the body must not end it. The expected string names its length of 3,
    // since the literal alone would stop after "a".
    EXPECT_EQ(Fetch({.url = base_ + u"/echo", .body = {{'a', 0, 'b'}}}), std::string("a\0b", 3));
    EXPECT_EQ(Fetch({.url = base_ + u"/echo", .form = {{u"k1", u"a&b"}, {u"k2", u"="}}}), "k1=a%26b&k2=%3D");
}

TEST_F(WebTest, RefusesWhatIsNotASafeWebReply) {
    for (const char16_t* url : {u"", u"save.php?a=1", u"http:///save.php", u"file:///etc/passwd"}) {
        const auto request = host_.GetWeb().Send({url});
        EXPECT_TRUE(request->IsDone() && !request->GetError().empty()) << ToUtf8(url);
    }
    EXPECT_THAT(Fetch({base_ + u"/go?to=file:///etc/passwd"}), HasSubstr("!Unsupported protocol"));
    EXPECT_THAT(Fetch({base_ + u"/missing"}), HasSubstr("404"));
    EXPECT_THAT(Fetch({base_ + u"/huge"}), HasSubstr("too large"));
}

TEST_F(WebTest, ASlowRequestTimesOutOrIsCancelled) {
    EXPECT_THAT(Fetch({.url = base_ + u"/slow", .timeoutMillis = 200}), HasSubstr("!Timeout"));

    const auto request = host_.GetWeb().Send({base_ + u"/slow"});
    RunFrames(3);
    EXPECT_FALSE(request->IsDone());
    request->Cancel();
    EXPECT_EQ(Await(request), "!Request aborted");
}

}  // namespace
}  // namespace morvo::test

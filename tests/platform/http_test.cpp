/*
 * Runs Http against a loopback server. A test prepares the reply with Answer, or holds it back
 * with Stall, sends through Http::Connect or the Get helper, and then checks the returned blocks
 * or the requests that the server recorded. Http keeps the code, text and address of a failure in
 * static state, so they are read after the exception has been caught, in one case from a different
 * thread. Settings and Config flags have to be in place before the request that they affect.
 */
#include "platform/http/http.h"

#include "core/jsystem.h"
#include "core/jthread.h"
#include "shell/dialog.h"
#include "support/bytes.h"
#include "support/device_test.h"
#include "support/loopback_server.h"

namespace morvo {
namespace {

using namespace std::string_literals;
using test::Ascii;

class HttpTest : public test::DeviceTest {
protected:
    HttpTest() : DeviceTest({.realClock = true}) {}

    // With check the status line is judged and cut off, so "OK\nreply" yields "reply"; without it
    // the reply comes back whole. The result is an array in both modes, since split can turn one
    // payload into several blocks.
    Array<Bytes> Get(bool check, bool split = false) { return Http::Connect(server_.Url(u"/a.php"), {}, check, split); }

    // Returns once the request has had time to start.
    JThread GetOnWorker(std::atomic<bool>& failed) {
        // The lambda refers to the caller's flag and to the fixture, so the thread has to be
        // joined before the test body ends.
        JThread worker([&] {
            try {
                Get(true);
            } catch (const std::exception&) {
                failed = true;
            }
        });
        worker.Start();
        while (Http::GetErrorUrl()) JThread::Sleep(1);
        // The loop above ends at once when no address is left from an earlier failure, so it
        // cannot show by itself that the request is under way.
        JThread::Sleep(100);
        return worker;
    }

    test::LoopbackServer server_;
};

TEST_F(HttpTest, RequestsCarryATimeStampAndPostsATrailer) {
    host_.GetSettings().Set("http.post_mark", u"1094861636");
    server_.Answer("OK\nreply");
    EXPECT_EQ(Http::Connect(server_.Url(u"/a.php?x=1"), Ascii("body"), true), Ascii("reply"));
    Http::Connect({.url = server_.Url(u"/b.php"), .body = Ascii("bare"), .postMark = false});
    EXPECT_EQ(Get(false), Array<Bytes>{Ascii("OK\nreply")});

    const auto requests = server_.GetRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[0].target, testing::MatchesRegex("/a.php\\?x=1&_ts=[0-9]{14}"));
    // The mark goes out as four bytes, highest first, after the body: 1094861636 is 0x41424344,
    // which reads ABCD.
    EXPECT_EQ(requests[0].body, "bodyABCD");
    EXPECT_THAT(requests[1].target, testing::MatchesRegex("/b.php\\?_ts=[0-9]{14}"));
    EXPECT_EQ(requests[1].body, "bare");
    EXPECT_EQ(requests[2].method, "GET");
}

TEST_F(HttpTest, APayloadIsCutIntoBlocks) {
    // A block has a four-byte length in front, highest byte first: 2 gives "hi" and 0 gives an
    // empty block. The s suffix keeps the zero bytes, at which a plain literal would be cut short.
    server_.Answer("OK\n\0\0\0\2hi\0\0\0\0"s);
    EXPECT_EQ(Get(true, true), (Array<Bytes>{Ascii("hi"), {}}));
    server_.Answer("OK");
    EXPECT_TRUE(Get(true, true).IsEmpty());
    // Without split an empty payload still counts as one block, with split as none.
    EXPECT_EQ(Get(true), Array<Bytes>(1));
}

TEST_F(HttpTest, FailuresLeaveACodeAndATextForThePlayer) {
    const String advice = u"Make sure to allow connection to network and<br>check your signal quality.";
    // The line after NG is the code if it is a nonzero number, and the line after that is the
    // text, with | as a line break. A line that is no number starts the text itself, with round
    // brackets for angle ones and a space for the line break. In the last case the length
    // 0x7F000000 far exceeds the five bytes that follow.
    const struct {
        std::string reply;
        int code;
        String text;
    } cases[] = {{"NG\n5\nfull|sorry\nmore", 5, u"full\nsorry"},
                 {"NG\n0\nzero", HTTP_NG, u"zero"},
                 {"NG\n<b>no\nway", HTTP_NG, u"(b)no way"},
                 {"NG\n7", 7, advice},
                 {"O", HTTP_NG, advice},
                 {"OK\n\x7F\0\0\0short"s, HTTP_NG, advice}};
    Http::SetRetryEnable(true);
    for (const auto& [reply, code, text] : cases) {
        server_.Answer(reply);
        EXPECT_THROW(Get(true, true), Exception) << reply;
        EXPECT_EQ(Http::GetErrorText(), text) << reply;
        EXPECT_TRUE(Http::GetErrorUrl()->starts_with(server_.Url(u"/a.php?_ts=")));
        // Popping resets the code to HTTP_OK, as the next line shows.
        EXPECT_EQ(Http::PopErrorCode(), code) << reply;
        EXPECT_EQ(Http::GetErrorCode(), HTTP_OK);
    }
    EXPECT_TRUE(plugin_->dialogs.empty()) << "only the network's failures are worth a retry";
}

TEST_F(HttpTest, ThePlayerDecidesWhetherToRetry) {
    Http::SetRetryEnable(true);
    server_.Answer("", 503);
    plugin_->dialogAnswers = {Dialog::BUTTON_YES, Dialog::BUTTON_NO};
    EXPECT_THROW(Get(true), IOException);
    // Yes to the first dialog sends the second request, and No to the second dialog lets the
    // exception out.
    EXPECT_EQ(server_.GetRequests().size(), 2u);
    EXPECT_THAT(plugin_->dialogs.at(0).labels, testing::ElementsAre(u"Retry", u"Cancel"));
}

// The web client gives up at the same moment in words of its own, which must not take the place of "timeout".
TEST_F(HttpTest, ARequestThatOutlastsItsTimeFailsWithTimeoutAndMayBeTriedAgain) {
    host_.GetSettings().Set("http.timeout_seconds", u"1");
    const auto stall = server_.Stall();
    const auto failureOf = [this] {
        try {
            Get(true);
        } catch (const IOException& e) {
            return MessageOf(e);
        }
        return String(u"no failure");
    };
    EXPECT_EQ(failureOf(), u"timeout");

    Http::SetRetryEnable(true);
    plugin_->dialogAnswers = {Dialog::BUTTON_YES, Dialog::BUTTON_NO};
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    EXPECT_EQ(failureOf(), u"timeout");
    // Two attempts of one second are 2000 ms, so the pause has to add at least 500 ms.
    EXPECT_GE(JSystem::CurrentTimeMillis() - begin, 2 * 1000 + 500) << "two attempts and the pause between dialogs";
    EXPECT_EQ(plugin_->dialogs.size(), 2u);
    EXPECT_EQ(Http::GetErrorCode(), HTTP_NG);
}

TEST_F(HttpTest, SomeRequestsNeverLeaveTheMachine) {
    Config::Init(std::nullopt);
    EXPECT_THROW(Http::Connect(Config::URL_RANKING, {}, false), IOException) << "no server is set";
    Config::INTERNET = false;
    EXPECT_THROW(Get(false), Exception);
    // The reply made up for this address keeps its OK line although check is on.
    EXPECT_EQ(Http::Connect(server_.Url(u"/get_score.php"), {}, true), Ascii("OK\n0,0"));
    EXPECT_TRUE(server_.GetRequests().empty());
}

TEST_F(HttpTest, TheLogLeavesOutTheQuery) {
    Config::PRINT = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Http::Connect(server_.Url(u"/a.php?user=secret"), {}, true);
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("/a.php"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(HttpTest, AnotherThreadCanInterruptAndReadTheError) {
    const auto stall = server_.Stall();
    std::atomic<bool> failed = false;
    const JThread worker = GetOnWorker(failed);
    Http::Interrupt();
    worker.Join();
    EXPECT_TRUE(failed);
    EXPECT_EQ(Http::GetErrorCode(), HTTP_NG);
}

TEST_F(HttpTest, TerminationEndsARequestUnderWay) {
    const auto stall = server_.Stall();
    std::atomic<bool> failed = false;
    const JThread worker = GetOnWorker(failed);
    JThread::Abort();
    JThread::JoinAll();
    EXPECT_FALSE(failed) << "the thread ends without running its error handling";
}

TEST_F(HttpTest, SecureAddressesUseTheSecureHosts) {
    host_.GetSettings().Set("http.https_hosts", u"old.test=new.test, b.test=c.test");
    EXPECT_EQ(Http::GetHttpsUrl(u"http://old.test/"), u"http://old.test/");
    Config::HTTPS = true;
    EXPECT_EQ(Http::GetHttpsUrl(u"http://old.test/"), u"https://new.test/");
}

}  // namespace
}  // namespace morvo

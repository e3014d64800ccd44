/*
 * Runs MorvoBase against a loopback HTTP server and checks both what the client asks and what it
 * makes of the answers. Boot() makes a client, if wanted from saved bytes, Reply() sets what a
 * script answers from then on, and Calls() gives back the addresses asked. Static calls of
 * MorvoBase go to the client made last, so the order in which clients are made matters. Several
 * tests read the body of the last request, so a further request before that point would upset
 * them.
 */
#include "core/io/utf8_bytes.h"
#include "core/jthread.h"
#include "core/log.h"
#include "online/morvo_base.h"
#include "platform/http/clock_time.h"
#include "storage/stream_util.h"
#include "support/device_test.h"
#include "support/loopback_server.h"

namespace morvo {
namespace {

// The tests below rely on these lines: 120 is the latest version, then come the server's time in
// milliseconds, the user id 77 and the friend id 88. The last line holds the arguments, of which
// number 1 is 0x1F = 31.
const std::string LOGIN_REPLY = "OK\n120\n1700000000000\n77\n88\n5\n-\na,0x1F,x";

class Client : public MorvoBase {
public:
    // Each new client takes over as the current one, as a restarted application would.
    Client() { instance_ = this; }
    void Save() override {}
    void SaveAll() override {}
};

// A four-byte length, high byte first, and then the bytes. Just the lowest byte is filled in, so
// this holds for up to 255 bytes.
std::string Block(const std::string& bytes) { return std::string(3, '\0') + static_cast<char>(bytes.size()) + bytes; }

class ServiceTest : public test::DeviceTest {
protected:
    ServiceTest() {
        Config::POST_MARK = false;
        for (const char* key : {"servers.common", "servers.backup", "servers.support"})
            host_.GetSettings().Set(key, server_.Url());
        server_.AnswerWith([this](const httplib::Request& request) {
            // The reply is chosen by the last part of the path, whatever folder the client put
            // before it.
            const std::string script = request.path.substr(request.path.rfind('/') + 1);
            return replies_.contains(script) ? replies_[script] : "OK\n";
        });
    }
    // The clock is static and would carry this test's server time into the next one.
    ~ServiceTest() override { ClockTime::Destroy(); }

    void Reply(const std::string& script, const std::string& reply) {
        // The handler reads the map while it serves a request, so the server is held while the map
        // changes.
        const auto guard = server_.Stall();
        replies_[script] = reply;
    }

    // A new run of the application.
    Client& Boot(const Bytes& state = {}) {
        // A std::list keeps its elements in place, so references to earlier clients stay good when
        // another one is added.
        Client& client = clients_.emplace_back();
        client.Init(100, server_.Url(), server_.Url(), state, MorvoBase::NETLEVEL_LOW);
        return client;
    }

    // The unscrambled addresses at which a script was asked.
    Array<String> Calls(const std::string& script) {
        Array<String> calls;
        for (const auto& request : server_.GetRequests()) {
            // The slash keeps a longer script name with the same ending from matching. The path is
            // without the query, which is why the target is what gets decoded.
            if (request.path.ends_with("/" + script)) calls.Add(MorvoBase::DecodeUrl(FromUtf8(request.target)));
        }
        return calls;
    }

    static bool Has(const String& text, StringView part) { return text.find(part) != String::npos; }

    // Members are destroyed from the last to the first: the clients go while the server still
    // stands, and the map goes after the server whose handler reads it.
    std::map<std::string, std::string> replies_{{"login.php", LOGIN_REPLY}};
    test::LoopbackServer server_;
    std::list<Client> clients_;
};

TEST_F(ServiceTest, StartUpLogsInAndReportsTheBootBehindAScrambledQuery) {
    Client& client = Boot();
    client.Start();
    EXPECT_TRUE(client.IsStart());
    EXPECT_EQ(client.GetUserIdInt(), 77);
    EXPECT_EQ(client.GetLatestVersion(), 120);
    EXPECT_EQ(client.GetArgumentInt(1), 31);
    EXPECT_TRUE(Has(Calls("counter.php")[0], u"/android/gm1000/cgi/counter.php?values=first_boot+1,boot+1&"));
    // This is the counter request as it was sent. Its values can be read above only because
    // Calls() decodes the address.
    EXPECT_FALSE(server_.GetRequests()[1].has_param("values"));
}

TEST_F(ServiceTest, AGarbledLoginKeepsTheIdsAndNoServerMeansNoRequest) {
    // Made but not given an address by Init, and the static Connect below goes to it.
    Client unset;
    EXPECT_THROW(MorvoBase::Connect(u"gift.php"), IOException);
    EXPECT_TRUE(server_.GetRequests().empty());

    Client& client = Boot();
    client.ConnectLogin(true, false);
    // Four lines are in order and the fifth is not. By then both ids of 666 have gone past, so the
    // client may take over new ids only once the whole reply has been read.
    Reply("login.php", "OK\n1\n2\n666\n666\n<html>");
    EXPECT_THROW(client.ConnectLogin(true, false), FormatException);
    EXPECT_EQ(client.GetUserId(), u"77");
}

// The clock asks again through whichever client is current, as it does when the application resumes.
TEST_F(ServiceTest, TheClockThatALoginSetAsksTheServerAgainOnResume) {
    // No login has set the clock yet, so there is nothing to ask again.
    ClockTime::UpdateServerTime();
    EXPECT_TRUE(Calls("time.php").IsEmpty());

    Boot().ConnectLogin(true, false);
    EXPECT_NEAR(ClockTime::GetTime(), 1'700'000'000'000, 1000);
    Reply("time.php", "OK\n5000");
    ClockTime::UpdateServerTime();
    // The update goes on in the background, so this polls for up to 300 * 10 ms. The bound lies
    // between the login's time of 1.7 trillion and the new 5000.
    for (int wait = 0; wait < 300 && ClockTime::GetTime() > 1'000'000'000'000; wait++) {
        JThread::Sleep(10);
    }
    EXPECT_EQ(Calls("time.php").Size(), 1);
    EXPECT_NEAR(ClockTime::GetTime(), 5000, 1000);
}

TEST_F(ServiceTest, DeferredRequestsOutliveARestartAndMaintenanceButNotTheirTries) {
    Client& first = Boot();
    // The saved state has to carry these 200 separate counts along with the two queued requests.
    for (int i = 0; i < 200; i++) first.AccessCounter(MorvoBase::ACCESSCOUNT_USER, Concat(i));
    MorvoBase::ConnectAsync(u"later.php", Bytes{1, 2}, 1, -1);
    MorvoBase::ConnectAsync(u"last.php", {});
    Client& client = Boot(first.Write());
    // This refusal stands for maintenance: the request stays queued and its single try is not used
    // up. The one with code 1 further down uses it up, and the request is dropped.
    Reply("later.php", "NG\n2\nclosed");
    client.ConnectLogin(true, false);
    EXPECT_EQ(client.GetAsyncConnectNum(), 2);
    Reply("later.php", "NG\n1\nno");
    client.ExecuteConnectTask();
    EXPECT_EQ(client.GetAsyncConnectNum(), 1);
    client.ExecuteConnectTask();
    EXPECT_EQ(client.GetAsyncConnectNum(), 0);
    // Once by the end of the login and once in the first drain. The drain that dropped it left
    // last.php queued for the next one.
    EXPECT_EQ(Calls("later.php").Size(), 2);
    EXPECT_EQ(Calls("last.php").Size(), 1);
}

TEST_F(ServiceTest, CountsMadeWhileASendFailsJoinTheOnesThatWereNotSent) {
    Client& client = Boot();
    client.ConnectLogin(true, false);
    client.AccessCounter(MorvoBase::ACCESSCOUNT_COMMON, u"shop");
    // Atomic, because the server's thread reads it while the test's thread changes it.
    std::atomic<bool> failing = true;
    server_.AnswerWith([&](const httplib::Request& request) -> std::string {
        if (!request.path.ends_with("/counter.php")) return LOGIN_REPLY;
        if (!failing) return "OK\n";
        // The first count is already on its way here. When the send fails it has to be added to
        // this one, not put in its place, which makes shop+2 in the next request.
        client.AccessCounter(MorvoBase::ACCESSCOUNT_COMMON, u"shop");  // while the request is under way
        return "NG\n1\nbusy";
    });
    EXPECT_THROW(client.ConnectAccessCounter(), std::exception);
    failing = false;
    client.ConnectAccessCounter();
    const Array<String> sent = Calls("counter.php");
    ASSERT_GE(sent.Size(), 2);
    EXPECT_TRUE(Has(sent[sent.Size() - 2], u"values=shop+1&"));
    EXPECT_TRUE(Has(sent[sent.Size() - 1], u"values=shop+2&"));
}

TEST_F(ServiceTest, WhileATaskIsSentTheQueueCanBeReadAndSavedAndASecondDrainLeavesAtOnce) {
    host_.GetSettings().Set("http.timeout_seconds", u"5");  // a drain that held the queue would fail, not hang
    Client& client = Boot();
    client.ConnectLogin(true, false);
    MorvoBase::ConnectAsync(u"later.php", Bytes{1, 2});
    int queued = -1;
    Bytes state;
    server_.AnswerWith([&](const httplib::Request& request) -> std::string {
        if (!request.path.ends_with("/later.php")) return LOGIN_REPLY;
        // This runs while the drain below waits for its answer, so none of the three calls may
        // wait for that drain.
        queued = client.GetAsyncConnectNum();
        state = client.Write();
        client.ExecuteConnectTask();
        return "OK\n";
    });
    client.ExecuteConnectTask();
    // The drain started inside the handler sent nothing, or there would be two calls.
    EXPECT_EQ(Calls("later.php").Size(), 1);
    // Both values were written by the handler, so the server is held while they are read.
    const auto answered = server_.Stall();
    // A task is still in the queue while it is being sent, and also in a state saved at that
    // moment. It leaves after the answer, so an application that stops in between sends it again
    // instead of losing it.
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(client.GetAsyncConnectNum(), 0);
    EXPECT_EQ(Boot(state).GetAsyncConnectNum(), 1);
}

TEST_F(ServiceTest, AddressesTakeOrdinaryValuesAsTheyAreAndEscapeTheRest) {
    EXPECT_EQ(MorvoBase::EscapeUnsafe(u"Ab9-_.~!*'();:@$,/[]日本"), u"Ab9-_.~!*'();:@$,/[]日本");
    // A space turns into a plus, so a real plus has to become %2B, or the two could not be told
    // apart.
    EXPECT_EQ(MorvoBase::EscapeUnsafe(u"a b&c=d?e#f%g+h\n"), u"a+b%26c%3Dd%3Fe%23f%25g%2Bh%0A");

    host_.GetSettings().Set("servers.common", u"https://common.test");
    // The space in the file name is dropped here, not turned into a plus. The & and = are escaped,
    // so they cannot start a parameter of their own.
    Boot().ConnectLangPackWeb(u"fr (old)&x=1.csv", u"fr#2.csv");
    ASSERT_EQ(plugin_->webPages.size(), 1u);
    EXPECT_TRUE(
        plugin_->webPages[0].starts_with(u"https://common.test/com/cgi/langpack.php?file=fr(old)%26x%3D1.csv&"
                                         u"file2=fr%232.csv&"))
        << ToUtf8(plugin_->webPages[0]);
}

TEST_F(ServiceTest, RankingsGiftsAndScoresAreReadAsTheServerGivesThem) {
    const auto number = [](char value) { return std::string(3, '\0') + value; };
    // Friend id, number and rank, then one block for each of the three columns asked for:
    // friendid, number and v0.
    const std::string row = number(88) + number(2) + number(1) + Block("88") + Block("2") + Block("900");
    // Two lists, each with its count in front. The second one is empty but still has to be sent.
    Reply("gamedata.php", "OK\n" + Block(number(1) + row) + Block(number(0)));
    Reply("gift.php", "OK\nfirst\n\n second \n");
    Client& client = Boot();
    const auto ranked = client.ConnectGameDataRanking(u"", u"88", std::nullopt, std::nullopt, u"v0", {}, false, {});
    ASSERT_EQ(ranked[0].Size(), 1);
    EXPECT_TRUE(ranked[1].IsEmpty());
    EXPECT_EQ(ranked[0][0].GetFriendId(), 88);
    EXPECT_EQ(ranked[0][0].GetInteger(u"_rank"), 1);
    EXPECT_EQ(ranked[0][0].GetString(u"v0"), u"900");
    const String asked = Calls("gamedata.php")[0];
    EXPECT_TRUE(Has(asked,
                    u"mode=rank&friendid=88&get=friendid,number,v0&where=pid=1000,is_alive=1&column=v0&top=0&"
                    u"self=0&order=DESC&"))
        << ToUtf8(asked);

    // The blank line is left out and the spaces around a gift are cut off.
    EXPECT_EQ(client.ConnectGift(u"CODE"), (Array<String>{u"first", u"second"}));
    // This answer is made by the client itself, without a request.
    EXPECT_EQ(client.ConnectGetScore(u"1"), ToUtf8Bytes(u"OK\n0,0"));
    EXPECT_TRUE(Calls("get_score.php").IsEmpty());
}

TEST_F(ServiceTest, TheCoinLogSendsEachTokyoDayOnceInRowsThatFitTheirNumbers) {
    constexpr std::int64_t TOKYO_MIDNIGHT = 1'711'983'600'000;  // 2024-04-02 00:00 in Tokyo
    constexpr std::int64_t MINUTE = 60'000;
    host_.GetSettings().Set("servers.coin_log", server_.Url());
    Client& client = Boot();
    client.ConnectLogin(true, false);
    // Three entries fall on the day before midnight and one on the day after. The entry of 0 adds
    // nothing to either sum.
    const Array<MorvoBase::CoinEntry> log{{TOKYO_MIDNIGHT - MINUTE, 5},
                                          {TOKYO_MIDNIGHT - MINUTE / 2, -3},
                                          {TOKYO_MIDNIGHT - MINUTE / 3, 0},
                                          {TOKYO_MIDNIGHT + MINUTE, 2'500'000'000}};
    client.SendCoinLog(log, false);
    // Days already sent are not sent again, and the entry of 0 below gives no reason for a request
    // either.
    client.SendCoinLog(log, false);
    client.SendCoinLog({{TOKYO_MIDNIGHT + 2 * MINUTE, 0}}, false);

    ASSERT_EQ(Calls("coin.php").Size(), 1);
    EXPECT_TRUE(Has(Calls("coin.php")[0], u"coin.php?userid=77&pkg="));
    ByteArrayOutputStream expected;
    // The first day becomes one row with the time of its first entry, 5 gained and 3 spent. The
    // 2,500,000,000 of the second does not fit a signed 32-bit number, so it is split into
    // 1,000,000,000 twice and 500,000,000. Times go out in seconds, which do fit.
    const std::int64_t rows[][3]{{TOKYO_MIDNIGHT - MINUTE, 5, 3},
                                 {TOKYO_MIDNIGHT + MINUTE, 1'000'000'000, 0},
                                 {TOKYO_MIDNIGHT + MINUTE, 1'000'000'000, 0},
                                 {TOKYO_MIDNIGHT + MINUTE, 500'000'000, 0}};
    for (const auto& [time, gained, spent] : rows) {
        for (const std::int64_t value : {time / 1000, gained, spent}) StreamUtil::WriteInt(expected, int(value));
    }
    const std::string body = server_.GetRequests().back().body;
    EXPECT_EQ(Bytes(body.begin(), body.end()), expected.ToByteArray());
}

TEST_F(ServiceTest, AccountPushAndLanguagePackRequestsCarryTheirFields) {
    Client& client = Boot();
    // Nobody is logged in yet, so this reports failure without asking the server.
    EXPECT_FALSE(client.ConnectUser(u"delete", u""));
    EXPECT_TRUE(Calls("user_operation.php").IsEmpty());
    client.ConnectLogin(true, false);
    EXPECT_TRUE(client.ConnectUser(u"delete", u"why"));
    EXPECT_TRUE(Has(Calls("user_operation.php")[0], u"mode=delete&"));
    // The mode travels in the address, while the user id and the reason make up the body.
    ByteArrayOutputStream body;
    StreamUtil::WriteInt(body, 77);
    StreamUtil::WriteString(body, u"why");
    const std::string sent = server_.GetRequests().back().body;
    EXPECT_EQ(Bytes(sent.begin(), sent.end()), body.ToByteArray());

    client.ConnectNotificationRegist(u"device-1");
    // The friend id 88 comes from the login reply.
    EXPECT_TRUE(Has(Calls("notification.php")[0], u"friendid=88&mode=regist&gcmid=device-1&"));
    Reply("langpack.php", "OK\n1");
    EXPECT_TRUE(client.ConnectLangPackCheck(u"fr.csv", 105, 42));
    EXPECT_TRUE(Has(Calls("langpack.php")[0], u"mode=check&file=fr.csv&ver=105&hash=42&"));
}

TEST_F(ServiceTest, TheNextStartUpIsAnsweredFromOneBatch) {
    Client& client = Boot();
    client.ConnectLogin(true, false);
    client.StartConnectBatching();
    // Nothing is known about a start-up yet, so this goes out as a request of its own and is
    // remembered.
    MorvoBase::Connect(u"friend_get.php");
    client.EndConnectBatching();
    // One block for each remembered request, here a single one, holding a full reply with its own
    // OK line.
    Reply("batch.php", "OK\n" + Block("OK\nbatched"));
    client.StartConnectBatching();
    EXPECT_EQ(FromUtf8Bytes(MorvoBase::Connect(u"friend_get.php")), u"batched");
    // Still just the call of the first round. The batched answer serves once, and the next call
    // asks the server and gets a bare OK.
    EXPECT_EQ(Calls("friend_get.php").Size(), 1);
    EXPECT_TRUE(MorvoBase::Connect(u"friend_get.php").IsEmpty());
}

TEST_F(ServiceTest, ABackupGoesUpCompressedAndOnlyToAHostName) {
    Client& client = Boot();
    client.SetBackupMethod([] { return Bytes(500, 7); });
    EXPECT_TRUE(client.BackupUpload());
    const std::string body = server_.GetRequests().back().body;
    EXPECT_TRUE(body.starts_with("ZIP"));
    // Expand is the way back, so the body must give the same 500 bytes.
    EXPECT_EQ(MorvoBase::Expand(Bytes(body.begin(), body.end())), Bytes(500, 7));
    // More than a host name, so the upload ends with an exception instead of going there.
    Reply("server.php", "OK\nuser@elsewhere/path");
    EXPECT_THROW(client.BackupUpload(), IOException);
}

TEST_F(ServiceTest, SupportSavesTravelInPiecesAndAShortOneDeletesNothing) {
    Progress progress;
    // One byte more than 1 MiB, which takes three requests.
    MorvoBase::SpOut(&progress, Bytes((1 << 20) + 1, 3));
    EXPECT_EQ(server_.GetRequests().size(), 3u);
    EXPECT_EQ(progress.GetValue(), 100);
    for (const std::string piece : {"abc", "abcd"}) {
        server_.AnswerWith([piece](const httplib::Request& request) -> std::string {
            // The reply follows the parameter asked for: the size is given as 4, so "abc" is one
            // byte short.
            return request.has_param("size") ? "4" : request.has_param("pos") ? piece : "OK\n";
        });
        if (piece == "abc") {
            EXPECT_THROW(MorvoBase::SpIn(nullptr, u"12"), IOException);
        } else {
            EXPECT_EQ(FromUtf8Bytes(MorvoBase::SpIn(nullptr, u"12")), u"abcd");
        }
        // The server's copy may go only after all 4 bytes have arrived. After the short piece the
        // last request must not be the one that deletes.
        EXPECT_EQ(server_.GetRequests().back().has_param("delete"), piece == "abcd");
    }
}

TEST_F(ServiceTest, GameDataIsGroupedQuotedAndMatchedToItsRow) {
    const auto number = [](char value) { return std::string(3, '\0') + value; };
    // User id, friend id, number, the count of columns, and then each column as name and value.
    Reply("gamedata.php", "OK\n" + Block(number(77) + number(88) + number(2) + number(1) + Block("v0") + Block("42")));
    // One column is set and one is read, and both go out in a single request. The reply is matched
    // to this row by 88 and 2.
    const GameDataRecord row = Boot().ConnectGameData({}, GameDataRecord(88, 2, u"s1=O'Neil,v0", true));
    EXPECT_EQ(row.GetInteger(u"v0"), 42);
    EXPECT_TRUE(Has(Calls("gamedata.php")[0], u"mode=set,get&"));
    // The text value gets quotes and its apostrophe is doubled, while the comparison with a number
    // stays as it is.
    EXPECT_EQ(MorvoBase::CorrectWhereGameData(u"s1=O'Neil,v0>=3,s2="), u"s1='O''Neil',v0>=3,s2=");
}

}  // namespace
}  // namespace morvo

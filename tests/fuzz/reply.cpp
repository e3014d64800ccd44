// What the service's servers may answer: every reply passes the HTTP reply check, and each request reads its own.
// The first byte of an input chooses the request, and the rest is the reply.
#include <functional>

#include "core/config.h"
#include "core/io/utf8_bytes.h"
#include "online/morvo_base.h"
#include "platform/http/http.h"
#include "support/fuzz_host.h"

namespace {

using namespace morvo;

// No request leaves the process: the fuzz host answers each one itself, whatever its address.
constexpr const char16_t* SERVER = u"http://service.test";
constexpr const char* SERVER_SETTINGS[] = {"servers.common", "servers.backup", "servers.support"};
constexpr int VERSION = 100;
// One value a line. The fourth, 77, is the user id by which LogIn tells that the reply was
// understood.
const std::string LOGIN_REPLY = "OK\n120\n1700000000000\n77\n88\n5\n-\na,0x1F,x";

// Both ways of saving do nothing, so what a reply changes is not stored through them.
class Client : public MorvoBase {
public:
    // MorvoBase reaches its client through this shared pointer, so there should be one Client
    // only, the static of GetClient.
    Client() { instance_ = this; }
    void Save() override {}
    void SaveAll() override {}
};

Client& GetClient() {
    static Client client;
    return client;
}

using Request = std::function<void(Client&, const Bytes& reply)>;

// The position in the list is part of the input format: with 22 entries, a first byte of 24 gives
// 24 % 22 = 2, the login. Adding, removing or moving an entry changes what stored inputs reach.
// Most entries ignore their reply argument, as the request gets it through the host; LoadAppList
// and Expand read it directly.
const std::vector<Request> REQUESTS = {
    [](Client&, const Bytes&) { Http::Connect(u"http://service.test/any.php", std::nullopt, true, true); },
    [](Client&, const Bytes&) {
        Http::Connect(u"http://service.test/any.php", Bytes{1, 2}, false, true);
    },
    [](Client& client, const Bytes&) { client.ConnectLogin(true, false); },
    [](Client& client, const Bytes&) { client.ConnectVersion(); },
    [](Client& client, const Bytes&) { client.ConnectTime(); },
    [](Client& client, const Bytes&) { client.ConnectGift(u"CODE"); },
    [](Client& client, const Bytes&) {
        client.ConnectGameDataRanking(u"", u"88", std::nullopt, std::nullopt, u"v0", {}, false, {});
    },
    [](Client& client, const Bytes&) { client.ConnectGameDataNumbers(u"scores"); },
    [](Client& client, const Bytes&) { client.ConnectGameDataSearch(u"scores", u"v0", u"v1=2", u"v0", 10, 0); },
    [](Client& client, const Bytes&) { client.ConnectLineupList(u"0"); },
    [](Client& client, const Bytes&) { client.ConnectLineupImage(u"a.png"); },
    [](Client& client, const Bytes&) { client.ConnectRanking(u"m", u"r", u"p"); },
    [](Client& client, const Bytes&) { client.ConnectAppList(0); },
    [](Client&, const Bytes& reply) { MorvoBase::LoadAppList(reply); },
    [](Client& client, const Bytes&) { client.ConnectSaveServer(); },
    [](Client& client, const Bytes&) { client.ConnectMigrationRead(u"pw"); },
    [](Client& client, const Bytes&) { client.ConnectMigrationState(u"pw"); },
    [](Client& client, const Bytes&) { client.ConnectMigrationCheck(u"pw", 1); },
    [](Client&, const Bytes& reply) { MorvoBase::Expand(reply); },
    [](Client& client, const Bytes&) { client.ConnectLangPackCheck(u"fr.csv", 1, 2); },
    [](Client& client, const Bytes&) { client.ConnectLangPackLib(); },
    [](Client& client, const Bytes&) { client.ConnectUser(u"push"); },
};

void LogIn(fuzz::FuzzHost& host) {
    Config::Create({{Config::ENGINE_EDITOR, false}, {Config::DEBUG, false}, {Config::PRINT, false}});
    Config::POST_MARK = false;
    for (const char* key : SERVER_SETTINGS) host.GetSettings().Set(key, SERVER);
    // Must be set before ConnectLogin, since the host copies the reply at the moment a request is
    // sent.
    host.reply = ToUtf8Bytes(FromUtf8(LOGIN_REPLY));
    Client& client = GetClient();
    client.Init(VERSION, SERVER, SERVER, {}, MorvoBase::NETLEVEL_LOW);
    client.ConnectLogin(true, false);
    // Stops the run at once, as inputs tried without a login would show little.
    if (client.GetUserIdInt() != 77) fuzz::Fail("the login that every request stands on failed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LogIn(fuzz::GetHost());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no first byte to choose a request with.
    if (size == 0) return 0;
    fuzz::FuzzHost& host = fuzz::GetHost();
    // The choosing byte is cut off: an input of five bytes makes a reply of four.
    host.reply = fuzz::ToBytes(data + 1, size - 1);
    try {
        REQUESTS[data[0] % REQUESTS.size()](GetClient(), host.reply);
    } catch (const std::exception&) {
        // Refused, as a damaged reply should be.
    }
    // Stands after the try block so that it runs whether the request returned or threw, and no
    // error is carried into the next input.
    Http::ClearError();
    return 0;
}

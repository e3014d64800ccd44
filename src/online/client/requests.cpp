// MorvoBase: the request path, the login and the counters.

#include "core/jsystem.h"
#include "online/client/common.h"
#include "platform/morvo_plugin.h"
#include "platform/services/notify_manager.h"

namespace morvo {

using namespace client;

namespace {

constexpr int CLOCK_PRECISION = 10;

enum LoginLine { LATEST_VERSION, SERVER_TIME, USER_ID, FRIEND_ID, PACKAGE_ID, ARGUMENTS = 6 };

// What ReadyConnection gave the calling thread, while that lives.
thread_local std::weak_ptr<HttpObject> ownRunner;

}  // namespace

Array<Bytes> MorvoBase::Connect(const OptionalText& cgi, const Body& send, bool split, bool autoLogin) {
    MorvoBase& self = GetInstance();
    const bool session = autoLogin && !OfflineMode;
    if (session && cgi && !self.login_) self.ConnectLogin(false, false);
    Array<Bytes> blocks;
    if (cgi) blocks = self.HttpConnect(self.MakeUrl(*cgi, send), send, true, split);
    if (session) self.Connected(cgi, send, split);
    return blocks;
}

Bytes MorvoBase::Connect(const String& cgi, const Body& send) { return Connect(cgi, send, false, true)[0]; }

MorvoBase::Body MorvoBase::SConnect(const String& host, const OptionalText& cgi, const Body& send) {
    constexpr int VERSION = 100;
    if (!cgi) return std::nullopt;
    return Http::Connect(MakeUrl(nullptr, VERSION, {}, Http::GetHttpsUrl(WithScheme(host)), *cgi, send), send, true);
}

Array<Bytes> MorvoBase::HttpConnect(const String& url, const Body& send, bool check, bool split) {
    if (!url.starts_with(u"http")) {
        Http::ClearError();
        throw ConnectionException(u"no server is set");
    }
    if (auto batched = RegistConnectBatching(url, send, check, split)) return std::move(*batched);
    const auto runner = ownRunner.lock();
    return runner ? runner->Connect(url, send, check, split) : Http::Connect(url, send, check, split);
}

Bytes MorvoBase::HttpConnect(const String& url, const Body& send, bool check) {
    return HttpConnect(url, send, check, false)[0];
}

std::shared_ptr<void> MorvoBase::ReadyConnection() {
    auto runner = ownRunner.lock();
    if (!runner) ownRunner = runner = std::make_shared<HttpObject>(false);
    return runner;
}

int MorvoBase::GetConnectErrorCode() {
    const auto runner = ownRunner.lock();
    return runner ? runner->GetErrorCode() : Http::GetErrorCode();
}

void MorvoBase::Connected(const OptionalText&, const Body&, bool) {
    Try([this] { RegistPushToken(); });
    Try([this] { ConnectAccessCounter(); });
    Try([this] { ExecuteConnectTask(); });
}

void MorvoBase::RegistPushToken() {
    if (!NotifyManager::GetInstance() || !NotifyManager::GetInstance()->IsPushEnable()) return;
    const String token = MorvoPlugin::GetGCMRegistrationId().value_or(String());
    if (token.empty() || token == Locked(gcmId_)) return;
    ConnectNotificationRegist(token);
    const std::lock_guard guard(lock_);
    gcmId_ = token;
}

String MorvoBase::CgiTime() {
    if (OfflineMode) return Concat(JSystem::CurrentTimeMillis());
    return JString::New(HttpConnect(MakeUrl(u"time.php"), {}, true));
}

String MorvoBase::CgiVersion() {
    return OfflineMode ? u"100" : JString::New(HttpConnect(MakeUrl(u"version.php"), {}, true));
}

void MorvoBase::ConnectTime() { ClockTime::SetTime(JLong::ParseLong(CgiTime()), CLOCK_PRECISION); }
void MorvoBase::ConnectVersion() { latestVersion_ = JInteger::ParseInt(CgiVersion()); }

bool MorvoBase::ConnectLogin(bool enforce, bool retry) {
    if (!OfflineMode) {
        Array<String> lines;
        try {
            const ScopeExit restore([before = Http::IsRetryEnable()] { Http::SetRetryEnable(before); });
            if (retry) Http::SetRetryEnable(true);
            lines = CgiLogin(GetUserId(), JLocale::GetDefault().GetCountry(), IApplication::GetPackageName(), u"0");
        } catch (const std::exception&) {
            if (enforce || networkLevel_ >= NETLEVEL_HIGH || (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork()))
                throw;
            return false;
        }
        SetLoginProgress(25, 1);
        TakeLoginReply(lines);
    }
    if (accountType_ == ACCOUNT_NONE) accountType_ = Config::IsDevelopment() ? ACCOUNT_DEVELOPMENT : ACCOUNT_PRODUCTION;
    Save();
    login_ = true;
    Connect(std::nullopt, {}, false, true);
    SetLoginProgress(50, 2);
    return true;
}

Array<String> MorvoBase::CgiLogin(const String& userid, const String& c, const String& pkg, const String& r) {
    if (OfflineMode) return {};
    String script =
        u"login.php" + MakeQuery(u"userid", userid) + MakeQuery(u"c", c) + MakeQuery(u"pkg", pkg) + MakeQuery(u"r", r);
    Body send;
    OnPreConnection(script, send);
    const Bytes reply = HttpConnect(MakeUrl(script, send), send, true);
    OnPostConnection(script, send, reply);
    return StringUtil::Split(JString::New(reply), u"\n");
}

// The numbers are parsed first, so that a garbled reply cannot replace the ids.
void MorvoBase::TakeLoginReply(const Array<String>& lines) {
    const int packageId = JInteger::ParseInt(lines[PACKAGE_ID]);
    const std::int64_t time = JLong::ParseLong(lines[SERVER_TIME]);
    latestVersion_ = JInteger::ParseInt(lines[LATEST_VERSION]);
    {
        const std::lock_guard guard(lock_);
        userId_ = lines[USER_ID];
        friendId_ = lines[FRIEND_ID];
        pkgId_ = packageId;
        if (lines.HasIndex(ARGUMENTS)) arguments_ = StringUtil::Split(lines[ARGUMENTS], u",");
    }
    ClockTime::SetTime(time, CLOCK_PRECISION);
}

void MorvoBase::SetLoginProgress(int percent, int taskIndex) {
    SetSystemStartProgress(percent);
    const std::lock_guard guard(lock_);
    const int now = processNow_;
    if (processList_.HasIndex(now) && processList_[now].Name == u"login") processList_[now].TaskIndex = taskIndex;
}

void MorvoBase::SetNetUserId(const String& id) {
    const std::lock_guard guard(lock_);
    netUserId_ = id;
}

int MorvoBase::IdToInt(const String& id) { return id.empty() ? -1 : JInteger::ParseInt(id); }

String MorvoBase::GetArgument(int index) const {
    const Array<String> arguments = Locked(arguments_);
    return arguments.HasIndex(index) ? arguments[index] : String();
}

int MorvoBase::GetArgumentInt(int index) const {
    const String text = GetArgument(index);
    int value = JInteger::TryParse(text).value_or(0);
    if (text.starts_with(u"0x")) Try([&] { value = JInteger::ParseInt(text.substr(2), 16); });
    return value;
}

void MorvoBase::AddCount(Array<AccessCount>& counters, const String& name, std::int64_t up) {
    const auto found = std::ranges::find(counters, name, &AccessCount::name_);
    if (found == counters.end()) return counters.Add({name, up});
    found->value_ += up;
}

void MorvoBase::AccessCounter(int type, const String& name, std::int64_t up, bool save) {
    {
        const std::lock_guard guard(lock_);
        AddCount(type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_, name, up);
    }
    if (save) Try([this] { Save(); });
}

void MorvoBase::ConnectAccessCounter() {
    if (!login_ || OfflineMode) return;
    SendCounters(accessCounter_, u"counter.php", PackageQuery());
    SendCounters(userCounter_, u"user_counter.php", {});
}

void MorvoBase::SendCounters(Array<AccessCount>& counters, const String& script, const String& extraQuery) {
    Array<AccessCount> sending;
    {
        const std::lock_guard guard(lock_);
        std::swap(sending, counters);
    }
    if (sending.IsEmpty()) return;
    Array<String> values;
    for (const AccessCount& count : sending)
        values.Add(Concat(count.name_, count.value_ >= 0 ? u"+" : u"", count.value_));
    try {
        HttpConnect(MakeUrl(script + MakeQuery(u"values", StringUtil::Join(u",", values)) + extraQuery), {}, true);
    } catch (const std::exception&) {
        const std::lock_guard guard(lock_);
        for (const AccessCount& meanwhile : counters) AddCount(sending, meanwhile.name_, meanwhile.value_);
        counters = std::move(sending);
        throw;
    }
    Save();
}

}  // namespace morvo

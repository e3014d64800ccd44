/*
 * Turns page views into collector URLs and sends them from a stored queue. Setup must run first:
 * it restores the queue or records the install, then starts a dispatch. TrackPageView appends to
 * the queue, and DispatchPageView starts a thread that works from the front until the queue is
 * empty or a hit fails. The queue's lock guards the hits between callers and that thread, while
 * two atomic flags mark that setup has run and that a sender is active.
 */
#include "platform/services/analytics_tracker.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "core/config.h"
#include "core/host_settings.h"
#include "core/io/utf8_bytes.h"
#include "core/jrandom.h"
#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jlocale.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "host/digest.h"
#include "host/host.h"
#include "platform/http/clock_time.h"
#include "platform/http/http_object.h"
#include "platform/morvo_plugin.h"
#include "storage/codecs.h"
#include "storage/player_prefs.h"

namespace morvo {
namespace {

constexpr const char16_t* PREF_QUEUE = u"_AnalyticsTracker";
constexpr StringView QUEUE_VERSION = u"1";

struct AnalyticsData {
    String Url;
    int Retry = 0;  // failed attempts
    std::int64_t Date = 0;
};

// The hits that wait, oldest first. Every change is stored at once: the version, then one tab-separated line a hit.
class HitQueue {
public:
    void Restore(const String& stored) {
        const std::lock_guard guard(lock_);
        // The version stands directly before the first URL, with no separator. Stored as 1A, tab,
        // 0, tab, 5, the hit is URL A with no failed attempts and date 5.
        for (const String& line : StringUtil::Split(stored.substr(QUEUE_VERSION.size()), u"\n")) {
            const Array<String> columns = StringUtil::Split(line, u"\t");
            hits_.push_back({columns[0], JInteger::ParseInt(columns[1]), JLong::ParseLong(columns[2])});
        }
    }

    std::optional<String> PeekUrl() {
        const std::lock_guard guard(lock_);
        // Gives a copy, so the URL stays valid after the lock is released and the hit is removed.
        return hits_.empty() ? std::nullopt : std::optional(hits_.front().Url);
    }

    // The stored queue stays.
    void Forget() {
        const std::lock_guard guard(lock_);
        hits_.clear();
    }

    // Changes and stores under one lock, so the stored order matches memory. `change` must not
    // call the queue again: the mutex is not recursive.
    template <class Change>
    void Modify(Change change) {
        const std::lock_guard guard(lock_);
        change(hits_);
        Save();
    }

private:
    // The caller holds the lock.
    void Save() const {
        String lines;
        for (const AnalyticsData& hit : hits_) {
            lines += Concat(lines.empty() ? u"" : u"\n", hit.Url, u"\t", hit.Retry, u"\t", hit.Date);
        }
        try {
            // With the version in front, an empty queue is stored as "1" and not as empty text,
            // which Setup would take for a first start.
            PlayerPrefs::SetString(PREF_QUEUE, Concat(QUEUE_VERSION, lines));
            PlayerPrefs::Save();
        } catch (const std::exception& error) {
            Log::Info(error);  // the queue in memory still serves
        }
    }

    std::mutex lock_;
    std::deque<AnalyticsData> hits_;
};

HitQueue queue;
std::atomic<bool> isSetup = false;
std::atomic<bool> isSending = false;

String GetCollector() { return GetSetting(ANALYTICS_COLLECTOR); }

String MakePagePath(bool packageName, const Array<String>& segments) {
    String path;
    for (int i = 0; i < segments.Size(); i++) path += Concat(i > 0 ? u"/" : u"", segments[i]);
    // The segments "referrer" and "x" give /referrer/x, or /com.a.b/referrer/x under the package
    // com.a.b. A first segment that brings its own slash gets no second one.
    if (!path.starts_with(u'/')) path.insert(0, u"/");
    return packageName ? Concat(u"/", MorvoPlugin::GetPackageName(), path) : path;
}

void TrackInstall() {
    const String property = GetSetting(ANALYTICS_INSTALL_PROPERTY);
    const String referrer = MorvoPlugin::GetInstallReferrer().value_or(u"");
    if (!referrer.empty()) {
        // A known referrer is reported from any build, its absence only from a release build on a
        // device.
        AnalyticsTracker::TrackPageView(true, property, {u"referrer", referrer});
    } else if (Config::IsDeviceBuild() && !Config::DEBUG) {
        AnalyticsTracker::TrackPageView(true, property, {u"noreferrer", JLocale::GetDefault().ToString()});
    }
    queue.Modify([](auto&) {});  // a stored queue, even an empty one, tells later starts that they are not the first
}

// A hit that fails stays first, for the next dispatch.
void SendQueue() {
    // Runs however the thread's work ends; if the flag stayed set, no later dispatch could start a
    // sender.
    const ScopeExit idle([] { isSending = false; });
    try {
        while (const auto url = queue.PeekUrl()) {
            HttpObject(false).Connect(*url, std::nullopt, false);
            // Removed only once Connect has returned, so a stop in between repeats the hit instead
            // of losing it. New hits join at the back, so the front is still the one just sent.
            queue.Modify([](auto& hits) { hits.pop_front(); });
        }
    } catch (const std::exception& error) {
        queue.Modify([](auto& hits) { hits.front().Retry++; });
        Log::Info(error);
    }
}

}  // namespace

void AnalyticsTracker::Setup() {
    // The flag is set before the work, because TrackInstall goes through TrackPageView, which
    // ignores calls until it is set. A second Setup returns here.
    if (isSetup.exchange(true)) return;
    try {
        const String stored = PlayerPrefs::GetString(PREF_QUEUE);
        stored.empty() ? TrackInstall() : queue.Restore(stored);
        DispatchPageView();
    } catch (const std::exception& error) {
        Log::Info(error);  // the hits before a damaged one are kept
    }
}

void AnalyticsTracker::Finish() {
    // A later Setup reads the stored queue again, so the hits in memory have to go or they would
    // be queued twice.
    isSetup = false;
    queue.Forget();
}

void AnalyticsTracker::TrackPageView(bool packageName, const String& propertyId, const Array<String>& segments) {
    // A hit without a collector could never be sent, and would hold up all later ones.
    if (!isSetup || GetCollector().empty()) return;
    // Differs from hit to hit, so that no cache answers for the collector. The client id is made
    // anew for each hit as well.
    const int cacheBreaker = JRandom(static_cast<int>(JSystem::CurrentTimeMillis())).NextInt();
    const AnalyticsData hit{
        .Url = Concat(GetCollector(), u"/collect?&v=1&tid=", propertyId, u"&cid=", MakeClientId(), u"&t=pageview&dl=",
                      Encode(GetSetting(SITES_ROOT)), u"&an=", GetApplicationName(), u"&dp=",
                      Encode(MakePagePath(packageName, segments)), u"&z=", cacheBreaker),
        .Date = ClockTime::GetTime()};
    queue.Modify([&](auto& hits) { hits.push_back(hit); });
}

void AnalyticsTracker::DispatchPageView() {
    // In the editor hits are queued but not sent.
    if (!isSetup || Config::ENGINE_EDITOR || GetCollector().empty() || !queue.PeekUrl()) return;
    // The exchange lets one caller through, so two threads never send the same front hit.
    if (!isSending.exchange(true)) JThread(SendQueue).Start();
}

String AnalyticsTracker::GetLanguagePackPropertyId() { return GetSetting(ANALYTICS_LANGUAGE_PACK_PROPERTY); }

String AnalyticsTracker::GetGamePropertyId() { return GetSetting(ANALYTICS_GAME_PROPERTY); }

String AnalyticsTracker::Encode(StringView text) {
    constexpr StringView UNRESERVED = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    String encoded;
    // Works on UTF-8 bytes, not characters: a space becomes %20, and é, two bytes long, becomes
    // %C3%A9.
    for (const std::uint8_t& byte : ToUtf8Bytes(text)) {
        if (UNRESERVED.find(byte) != StringView::npos) {
            encoded += byte;
        } else {
            encoded += u"%" + StringEx::ToUpperCase(EncodeUtil::ToHex({&byte, 1}));
        }
    }
    return encoded;
}

String AnalyticsTracker::GetApplicationName() {
    const String package = MorvoPlugin::GetPackageName();
    // com.a.game gives game. Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    return package.substr(package.rfind(u'.') + 1);
}

// A version-4 UUID.
String AnalyticsTracker::MakeClientId() {
    Bytes random = host::Get().GetDigest().GetRandomBytes(16);
    // Sets the version to 4 and the variant bits to 10, leaving the other bits random: 0xAB
    // becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
    random[6] = (random[6] & 0x0F) | 0x40;
    random[8] = (random[8] & 0x3F) | 0x80;
    String id = EncodeUtil::ToHex(random);
    // The positions count the dashes already inserted, so they must ascend. The 32 digits end up
    // in groups of 8, 4, 4, 4 and 12.
    for (int dash : {8, 13, 18, 23}) id.insert(dash, u"-");
    return id;
}

}  // namespace morvo

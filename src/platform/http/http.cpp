/*
 * Creates an HttpObject for each request and keeps the last one of each thread, so that error
 * details can be read after the call has returned. Connect files the request in the log as
 * running, and as finished when it leaves. The error getters look up a request through Find, and
 * Interrupt reaches those still running. The log has its own lock and the retry setting is atomic,
 * so threads share both.
 */
#include "platform/http/http.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <thread>

#include "core/config.h"
#include "core/host_settings.h"
#include "core/text/string_util.h"
#include "graphics/application_service.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

// The last request of each thread, most recent first.
class RequestLog {
public:
    void Begin(const Ref<HttpObject>& http) { MoveToFront({std::this_thread::get_id(), http, true}); }
    void End(const Ref<HttpObject>& http) { MoveToFront({std::this_thread::get_id(), http, false}); }

    // The calling thread's, else the one that finished last, else the one that began last. Null when there is none.
    Ref<HttpObject> Find() {
        // The lock covers the search alone. The Ref that is returned keeps the request alive even
        // if its entry is dropped right after.
        const std::lock_guard guard(lock_);
        auto found = std::ranges::find(entries_, std::this_thread::get_id(), &HttpThread::thread);
        if (found == entries_.end()) found = std::ranges::find(entries_, false, &HttpThread::connecting);
        if (found == entries_.end()) found = entries_.begin();
        return found == entries_.end() ? nullptr : found->http;
    }

    void Clear() {
        const std::lock_guard guard(lock_);
        entries_.clear();
    }

    void InterruptAll() {
        // The lock is held during the calls, so Interrupt must not come back into this log on the
        // same thread: the mutex is not recursive.
        const std::lock_guard guard(lock_);
        for (const HttpThread& entry : entries_) {
            if (entry.connecting) entry.http->Interrupt();
        }
    }

private:
    // Not a hard limit: with 20 requests running and none idle, the list grows to 21.
    static constexpr std::size_t MAX_THREADS = 20;

    struct HttpThread {
        std::thread::id thread;
        Ref<HttpObject> http;
        bool connecting;
    };

    // Room is made only at the cost of an idle entry, so that every running request can be interrupted.
    void MoveToFront(const HttpThread& entry) {
        const std::lock_guard guard(lock_);
        // A thread has one entry at most, so End replaces what Begin has filed, and the size
        // counts threads.
        entries_.remove_if([&](const HttpThread& other) { return other.thread == entry.thread; });
        if (entries_.size() >= MAX_THREADS) {
            // Searching from the back finds the idle entry that has gone unused the longest.
            const auto idle = std::ranges::find(entries_.rbegin(), entries_.rend(), false, &HttpThread::connecting);
            // The base of a reverse iterator points one element further on, hence the step back.
            if (idle != entries_.rend()) entries_.erase(std::prev(idle.base()));
        }
        entries_.push_front(entry);
    }

    std::mutex lock_;
    std::list<HttpThread> entries_;
};

RequestLog requests;
std::atomic<bool> retryEnable = false;

template <class Result, class Getter>
Result ReadError(Getter getter, Result beforeAnyRequest) {
    // The fallback stands for a log without entries, and its type is the type of the answer.
    const Ref<HttpObject> http = requests.Find();
    return http ? std::invoke(getter, *http) : beforeAnyRequest;
}

}  // namespace

Array<Bytes> Http::Connect(const HttpRequest& request) {
    const auto http = MakeRef<HttpObject>(retryEnable);
    requests.Begin(http);
    // Runs on an exception too; otherwise the entry would stay marked as running and could not
    // make room for others.
    const ScopeExit end([&] { requests.End(http); });
    // Only a warning for debug builds: the request goes ahead on the UI thread all the same.
    if (Config::DEBUG && ApplicationService::Get().IsUiThread()) {
        MorvoPlugin::ShowToast(u"UIスレッドで通信が行われました。\niOS版ではフリーズします。\n" + request.url);
    }
    return http->Connect(request);
}

Bytes Http::Connect(const String& url, const std::optional<Bytes>& send, bool check) {
    // Relies on an unsplit reply having at least one element.
    return Connect(url, send, check, false)[0];
}

Array<Bytes> Http::Connect(const String& url, const std::optional<Bytes>& send, bool check, bool split) {
    return Connect({url, send, check, split});
}

void Http::Interrupt() { requests.InterruptAll(); }

String Http::GetHttpsUrl(const String& url) {
    if (!Config::HTTPS) return url;
    String secure = url;
    // Some servers have another name under https. The setting lists them as "old=new,old=new".
    for (const String& pair : StringUtil::Split(GetSetting(HTTP_HTTPS_HOSTS), u",", true)) {
        const Array<String> hosts = StringUtil::Split(pair, u"=", true);
        if (hosts.Size() == 2) secure = StringUtil::Replace(secure, hosts[0], hosts[1]);
    }
    return StringUtil::Replace(secure, u"http://", u"https://");
}

bool Http::IsRetryEnable() { return retryEnable; }
void Http::SetRetryEnable(bool enable) { retryEnable = enable; }

int Http::GetErrorCode() { return ReadError(&HttpObject::GetErrorCode, HTTP_OK); }
int Http::PopErrorCode() { return ReadError(&HttpObject::PopErrorCode, HTTP_OK); }
// Files an unused request as the calling thread's finished one, so that Find meets it before the
// failed one. Begin would not do, since the entry would count as running. The entries of other
// threads stay.
void Http::ClearError() { requests.End(MakeRef<HttpObject>(retryEnable)); }

// Running requests are dropped from the log too, so Interrupt misses them from here on; each is
// filed again as it ends.
void Http::ForgetRequests() { requests.Clear(); }

String Http::GetErrorText() { return ReadError(&HttpObject::GetErrorText, String()); }
String Http::PopErrorText() { return ReadError(&HttpObject::PopErrorText, String()); }
// Before any request the answer is an empty text, not an empty optional.
std::optional<String> Http::GetErrorText2() { return ReadError(&HttpObject::GetErrorText2, std::optional(String())); }
std::optional<String> Http::GetErrorUrl() { return ReadError(&HttpObject::GetErrorUrl, std::optional(String())); }
std::optional<String> Http::PopErrorUrl() { return ReadError(&HttpObject::PopErrorUrl, std::optional(String())); }

}  // namespace morvo

// The two kinds of request that the application object sends itself.

#include "core/io/utf8_bytes.h"
#include "core/jthread.h"
#include "host/host.h"
#include "host/web.h"
#include "platform/client_service.h"
#include "platform/http/http.h"
#include "shell/failure.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

// The fields are numbered from 1: two keys are sent as keyword1 and keyword2.
Ref<host::WebRequest> PostKeywords(const String& url, const Array<String>& keys) {
    host::WebQuery query{.url = Http::GetHttpsUrl(url)};
    for (int i = 0; i < keys.Size(); i++) query.form.emplace_back(Concat(u"keyword", i + 1), keys[i]);
    // A form without fields is still a post.
    if (keys.IsEmpty()) query.body.emplace();
    return host::Get().GetWeb().Send(std::move(query));
}

}  // namespace

void IApplication::StartAsyncConnectThread() {
    // The order of the tests matters: the flag is raised only when there is something to send,
    // because only the thread started below lowers it again. While it is up, further calls return
    // at once.
    if (!ClientService::Get().HasDeferredRequests() || sendingAsyncConnects_.exchange(true)) return;
    JThread([this] {
        {
            const auto connection = ClientService::Get().ReadyConnection();
            // Declared after the connection, so the flag is lowered first and the connection let
            // go after it, also when the sending fails.
            ScopeExit done([&] { sendingAsyncConnects_ = false; });
            Attempt([] { ClientService::Get().SendDeferredRequests(); });
        }
        RunOnUiThread([] { ClientService::Get().Save(); });
    }).Start();
}

// Nothing is sent until the routine is first called. It returns true while it has to be called
// again, and false once ret_ is set.
host::Engine::Routine IApplication::DoProcOnSrv(const String& url, const Array<String>& keys) {
    return [this, url, keys, request = Ref<host::WebRequest>(), keepWaiting = host::Engine::Routine()]() mutable {
        if (!request) {
            request = PostKeywords(url, keys);
            keepWaiting = CheckTimeOut(request, TIMEOUT_SEC);
        }
        if (keepWaiting()) return true;
        // A timeout ends the wait with the request not done, so it leaves ret_ empty just as an
        // error does.
        const bool answered = request->IsDone() && request->GetError().empty();
        ret_ = answered ? FromUtf8Bytes(request->GetBody()) : String();
        return false;
    };
}

host::Engine::Routine IApplication::CheckTimeOut(Ref<host::WebRequest> request, float timeout) {
    return [request = std::move(request), timeout, deadline = std::optional<float>()]() mutable {
        const float now = host::Get().GetEngine().GetTime();
        // The time runs from the first call, not from the creation: with a timeout of 10 and a
        // first call at 5, the wait ends at 15.
        if (!deadline) deadline = now + timeout;
        // Tested before the deadline, so an answer found on a late call is not logged as a
        // timeout.
        if (request->IsDone()) return false;
        if (now >= *deadline) Log::DebugLog(u"TimeOut");
        return now < *deadline;
    };
}

}  // namespace morvo

/*
 * Carries out HTTP requests with libcurl and lets the caller poll for the outcome. Send makes a
 * CurlRequest, which checks the address, sets its options and starts a thread; there Transfer runs
 * the exchange and Finish publishes the result through `done_`. CurlWeb keeps weak links only, so
 * a request lives as long as someone holds it, and letting go of the last hold cancels it and
 * joins its thread.
 */
#include "desktop/services/curl_web.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/base.h"

namespace morvo::desktop {
namespace {

constexpr std::size_t MAX_REPLY_BYTES = 32 << 20;
constexpr long MAX_REDIRECTS = 10;
constexpr long FIRST_ERROR_STATUS = 400;
constexpr const char* PROTOCOLS = "http,https";

std::string Escape(StringView text) {
    const std::string bytes = ToUtf8(text);
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, bytes.c_str(), static_cast<int>(bytes.size())), curl_free);
    return escaped ? escaped.get() : "";
}

// A raw body wins over the form. With neither there is no body, and the request stays libcurl's
// default, a GET. A form of a = "x y" and b = "1" becomes "a=x%20y&b=1".
std::optional<std::string> BodyOf(const host::WebQuery& query) {
    if (query.body) return std::string(query.body->begin(), query.body->end());
    if (query.form.empty()) return std::nullopt;
    std::string body;
    for (const auto& [name, value] : query.form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return body;
}

// The game's queries may hold blanks and other scripts unescaped, which the library would refuse.
std::string AddressOf(const host::WebQuery& query) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string address;
    // The byte must be unsigned, or those from 0x80 up would index HEX below zero. A blank, 0x20,
    // becomes "%20"; a '%' passes as it is, so escapes already made are not escaped twice.
    for (const unsigned char byte : ToUtf8(query.url)) {
        if (byte > ' ' && byte < 0x7F) {
            address += static_cast<char>(byte);
        } else {
            address += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    return address;
}

class CurlRequest : public host::WebRequest {
public:
    explicit CurlRequest(const host::WebQuery& query) {
        if (!IsWebAddress(query.url) || !easy_ || !multi_) {
            Finish(u"Cannot resolve destination host");
            return;
        }
        Configure(query);
        thread_ = std::jthread([this] { Finish(Transfer()); });
    }
    ~CurlRequest() override { Cancel(); }

    bool IsDone() const override { return done_; }
    String GetError() const override { return done_ ? error_ : String(); }
    std::vector<std::uint8_t> GetBody() const override { return done_ ? reply_ : std::vector<std::uint8_t>(); }

    void Cancel() override {
        // Set before the wake-up, so that the woken loop sees it. A wake-up sent between two polls
        // is not lost: the next poll returns at once.
        cancelled_ = true;
        curl_multi_wakeup(multi_.get());
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so each value must come in the exact type
    // its option expects, hence 1L and not 1.
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void Configure(const host::WebQuery& query) {
        Set(CURLOPT_URL, AddressOf(query).c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_TIMEOUT_MS, long{query.timeoutMillis});
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a slow name look-up
        Set(CURLOPT_USERAGENT, "Quendrast");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &reply_);
        if (const auto body = BodyOf(query)) {
            // Goes before the copy, which takes this many bytes; without it the body would end at
            // its first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, body->data());
        }
        if (query.body) {
            // libcurl does not copy the list, so a member holds it for as long as the transfer may
            // use it.
            headers_.reset(curl_slist_append(nullptr, "Content-Type: application/octet-stream"));
            Set(CURLOPT_HTTPHEADER, headers_.get());
        }
    }

    // `size` counts bytes. The reply never exceeds the limit, so the subtraction cannot wrap.
    // Returning less than `size` makes libcurl stop with CURLE_WRITE_ERROR, which Transfer reports
    // as a reply too large.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* destination) {
        auto& reply = *static_cast<std::vector<std::uint8_t>*>(destination);
        if (size > MAX_REPLY_BYTES - reply.size()) return 0;
        reply.insert(reply.end(), data, data + size);
        return size;
    }

    // Returns the error text.
    String Transfer() {
        curl_multi_add_handle(multi_.get(), easy_.get());
        const ScopeExit detach([this] { curl_multi_remove_handle(multi_.get(), easy_.get()); });
        int running = 0;
        while (!cancelled_ && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
        }
        const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &running);
        // No message means that the loop ended before the transfer did, as after Cancel.
        if (!outcome) return u"Request aborted";
        if (outcome->data.result == CURLE_WRITE_ERROR) return u"The reply is too large";
        if (outcome->data.result != CURLE_OK) return FromUtf8(curl_easy_strerror(outcome->data.result));

        long status = 0;
        // To libcurl a 404 is a success, so the status is checked here. The body that came with it
        // stays readable.
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status >= FIRST_ERROR_STATUS ? Concat(u"HTTP status ", status) : String();
    }

    void Finish(String error) {
        // Must come before `done_`, as readers on other threads look at the error once they see
        // that set.
        error_ = std::move(error);
        done_ = true;
    }

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::atomic<bool> cancelled_ = false;

    // The transfer's thread owns the reply and the error until it sets `done_`.
    std::vector<std::uint8_t> reply_;
    String error_;
    std::atomic<bool> done_ = false;
    std::jthread thread_;  // last, so that it is joined before the rest is destroyed
};

}  // namespace

bool IsWebAddress(StringView url) {
    const std::string address = ToUtf8(url);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (strncasecmp(address.c_str(), scheme.data(), scheme.size()) != 0) continue;
        return address.size() > scheme.size() && address.find_first_of("/\\?#: ", scheme.size()) != scheme.size();
    }
    return false;
}

std::shared_ptr<host::WebRequest> CurlWeb::Send(host::WebQuery query) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    auto request = std::make_shared<CurlRequest>(query);
    std::lock_guard lock(mutex_);
    std::erase_if(requests_, [](const auto& old) { return old.expired(); });
    requests_.push_back(request);
    return request;
}

// Gives strong references, so the caller can use the requests after the lock is let go without
// their being destroyed meanwhile.
std::vector<std::shared_ptr<host::WebRequest>> CurlWeb::GetUnfinished() {
    std::vector<std::shared_ptr<host::WebRequest>> unfinished;
    std::lock_guard lock(mutex_);
    for (const auto& link : requests_) {
        if (auto request = link.lock(); request && !request->IsDone()) unfinished.push_back(std::move(request));
    }
    return unfinished;
}

bool CurlWeb::IsBusy() { return !GetUnfinished().empty(); }

void CurlWeb::CancelAll() {
    for (const auto& request : GetUnfinished()) request->Cancel();
}

}  // namespace morvo::desktop

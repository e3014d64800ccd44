#include "platform/http/http_object.h"

#include "core/config.h"
#include "core/host_settings.h"
#include "core/io/utf8_bytes.h"
#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "core/time/jcalendar.h"
#include "host/host.h"
#include "host/plugin.h"
#include "host/web.h"
#include "platform/dialog_service.h"
#include "platform/http/clock_time.h"
#include "platform/http/http.h"
#include "platform/morvo_plugin.h"
#include "storage/codecs.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace morvo {
namespace {

constexpr int POLL_MILLIS = 10;
constexpr int RETRY_PAUSE_MILLIS = 500;
constexpr int STATUS_SIZE = 2;

// How long a request may take before it fails.
int GetTimeoutMillis() { return GetWholeNumber(HTTP_TIMEOUT_SECONDS) * 1000; }

void Trace(int stage) { MorvoPlugin::LogAndroidOnly(Concat(u"[HttpObject._connect] ", stage)); }

// The trailer tells our servers that a body has arrived whole.
std::optional<Bytes> MakeBody(const HttpRequest& request) {
    std::optional<Bytes> body = request.body;
    if (body && request.postMark && Config::POST_MARK) {
        body->AddAll(EncodeUtil::IntToByteAry(GetWholeNumber(HTTP_POST_MARK), true));
    }
    return body;
}

Array<Bytes> SplitBlocks(const Bytes& payload) {
    ByteArrayInputStream stream(payload);
    Array<Bytes> blocks;
    while (stream.Available() > 0) {
        auto block = StreamUtil::ReadOptionalBlock(stream);
        if (!block) throw IOException(u"negative block length");
        blocks.Add(std::move(*block));
    }
    return blocks;
}

// A reply that is not ours, such as a proxy's page, must not pass for markup or break the line.
String MakeDisplayable(String text) {
    for (char16_t& c : text) c = c == u'<' ? u'(' : c == u'>' ? u')' : c == u'\n' ? u' ' : c;
    return text;
}

bool AskForRetry() {
    const bool japanese = Language::Japanese();
    const String title = japanese ? u"接続確認" : u"Connection";
    const String message =
        japanese ? u"ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性があります。"
                 : u"Failure to network connection. \nOr radio waves do not, there is a possibility "
                   u"that the communication is not permitted.";
    if (Config::GUI_DIALOG) {
        DialogService::Get().ShowDialog(host::Plugin::DIALOG_ERROR, title, message,
                                        {});  // a form cannot be waited for here
        return false;
    }
    const String buttons = japanese ? u"再接続,中止" : u"Retry,Cancel";
    return DialogService::Get().ShowDialog(host::Plugin::DIALOG_YESNO, title, message, buttons) ==
           host::Plugin::BUTTON_YES;
}

String OrDefaultErrorText(const std::optional<String>& text) {
    if (text) return *text;
    if (Language::Japanese()) return Language::TranslateText(u"通信を許可し電波状況<br>を確認してください");
    return u"Make sure to allow connection to network and<br>check your signal quality.";
}

}  // namespace

Array<Bytes> HttpObject::Connect(const HttpRequest& request) {
    for (int retries = 0;; retries++) {
        try {
            return Attempt(request);
        } catch (const std::exception&) {
            if (!askRetry_) throw;
            if (retries > 0) JThread::Sleep(RETRY_PAUSE_MILLIS);
            if (!AskForRetry()) throw;
        }
    }
}

Bytes HttpObject::Connect(const String& url, const std::optional<Bytes>& send, bool check) {
    return Connect(url, send, check, false)[0];
}

Array<Bytes> HttpObject::Connect(const String& url, const std::optional<Bytes>& send, bool check, bool split) {
    return Connect({url, send, check, split});
}

void HttpObject::Interrupt() {
    const std::lock_guard guard(lock_);
    interrupted_ = true;
    if (http_) http_->Cancel();
    http_ = nullptr;
    error_.url.reset();
    error_.code = HTTP_NG;
}

bool HttpObject::IsConnect() const {
    const std::lock_guard guard(lock_);
    return http_ != nullptr;
}

int HttpObject::GetErrorCode() const { return GetError().code; }

String HttpObject::GetErrorText() const { return OrDefaultErrorText(GetError().text); }

std::optional<String> HttpObject::GetErrorText2() const { return GetError().reply; }

std::optional<String> HttpObject::GetErrorUrl() const { return GetError().url; }

int HttpObject::PopErrorCode() { return Pop(&Error::code); }

String HttpObject::PopErrorText() { return OrDefaultErrorText(Pop(&Error::text)); }

std::optional<String> HttpObject::PopErrorUrl() { return Pop(&Error::url); }

String HttpObject::GetTimeStampParam() {
    JCalendar calendar = JCalendar::GetInstance();
    calendar.SetTimeInMillis(ClockTime::GetTime());
    return calendar.GetString(u"_ts=[YYYY][MM][DD][HH][mm][ss]");
}

Array<Bytes> HttpObject::Attempt(const HttpRequest& request) {
    Trace(1);
    askRetry_ = false;
    // Score queries never leave the machine: the answer is always that there are none.
    if (request.url.find(u"get_score.php") != String::npos) return {ToUtf8Bytes(u"OK\n0,0")};
    {
        const std::lock_guard guard(lock_);
        interrupted_ = false;
        error_ = {};
    }

    const auto query = request.url.find(u'?');
    String url = Concat(request.url, query == String::npos ? u"?" : u"&", GetTimeStampParam());
    if (Config::TRACE_URL && Config::PRINT) Log::Info(u"[URL] " + request.url.substr(0, query));  // queries hold ids
    try {
        Trace(2);
        if (!Config::INTERNET) throw Exception(u"インターネット通信は無効です！。Config.INTERNETを確認してください。");
        url = Http::GetHttpsUrl(url);
        const Bytes reply = Transfer(url, MakeBody(request));
        Trace(5);
        const Bytes payload = request.check ? CheckStatus(reply) : reply;
        Array<Bytes> blocks = request.split ? SplitBlocks(payload) : Array<Bytes>{payload};
        Trace(6);
        return blocks;
    } catch (const std::exception&) {
        const std::lock_guard guard(lock_);
        error_.url = url;
        if (error_.code == HTTP_OK) error_.code = HTTP_NG;
        throw;
    }
}

Bytes HttpObject::Transfer(const String& url, const std::optional<Bytes>& body) {
    const int timeout = GetTimeoutMillis();
    host::WebQuery query{.url = url, .timeoutMillis = timeout};
    if (body) query.body.emplace(body->begin(), body->end());
    const std::int64_t deadline = JSystem::CurrentTimeMillis() + timeout;
    const std::shared_ptr<host::WebRequest> request = host::Get().GetWeb().Send(std::move(query));
    const auto publish = [&](const std::shared_ptr<host::WebRequest>& current) {
        const std::lock_guard guard(lock_);
        http_ = current;
    };
    publish(request);
    const ScopeExit forget([&] { publish(nullptr); });  // dropping the request cancels it, also at termination

    Trace(3);
    while (!IsInterrupted() && !request->IsDone() && JSystem::CurrentTimeMillis() < deadline) {
        Trace(4);
        JThread::Sleep(POLL_MILLIS);
    }
    if (IsInterrupted()) throw ThreadInterruptedException(u"interrupted");
    if (request->IsDone() && request->GetError().empty()) return request->GetBody();
    // The web client has the same time limit, and may have given up first in words of its own.
    const bool late = JSystem::CurrentTimeMillis() >= deadline;
    const String failure = request->IsDone() && !late ? request->GetError() : u"timeout";
    askRetry_ = retryEnable_;
    throw IOException(failure);
}

// The status and a separator come first. After "OK" follows the payload, after any other a code line and a text line.
Bytes HttpObject::CheckStatus(const Bytes& reply) {
    if (reply.Size() < STATUS_SIZE) throw IOException(Concat(u"response ", reply.Size(), u" bytes"));
    const int start = std::min(STATUS_SIZE + 1, reply.Size());
    Bytes rest = reply.Slice(start, reply.Size() - start);
    if (reply[0] == 'O' && reply[1] == 'K') return rest;

    Error error{.reply = FromUtf8Bytes(reply)};
    const String text = FromUtf8Bytes(rest);
    if (const Array<String> lines = StringUtil::Split(text, u"\n"); !lines.IsEmpty()) {
        const auto code = JInteger::TryParse(lines[0]);
        error.code = code.value_or(HTTP_NG);
        if (!code) {
            error.text = MakeDisplayable(text);
        } else if (lines.Size() > 1) {
            error.text = StringUtil::Replace(lines[1], u"|", u"\n");
        }
    }
    const String shown = error.text.value_or(u"");
    if (Config::PRINT) Log::Info(Concat(u"Http\t\t[error]", error.code, u":", shown));
    const std::lock_guard guard(lock_);
    error_ = error;
    throw MorvoException(u"http error", shown);
}

bool HttpObject::IsInterrupted() const {
    const std::lock_guard guard(lock_);
    return interrupted_;
}

HttpObject::Error HttpObject::GetError() const {
    const std::lock_guard guard(lock_);
    return error_;
}

template <class Field>
Field HttpObject::Pop(Field Error::*field) {
    const std::lock_guard guard(lock_);
    return std::exchange(error_.*field, Field{});
}

}  // namespace morvo

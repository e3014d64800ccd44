// MorvoBase: answering a start-up's usual requests from one combined request.

#include "core/jsystem.h"
#include "host/host.h"
#include "host/regex.h"
#include "online/client/common.h"

namespace morvo {

using namespace client;

namespace {

constexpr auto RECORD_PREF = u"BATCH_CONNECTION";

// An odd number and a tab in front keep a request in the record even through a start-up that does not make it.
constexpr FixedArray<StringView, 9> STANDARD_PATTERNS{
    uR"(login\.php\?userid=[0-9]+)", uR"(counter\.php\?values=boot\+1&)",
    uR"(appli\.php\?mode=update)",   uR"(regist_friend\.php)",
    uR"(friend_get\.php)",           uR"(arena_log\.php\?mode=list)",
    uR"(gamedata\.php\?mode=get)",   u"1\tlineup\\.php\\?mode=list",
    uR"(friend_random\.php)"};

// The raw address and the body identify a request, while the decoded address is what the patterns
// search.
struct ConnectCommand {
    String url_;
    String decodeUrl_;
    MorvoBase::Body send_;
    MorvoBase::Body result_{};

    // A request without a body differs from one with an empty body.
    bool Equals(const String& url, const MorvoBase::Body& send) const { return url_ == url && send_ == send; }
};

struct Pattern {
    explicit Pattern(StringView text) {
        const Array<String> parts = StringUtil::Split(text, u"\t");
        // Text without a tab is the expression itself. With a tab, the number in front decides:
        // "1\tx" is carried over and "2\tx" is not, though both match x.
        const bool keyed = parts.Size() > 1;
        carryOver = keyed && JInteger::ParseInt(parts[0]) % 2 != 0;
        regex = host::Get().GetRegex().Compile(Concat(u"\\b", parts[keyed ? 1 : 0], u"\\b"));
    }
    bool operator()(const ConnectCommand& command) const { return regex->Find(command.decodeUrl_).has_value(); }

    bool carryOver;
    std::shared_ptr<const host::Regex> regex;
};

// Holds two lists of requests: replayed came from the previous record and has its replies, while
// recorded is gathered now and becomes the next record.
struct Batch {
    Array<Pattern> patterns;
    Array<ConnectCommand> replayed;
    Array<ConnectCommand> recorded;
    String diagnostics;
};

std::mutex batchLock;
// Has a value only between StartConnectBatching and EndConnectBatching; outside that time
// RegistConnectBatching answers nothing. Guarded by batchLock.
std::optional<Batch> activeBatch;

// Queries hold ids and codes, which stay out of the log.
String WithoutQuery(const String& url) { return url.substr(0, url.find(u'?')); }

// Reads what Pack wrote with the readable address included, so both must keep the same order of
// fields. StartConnectBatching catches what this throws and goes on without replies.
Array<ConnectCommand> LoadRecord() {
    if (!PlayerPrefs::HasKey(RECORD_PREF)) return {};
    const Bytes record = Base64::Decode(PlayerPrefs::GetString(RECORD_PREF)).value_or(Bytes());
    ByteArrayInputStream stream(record);
    Array<ConnectCommand> commands;
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        // The braces matter: they fix the order of evaluation from left to right, which plain
        // function arguments would not, and these reads must follow the order in the stream.
        commands.Add(
            {StreamUtil::ReadString(stream), StreamUtil::ReadString(stream), StreamUtil::ReadOptionalBlock(stream)});
    }
    return commands;
}

// The record keeps the decoded address for matching the patterns later; the request to the server
// leaves it out. Replies are not written in either form.
Bytes Pack(const Array<ConnectCommand>& commands, bool withReadableAddress) {
    ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, commands.Size());
    for (const ConnectCommand& command : commands) {
        StreamUtil::WriteString(os, command.url_);
        if (withReadableAddress) StreamUtil::WriteString(os, command.decodeUrl_);
        StreamUtil::WriteOptionalBlock(os, command.send_);
    }
    return os.ToByteArray();
}

void FetchReplies(MorvoBase& service, Array<ConnectCommand>& commands) {
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    const Array<Bytes> replies = service.CgiBatch(Pack(commands, false));
    String report = Concat(u"通信バッチの実行結果(", JSystem::CurrentTimeMillis() - begin, u"ms)");
    // Reply i belongs to command i, in the order Pack wrote them. Commands beyond the last reply
    // keep an empty result, so they are not answered from the batch.
    for (int i = 0; i < replies.Size(); i++) {
        commands[i].result_ = replies[i];
        report += Concat(u"\n#", i + 1, u" ", WithoutQuery(commands[i].url_), u"\n\t[",
                         StringUtil::Format(replies[i].Size(), 3), u" bytes]");
    }
    Log::Info(report);
}

void Record(Batch& batch, const String& url, const MorvoBase::Body& send) {
    // A request made twice is stored once.
    if (std::ranges::any_of(batch.recorded, [&](const auto& command) { return command.Equals(url, send); })) return;
    const ConnectCommand command{url, MorvoBase::DecodeUrl(url), send};
    const bool wanted = std::ranges::any_of(batch.patterns, [&](const Pattern& pattern) { return pattern(command); });
    if (wanted) batch.recorded.Add(command);
    batch.diagnostics += Concat(wanted ? u"\n○\t" : u"\n×\t", WithoutQuery(url));
}

// With check, the reply must begin with "OK", and three bytes are cut off: "OK", one more byte and
// "abc" leave "abc". A bare "OK" has two bytes, hence the min, and leaves an empty payload. With
// split, the payload is read as a series of blocks until it is used up.
std::optional<Array<Bytes>> ParseReply(const Bytes& reply, bool check, bool split) {
    constexpr int STATUS_SIZE = 3;
    if (check && !StartsWith(reply, "OK")) return std::nullopt;
    const Bytes payload(reply.begin() + (check ? std::min(STATUS_SIZE, reply.Size()) : 0), reply.end());
    if (!split) return Array<Bytes>(1, payload);
    Array<Bytes> blocks;
    for (ByteArrayInputStream stream(payload); stream.Available() > 0;) blocks.Add(StreamUtil::Read(stream, true));
    return blocks;
}

}  // namespace

void MorvoBase::StartConnectBatching(const Array<String>& extCgiList) {
    if (OfflineMode) return;
    Batch batch;
    for (const StringView text : STANDARD_PATTERNS) batch.patterns.Add(Pattern(text));
    for (const String& text : extCgiList) batch.patterns.Add(Pattern(text));
    Try([&] { batch.replayed = LoadRecord(); });
    // The batch is fetched before the lock is taken, so no other thread waits on batchLock during
    // the network call.
    if (!batch.replayed.IsEmpty()) FetchReplies(*this, batch.replayed);
    const std::lock_guard guard(batchLock);
    activeBatch = std::move(batch);
}

Array<Bytes> MorvoBase::CgiBatch(const Bytes& post) {
    return OfflineMode ? Array<Bytes>() : HttpConnect(MakeUrl(u"batch.php", post), post, true, true);
}

// A nullopt tells the caller that the batch has no answer. That covers a request that was not
// replayed, a reply already used and a reply that fails the check.
std::optional<Array<Bytes>> MorvoBase::RegistConnectBatching(const String& url, const Body& send, bool check,
                                                             bool split) {
    const std::lock_guard guard(batchLock);
    if (!activeBatch || OfflineMode || !StringEx::Contains(url, u".php")) return std::nullopt;
    // Recorded even if a stored reply answers it below, or it would be missing from the next
    // record.
    Record(*activeBatch, url, send);
    for (ConnectCommand& command : activeBatch->replayed) {
        // The exchange takes the reply out, so it serves one request; a later identical one does
        // not get the same old answer.
        if (command.result_ && command.Equals(url, send))
            return ParseReply(*std::exchange(command.result_, {}), check, split);
    }
    return std::nullopt;
}

void MorvoBase::EndConnectBatching() {
    const std::lock_guard guard(batchLock);
    if (!activeBatch) return;
    // Declared after the guard and therefore run before it is released, so the batch is cleared
    // under the lock.
    const ScopeExit end([] { activeBatch.reset(); });
    Batch& batch = *activeBatch;
    for (const Pattern& pattern : batch.patterns) {
        // If this start-up made no request matching a carry-over pattern, the matching ones from
        // the previous record are copied to the new one.
        if (!pattern.carryOver || std::ranges::any_of(batch.recorded, pattern)) continue;
        for (const ConnectCommand& command : batch.replayed) {
            if (pattern(command)) batch.recorded.Add(command);
        }
    }
    PlayerPrefs::SetString(RECORD_PREF, Base64::Encode(Pack(batch.recorded, true)));
    PlayerPrefs::Save();
    if (!batch.diagnostics.empty()) Log::Info(u"バッチ記録\t接続先" + batch.diagnostics);
}

}  // namespace morvo

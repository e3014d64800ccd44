// MorvoBase: exchanging saves with the support desk.

#include "core/host_settings.h"
#include "core/text/url_coding.h"
#include "core/time/jcalendar.h"
#include "online/client/common.h"
#include "platform/morvo_plugin.h"
#include "shell/ui_exception.h"

namespace morvo {

using namespace client;

namespace {

// This is 1,048,576 bytes and cuts both directions: a save of 2,500,000 bytes travels as two full
// pieces and one of 402,848.
constexpr int PIECE_SIZE = 1 << 20;
// AskSize checks this before SpIn requests the first piece, so an absurd size never starts a
// download.
constexpr int MAX_DOWNLOAD_SIZE = 16 << 20;
constexpr int NOTHING_STORED = -200;

// One request of an upload. File and Position go into the address, Data is the body.
struct SpTask {
    String File;
    Bytes Data;
    int Position;
};

String GetSupportUrl() { return Concat(MorvoBase::URL_SP(), u"&ver=", Config::APPLI_VERSION); }

// `total` must not be 0. The product stays within an int for downloads too: 16 MiB times 100 is
// 1,677,721,600.
void Report(Progress* progress, int done, int total) {
    if (progress) progress->SetValue(done * 100 / total);
}

// Control characters are dropped, not replaced, so "my\nsave" becomes "mysave". An empty label
// leaves only the time stamp in parentheses; otherwise the separating space is encoded along with
// the label.
String MakeUploadName(String label) {
    std::erase_if(label, [](char16_t unit) { return StringView(u"\b\r\n\t").find(unit) != StringView::npos; });
    label = StringEx::Trim(label);
    const String stamp = JCalendar().GetString(u"[YYYY].[MM].[DD]_[HH].[mm].[ss]");
    return Concat(u"(", stamp, u")", label.empty() ? label : URLEncoder::Encode(u" " + label));
}

String DescribeError(const std::exception& error) {
    String text = u"error=";
    if (const auto url = Http::GetErrorUrl()) {
        // Without a slash, npos + 1 wraps to 0 and the whole address is kept.
        const String file = url->substr(url->rfind(u'/') + 1);
        text += Concat(file.substr(0, file.rfind(u'.')), u",", Http::GetErrorCode(), u"\n");
    }
    const String full = FullTextOf(error);
    // Cuts off what precedes the class name of the error. If the name is not found, the negative
    // index is raised to 0 and the full text stays.
    text += full.substr(std::max(StringEx::IndexOf(full, ClassNameOf(error)), 0));
    const bool hasStatus = dynamic_cast<const ConnectionException*>(&error) || dynamic_cast<const UIException*>(&error);
    return hasStatus ? text + u",-1" : text;
}

// The description goes first, then the save in order. Empty data yields the description alone, so
// the result has at least one task and SpOut can divide by its size.
Array<SpTask> MakeSendDataTask(const Bytes& data, const String& infomation, const std::exception* error) {
    const bool android = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID;
    const String model = Config::ENGINE_EDITOR ? u"Editor" : android ? MorvoPlugin::GetModel() : u"iOS";
    String text = Concat(u"dev=", Config::GetPlatform().value_or(String()), u"[", model, u"]\nver=",
                         Config::APPLI_VERSION, u"\n");
    if (const String id = MorvoBase::GetInstance().GetUserId(); !id.empty()) text += Concat(u"userid=", id, u"\n");
    text += Concat(u"locale=", JLocale::GetDefault().ToString(), u"\n", infomation);
    // The caller's text may lack a final line break, and the error must begin on a line of its
    // own.
    if (!text.ends_with(u'\n')) text += u'\n';
    if (error) text += DescribeError(*error);

    Array<SpTask> tasks{{u"info", ToUtf8Bytes(text), 0}};
    for (int begin = 0; begin < data.Size(); begin += PIECE_SIZE) {
        // The position is a piece number, not a byte offset: the piece that begins at 2,097,152
        // has position 2.
        tasks.Add({u"save", data.Slice(begin, std::min(PIECE_SIZE, data.Size() - begin)), begin / PIECE_SIZE});
    }
    return tasks;
}

// Nothing when the server holds no such save.
std::optional<int> AskSize(const String& url) {
    const Bytes reply = Http::Connect(url + u"&size=1", {}, false);
    if (StartsWith(reply, "NG")) {
        const Array<String> lines = StringUtil::Split(JString::New(reply), u"\n");
        // Only this code means that there is no save. Any other refusal throws, so the caller can
        // tell an absent save from a failed request.
        if (lines.Size() > 1 && JInteger::TryParse(lines[1]) == NOTHING_STORED) return std::nullopt;
        throw IOException(u"the support server refused the download");
    }
    const int size = JInteger::ParseInt(JString::New(reply));
    // SpIn takes its loop bound and piece lengths from this number, so it is checked here. Zero
    // passes and leads to no piece requests.
    if (size < 0 || size > MAX_DOWNLOAD_SIZE) throw IOException(u"the stored save has an impossible size");
    return size;
}

}  // namespace

// The result already contains the question mark, so whatever is appended must start with an
// ampersand.
String MorvoBase::URL_SP() {
    return Concat(GetSetting(SERVERS_SUPPORT), u"/", GetSetting(SERVERS_SUPPORT_SEGMENT),
                  Config::IsDevelopment() ? u"/save_debug.php" : u"/save.php", u"?pid=", Config::PID);
}

void MorvoBase::SpOut(Progress* progress, const Bytes& data, const String& name, const OptionalText& infomation,
                      const std::exception* error) {
    Report(progress, 0, 1);
    const String package = u"pkg=" + IApplication::GetPackageName();
    const String prefix = Concat(GetSupportUrl(), error ? u"&err=1&" : u"&", package);
    // Made once before the loop, so that all requests of one upload carry the same time stamp.
    const String uploadName = MakeUploadName(name);
    const auto tasks = MakeSendDataTask(data, infomation ? Concat(package, u"\n", *infomation) : package, error);
    for (int i = 0; i < tasks.Size(); i++) {
        const SpTask& task = tasks[i];
        Http::Connect(Concat(prefix, u"&file=", task.File, u"&index=", task.Position, u"&name=", uploadName), task.Data,
                      true);
        Report(progress, i + 1, tasks.Size());
    }
}

// An empty code asks for the common file name, and that file is not deleted afterwards.
Bytes MorvoBase::SpIn(Progress* progress, const String& code) {
    Report(progress, 0, 1);
    const String file = code.empty() ? u"save.bin" : URLEncoder::Encode(code + u".bin");
    const String url = GetSupportUrl() + u"&load=" + file;
    const auto size = AskSize(url);
    if (!size) return {};
    Bytes save;
    while (save.Size() < *size) {
        // The bytes received so far are also the next offset. For 2,500,000 bytes the requests
        // start at 0, 1,048,576 and 2,097,152, the last with length 402,848.
        const int length = std::min(*size - save.Size(), PIECE_SIZE);
        const Bytes piece = Http::Connect(Concat(url, u"&pos=", save.Size(), u"&len=", length), {}, false);
        // A short piece would shift the offsets of those after it, so a length other than the one
        // asked for ends the download.
        if (StartsWith(piece, "NG") || piece.Size() != length) throw IOException(u"a piece of the save is missing");
        save.AddAll(piece);
        Report(progress, save.Size(), *size);
    }
    // Comes after the last piece, so a download that broke off leaves the server's copy for
    // another try. Debug builds keep it in any case.
    if (!code.empty() && !Config::DEBUG) Http::Connect(GetSupportUrl() + u"&delete=" + file, {}, true);
    return save;
}

}  // namespace morvo

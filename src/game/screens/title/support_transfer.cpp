/*
 * Exchanges save data with a support server over HTTP, in pieces of at most 50 KB. Run() has the
 * subclass plan its requests once and then makes them in order. An upload sends a text report
 * first and the slices of its package after it, while a download asks for the size and then
 * appends each piece to recv_. Failures leave as exceptions, and the plan and the count stay in
 * the object for the next Run().
 */
#include "game/screens/title/support_transfer.h"

#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/url_coding.h"
#include "game/screens/title/save_package.h"
#include "game/state/app_data.h"
#include "online/morvo_base.h"
#include "platform/http/http.h"

namespace quendrast {
namespace {

String NameKind(int kind) {
    // Slots count from 0 but are named from 1, so slot 0 gives "auto1" or "save1".
    if (kind < 0) return kind == SavePackage::KIND_STORE ? u"system" : u"all";
    const SaveBox box = SavePackage::GetBox(kind);
    return Concat(box.autoSave ? u"auto" : u"save", box.slot + 1);
}

String Summarise(SaveBox box) {
    const String label = Concat(box.autoSave ? u"auto" : u"slot", box.slot + 1, u":");
    if (!box.HasGame() || box.GetName().empty()) return label;
    return Concat(label, box.GetName(), u"(", box.GetYear(), u"/", box.GetMonth(), u")");
}

String MakeReport(int kind) {
    const AppData& game = AppData::GetInstance();
    const String errors = game.sysSave_ ? game.sysSave_->strs[SYSSAVES_ERROR] : String();
    String report =
        Concat(u"dev=", game.platform_, u"\nver", APPLI_VERSION, u"\nerr=", errors, u"\n", NameKind(kind), u"\n");
    for (const int slot : {0, 1}) report += Concat(Summarise({slot, false}), u"\n", Summarise({slot, true}), u"\n");
    return report;
}

}  // namespace

void SupportTransfer::Run() {
    // planned_ is set only after MakeTasks() returns, so a plan that threw is made again in full.
    if (!planned_) taskMax_ = MakeTasks();
    planned_ = true;
    // The count rises after a request returns: a throw in request 3 leaves done_ at 3, and the
    // next Run() repeats that one.
    for (; done_ < taskMax_; done_++) RunTask(done_);
}

String SupportTransfer::GetBaseUrl() { return Concat(MorvoBase::URL_SP(), u"&ver=", APPLI_VERSION); }

SupportUpload::SupportUpload(int kind, String date) : kind_(kind), date_(std::move(date)), report_(MakeReport(kind)) {}

// In place of a game that cannot be read, the whole store is sent.
int SupportUpload::MakeTasks() {
    try {
        package_ = SavePackage::Make(kind_);
    } catch (const std::exception& e) {
        if (kind_ < 0) throw;
        package_ = SavePackage::Make(SavePackage::KIND_STORE);
        // Request 0 goes out after planning, so this note still travels with the report.
        report_ += Concat(u"\nfailed-read[", FullTextOf(e), u"]");
    }
    // The extra one is the report: 120000 bytes make 3 chunks and so 4 requests, the last carrying
    // 17600 bytes.
    return 1 + CountChunks(package_.Size());
}

void SupportUpload::RunTask(int index) {
    if (index == 0) return Send(u"info", 0, StringEx::GetBytes(report_));
    const int chunk = index - 1;
    Send(u"save", chunk, package_.Slice(chunk * CHUNK_SIZE, GetChunkSize(package_.Size(), chunk)));
}

void SupportUpload::Send(const String& file, int index, const Bytes& body) const {
    Http::Connect(Concat(GetBaseUrl(), u"&file=", file, u"&index=", index, u"&date=(", date_, u")"), body, true);
}

SupportDownload::SupportDownload(const String& code)
    : url_(Concat(GetBaseUrl(), u"&load=", code.empty() ? u"save" : URLEncoder::Encode(code), u".bin")) {}

int SupportDownload::MakeTasks() {
    // A size of 0 plans no requests and leaves recv_ empty.
    size_ = JInteger::ParseInt(JString::New(Fetch(u"&size=1")));
    if (size_ < 0 || size_ > MAX_DOWNLOAD_SIZE) throw IOException(Concat(u"a download of ", size_, u" bytes"));
    return CountChunks(size_);
}

void SupportDownload::RunTask(int index) {
    const int length = GetChunkSize(size_, index);
    const Bytes chunk = Fetch(Concat(u"&pos=", index * CHUNK_SIZE, u"&len=", length));
    // Checked before appending, so a retried piece finds recv_ ending just where it belongs.
    if (chunk.Size() != length) throw IOException(Concat(u"a chunk of ", chunk.Size(), u" bytes, not ", length));
    recv_.AddAll(chunk);
}

Bytes SupportDownload::Fetch(const String& query) const {
    Bytes reply = Http::Connect(url_ + query, std::nullopt, false);
    if (reply.Size() >= 2 && reply[0] == 'N' && reply[1] == 'G') throw IOException(u"the support server refused");
    return reply;
}

}  // namespace quendrast

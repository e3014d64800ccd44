// MorvoBase: the list of the maker's other applications.

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "online/morvo_base.h"
#include "storage/codecs.h"
#include "storage/storage.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace morvo {
namespace {

// The first line of the table names the field in each column by these numbers.
enum Field { PID = 0, LANGUAGE, NAME, AND_PKG = 10, AND_PRICE, AND_DATE, IOS_ID = 20, IOS_PRICE, IOS_DATE, IOS_PKG };

// Reads the cell as a long, then turns a value below UNRELEASED into 0, so such a number is not
// kept as a date.
int ParseDate(const String& cell) {
    const std::int64_t date = JLong::ParseLong(cell);
    return date < GameAppli::UNRELEASED ? 0 : static_cast<int>(date);
}

// The number comes from the table's first line, so columns may stand in any order: with a first
// line of 0,2,10 the cells of each row go to Pid, Name and AndPkg. A number without a case is
// ignored, which lets a table carry columns this code does not know.
void SetField(GameAppli& app, int field, const String& cell) {
    switch (field) {
        case PID: app.Pid = JInteger::ParseInt(cell); break;
        // Lower case is needed because IsForCurrentLanguage compares with the exact texts "ja" and
        // "en".
        case LANGUAGE: app.Language = StringEx::ToLowerCase(cell); break;
        case NAME: app.Name = cell; break;
        case AND_PKG: app.AndPkg = cell; break;
        case AND_PRICE: app.AndPrice = JInteger::ParseInt(cell); break;
        case AND_DATE: app.AndDate = ParseDate(cell); break;
        case IOS_ID: app.IOSId = cell; break;
        case IOS_PRICE: app.IOSPrice = JInteger::ParseInt(cell); break;
        case IOS_DATE: app.IOSDate = ParseDate(cell); break;
        case IOS_PKG: app.IOSPkg = cell; break;
    }
}

// An app without a language passes in both cases; one marked "fr" passes in neither.
bool IsForCurrentLanguage(const GameAppli& app) {
    return app.Language.empty() || app.Language == (Language::Japanese() ? u"ja" : u"en");
}

bool IsReleasedHere(const GameAppli& app) {
    switch (Config::APPLI_TYPE) {
        case Config::APPLITYPE_ANDROID: return app.IsReleaseAndroid();
        case Config::APPLITYPE_IPHONE: return app.IsReleaseIOS();
        default: return Config::APPLI_TYPE != Config::APPLITYPE_STEAM;
    }
}

}  // namespace

// Tries the bundled list first and the stored one second, each in its own try block, so a failure
// in one does not stop the other.
void MorvoBase::LoadAppList() {
    for (const bool cached : {false, true}) {
        try {
            auto data = cached ? Storage::Read(Storage::MEDIA_DATAFOLDER, false, String(APPLIST_FILE))
                               : Storage::Read(Storage::MEDIA_RESOURCE, false, String(APPLIST_RESOURCE));
            if (!data) continue;
            if (cached) Encrypter::Decode(*data);
            AppList list = LoadAppList(*data);
            const std::lock_guard guard(lock_);
            // The stored list replaces the bundled one only when its date is higher: with 100
            // loaded, a stored 100 or 90 is dropped.
            if (list.date <= appListDate_) continue;
            appList_ = std::move(list.apps);
            appListDate_ = list.date;
        } catch (const std::exception& error) {
            Log::Info(error);  // the other list may still serve
        }
    }
}

// The data is an int date followed by one string of lines. The first line gives the field numbers
// and each later line is one app.
MorvoBase::AppList MorvoBase::LoadAppList(const Bytes& data) {
    AppList list;
    if (data.IsEmpty()) return list;
    ByteArrayInputStream stream(data);
    list.date = StreamUtil::ReadInt(stream);
    const Array<String> lines = StringUtil::Split(StreamUtil::ReadString(stream), u"\n", true);
    const Array<int> fields = StringUtil::SplitIntegers(lines[0], u",");
    for (int row = 1; row < lines.Size(); row++) {
        const Array<String> cells = StringUtil::Split(lines[row], u",");
        GameAppli app;
        for (int column = 0; column < fields.Size(); column++) SetField(app, fields[column], cells[column]);
        list.apps.Add(app);
    }
    return list;
}

Array<GameAppli> MorvoBase::GetAppList(bool languageOnly, bool releaseOnly) {
    if (Locked(appList_).IsEmpty()) LoadAppList();
    Array<GameAppli> apps;
    for (const GameAppli& app : Locked(appList_)) {
        if ((!languageOnly || IsForCurrentLanguage(app)) && (!releaseOnly || IsReleasedHere(app))) apps.Add(app);
    }
    return apps;
}

// Returns nullopt both when updating is switched off and when the reply is empty, so
// RefreshAppList has a single case in which it keeps the present list.
MorvoBase::Body MorvoBase::ConnectAppList(int localFileDate) {
    if (!IsUpdateAppList) return std::nullopt;
    Bytes reply = Connect(Concat(GetCommonServer(), u"com/cgi/appli.php?mode=update&date=", localFileDate));
    return reply.IsEmpty() ? Body() : std::move(reply);
}

void MorvoBase::RefreshAppList() {
    Body data = ConnectAppList(Locked(appListDate_));
    if (!data) return;
    // Parsing comes before any change, so a reply that makes it throw leaves the list and the
    // stored file as they were.
    AppList list = LoadAppList(*data);
    {
        const std::lock_guard guard(lock_);
        appList_ = std::move(list.apps);
        appListDate_ = list.date;
    }
    // Encodes the bytes in place, so this must follow the parsing above. LoadAppList decodes them
    // again when it reads the file.
    Encrypter::Encode(*data);
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, String(APPLIST_FILE), *data);
}

}  // namespace morvo

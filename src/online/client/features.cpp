// MorvoBase: scores, gifts, the lineup, migration, push messages, language packs and the account.

#include "online/client/common.h"
#include "platform/services/notify_manager.h"
#include "shell/canvas.h"

namespace morvo {

using namespace client;

namespace {

String Mode(const String& mode) { return MorvoBase::MakeQuery(u"mode", mode); }

// A nullopt means that nothing was sent, which callers can tell apart from an empty reply.
MorvoBase::Body ConnectUnlessOffline(const String& cgi, const MorvoBase::Body& send = {}) {
    if (MorvoBase::OfflineMode) return std::nullopt;
    return MorvoBase::Connect(cgi, send);
}

String MigrationScript(const String& mode, const String& pw) {
    return u"migration.php" + Mode(mode) + MorvoBase::MakeQuery(u"pw", pw);
}

// Shared by the calls whose reply is a single number. Offline gives MIGRATION_NONE without asking
// the server.
int AskMigration(const String& mode, const String& pw) {
    const auto reply = ConnectUnlessOffline(MigrationScript(mode, pw));
    return reply ? JInteger::ParseInt(JString::New(*reply)) : MorvoBase::MIGRATION_NONE;
}

String LineupScript(MorvoBase& service, const String& mode) {
    return service.GetCommonServer() + u"com/cgi/lineup.php" + Mode(mode);
}

String LangPackScript(MorvoBase& service) { return service.GetCommonServer() + u"com/cgi/langpack.php"; }

String PackQuery(const String& file, int version, int hash) {
    return MorvoBase::MakeQuery(u"file", file) + MorvoBase::MakeQuery(u"ver", version) +
           MorvoBase::MakeQuery(u"hash", hash);
}

// Drops ordinary and full-width spaces before escaping, so "my pack" and "mypack" name the same
// pack.
String ToPackName(String file) {
    std::erase_if(file, [](char16_t unit) { return unit == u' ' || unit == u'\u3000'; });
    return MorvoBase::EscapeUnsafe(file);
}

}  // namespace

MorvoBase::Body MorvoBase::ConnectRegistScore(const String& m, const String& s, const String& r, const String& all) {
    return ConnectUnlessOffline(u"regist_score.php" + MakeQuery(u"m", m) + MakeQuery(u"s", s) + MakeQuery(u"r", r) +
                                MakeQuery(u"all", all));
}

MorvoBase::Body MorvoBase::ConnectGetScore(const String& m) {
    return ConnectUnlessOffline(u"get_score.php" + MakeQuery(u"m", m));
}

MorvoBase::Body MorvoBase::ConnectRanking(const String& m, const String& r, const String& p) {
    return ConnectUnlessOffline(u"ranking.php" + MakeQuery(u"m", m) + MakeQuery(u"r", r) + MakeQuery(u"p", p));
}

// Offline, the missing reply is replaced with empty bytes, so both cases take the same path
// through Split.
Array<String> MorvoBase::ConnectGift(const String& pw) {
    const Bytes reply = ConnectUnlessOffline(u"gift.php" + MakeQuery(u"pw", pw)).value_or(Bytes());
    return StringUtil::Split(JString::New(reply), u"\n", true);
}

Array<Bytes> MorvoBase::ConnectLineupList(const String& time) {
    // This switch stops only the list; ConnectLineupImage sends its request regardless.
    if (!IsUpdateLineup) return {};
    return Connect(LineupScript(*this, u"list") + MakeQuery(u"time", time), {}, true, false);
}

Array<Bytes> MorvoBase::ConnectLineupImage(const String& files) {
    return Connect(LineupScript(*this, u"img") + MakeQuery(u"files", files), {}, true, false);
}

// Sends the data as it is given, without compressing it here. The reply comes back as text, or
// nullopt offline.
MorvoBase::OptionalText MorvoBase::ConnectMigrationStart(const Bytes& data) {
    const Body reply = ConnectUnlessOffline(MigrationScript(u"start", {}), data);
    return reply ? JString::New(*reply) : OptionalText();
}

MorvoBase::Body MorvoBase::ConnectMigrationRead(const String& pw) {
    const Body reply = ConnectUnlessOffline(MigrationScript(u"read", pw));
    // Expand passes data without the compression mark through, so the reply may be in packed or
    // plain form.
    return reply ? Expand(*reply) : Body();
}

int MorvoBase::ConnectMigrationComplete(const String& pw) { return AskMigration(u"complete", pw); }
int MorvoBase::ConnectMigrationCancel(const String& pw) { return AskMigration(u"cancel", pw); }
int MorvoBase::ConnectMigrationState(const String& pw) { return AskMigration(u"state", pw); }

// Gives the number from the reply if it is 1 or more, and otherwise -1. Offline, a reply that
// cannot be parsed, 0 and negative numbers all end as -1, because value starts at 0.
std::int64_t MorvoBase::ConnectMigrationCheck(const String& pw, int backUserid) {
    const Body reply = ConnectUnlessOffline(MigrationScript(u"check", pw) + MakeQuery(u"back_userid", backUserid));
    std::int64_t value = 0;
    // Covers the parsing alone; an exception from the request itself still reaches the caller.
    if (reply) Try([&] { value = JLong::ParseLong(JString::New(*reply)); });
    return value < 1 ? -1 : value;
}

void MorvoBase::ConnectNotificationRegist(const String& gcmId) {
    // Checked here because the request goes straight to HttpConnect and not through
    // ConnectUnlessOffline.
    if (OfflineMode) return;
    const String query = MakeQuery(u"friendid", GetFriendId()) + Mode(u"regist") + MakeQuery(u"gcmid", gcmId);
    HttpConnect(MakeUrl(u"notification.php" + query), {}, true);
}

void MorvoBase::ConnectNotificationSend(const String& friendId, const String& message, const OptionalText& key) {
    // Without a NotifyManager the message is still sent; only an existing one with push switched
    // off stops it.
    if (NotifyManager::GetInstance() && !NotifyManager::GetInstance()->IsPushEnable()) {
        Log::Info(u"プッシュ通知が無効になっています。MorvoBase.SetPushNotification で有効にしてください。");
        return;
    }
    const String query = MakeQuery(u"friendid", GetFriendId()) + Mode(u"send") + MakeQuery(u"to_friendid", friendId) +
                         MakeQuery(u"key", key.value_or(String()));
    // The message travels as UTF-8 in the body, while the ids and the key are in the query. A
    // missing key is sent as an empty one.
    ConnectUnlessOffline(u"notification.php" + query, ToUtf8Bytes(message));
}

// True only for a reply that parses to 1. Like the other language pack calls, it does not look at
// OfflineMode itself.
bool MorvoBase::ConnectLangPackCheck(const String& file, int version, int hash) {
    return JInteger::ParseInt(
               JString::New(Connect(LangPackScript(*this) + Mode(u"check") + PackQuery(file, version, hash)))) == 1;
}

void MorvoBase::ConnectLangPackSet(const String& file, int version, int hash, const String& data) {
    Connect(LangPackScript(*this) + Mode(u"set") + PackQuery(file, version, hash), ToUtf8Bytes(data));
}

void MorvoBase::ConnectLangPackWeb(const String& file, const OptionalText& copyFile) {
    // This address is opened in the browser instead of being passed to Connect, so its query is
    // put together here. The second file is added only when there is one to copy.
    const String copy = copyFile ? u"&file2=" + ToPackName(*copyFile) : String();
    Canvas::OpenBrowser(LangPackScript(*this) + u"?file=" + ToPackName(file) + copy);
}

// Leaves the source language empty and takes the device's locale as the target.
Array<Bytes> MorvoBase::ConnectLangPackLib() { return ConnectLangPackLib({}, JLocale::GetDefault().ToString()); }

Array<Bytes> MorvoBase::ConnectLangPackLib(const String& fromLang, const String& toLang) {
    return Connect(LangPackScript(*this) + Mode(u"lib") + MakeQuery(u"from", fromLang) + MakeQuery(u"lang", toLang),
                   true);
}

// True means that the request went through or that the game is offline; the reply is not looked
// at. Without a user id, which shows as -1, it returns false and sends nothing.
bool MorvoBase::ConnectUser(const String& operation, const String& other) {
    if (OfflineMode) return true;
    if (GetUserIdInt() == -1) return false;
    ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, GetUserIdInt());
    // The second value is written only if there is one, so an operation without it sends just the
    // id.
    if (!other.empty()) StreamUtil::WriteString(os, other);
    Connect(u"user_operation.php" + PackageQuery() + CountryQuery() + Mode(operation), os.ToByteArray());
    return true;
}

}  // namespace morvo

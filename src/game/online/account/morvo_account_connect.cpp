/*
 * Stores and reads a migration entry for the linked account through one server script. Both calls
 * go through Request, which sends the user id as the body and the mode in the query, and turns a
 * lack of link or an exception into empty bytes.
 */
#include "game/online/account/morvo_account_connect.h"

#include "core/config.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "game/online/account/login_form.h"
#include "game/online/morvo_service.h"

namespace quendrast {
namespace {

constexpr int ENTRY_FIELDS = 3;

// Empty without a link, and after a failure.
Bytes Request(const String& query) try {
    const String user = LoginForm::GetUsrObjId();
    if (user.empty()) return {};
    const String script = Config::MORVO_ACOUNT_SERVER + u"external_morvogame/morvogame_migration.php";
    return MorvoService::GetInstance().Connect(script + query, StringEx::GetBytes(user));
} catch (const std::exception& e) {
    Log::Info(e);
    return {};
}

}  // namespace

MorvoAccountConnect& MorvoAccountConnect::GetInstance() {
    static MorvoAccountConnect instance;
    return instance;
}

bool MorvoAccountConnect::SendMorvoAccountMigData(const String& passward) const {
    // True means only that some reply came; its content is not looked at.
    return !Request(MorvoBase::MakeQuery(u"mode", u"start") + MorvoBase::MakeQuery(u"pw", passward)).IsEmpty();
}

// The server answers "-99" when it has no entry.
std::optional<Array<String>> MorvoAccountConnect::GetMorvoAccountMigData() const {
    // Only exactly three fields count as an entry: "-99" has no comma and gives one, so it ends as
    // nullopt, as does an empty reply.
    const Array<String> entry = StringUtil::Split(JString::New(Request(MorvoBase::MakeQuery(u"mode", u"read"))), u",");
    return entry.Size() == ENTRY_FIELDS ? std::optional(entry) : std::nullopt;
}

}  // namespace quendrast

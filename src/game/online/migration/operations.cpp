// MigrationForm: what its worker asks of the servers.

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "game/online/account/morvo_account_connect.h"
#include "game/online/migration/migration_form.h"
#include "game/online/morvo_service.h"
#include "game/state/constants/records.h"
#include "storage/property.h"
#include "storage/record_store.h"
#include "storage/stream_util.h"

namespace quendrast {

constexpr int CLOCK_TOLERANCE = 59;  // seconds between the two servers' times of one migration

void MigrationForm::Run() try {
    MorvoService& client = MorvoService::GetInstance();
    switch (thMode_) {
        case THMODE_MIG_START: thResult_ = Send(); break;
        case THMODE_MIG_READ: thResult_ = Receive(thArguments_); break;
        case THMODE_MIG_CANCEL: thResult_ = client.ConnectMigrationCancel(thArguments_); break;
        case THMODE_MIG_STATE: thResult_ = client.ConnectMigrationState(thArguments_); break;
        case THMODE_MIG_ACCOUNTT: thResult_ = FindAccountEntry(); break;
    }
    thState_ = THSTATE_SUCCEED;
} catch (const std::exception& e) {
    Log::Info(e);
    thState_ = THSTATE_FAILURE;
}

String MigrationForm::Send() {
    ByteArrayOutputStream os;
    for (const int record : {RSSYS_SYSSAVE, RSSYS_SAVE1}) {
        StreamUtil::Write(os, RecordStore::ReadRecord(RS_SYSTEM, record), true);
    }
    const std::optional<String> code = MorvoService::GetInstance().ConnectMigrationStart(os.ToByteArray());
    if (!code || code->empty()) throw IOException(u"The server gave no data code");
    MorvoAccountConnect::GetInstance().SendMorvoAccountMigData(*code);
    return *code;
}

// The server lets go of the saves once it is told that they have arrived, so they are checked before that.
MigrationForm::Saves MigrationForm::Receive(const String& code) {
    MorvoService& client = MorvoService::GetInstance();
    const std::optional<Bytes> reply = client.ConnectMigrationRead(code);
    ByteArrayInputStream stream(reply.value());
    Saves saves;
    saves.system = StreamUtil::Read(stream, true);
    saves.game = StreamUtil::Read(stream, true);
    Property system;
    system.Load(saves.system);
    if (system.ints.IsEmpty()) throw IllegalFileException(u"Not a system save");
    client.ConnectMigrationComplete(code);
    return saves;
}

// The account keeps its entry after the migration has gone, so the entry counts only if the service still knows it.
std::optional<MigrationForm::AccountEntry> MigrationForm::FindAccountEntry() {
    const std::optional<Array<String>> entry = MorvoAccountConnect::GetInstance().GetMorvoAccountMigData();
    if (!entry) return std::nullopt;
    const int sender = JInteger::ParseInt((*entry)[0]);
    const String& code = (*entry)[1];
    const std::int64_t noted = JLong::ParseLong((*entry)[2]);
    const std::int64_t sent = MorvoService::GetInstance().ConnectMigrationCheck(code, sender);
    if (sent < 1 || noted < sent - CLOCK_TOLERANCE || noted - sent > CLOCK_TOLERANCE) return std::nullopt;
    return AccountEntry{code, sent};
}

}  // namespace quendrast

// What belongs to the installation rather than to one game: settings, slot summaries, high scores and the error log.
#include "core/config.h"
#include "core/log.h"
#include "game/state/app_data.h"
#include "storage/record_store.h"

namespace quendrast {
namespace {

constexpr int FULL_LEVEL = 5;
constexpr std::size_t ERROR_LOG_LENGTH = 1024;

Ref<Property> MakeDefaultSystemSave() {
    const auto save =
        MakeRef<Property>(Array<Property>(SYSSAVEP_END), Array<int>(SYSSAVEI_END), Array<std::int64_t>(SYSSAVEL_END),
                          Array<String>(SYSSAVES_END), Array<Bytes>(SYSSAVEB_END));
    save->ints[SYSSAVEI_VER] = APPLI_VERSION;
    save->ints[SYSSAVEI_BGM_LEVEL] = save->ints[SYSSAVEI_SE_LEVEL] = FULL_LEVEL;
    for (int date = SYSSAVEI_SAVE1_DATE; date <= SYSSAVEI_AUTO2_DATE; date++) save->ints[date] = -1;
    save->ints[SYSSAVEI_SCREEN_ORIENTATION] = -1;
    save->ints[SYSSAVEI_PADMODE] = 1;
    save->strs[SYSSAVES_HIGHSCORE_NAME] = save->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = u"記録がありません";
    save->strs[SYSSAVES_SAVE1_MONEY] = save->strs[SYSSAVES_SAVE2_MONEY] = u"5000";
    save->strs[SYSSAVES_AUTO1_MONEY] = save->strs[SYSSAVES_AUTO2_MONEY] = u"500000";
    return save;
}

}  // namespace

void AppData::InitSystemSaveData() {
    sysSave_ = MakeDefaultSystemSave();
    // One family of devices starts with its effects off.
    if (Config::MUTE_SE && platform_.starts_with(u"ap")) sysSave_->ints[SYSSAVEI_SE_LEVEL] = 0;
}

// The record is laid over the defaults, so one from an older version gets today's values for the slots that it lacks.
bool AppData::LoadSystem() {
    const RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
    if (store.GetNumRecords() == 0) return false;
    const Bytes record = store.ReadRecord(RSSYS_SYSSAVE);
    InitSystemSaveData();
    sysSave_->Load(record);
    return true;
}

void AppData::SaveSystem() { RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, sysSave_->ToByteArray()); }

void AppData::TrySaveSystem() {
    try {
        SaveSystem();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void AppData::SelectSlot(int slot) {
    // Any other number would name a record that is not this slot's, perhaps the system save itself.
    if (slot != 0 && slot != 1) throw ArgumentOutOfRangeException(Concat(u"There is no save slot ", slot));
    currentSaveSlot_ = sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
    // A game on a full or read-only disk still loads and starts; its saves then tell the player.
    TrySaveSystem();
}

void AppData::AddErrorLog(const String& log) {
    if (!sysSave_) return;
    String& text = sysSave_->strs[SYSSAVES_ERROR];
    text += log;
    if (text.size() > ERROR_LOG_LENGTH) text.erase(0, text.size() - ERROR_LOG_LENGTH);
    TrySaveSystem();
}

std::int64_t AppData::GetHighScore() const { return sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }
void AppData::SetHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_HIGHSCORE] = score; }
std::int64_t AppData::GetNetHighScore() const { return sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE]; }
void AppData::SetNetHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE] = score; }
std::int64_t AppData::GetMoneyHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]; }
void AppData::SetMoneyHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = score; }
std::int64_t AppData::GettMoneyNetHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE]; }
void AppData::SettMoneyNetHighScore(std::int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE] = score; }

}  // namespace quendrast

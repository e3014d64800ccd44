// Saving and loading a game. Each of the two slots has a record for manual saves and one for auto-saves.
#include "core/log.h"
#include "game/data/studio/chip_model.h"
#include "game/data/studio/scommand_data.h"
#include "game/sim/maps/map.h"
#include "game/state/app_data.h"
#include "game/state/calendar_dates.h"
#include "game/state/save/game_sections.h"
#include "game/state/save/load_checks.h"
#include "game/state/save/save_box.h"
#include "shell/canvas.h"
#include "storage/record_store.h"
#include "text/language.h"

namespace quendrast {
namespace {

// Art may have been given its command by a newer table than the one that the game was saved with.
void OpenCommandsOfFoundArt(const RecordTable<ChipModel>& models) {
    for (const ChipModel& model : models) {
        if (!model.Check(ChipModel::FLAG_STUDIO) || model.category_ == -1 || !model.IsFound()) continue;
        if (const Ptr<SCommandData> command = model.GetBuildSCommandData()) {
            command->ChangeState(SCommandData::STATE_FINDED);
        }
    }
}

}  // namespace

Bytes AppData::WriteGame() {
    save_->ints[SAVEI_SAVEDATA_VERSION] = SAVEDATA_VERSION;
    save_->pros[SAVEP_EVENT_NUM].ints = eventNum_;
    strTable_.Clear();
    WriteSections(*this);
    return save_->ToByteArray();
}

// Nothing is stored until every section has been built, so a failure leaves the last save as it was.
void AppData::SaveGame(bool autoSave) {
    saveLine_ = SAVELINE_PREPARING;
    const Bytes record = WriteGame();
    const SaveBox box{currentSaveSlot_, autoSave};
    RecordStore::WriteRecord(RS_SYSTEM, box.GetRecord(), record);
    latestSaveRecord_ = box.GetRecord();
    saveLine_ = SAVELINE_RECORD_WRITTEN;
    box.Summarise(*save_);
    saveLine_ = SAVELINE_SUMMARY_UPDATED;
    SaveSystem();
    saveLine_ = SAVELINE_SYSTEM_WRITTEN;

    const int size = record.Size();
    Log::Info(Concat(u"save:", size, u"byte (", size / 1024, u".", size % 1024 * 100 / 1024, u"kb)"));
    saveLine_ = SAVELINE_DONE;
}

void AppData::LoadGame(int slot, bool autoSave) {
    SelectSlot(slot);
    const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, SaveBox{slot, autoSave}.GetRecord());
    save_ = MakeDefaultSave();
    save_->Load(record);
    NewData();

    eventNum_ = save_->pros[SAVEP_EVENT_NUM].ints;
    eventNum_.Resize(eventData_.Size());
    strTable_.Clear();
    ReadSections(*this);
    OpenCommandsOfFoundArt(chipModels_);
    map_->DeserializeFinal();
    if (mapS_) mapS_->DeserializeFinal();
    CheckLoadedGame(*this);

    objects_.Clear();
    save_->DisposeBin();
    Canvas::GetInstance().SetLinearFilterEnable(GetQualityLevel() == QUALITY_HIGH);
    latestSaveRecord_ = SaveBox{slot, autoSave}.GetRecord();
}

// A save that cannot be read back holds nothing of the game.
std::optional<String> AppData::DescribeUnsavedPlay() {
    if (!save_) return std::nullopt;
    if (!latestSaveRecord_)
        return Language::LT(u"このゲームはまだセーブしていないので\nここまでのプレイがすべて失われます");
    try {
        if (RecordStore::ReadRecord(RS_SYSTEM, *latestSaveRecord_) == WriteGame()) return std::nullopt;
    } catch (const std::exception& e) {
        Log::Info(e);
    }
    // The month's automatic save is named as such, so that a player who never saved does not look for a save of theirs.
    const SaveBox latest = SaveBox::OfRecord(*latestSaveRecord_);
    return Language::LT(latest.autoSave ? u"<0>年<1>月のオートセーブより後の\nプレイは失われます"
                                        : u"<0>年<1>月のセーブより後の\nプレイは失われます",
                        DateArguments(latest.GetYear(), latest.GetMonth()));
}

}  // namespace quendrast

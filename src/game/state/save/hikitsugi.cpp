// Carrying the chosen parts of a finished game over into a new one.
#include "core/log.h"
#include "game/data/records.h"
#include "game/sim/toushi_ctrl.h"
#include "game/state/app_data.h"
#include "game/state/save/hikitsugi_record.h"

namespace quendrast {
namespace {

using Entry = HikitsugiRecord::Entry;
using Block = HikitsugiRecord::Block;

// Enough trips to satisfy every condition that counts them.
constexpr int SEASONED_SCOUTING_TRIPS = 100;
// The events that lead up to the first move of the office.
constexpr FixedArray OFFICE_MOVE_EVENTS{33, 34};
// The lessons that somebody who has finished the game is spared.
constexpr FixedArray BEGINNER_EVENTS{EventData::ID_KOYOU_UNAGASHJITA, EventData::ID_SENDEN_UNAGASHITA,
                                     EventData::ID_KYOUIKU_YUUDOU_ATO};
// SkipLessons sets these hints to finished along with BEGINNER_EVENTS, whatever options were
// bought.
constexpr FixedArray BEGINNER_HINTS{YuudouData::ID_SENDEN_KOUKOKU, YuudouData::ID_KOYOU, YuudouData::ID_KYOUIKU};

// A shorter row leaves the rest of the target as it is; a longer one throws.
template <class T>
void CopyOver(Array<T>& target, const Array<T>& stored) {
    for (int i = 0; i < stored.Size(); i++) target[i] = stored[i];
}

// Calls `apply` for the entries that have `values` values, id included, and whose record still exists.
template <class Record, class Apply>
void ForEachEntry(const Block& block, const RecordTable<Record>& table, int values, Apply apply) {
    // The size is checked first, so an entry with an empty head is skipped before its id is read.
    // An id whose table slot is null is passed over too. Callers pass the highest head index they
    // use plus one, for instance 2 when they read head[1].
    for (const Entry& entry : block) {
        if (entry.head.Size() >= values && table[entry.head[0]]) apply(*table[entry.head[0]], entry);
    }
}

// The mark is cleared after the state change, so the record ends up found but not new, whatever
// ChangeState does to the mark.
void Reveal(DiscoverableData& record) {
    record.ChangeState(DiscoverableData::STATE_FINDED);
    record.new_ = false;
}

// Accepts null, because Unlock and UnlockPerson pass on whatever command the record gives them.
void ClearNewMark(Ptr<SCommandData> command) {
    if (command) command->new_ = false;
}

// The count is added to the stock already there, so calling this twice for one item gives both
// amounts.
void Stock(ItemData& item, int count) {
    item.ChangeState(ItemData::STATE_FINDED);
    item.AddStock(count);
}

// Closes `percent` of the gap between where a staff member starts and where they had got to.
void RestoreStatus(Character& person, const Entry& entry, int percent) {
    // What is left of the promise shrinks by the same share that is restored below: at 30 percent,
    // a promise of 50 becomes 50 * 70 / 100 = 35, and at 100 percent nothing is left.
    person.promising_ = person.promising_ * (100 - percent) / 100;
    const Array<int>& status = entry.numbers[HikitsugiRecord::STATUS];
    // With a first status of 20, a stored one of 80 and 50 percent, 50 * 60 / 100 = 30 is added.
    // Multiplying before dividing matters, since percent / 100 alone would be 0 in whole numbers
    // for anything below 100.
    for (int i = 0; i < status.Size(); i++) person.status_[i] += percent * (status[i] - person.firstStatus_[i]) / 100;
    const Array<int>& trained = entry.numbers[HikitsugiRecord::TRAINING_STATUS];
    // Training has no starting value to measure from, so the stored value itself is scaled and
    // replaces the present one: 40 at 50 percent gives 20.
    for (int i = 0; i < trained.Size(); i++) person.trainingStatus_[i] = percent * trained[i] / 100;
}

// Reads up to head[3], so the entry must have four head values; InheritStaff asks ForEachEntry for
// that many. UpdateFindJobs comes last, when the job and its levels are already in place.
void RestoreCareer(Character& person, const Entry& entry) {
    person.cost_ = entry.head[2];
    person.job_ = entry.head[3];
    CopyOver(person.jobLevels_, entry.numbers[HikitsugiRecord::JOB_LEVELS]);
    CopyOver(person.jobBonus_, entry.numbers[HikitsugiRecord::JOB_BONUS]);
    person.UpdateFindJobs(false);
}

template <class Record>
void FindUpToLevel(const RecordTable<Record>& table, int level) {
    // The level is inclusive, and lower levels are found as well: level 3 finds the records of
    // levels 1, 2 and 3.
    for (Record& record : table) {
        if (record.level_ <= level) record.Find();
    }
}

// How much of an option the player bought; 0 for none.
int Bought(const AppData& game, int option, StringView what) {
    // A negative value counts as not bought. Callers use the result either as a yes or no or as an
    // amount, such as the money added or the percentage of status restored.
    const int value = std::max(game.hikitsugiData_[option]->GetValue(), 0);
    if (value > 0) Log::Info(Concat(u"### ", what));
    return value;
}

// Hands a stored record down to a new game, one group of data for each option bought. It owns its
// record but only refers to the game, which must outlive it. Inherit is the single entry point and
// expects a game whose tables have already been reset, as most steps write over or add to what
// they find.
class Heir {
public:
    Heir(AppData& game, HikitsugiRecord record) : game_(game), record_(std::move(record)) {}

    void Inherit() {
        InheritTopics();
        InheritStaff();
        InheritTalents();
        InheritStation();
        if (Bought(game_, HikitsugiData::ID_13, u"ﾛｹﾊﾝの開拓率")) InheritLocations();
        if (Bought(game_, HikitsugiData::ID_14, u"お便り")) InheritRequests();
        if (Bought(game_, HikitsugiData::ID_15, u"美術のﾚﾍﾞﾙ")) InheritArtLevels();
        if (Bought(game_, HikitsugiData::ID_16, u"設備投資")) InheritInvestments();
        if (Bought(game_, HikitsugiData::ID_17, u"芸能事務所")) InheritAgencies();
        // Without this block the option for it is not looked at, and InheritArtCombinations may
        // rely on the block being there.
        if (record_.artCombinations) InheritArtCombinations();
        // Comes last because it looks at the floor level in the save, and InheritInvestments may
        // have changed the office by then.
        SkipLessons();
    }

private:
    // A location's treasures give neither their items, which would be had twice, nor their talents' agencies.
    enum class Source { Treasure, Reward };

    // Entries hold the level in head[1] and the count in head[2], hence the 2 and 3 asked for
    // below. The genres seen with a theme come with either the theme levels or the combinations;
    // buying both copies the same row twice, with no further effect.
    void InheritTopics() {
        const auto level = [](TopicData& topic, const Entry& entry) { topic.level_ = entry.head[1]; };
        const auto count = [](TopicData& topic, const Entry& entry) { topic.count_ = entry.head[2]; };
        const auto seen = [](ThemeData& theme, const Entry& entry) { CopyOver(theme.findGenruBonus_, entry.marks[0]); };
        if (Bought(game_, HikitsugiData::ID_2, u"ｼﾞｬﾝﾙのﾚﾍﾞﾙ"))
            ForEachEntry(record_.genres, game_.genruData_, 2, level);
        if (Bought(game_, HikitsugiData::ID_3, u"ﾃｰﾏのﾚﾍﾞﾙ")) {
            ForEachEntry(record_.themes, game_.themeData_, 2, level);
            ForEachEntry(record_.themes, game_.themeData_, 2, seen);
        }
        if (Bought(game_, HikitsugiData::ID_4, u"ｼﾞｬﾝﾙ・ﾃｰﾏの組合せ")) {
            ForEachEntry(record_.themes, game_.themeData_, 2, seen);
            ForEachEntry(record_.genres, game_.genruData_, 3, count);
            ForEachEntry(record_.themes, game_.themeData_, 3, count);
        }
        if (Bought(game_, HikitsugiData::ID_5, u"ﾃｰﾏ・ｾｯﾄの組合せ")) {
            ForEachEntry(record_.sets, game_.setData_, 1,
                         [](SetData& set, const Entry& entry) { CopyOver(set.findThemeBonus_, entry.marks[0]); });
        }
    }

    void InheritStaff() {
        // Two of these are a plain yes or no, while the status option keeps its number, which
        // RestoreStatus uses as a percentage.
        const bool careers = Bought(game_, HikitsugiData::ID_6, u"ｽﾀｯﾌの職業Lv");
        const int statusPercent = Bought(game_, HikitsugiData::ID_7, u"ｽﾀｯﾌのｽﾃｰﾀｽ");
        const bool knowledge = Bought(game_, HikitsugiData::ID_8, u"ｽﾀｯﾌの知識");
        if (!careers && statusPercent == 0 && !knowledge) return;
        // All three options share this pass, so an entry with fewer than four head values restores
        // nothing, even when only the knowledge was bought.
        ForEachEntry(record_.staff, game_.characters_, 4, [&](Character& person, const Entry& entry) {
            if (careers) RestoreCareer(person, entry);
            if (statusPercent > 0) RestoreStatus(person, entry, statusPercent);
            if (!knowledge) return;
            person.regularBonusName_ = entry.name;
            CopyOver(person.staffRegularBonus_, entry.numbers[HikitsugiRecord::REGULAR_BONUS]);
        });
    }

    void InheritTalents() {
        if (Bought(game_, HikitsugiData::ID_9, u"ﾀﾚﾝﾄの得意")) {
            // The rows are told apart by position alone: genres first, then themes, as
            // CapturePeople adds them.
            ForEachEntry(record_.talentJobs, game_.jobData_, 1, [](JobData& job, const Entry& entry) {
                CopyOver(job.findGenruBonus_, entry.marks[0]);
                CopyOver(job.findThemeBonus_, entry.marks[1]);
            });
        }
        if (Bought(game_, HikitsugiData::ID_10, u"ﾀﾚﾝﾄのｽﾃｰﾀｽ")) {
            ForEachEntry(record_.talents, game_.characters_, 1, [](Character& talent, const Entry& entry) {
                CopyOver(talent.talentStatusBonus_, entry.numbers[0]);
            });
        }
    }

    void InheritStation() {
        // Takes no more counts than the new game's own row has, in case the stored row is longer.
        if (Bought(game_, HikitsugiData::ID_11, u"ファンの数")) game_.fan_ = record_.fans.Slice(0, game_.fan_.Size());
        if (Bought(game_, HikitsugiData::ID_12, u"ｱｲﾃﾑ")) {
            ForEachEntry(record_.items, game_.itemData_, 2,
                         [](ItemData& item, const Entry& entry) { Stock(item, entry.head[1]); });
        }
    }

    void InheritLocations() {
        // Set outright rather than added to, and done even if the record lists no locations.
        game_.save_->ints[SAVEI_ROKEHAN_NUM] = SEASONED_SCOUTING_TRIPS;
        ForEachEntry(record_.locations, game_.rokehanData_, 2, [&](RokehanData& location, const Entry& entry) {
            // The progress goes in before GetPercent is asked which treasures have been reached.
            location.value_ = entry.head[1];
            if (location.value_ >= RokehanData::GetMax()) location.new_ = false;
            for (int i = 0; i < location.otakaraGet_.Size(); i++) {
                // Skips treasures already taken and those further on than the progress. At 50
                // percent, treasures at 30 and 50 are unlocked and one at 70 stays to be found.
                if (location.otakaraGet_[i] || location.otakaraPercent_[i] > location.GetPercent()) continue;
                location.otakaraGet_[i] = true;
                Unlock(*location.otakaraScript_[i], Source::Treasure);
            }
        });
    }

    // Cleared requests are set to that state directly, so their reward script does not run; Unlock
    // grants what it would have revealed, items included.
    void InheritRequests() {
        ForEachEntry(record_.requests, game_.youbouData_, 1, [&](YoubouData& request, const Entry&) {
            request.state_ = YoubouData::STATE_CLEAR;
            request.new_ = false;
            Unlock(*request.execScript_, Source::Reward);
        });
    }

    void InheritArtLevels() {
        ForEachEntry(record_.artLevels, game_.chipModels_, 2,
                     [](ChipModel& model, const Entry& entry) { model.level_ = entry.head[1]; });
    }

    void InheritInvestments() {
        for (const Entry& entry : record_.investments) {
            // ForEachEntry does not fit here, since head[0] is an investment type and not the id
            // of a record.
            if (entry.head.Size() >= 2) Invest(entry.head[0], entry.head[1]);
        }
    }

    // Stores a level and brings along what depends on it. A type without a case is ignored.
    void Invest(int type, int level) {
        Array<int>& levels = game_.save_->ints;
        switch (type) {
            case ToushiCtrl::TYPE_HOUSOU_AREA:
                levels[SAVEI_LAST_AREA] = level;
                // The areas before the current one count as fully won: with level 2, areas 0 and 1
                // are filled and area 2 keeps its own state.
                for (int outgrown = 0; outgrown < level; outgrown++) game_.areaData_[outgrown]->win_.Fill(true);
                break;
            case ToushiCtrl::TYPE_KYOUIKU:
                levels[SAVEI_KYOUIKU_LEVEL] = level;
                FindUpToLevel(game_.trainingData_, level);
                break;
            case ToushiCtrl::TYPE_CM: levels[SAVEI_CM_NUM] = level; break;
            case ToushiCtrl::TYPE_SENDEN:
                levels[SAVEI_SENDEN_LEVEL] = level;
                FindUpToLevel(game_.publicityData_, level);
                break;
            // The office goes through ChangeOfficeLevel instead of a plain write to its slot like
            // the others.
            case ToushiCtrl::TYPE_ZIMUSYO: game_.ChangeOfficeLevel(level); break;
        }
    }

    void InheritAgencies() {
        ForEachEntry(record_.agencies, game_.zimusyoData_, 3, [&](ZimusyoData& agency, const Entry& entry) {
            agency.level_ = entry.head[1];
            agency.exp_ = entry.head[2];
            // One script belongs to each level gained: an agency at level 3 has scripts 0, 1 and 2
            // marked as executed and unlocked, and one at level 0 has none.
            for (int i = 0; i < agency.level_; i++) {
                agency.executedScript_[i] = true;
                Unlock(*agency.shinmitsudoScript_[i], Source::Reward);
            }
        });
    }

    void InheritArtCombinations() {
        if (Bought(game_, HikitsugiData::ID_18, u"美術の相性")) {
            // The sets are added to those the model already knows, whereas the other findings are
            // copied over by position.
            ForEachEntry(*record_.artCombinations, game_.chipModels_, 1,
                         [](ChipModel& model, const Entry& entry) { model.findSetBonus_.AddAll(entry.numbers[0]); });
        }
    }

    void SkipLessons() {
        // Gives each event a count of 1 and finishes each hint, without running either.
        const auto skip = [&](const auto& events, const auto& hints) {
            for (const int id : events) game_.eventNum_[id] = 1;
            for (const int id : hints) game_.yuudouData_[id]->ChangeState(YuudouData::STATE_FINISHED);
        };
        for (const HikitsugiData& option : game_.hikitsugiData_) {
            // Each option names the events and hints that it makes needless. Options 0 and 1 are
            // included, although their effect is applied outside this class.
            if (option.GetValue() > 0) skip(option.finishEventIds_, option.finishYuudouIds_);
        }
        // An office above floor level 0 has already made its first move, so the events leading up
        // to it are marked as done. There are no hints to go with them, hence the empty array.
        if (record_.artCombinations && game_.save_->ints[SAVEI_FLOORLEVEL] > 0) skip(OFFICE_MOVE_EVENTS, Array<int>());
        skip(BEGINNER_EVENTS, BEGINNER_HINTS);
    }

    // Grants what a reward script would reveal, without any of its windows, money or talk.
    void Unlock(const Script& script, Source source) {
        // The first value of a line is its command and the second the id of the record. Commands
        // without a case have no effect here.
        for (const ScriptLine& line : script) {
            switch (line[0]) {
                case SCR_ITEM:
                    // The amount is optional: a third value of 3 stocks three, and a line without
                    // one stocks a single item.
                    if (source == Source::Reward) Stock(*game_.itemData_[line[1]], line.HasIndex(2) ? line[2] : 1);
                    break;
                case SCR_CHARACTER: UnlockPerson(*game_.characters_[line[1]], source); break;
                case SCR_GENRU: Reveal(*game_.genruData_[line[1]]); break;
                case SCR_THEME: Reveal(*game_.themeData_[line[1]]); break;
                case SCR_FIND_SET: Reveal(*game_.setData_[line[1]]); break;
                case SCR_FIND_ROKEHAN: Reveal(*game_.rokehanData_[line[1]]); break;
                case SCR_FIND_CHIP:
                    Reveal(*game_.chipModels_[line[1]]);
                    // The command that builds the model carries a new mark of its own, which would
                    // otherwise remain.
                    ClearNewMark(game_.chipModels_[line[1]]->GetBuildSCommandData());
                    break;
            }
        }
    }

    static void UnlockPerson(Character& person, Source source) {
        Reveal(person);
        // Only talents have a join command and an agency to deal with; anybody else is just
        // revealed.
        if (person.type_ != Character::TYPE_TALENT) return;
        ClearNewMark(person.GetJoinCommand());
        if (source == Source::Reward) person.GetZimusyo()->ChangeState(ZimusyoData::STATE_FINDED);
    }

    AppData& game_;
    const HikitsugiRecord record_;
};

}  // namespace

// Replaces the whole stored record with one of the present game, so nothing from an earlier record
// is merged in.
void AppData::MakeHikitsugi() {
    const HikitsugiRecord record = HikitsugiRecord::Capture(*this);
    Log::Info(Concat(u"#### ", record.agencies.Size()));
    sysSave_->bins[SYSSAVEB_HIKITSUGI] = record.ToBytes();
}

// Money and points are bought with the high score alone, so they need no record.
void AppData::ApplyHikitsugi() {
    Log::Info(u"### 引き継ぎ ###");
    save_->lngs[SAVEL_MONEY] += Bought(*this, HikitsugiData::ID_0, u"お金");
    save_->ints[SAVEI_POINT] += Bought(*this, HikitsugiData::ID_1, u"研究ﾎﾟｲﾝﾄ");
    const Bytes& stored = sysSave_->bins[SYSSAVEB_HIKITSUGI];
    // With no record stored, the money and points above are still granted, but nothing else is
    // inherited and no lessons are skipped.
    if (!stored.IsEmpty()) Heir(*this, HikitsugiRecord::FromBytes(stored)).Inherit();
}

}  // namespace quendrast

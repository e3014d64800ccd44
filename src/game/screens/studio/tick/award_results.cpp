// After the ceremony: the wins go on record, the presenters call, and the office reacts.
#include "game/screens/studio/support.h"
#include "game/screens/studio/tick/steps.h"
#include "game/state/delay_event.h"

namespace quendrast::studio {

namespace {

// Walks the rows of the award table after the ceremony and books the wins of the station's own
// programmes. For such a row BookAwardResults updates the mood, then schedules the finishing
// script on a first win or counts a repeat, and then puts the win on record. The scripts join the
// game's delayed events with staggered waits, while the staff on the map react once, to the mood
// left after the last row.
constexpr int PRIZE_INTERVAL = 40;  // ticks between two presenters

enum class Mood { None, Joy, GreatJoy, Disappointment };

// Folds the wins into one mood. The grand prix beats everything and stays, and the typo award
// beats plain joy in either order: an ordinary win lifts None to Joy but leaves Disappointment as
// it is.
Mood MoodAfter(Mood mood, const AwardData& award) {
    if (award.id_ == AwardData::ID_GRANDPRIX || mood == Mood::GreatJoy) return Mood::GreatJoy;
    if (award.id_ == AwardData::ID_TYPO) return Mood::Disappointment;
    return mood == Mood::None ? Mood::Joy : mood;
}

void Schedule(const ScriptRef& script, int wait, int speaker, const String& args, const Array<int>& argi = {}) {
    Game().delayEvents_.Add(MakeRef<DelayEvent>(script, 0, wait, -1, speaker, args, argi, nullptr));
}

void RecordWin(AwardData& award, const Bangumi& winner) {
    // A special award is given only once.
    if (award.Check(AwardData::FLAG_SPECIAL)) {
        award.ChangeState(AwardData::STATE_COMPLETE);
        award.noticeAbolition_ = false;
    }
    award.prizeCount_++;
    Util::ArrayShift(award.prizeName_, true, winner.name_);
    Util::ArrayShift(award.prizeYear_, true, SaveInt(SAVEI_YEAR));
    RunOnce(EventData::ID_NEWS_HATSUJUSYOU, award.name_);
}

void Rejoice(Human& staff, Mood mood) {
    staff.ClearScript();
    if (mood == Mood::GreatJoy && OneIn(4)) {
        staff.jumpType_ = 1;
        staff.jump_ = 1;
    } else {
        staff.AddCommandHappy(3);
    }
}

void ReactInOffice(Mood mood) {
    const HumanList& staff = Game().map_->humans_[Human::TYPE_STAFF];
    HumanList free = Filter(staff, [](const Human& human) { return human.CheckLowPriorityAction(); });
    if (mood != Mood::Disappointment) {
        for (const Ref<Human>& human : free) Rejoice(*human, mood);
    }
    // With nobody free, somebody seated may still speak. They have not rejoiced, since that loop
    // has already run over the empty list.
    if (free.IsEmpty()) {
        free = Filter(staff, [](const Human& human) {
            return human.state_ == Human::STATE_SIT && !human.ExistScript(Human::SCR_COMMUNICATION_RECV);
        });
    }
    if (free.IsEmpty()) return;
    const Ref<Human> speaker = PickRandom(free);
    if (mood == Mood::GreatJoy && speaker->jump_ != 0) return speaker->SetFukidashi(FUKIDASHI_YATTA, 16, 2);
    speaker->SetFukidashi(mood == Mood::Disappointment ? FUKIDASHI_SYONBORI : FUKIDASHI_YATTA, 20, 5);
}

}  // namespace

void BookAwardResults(GameForm& form) {
    AppData& game = Game();
    form.awardResult_ = false;
    Mood mood = Mood::None;
    int presenters = 0;
    int repeatWins = 0;
    for (const Array<int>& row : form.awardTable_) {
        // Codes from AWARD_OWN upwards are an index into bangumiList_ plus AWARD_OWN, so AWARD_OWN
        // + 2 means the programme at index 2.
        if (row[GameForm::AWARDROW_WINNER] < GameForm::AWARD_OWN) continue;
        AwardData& award = *game.awardData_[row[GameForm::AWARDROW_AWARD]];
        const Ref<Bangumi> winner = game.bangumiList_[row[GameForm::AWARDROW_WINNER] - GameForm::AWARD_OWN];
        mood = MoodAfter(mood, award);
        if (std::exchange(award.bonusGet_, true)) {
            repeatWins++;
        } else if (!award.finishScript_->IsEmpty()) {
            const String args = JoinArgs({winner->name_, game.characters_[award.sponsor_]->name_, award.name_});
            // The counter rises only when a script is scheduled, so the waits have no gaps: 40,
            // 80, 120.
            Schedule(award.finishScript_, ++presenters * PRIZE_INTERVAL, award.sponsor_, args);
        }
        RecordWin(award, *winner);
    }
    if (repeatWins > 0) {
        const ScriptRef& gifts = game.eventData_[EventData::ID_AWARD_ITEM]->execsScript_;
        // One script covers all repeats and gets their number. It comes a tick after the last
        // presenter: 81 after two of them, 1 after none.
        Schedule(gifts, presenters * PRIZE_INTERVAL + 1, CHARA_HISYO, {}, {repeatWins});
    }
    if (mood != Mood::None) ReactInOffice(mood);
}

}  // namespace quendrast::studio

// What the tables' conditions and the calendar set off: hints, events, new content, the wages and the ending.
#include "game/data/people/honorifics.h"
#include "game/screens/studio/support.h"
#include "game/screens/studio/tick/steps.h"
#include "game/state/text_history.h"

namespace quendrast::studio {

namespace {

constexpr int FULL_RATING = 1000;
constexpr int FISCAL_LAST_MONTH = 3;
constexpr int WAGES_WAIT_AT_ENDING = 20;
constexpr int BROADCASTS_BEFORE_ACHIEVEMENTS = 3;
constexpr int RECRUIT_ID_FIRST = 0;  // the method that brings back the founding members

// An empty condition means "never" here.
bool IsDue(const ScriptRef& terms) { return !terms->IsEmpty() && Game().CheckTermScript(terms); }

template <class Record>
void FindDueRecords(const RecordTable<Record>& table) {
    for (Record& record : table) {
        // The state is tested first, so the terms of records that are already found are not
        // evaluated on every tick.
        if (record.state_ == Record::STATE_UNFINDED && IsDue(record.termsScript_)) record.Find();
    }
}

// A fan letter is about the newest programme, and only if that is a masterpiece of the letter's genre or theme.
Ref<Bangumi> FindSubjectOfLetter(const EventData& letter) {
    const AppData& game = Game();
    const Ref<Bangumi> newest = game.bangumiList_.FirstElement();
    // The list has its newest programme in front. Other delayed events must have run their course
    // first, so that a letter does not cut into them.
    if (!newest || !game.delayEvents_.IsEmpty() || newest->state_ != Bangumi::STATE_BACKNUMBER) return nullptr;
    if (newest->bonusRank_ != Bangumi::BONUSRANK_GREAT) return nullptr;
    // A programme whose number is already noted as the last one with a letter gets no other.
    if (newest->number_ == SaveInt(SAVEI_LAST_FANLETTER_NUMBER)) return nullptr;

    // Only the first line of the terms is read. It exists because RunDueEvent has passed the
    // letter through IsDue, which turns down empty terms; a new caller must do the same.
    const ScriptLine& term = (*letter.termsScript_)[0];
    const auto asksFor = [&](int code, int id) { return term[TERM_LINE_CODE] == code && term[TERM_LINE_ARGS] == id; };
    const bool matches = asksFor(TERM_KESSAKU_THEME, newest->theme_) || asksFor(TERM_KESSAKU_GENRU, newest->genru_);
    return matches ? newest : nullptr;
}

void FindRecruitMethods() {
    bool found = false;
    for (RecruitData& method : Game().recruitData_) {
        // Empty terms are ruled out here and not through IsDue, because from GRADE_S on the
        // remaining methods open even if their terms are not met.
        if (method.state_ != RecruitData::STATE_UNFINDED || method.termsScript_->IsEmpty()) continue;
        if (!Game().CheckTermScript(method.termsScript_) && Game().GetRank() < GRADE_S) continue;
        method.Find();
        found = true;
    }
    // Announced after the loop, so several methods found on one tick share a single message.
    if (found) Announce(u"新しい<co=25,85,255>ｽﾀｯﾌの募集方法</co>が増えました！");
}

void ClearRankGoals() {
    const int rank = Game().GetRank();
    if (!Game().IsEnableRankupMenu() || rank < 0 || rank > GRADE_S) return;
    RankupData::ClearReachedGoals(rank);
    if (!RankupData::IsClear(rank)) return;
    // The events are numbered from the one for GRADE_S, which has offset 0, and another rank adds
    // its own number: rank 3 runs the third event after it.
    RunOnce(EventData::ID_RANKUP_JYOUKEN_S_CLEAR + (rank == GRADE_S ? 0 : rank));
}

void HintAtWiderArea() {
    AppData& game = Game();
    if (SaveInt(SAVEI_SHITYOURITSU_JYOUGEN_TASSITA) == 0) return;
    // As long as the line stands in the history there is nothing to add. If it goes while the
    // limit still holds, it is written again, but RunOnce keeps the event from repeating.
    if (game.ExistHistory(TextHistory::TYPE_SHITYOURITSU_OVER)) return;
    const AreaData& area = *game.areaData_[SaveInt(SAVEI_LAST_AREA)];
    if (area.limitShityouritsu_ >= FULL_RATING) return;
    // Advice to expand is held back until all rivals in the present area are beaten; until then
    // the player is pointed to them instead.
    if (!area.IsAllWin()) {
        RunOnce(EventData::ID_HAZIMETE_SHITYOURITSU_HOUSOUAERA_JYOUGEN_MISEIHA);
        return;
    }
    game.AddHistory(TextHistory::TYPE_SHITYOURITSU_OVER,
                    MyFormBase::LT(u"<co=25,85,255>投資から放送エリアを拡大しましょう！</co>"), 0, nullptr, 0);
    RunOnce(EventData::ID_HAZIMETE_SHITYOURITSU_HOUSOUAERA_JYOUGEN);
}

// Letters arrive before their menu opens, too, but without a word.
void FindLetters() {
    bool found = false;
    for (YoubouData& letter : Game().youbouData_) {
        if (letter.state_ != YoubouData::STATE_UNFINDED || !IsDue(letter.findTermScript_)) continue;
        letter.Find();
        found = true;
    }
    if (found && Game().IsEnableOtayoriMenu()) Announce(u"<co=28,37,239>お便りｺｰﾅｰ</co>に手紙が来ました！");
}

void UpdateAchievements() {
    for (ZissekiData& goal : Game().zissekiData_) {
        if (goal.state_ == ZissekiData::STATE_FINDED) {
            // A goal found on this tick is tested for clearing on the next one at the earliest,
            // since the two cases exclude each other.
            if (Game().CheckTermScript(goal.clearTermScript_)) goal.ChangeState(ZissekiData::STATE_CLEAR);
        } else if (goal.state_ == ZissekiData::STATE_UNFINDED && Game().CheckTermScript(goal.findTermScript_)) {
            goal.Find();
        }
    }
}

void RunFixedEvents() {
    AppData& game = Game();
    if (SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU) >= BROADCASTS_BEFORE_ACHIEVEMENTS &&
        !game.CheckAlreadyEvent(EventData::ID_ZISSEKI_OPEN) && ZissekiData::GetHousyuuNum() >= 1) {
        game.ExecEvent(EventData::ID_ZISSEKI_OPEN);
    }
    if (game.map_->CountBuildings(ChipModel::ID_TROPY_NG) > 0) RunOnce(EventData::ID_HAZIMETE_NG_TROPHY_KAZARU);
    // Checked before the search, so the staff's job levels are no longer scanned once the news has
    // run.
    if (!game.CheckAlreadyEvent(EventData::ID_NEWS_SYOKUGYOU_MASTER)) {
        const Ptr<Character> master = FindFirst(Character::GetStaffList(), [](const Character& staff) {
            // One finished job is not enough: the news needs a staff member with at least two at
            // LEVEL_MAX.
            return std::count(staff.jobLevels_.begin(), staff.jobLevels_.end(), JobData::LEVEL_MAX) > 1;
        });
        if (master) game.ExecEvent(EventData::ID_NEWS_SYOKUGYOU_MASTER, NameInSentence(master->name_));
    }
    if (game.areaData_[game.areaData_.Size() - 1]->IsAllWin()) RunOnce(EventData::ID_SUBETENO_RIVAL_KATTA);
}

bool IsLastTickOfFiscalYear() {
    // True when one more step of FRAME_TIME would reach the end of the week. CloseFiscalYear asks
    // after the clock has moved, so the year is closed just before the date changes.
    return SaveInt(SAVEI_MONTH) == FISCAL_LAST_MONTH && SaveInt(SAVEI_WEEK) == ONE_DAY_WEEK &&
           SaveInt(SAVEI_TIME) + FRAME_TIME >= TIME_WEEK;
}

void StartEnding(GameForm& form) {
    AppData& game = Game();
    // CloseFiscalYear has just set this to 1 if the wages are still owed. The longer wait keeps
    // the payment from falling right into the ending.
    if (SaveInt(SAVEI_YEAR_COST_EVENT) > 0) SaveInt(SAVEI_YEAR_COST_EVENT) = WAGES_WAIT_AT_ENDING;
    game.SaveSystem();
    game.ExecEvent(EventData::ID_ED_START, JoinArgs({StationName(), Concat(ENDING_YEAR)}));
    form.Push(MakeRef<SubForm>(SubForm::TYPE_CLEAR_POINT));
}

// The game goes on after its ending, and fast mode is open from then on.
void NoteEndingSeen() {
    // Once the mark is set this returns at once, and CloseFiscalYear, which tests the same mark,
    // starts no second ending.
    if (SaveInt(SAVEI_ENDING) != 0 || !Game().CheckAlreadyEvent(EventData::ID_ED_FIN)) return;
    SaveInt(SAVEI_ENDING) = 1;
    SystemInt(SYSSAVEI_OPEN_HIGHSPEED) = 1;
    Game().SaveSystem();
}

void PayWagesWhenDue() {
    int& wait = SaveInt(SAVEI_YEAR_COST_EVENT);
    // 0 means that nothing is owed. A wait of 1 pays on this very call, while 20 pays on the
    // twentieth.
    if (wait <= 0 || --wait > 0) return;
    const int wages = Game().GetStaffUpkeep();
    Game().ExecEvent(EventData::ID_PAY_STAFF_COST, MyFormBase::YEN(wages, u"万円"), {-wages});
    // Notes the year as paid. Without it, a clock that stands on the last tick would have the
    // wages demanded again and again.
    SaveInt(SAVEI_LASTYEAR_STAFF_COST) = SaveInt(SAVEI_YEAR);
}

Array<int> GatherApplicants(const RecruitData& method) {
    const Vector<int> drawn = Game().GetRecruitList(method.entryRank_, method.entryNum_);
    Array<int> applicants;
    if (method.id_ == RECRUIT_ID_FIRST) {
        for (const Character& chara : Game().characters_) {
            const bool founder = chara.type_ == Character::TYPE_STAFF && chara.Check(Character::FLAG_INIT_MEMBER);
            // Founders who are employed already are left out, and so are those in the draw, who
            // would otherwise appear twice.
            if (founder && chara.state_ != Character::STATE_EMPLOY && !drawn.Contains(chara.id_)) {
                applicants.Add(chara.id_);
            }
        }
    }
    // The drawn people follow the founders, so the founding members head the list in the window.
    for (const int id : drawn) applicants.Add(id);
    return applicants;
}

}  // namespace

void UpdateGuidance() {
    AppData& game = Game();
    for (YuudouData& hint : game.yuudouData_) {
        if (hint.state_ == YuudouData::STATE_UNFINDED && game.CheckTermScript(hint.termsScript_)) {
            hint.ChangeState(YuudouData::STATE_FINDED);
            game.AddHistory(hint, 0);
        }
        // Not an else: a hint whose two conditions hold at once is started and finished on the
        // same tick, and its line is gone before UpdateHistory runs.
        if (hint.state_ == YuudouData::STATE_FINDED && game.CheckTermScript(hint.finishTermScript_)) {
            hint.ChangeState(YuudouData::STATE_FINISHED);
            game.RemoveHistory(&hint);
        }
    }
    game.UpdateHistory();
}

bool RunDueEvent() {
    AppData& game = Game();
    // At most one event runs per tick, and the order of the table decides which. The others that
    // are due get their turn on later ticks.
    for (const EventData& event : game.eventData_) {
        if (game.CheckAlreadyEvent(event.id_) || !IsDue(event.termsScript_)) continue;
        if (!EventData::FANLETTER_ID.Contains(event.id_)) {
            game.ExecEvent(event.id_);
            return true;
        }
        // A letter that is due but has no fitting programme does not block the table; the search
        // goes on with the next event.
        if (const Ref<Bangumi> subject = FindSubjectOfLetter(event)) {
            const auto cast = subject->GetTalentList();
            game.ExecEvent(event.id_,
                           JoinArgs({subject->name_, cast.IsEmpty() ? String() : NameInSentence(cast[0]->name_)}));
            return true;
        }
    }
    return false;
}

void UnlockContent() {
    const AppData& game = Game();
    FindDueRecords(game.areaData_);
    FindDueRecords(game.genruData_);
    FindDueRecords(game.themeData_);
    FindDueRecords(game.characters_);
    FindDueRecords(game.jobData_);
    FindDueRecords(game.itemData_);
    FindRecruitMethods();
    FindDueRecords(game.trainingData_);
    ClearRankGoals();
    HintAtWiderArea();
    FindLetters();
    UpdateAchievements();
    RunFixedEvents();
}

bool CloseFiscalYear(GameForm& form, bool clockAdvanced) {
    const int year = SaveInt(SAVEI_YEAR);
    if (IsLastTickOfFiscalYear()) {
        // The year last paid is compared, so the demand is made only while this year's wages are
        // open. Unless the ending starts, PayWagesWhenDue settles it further down on the same
        // tick.
        if (SaveInt(SAVEI_LASTYEAR_STAFF_COST) != year) SaveInt(SAVEI_YEAR_COST_EVENT) = 1;
        // A clock that stands still on this tick must not end the game a second time.
        if (clockAdvanced && year == ENDING_YEAR && SaveInt(SAVEI_ENDING) == 0) {
            StartEnding(form);
            return true;
        }
    }
    NoteEndingSeen();
    if (Game().GetRank() <= GRADE_E && Game().CheckDate(3, 6) >= 0) RunOnce(EventData::ID_RANKUP_MEZASU);
    PayWagesWhenDue();
    return false;
}

void UpdateRecruitment(GameForm& form) {
    if (SaveInt(SAVEI_RECRUIT_ID) == -1) return;
    int& time = SaveInt(SAVEI_RECRUIT_TIME);
    int& timeMax = SaveInt(SAVEI_RECRUIT_TIMEMAX);
    time = std::min(time + 1, timeMax);
    // A finished search waits at its maximum until the form is active, so that its window does not
    // open over another one.
    if (time < timeMax || !form.Active()) return;

    AppData& game = Game();
    // The id is cleared as it is read, which ends the search before any event or window starts. -1
    // is the mark for no search, tested at the top.
    const RecruitData& method = *game.recruitData_[std::exchange(SaveInt(SAVEI_RECRUIT_ID), -1)];
    // Both are references into the saved values, so this resets the stored progress and not just
    // local copies.
    time = timeMax = 0;
    SaveInt(SAVEI_RECRUIT_NUM)++;

    const Array<int> applicants = GatherApplicants(method);
    if (applicants.IsEmpty()) {
        game.ExecEvent(EventData::ID_RECRUIT_NG, method.name_);
        return;
    }
    game.ExecEvent(EventData::ID_RECRUIT_OK, JoinArgs({method.name_, Concat(applicants.Size())}));
    const auto window = MakeRef<SubForm>(SubForm::TYPE_STAFF_KOYOU);
    window->list1_ = applicants;
    form.Push(window);
}

}  // namespace quendrast::studio

/*
 * Works out what a talent brings to a programme and which talents are hot. GetNinki is the base:
 * rank, fee, GetWadai, studio power and casting order build on it, so a change there moves them
 * all. How well a talent's job suits a genre and theme comes from JobData, either in full or as
 * far as the player knows. UpdateTyuumokuTalent hands out the hot mark, which feeds back into
 * GetNinki.
 */
#include "game/data/people/character.h"

#include "game/data/grades.h"
#include "game/data/people/job_data.h"
#include "game/data/record_lists.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {

namespace {

constexpr FixedArray NINKI_RANKS{41, 69, 101, 137, 177, 221};
constexpr int NINKI_MAX = 500;
constexpr int FEE_MAX = 99999;
constexpr int WADAI_MAX = 999;

// With this many talents found, one more is hot each year.
constexpr FixedArray HOT_TALENT_STEPS{10, 20};

String GetMarkName(int mark) {
    if (mark < 0) return Bangumi::BONUS_NAMES[Bangumi::BONUSRANK_BAD];
    return Bangumi::BONUS_NAMES[mark == 0 ? Bangumi::BONUSRANK_NORMAL : Bangumi::BONUSRANK_GOOD];
}

// Makes the first talent from `start` on, wrapping around, hot who is not so now and was not last year.
void PickHotTalent(const Vector<Ptr<Character>>& talents, int start) {
    // One full round at most: if everyone is hot now or was last year, nobody is picked. An empty
    // list never reaches the remainder by its size.
    for (int step = 0; step < talents.Size(); ++step) {
        Character& talent = *talents[(start + step) % talents.Size()];
        if (talent.tyuumoku_ || talent.tyuumokuTmp_) continue;
        talent.tyuumoku_ = true;
        return;
    }
}

}  // namespace

// The hot mark adds 20 per cent and then 15, so 100 becomes 135. Anyone who is not a talent has 0,
// before the talent lists are touched.
int Character::GetNinki(bool tyuumokuEnable) const {
    if (type_ != TYPE_TALENT) return 0;
    const int ninki = talentStatus_[TALENT_STATUS0] + talentStatusBonus_[TALENT_STATUS0];
    return tyuumokuEnable && tyuumoku_ ? ninki + ninki * 20 / 100 + 15 : ninki;
}

int Character::GetNinkiRank() const { return GetNinkiRank(GetNinki(true)); }

int Character::GetNinkiRank(int ninki) { return GradeOf(ninki, NINKI_RANKS); }

int Character::GetSyutuenRyou(bool tyuumokuEnable) const {
    return GetSyutuenRyou(GetNinki(tyuumokuEnable), tyuumokuEnable);
}

// A hot talent's fee rises twice when the popularity passed in already holds the hot bonus. With
// 1000 in TALENT_STATUS1 and popularity 100, the plain fee is 1000 + 500 + 500 = 2000; hot,
// popularity 135 gives 2175, and 120 per cent of that is 2610.
int Character::GetSyutuenRyou(int ninki, bool tyuumokuEnable) const {
    const int fee = talentStatus_[TALENT_STATUS1] + 5 * ninki + 500;
    return tyuumokuEnable && tyuumoku_ ? fee * 120 / 100 : fee;
}

int Character::GetTalentStatus(int status) const {
    return status == TALENT_STATUS0 ? GetNinki(true) : GetSyutuenRyou(true);
}

int Character::GetTalentStatusMax(int status) { return status == TALENT_STATUS0 ? NINKI_MAX : FEE_MAX; }

int Character::GetWadai() const { return std::clamp(GetNinki(true) / 3, 1, WADAI_MAX); }

// A miscast talent is weaker at everything but originality, which the miscasting helps.
int Character::GetStudioPowerTalent(int tokui, int upParam) const {
    const bool miscast = tokui == JobData::TOKUI_BAD;
    const bool shines =
        tokui == JobData::TOKUI_GOOD || tokui == JobData::TOKUI_GREAT || (miscast && upParam == Bangumi::PARAM1);

    // With popularity 100, a good match gives 120 + 30 = 150, a neutral one 110, and a miscast one
    // 110 - 27 = 83, the quarter being rounded down.
    int power = GetNinki(true) + (shines ? 20 : 10);
    if (shines) {
        power += power / 4;
    } else if (miscast) {
        power -= power / 4;
    }
    return std::max(power, 1);
}

int Character::GetAisyouValue(const GenruData& genru, const ThemeData& theme, bool force) const {
    return force ? GetJob()->GetTokui(genru, theme) : GetJob()->GetKnownTokui(genru, theme);
}

// Compares the match first and popularity only on a tie. It uses the known marks, so the order of
// a list does not give away marks the player has yet to find. Equal talents are not better than
// each other, which sorting with this test relies on.
bool Character::IsBetterCastThan(const Character& other, const GenruData& genru, const ThemeData& theme) const {
    const auto merit = [&](const Character& talent) {
        return std::pair(talent.GetAisyouValue(genru, theme, false), talent.GetNinki(true));
    };
    return merit(*this) > merit(other);
}

String Character::GetGenruBonusName(int genru) const { return GetMarkName(GetJob()->genruBonus_[genru]); }

String Character::GetThemeBonusName(int theme) const { return GetMarkName(GetJob()->themeBonus_[theme]); }

Vector<Ptr<Character>> Character::GetTalentList(bool find) {
    return AppData::GetInstance().characters_.Select(
        [find](const Character& person) { return person.type_ == TYPE_TALENT && (!find || person.IsFound()); });
}

Vector<Ptr<Character>> Character::GetTalentList(const GenruData& genru, const ThemeData& theme) {
    return Ordered(GetTalentList(true),
                   [&](const Character& a, const Character& b) { return a.IsBetterCastThan(b, genru, theme); });
}

Vector<Ptr<Character>> Character::GetKankyakuList() {
    return AppData::GetInstance().characters_.Select(
        [](const Character& person) { return person.Check(FLAG_KANKYAKU); });
}

Vector<Ptr<Character>> Character::GetTyuumokuTalentList() {
    Vector<Ptr<Character>> talents = GetTalentList(true);
    talents.RemoveIf([](Ptr<Character> talent) { return !talent->tyuumoku_; });
    return talents;
}

int Character::GetTalentNum(bool find) { return GetTalentList(find).Size(); }

bool Character::IsNewTalent() {
    const auto isNewTalent = [](const Character& person) { return person.type_ == TYPE_TALENT && IsNewRecord(person); };
    return AppData::GetInstance().characters_.Count(isNewTalent) > 0;
}

void Character::UpdateTyuumokuTalent() {
    const Vector<Ptr<Character>> found = GetTalentList(true);
    // Last year's marks move to tyuumokuTmp_ and the current ones are cleared before the sort, so
    // that GetNinki(true) below compares popularity without the hot bonus.
    for (const Ptr<Character> talent : found) talent->tyuumokuTmp_ = std::exchange(talent->tyuumoku_, false);
    const Vector<Ptr<Character>> byPopularity =
        Ordered(found, [](const Character& a, const Character& b) { return a.GetNinki(true) < b.GetNinki(true); });

    // The picks start within the least popular quarter, then third, then half.
    for (int pick = 0; pick < GradeOf(found.Size(), HOT_TALENT_STEPS); ++pick) {
        // With 24 talents the bounds are 6, 8 and 12 for picks 0, 1 and 2. The lower limit of 1
        // covers lists too short for the division, such as 3 / 4 = 0.
        PickHotTalent(byPopularity, AppData::SRandom(std::max(found.Size() / (4 - pick), 1)));
    }
    for (const Ptr<Character> talent : found) talent->tyuumokuTmp_ = false;
}

}  // namespace quendrast

#include "game/screens/subwindow/making/production.h"

#include <cwctype>

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

// ---- Titles ----

String PickFragment(const Array<String>& fragments) {
    return fragments.IsEmpty() ? String() : fragments[AppData::SRandom(fragments.Size())];
}

// The words that suit any place, or those made for this place; of whichever kind the topic has.
const Array<String>& WordsOf(const Array<String>& anyPlace, const Array<String>& thisPlace, bool prefersAnyPlace) {
    const bool takesAnyPlace = prefersAnyPlace ? !anyPlace.IsEmpty() : thisPlace.IsEmpty();
    return takesAnyPlace ? anyPlace : thisPlace;
}

// English puts a noun before another in its modifier form ("Robot Lounge", not "Robots Lounge"), so where its
// table gives a topic front words, they stand in for the topic's words in front. Japanese keeps both.
const Array<String>& FrontWordsOf(const TopicData& topic, bool prefersAnyPlace) {
    const bool frontOnly = Speaks(Languages::English) && !topic.namePre_.IsEmpty();
    return WordsOf(frontOnly ? topic.namePre_ : topic.namePA_, topic.namePre_, prefersAnyPlace);
}

const Array<String>& BackWordsOf(const TopicData& topic, bool prefersAnyPlace) {
    return WordsOf(topic.namePA_, topic.nameAft_, prefersAnyPlace);
}

String JoinTitle(const String& front, const String& back) {
    return Concat(Language::LT(front), Speaks(Languages::English) ? u" " : u"", Language::LT(back));
}

String WrapTitle(const String& phrase, const String& word) { return Text(phrase, Language::LT(word)); }

// Whether the phrase puts its word before another one, as in "The <0> Case".
bool PutsWordInFront(const String& phrase) {
    constexpr StringView SLOT = u"<0> ";
    const String translated = Language::LT(phrase);
    const std::size_t at = translated.find(SLOT);
    return at != String::npos && at + SLOT.size() < translated.size() && std::iswalnum(translated[at + SLOT.size()]);
}

// The words that fill a phrase: where it puts one before another word, the front words that a two-word title uses.
const Array<String>& FillersOf(const TopicData& inner, const String& phrase) {
    const bool inFront = Speaks(Languages::English) && !inner.namePre_.IsEmpty() && PutsWordInFront(phrase);
    return inFront ? inner.namePre_ : inner.namePA_;
}

// One topic's phrase around a word of the other; empty if either has none.
String MakeWrappedTitle(const TopicData& outer, const TopicData& inner) {
    if (outer.nameHasamu_.IsEmpty() || inner.namePA_.IsEmpty()) return {};
    const String phrase = PickFragment(outer.nameHasamu_);
    return WrapTitle(phrase, PickFragment(FillersOf(inner, phrase)));
}

String MakeTwoWordTitle(const TopicData& first, const TopicData& second) {
    const String front = PickFragment(FrontWordsOf(first, AppData::SRandom(2) != 0));
    const String back = PickFragment(BackWordsOf(second, AppData::SRandom(2) != 0));
    return JoinTitle(front, back);
}

void AddOnce(Array<String>& titles, const String& title) {
    if (!titles.Contains(title)) titles.Add(title);
}

void AddWrappedTitles(Array<String>& titles, const TopicData& outer, const TopicData& inner) {
    for (const String& phrase : outer.nameHasamu_) {
        for (const String& word : FillersOf(inner, phrase)) AddOnce(titles, WrapTitle(phrase, word));
    }
}

void AddTwoWordTitles(Array<String>& titles, const TopicData& first, const TopicData& second) {
    for (const bool frontAnyPlace : {true, false}) {
        for (const bool backAnyPlace : {true, false}) {
            for (const String& front : FrontWordsOf(first, frontAnyPlace)) {
                for (const String& back : BackWordsOf(second, backAnyPlace)) AddOnce(titles, JoinTitle(front, back));
            }
        }
    }
}

// ---- Casting ----

constexpr int POOL_HIDDEN_FIT = 0;
constexpr int POOL_KNOWN_FIT = 1;
constexpr int POOL_NEUTRAL = 2;
constexpr int POOL_MISFIT = 3;
constexpr int POOLS = 4;
using TalentPools = FixedArray<Vector<int>, POOLS>;

// How good a caster is at finding talents who fit.
struct Eye {
    int hiddenFitPercent;
    int fitOneIn;  // how often a place is kept for them
};
constexpr Eye SECRETARY_EYE{60, 2};
constexpr Eye AGENCY_EYE{15, 5};

void CastFromAgency(Array<int>& cast, const ZimusyoData& agency, int capacity) {
    const Array<int> talents = IdsOf(agency.GetTalentList(true));
    const int start = talents.IsEmpty() ? 0 : AppData::SRandom(talents.Size());
    for (int k = 0; k < talents.Size() && cast.Size() < capacity; k++) {
        const int id = talents[(start + k) % talents.Size()];
        if (!cast.Contains(id)) cast.Add(id);
    }
}

int ChoosePoolOf(const Character& talent, const GenruData& genru, const ThemeData& theme, Eye eye) {
    const int knownFit = talent.GetAisyouValue(genru, theme, false);
    if (knownFit >= 1) return POOL_KNOWN_FIT;
    const bool fits = talent.GetAisyouValue(genru, theme, true) >= 1;
    if (fits && AppData::SRandom(100) < eye.hiddenFitPercent) return POOL_HIDDEN_FIT;
    return knownFit == 0 ? POOL_NEUTRAL : POOL_MISFIT;
}

TalentPools SortIntoPools(const GenruData& genru, const ThemeData& theme, Eye eye) {
    TalentPools pools{};
    for (const Ptr<Character> talent : Character::GetTalentList(true)) {
        Vector<int>& pool = pools[ChoosePoolOf(*talent, genru, theme, eye)];
        pool.InsertElementAt(talent->id_, pool.IsEmpty() ? 0 : AppData::SRandom(pool.Size()));
    }
    return pools;
}

// An empty one only if they all are.
Vector<int>& DrawPool(TalentPools& pools, Eye eye) {
    int pool = AppData::SRandom(POOLS);
    if (AppData::SRandom(eye.fitOneIn) == 0) {
        pool = AppData::SRandom(2);
        if (pools[pool].IsEmpty()) pool = pool == POOL_HIDDEN_FIT ? POOL_KNOWN_FIT : POOL_HIDDEN_FIT;
    }
    for (int tries = 0; tries < POOLS && pools[pool].IsEmpty(); tries++) pool = (pool + 1) % POOLS;
    return pools[pool];
}

void CastOneFrom(Array<int>& cast, Vector<int>& pool) {
    while (!pool.IsEmpty()) {
        const int place = AppData::SRandom(pool.Size());
        const int id = pool[place];
        pool.RemoveElementAt(place);
        if (!cast.Contains(id)) return cast.Add(id);
    }
}

void AddChoice(Vector<int>& order, int id, bool isNew) {
    order.InsertElementAt(id, isNew ? std::min(1, order.Size()) : order.Size());
}

}  // namespace

int GetPairingRank(int genruBonus) {
    if (genruBonus == ThemeData::BONUS_DOKUSOUTEKI) return Bangumi::BONUSRANK_DOKUSOUTEKI;
    return std::clamp(Bangumi::BONUSRANK_NORMAL + genruBonus, Bangumi::BONUSRANK_BAD, Bangumi::BONUSRANK_GREAT);
}

String MakeProgrammeTitle(const GenruData& genru, const ThemeData& theme) {
    if (AppData::SRandom(5) == 0) {
        String title = AppData::SRandom(2) != 0 ? MakeWrappedTitle(theme, genru) : MakeWrappedTitle(genru, theme);
        if (!title.empty()) return title;
    }
    return AppData::SRandom(2) != 0 ? MakeTwoWordTitle(genru, theme) : MakeTwoWordTitle(theme, genru);
}

Array<String> ListProgrammeTitles(const GenruData& genru, const ThemeData& theme) {
    Array<String> titles;
    AddWrappedTitles(titles, theme, genru);
    AddWrappedTitles(titles, genru, theme);
    AddTwoWordTitles(titles, genru, theme);
    AddTwoWordTitles(titles, theme, genru);
    return titles;
}

Array<int> OrderChoices(const Array<int>& chosen, const Array<int>& ids, const std::function<bool(int)>& isNew) {
    Vector<int> order(chosen);
    for (const int id : ids) {
        if (!chosen.Contains(id)) AddChoice(order, id, isNew(id));
    }
    return order;
}

Array<int> OrderTopics(int chosen, const Array<int>& ids, const std::function<bool(int)>& isNew) {
    Vector<int> order;
    for (const int id : ids) {
        if (id == chosen) {
            order.InsertElementAt(id, 0);
        } else {
            AddChoice(order, id, isNew(id));
        }
    }
    return order;
}

bool RepeatsLastTwo(const std::function<bool(const Bangumi&)>& matches) {
    const Vector<Ref<Bangumi>>& history = Game().bangumiList_;
    return history.Size() >= 2 && matches(*history[0]) && matches(*history[1]);
}

Array<int> RecruitCast(const Bangumi& programme, Ptr<const ZimusyoData> agency) {
    const int capacity = programme.GetSetdata()->GetHumanNumMax();
    const Eye eye = agency ? AGENCY_EYE : SECRETARY_EYE;
    Array<int> cast = programme.chara_;
    if (agency) CastFromAgency(cast, *agency, capacity);

    TalentPools pools = SortIntoPools(*programme.GetGenru(), *programme.GetTheme(), eye);
    for (int left = Character::GetTalentNum(true); left > 0 && cast.Size() < capacity; left--) {
        CastOneFrom(cast, DrawPool(pools, eye));
        if (std::ranges::all_of(pools, &Vector<int>::IsEmpty)) break;
    }

    for (const int id : cast) {
        JobData& job = *Game().characters_[id]->GetJob();
        job.findGenruBonus_[programme.genru_] = true;
        job.findThemeBonus_[programme.theme_] = true;
    }
    return cast;
}

void AskToCancelProduction(SubForm& form) { Ask(form, u"番組制作を中止します"); }

void CancelProduction(Bangumi& programme, bool announce) {
    Map& office = *Game().map_;
    const HumanList onMonitor = office.humans_[Human::TYPE_VTR];
    for (int i = onMonitor.Size() - 1; i >= 0; i--) office.RemoveHuman(onMonitor[i]);
    programme.Cancel(announce);

    GameForm& screen = *Game().frmGame_;
    screen.DropStudioMap();
    SCommandData::ClearExecuted();
    if (screen.state_ == GameForm::STATE_STUDIO) screen.ChangeState(GameForm::STATE_MAIN);
    screen.ChangeMode(GameForm::MODE_NONE);
}

}  // namespace quendrast::windows

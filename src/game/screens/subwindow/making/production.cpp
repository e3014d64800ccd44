#include "game/screens/subwindow/making/production.h"

#include <cwctype>

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

// ---- Titles ----

// A list of title fragments with the kinds of word that each names or takes. Two fragments go together where their
// kinds share one, as "Portrait" takes a person and "Tuna" is none; the pack's rules see that every pair of a genre and
// a theme has fragments that go together.
struct Fragments {
    const Array<String>* texts;
    const Array<int>* kinds;

    int Size() const { return texts->Size(); }
    bool IsEmpty() const { return texts->IsEmpty(); }
    // An empty text and any kind at -1, which stands for none.
    String TextAt(int index) const { return index < 0 ? String() : (*texts)[index]; }
    int KindsAt(int index) const { return TopicData::KindsAt(*kinds, index); }
};

Fragments PreOf(const TopicData& topic) { return {&topic.namePre_, &topic.kindsPre_}; }
Fragments AftOf(const TopicData& topic) { return {&topic.nameAft_, &topic.kindsAft_}; }
Fragments PaOf(const TopicData& topic) { return {&topic.namePA_, &topic.kindsPA_}; }
Fragments HasamuOf(const TopicData& topic) { return {&topic.nameHasamu_, &topic.kindsHasamu_}; }

bool GoTogether(int kinds, int otherKinds) { return (kinds & otherKinds) != 0; }

// The places in `fragments` of those that go with `kinds`.
Array<int> PlacesGoingWith(const Fragments& fragments, int kinds) {
    Array<int> places;
    for (int k = 0; k < fragments.Size(); k++) {
        if (GoTogether(fragments.KindsAt(k), kinds)) places.Add(k);
    }
    return places;
}

// The places of those that go with some fragment of either list.
Array<int> PlacesGoingWithEither(const Fragments& fragments, const Fragments& one, const Fragments& other) {
    Array<int> places;
    for (int k = 0; k < fragments.Size(); k++) {
        const int kinds = fragments.KindsAt(k);
        if (!PlacesGoingWith(one, kinds).IsEmpty() || !PlacesGoingWith(other, kinds).IsEmpty()) places.Add(k);
    }
    return places;
}

Array<int> AllPlaces(const Fragments& fragments) {
    Array<int> places;
    for (int k = 0; k < fragments.Size(); k++) places.Add(k);
    return places;
}

// -1 where there is none to pick.
int PickPlace(const Array<int>& places) { return places.IsEmpty() ? -1 : places[AppData::SRandom(places.Size())]; }

// The words that suit any place, or those made for this place; of whichever kind the topic has.
Fragments WordsOf(const Fragments& anyPlace, const Fragments& thisPlace, bool prefersAnyPlace) {
    const bool takesAnyPlace = prefersAnyPlace ? !anyPlace.IsEmpty() : thisPlace.IsEmpty();
    return takesAnyPlace ? anyPlace : thisPlace;
}

// English puts a noun before another in its modifier form ("Robot Lounge", not "Robots Lounge"), so where its
// table gives a topic front words, they stand in for the topic's words in front. Japanese keeps both.
Fragments FrontWordsOf(const TopicData& topic, bool prefersAnyPlace) {
    const bool frontOnly = Speaks(Languages::English) && !topic.namePre_.IsEmpty();
    return WordsOf(frontOnly ? PreOf(topic) : PaOf(topic), PreOf(topic), prefersAnyPlace);
}

Fragments BackWordsOf(const TopicData& topic, bool prefersAnyPlace) {
    return WordsOf(PaOf(topic), AftOf(topic), prefersAnyPlace);
}

// Whether a title pairs only fragments that go together. Tables whose genre and theme have none that do, in either
// order, still make a title of any two: the pack's rules refuse such tables.
enum class Kinds { Heeded, Ignored };

// The front words that may open a title of the two: of the list that the draw prefers, those that go with some back
// word of the second topic; else those of the other list. None where no front word goes with a back word.
std::pair<Fragments, Array<int>> FrontChoices(const TopicData& first, const TopicData& second, bool prefersAnyPlace,
                                              Kinds kinds) {
    if (kinds == Kinds::Ignored) {
        const Fragments fronts = FrontWordsOf(first, prefersAnyPlace);
        return {fronts, AllPlaces(fronts)};
    }
    const Fragments backs = BackWordsOf(second, true), otherBacks = BackWordsOf(second, false);
    for (const bool prefers : {prefersAnyPlace, !prefersAnyPlace}) {
        const Fragments fronts = FrontWordsOf(first, prefers);
        Array<int> places = PlacesGoingWithEither(fronts, backs, otherBacks);
        if (!places.IsEmpty()) return {fronts, std::move(places)};
    }
    return {FrontWordsOf(first, prefersAnyPlace), {}};
}

// The back words that may follow a front word of these kinds: of the list that the draw prefers, those that go with
// it; else those of the other list.
std::pair<Fragments, Array<int>> BackChoices(const TopicData& second, int frontKinds, bool prefersAnyPlace,
                                             Kinds kinds) {
    if (kinds == Kinds::Heeded) {
        for (const bool prefers : {prefersAnyPlace, !prefersAnyPlace}) {
            const Fragments backs = BackWordsOf(second, prefers);
            Array<int> places = PlacesGoingWith(backs, frontKinds);
            if (!places.IsEmpty()) return {backs, std::move(places)};
        }
    }
    const Fragments backs = BackWordsOf(second, prefersAnyPlace);
    return {backs, AllPlaces(backs)};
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
Fragments FillersOf(const TopicData& inner, const String& phrase) {
    const bool inFront = Speaks(Languages::English) && !inner.namePre_.IsEmpty() && PutsWordInFront(phrase);
    return inFront ? PreOf(inner) : PaOf(inner);
}

// One topic's phrase around a word of the other that goes with it; empty if either has none, or none goes with it.
String MakeWrappedTitle(const TopicData& outer, const TopicData& inner) {
    if (outer.nameHasamu_.IsEmpty() || inner.namePA_.IsEmpty()) return {};
    const Fragments phrases = HasamuOf(outer);
    const int phrase = AppData::SRandom(phrases.Size());
    const Fragments fillers = FillersOf(inner, phrases.TextAt(phrase));
    const Array<int> places = PlacesGoingWith(fillers, phrases.KindsAt(phrase));
    if (places.IsEmpty()) return {};
    return WrapTitle(phrases.TextAt(phrase), fillers.TextAt(PickPlace(places)));
}

// Nothing where the kinds are heeded and no front word of the first goes with a back word of the second.
std::optional<String> MakeTwoWordTitle(const TopicData& first, const TopicData& second, Kinds kinds) {
    const auto [fronts, frontPlaces] = FrontChoices(first, second, AppData::SRandom(2) != 0, kinds);
    if (frontPlaces.IsEmpty() && kinds == Kinds::Heeded) return std::nullopt;
    const int front = PickPlace(frontPlaces);
    const auto [backs, backPlaces] = BackChoices(second, fronts.KindsAt(front), AppData::SRandom(2) != 0, kinds);
    const int back = PickPlace(backPlaces);
    return JoinTitle(fronts.TextAt(front), backs.TextAt(back));
}

void AddOnce(Array<String>& titles, const String& title) {
    if (!titles.Contains(title)) titles.Add(title);
}

void AddWrappedTitles(Array<String>& titles, const TopicData& outer, const TopicData& inner) {
    const Fragments phrases = HasamuOf(outer);
    for (int phrase = 0; phrase < phrases.Size(); phrase++) {
        const Fragments fillers = FillersOf(inner, phrases.TextAt(phrase));
        for (const int place : PlacesGoingWith(fillers, phrases.KindsAt(phrase)))
            AddOnce(titles, WrapTitle(phrases.TextAt(phrase), fillers.TextAt(place)));
    }
}

// Whether any was added.
bool AddTwoWordTitles(Array<String>& titles, const TopicData& first, const TopicData& second, Kinds kinds) {
    bool added = false;
    for (const bool frontAnyPlace : {true, false}) {
        const auto [fronts, frontPlaces] = FrontChoices(first, second, frontAnyPlace, kinds);
        for (const int front : frontPlaces) {
            for (const bool backAnyPlace : {true, false}) {
                const auto [backs, backPlaces] = BackChoices(second, fronts.KindsAt(front), backAnyPlace, kinds);
                for (const int back : backPlaces) AddOnce(titles, JoinTitle(fronts.TextAt(front), backs.TextAt(back)));
                added |= !backPlaces.IsEmpty();
            }
        }
    }
    return added;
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
    // The order drawn, or the other where the first has no words that go together.
    const bool genruFirst = AppData::SRandom(2) != 0;
    const TopicData& first = genruFirst ? static_cast<const TopicData&>(genru) : theme;
    const TopicData& second = genruFirst ? static_cast<const TopicData&>(theme) : genru;
    if (std::optional<String> title = MakeTwoWordTitle(first, second, Kinds::Heeded)) return *std::move(title);
    if (std::optional<String> title = MakeTwoWordTitle(second, first, Kinds::Heeded)) return *std::move(title);
    return *MakeTwoWordTitle(first, second, Kinds::Ignored);
}

Array<String> ListProgrammeTitles(const GenruData& genru, const ThemeData& theme) {
    Array<String> titles;
    AddWrappedTitles(titles, theme, genru);
    AddWrappedTitles(titles, genru, theme);
    const bool fit = AddTwoWordTitles(titles, genru, theme, Kinds::Heeded);
    if (!(AddTwoWordTitles(titles, theme, genru, Kinds::Heeded) || fit)) {
        AddTwoWordTitles(titles, genru, theme, Kinds::Ignored);
        AddTwoWordTitles(titles, theme, genru, Kinds::Ignored);
    }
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

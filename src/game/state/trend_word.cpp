#include "game/state/trend_word.h"

#include <algorithm>

#include "game/data/people/character.h"
#include "game/data/programmes/area_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/state/app_data.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int CATCHPHRASE_PERCENT = 50;
// The evening programme is the one most talked about, and the late-night one the least.
constexpr FixedArray<int, 4> SLOTS_BY_FAME = {2, 0, 1, 3};

// A place beyond the end of the ranking is its last one.
void Insert(Vector<TrendWord>& ranking, int place, TrendWord word) {
    ranking.InsertElementAt(std::move(word), std::min(place, ranking.Size()));
}

Vector<Ptr<Character>> TalentsByPopularity() {
    Vector<Ptr<Character>> sorted;
    for (const Ptr<Character> talent : Character::GetTalentList(false)) {
        int place = 0;
        while (place < sorted.Size() && sorted[place]->GetNinki(true) >= talent->GetNinki(true)) place++;
        sorted.InsertElementAt(talent, place);
    }
    return sorted;
}

// A talent whom the player has not met is only ever known by a catchphrase.
String WordFor(const Character& talent) {
    if (AppData::SRandom(100) >= CATCHPHRASE_PERCENT && talent.IsFound()) return talent.name_;
    const Array<int>& phrases = talent.talentFukidashi_;
    return Language::LT(FUKIDASHITEXT[phrases[AppData::SRandom(phrases.Size())]]);
}

// The wider an area, the higher its programmes rank.
void InsertRivals(Vector<TrendWord>& ranking, const RecordTable<AreaData>& areas) {
    int done = 0;
    for (int id = areas.Size() - 1; id >= 0; id--) {
        const Ptr<AreaData> area = areas[id];
        if (!area) continue;
        int place = std::max(1, done++ * areas.Size());
        for (const int slot : SLOTS_BY_FAME) {
            Insert(ranking, place + AppData::SRandom(2),
                   {.chara_ = area->GetRivalChara(slot), .text_ = area->rivalBangumiName_[slot]});
            place += 2;
        }
    }
}

}  // namespace

void TrendWord::DrawFace(Graphics& g, const Character& person, const Rect& row) {
    // Lower than this and the chin would leave the row; the tallest hair loses its tip instead.
    constexpr int FEET_BELOW_ROW = 3;
    const ClipRectScope inside(g, row.X, row.Y, row.Width, row.Height);
    person.Draw(g, row.X + 10, row.GetBottom() + FEET_BELOW_ROW, RESBODY_BUSTUP, 0);
}

void TrendWord::DrawImage(Graphics& g, const Rect& rect) const {
    if (chara_) {
        DrawFace(g, *chara_, rect);
    } else if (iconSeb_ != -1) {
        const Ref<Seb>& icon = AppData::GetInstance().resCom_->seb[iconSeb_];
        icon->DrawAnchor(g, rect.X + 2, rect.GetCenter().Y, iconFrame_, Graphics::ANCHOR_MIDDLE);
    }
}

Vector<TrendWord> AppData::GetTrendList() {
    Vector<TrendWord> ranking;
    for (const Ptr<Character> talent : TalentsByPopularity())
        ranking.Add({.chara_ = talent, .text_ = WordFor(*talent)});
    for (const ThemeData& theme : themeData_) {
        if (!theme.IsBoom()) continue;
        Insert(ranking, SRandom(ranking.Size()),
               {.chara_ = nullptr, .iconSeb_ = RESCOM_ICON_THEME, .iconFrame_ = 0, .text_ = theme.name_});
    }
    InsertRivals(ranking, areaData_);
    return ranking;
}

}  // namespace quendrast

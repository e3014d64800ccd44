// How much more popular, and dearer, a broadcast has made its cast. The rows hop to their new values one after another.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"

namespace quendrast::windows {
namespace {

// Shows the cast of a programme with what each talent gains, and books the gains only when the
// player closes the window. Init works out the fee rises and gives each row a countdown; while one
// is running, Update only animates and takes no input. Draw derives every hop from the same
// countdowns, so it keeps no state of its own. Once all are at 0 the table can be scrolled, and a
// select press adds the popularity, rewards the agencies and pops the window.
constexpr int SHOWN_ROWS = SubForm::SHOW_CHARALIST_H;
// What is left of a row's countdown when its popularity and its fee start to hop.
constexpr int POPULARITY_HOP = 16;
constexpr int FEE_HOP = 12;

// Names the form's generic lists, which run parallel: list2_ must hold a gain for every row of
// list1_, whose entries are indexes into characters_. A const Growth still hands out writable
// lists, as it only refers to the form.
struct Growth {
    SubForm& form;
    int Count() const { return form.list1_.Size(); }
    Character& Talent(int row) const { return *Game().characters_[form.list1_[row]]; }
    int Popularity(int row) const { return form.list2_[row]; }
    Array<int>& FeeRises() const { return form.list3_; }
    Array<int>& Countdowns() const { return form.list4_; }
    bool IsAnimating() const {
        return std::ranges::any_of(Countdowns(), [](int left) { return left > 0; });
    }
};

void Init(SubForm& form) {
    const Growth growth{form};
    // A form that is pushed again still has its old entries, and Add would put the new ones behind
    // them.
    growth.FeeRises().Clear();
    growth.Countdowns().Clear();
    for (int row = 0; row < growth.Count(); row++) {
        const Character& talent = growth.Talent(row);
        const int newFee = talent.GetSyutuenRyou(talent.GetNinki(true) + growth.Popularity(row), true);
        growth.FeeRises().Add(newFee - talent.GetSyutuenRyou(true));
        // Row 0 starts its popularity hop on update 11, when 15 is left, and row 1 on update 19.
        // With three rows the last countdown ends after 42 updates.
        growth.Countdowns().Add(26 + 8 * row);
    }
    form.jingle_ = RESSOUND_SE_GATYA;
}

// The table follows the row that is hopping.
void Animate(Growth growth) {
    SubForm& form = growth.form;
    for (int row = 0; row < growth.Count(); row++) {
        int& left = growth.Countdowns()[row];
        left = std::max(left - 1, 0);
        const int top = row - (SHOWN_ROWS - 1);
        // Row 6 pulls the table to 1, row 7 to 2. Hops overlap, so the comparison keeps an earlier
        // row from pulling it back.
        if (left >= 1 && left <= POPULARITY_HOP && form.scrollValue_ < top) form.scrollValue_ = form.select_ = top;
    }
}

// Counts per cast member, so two talents of one agency give it 2 points. Members without an agency
// are passed over.
void BefriendAgencies(SubForm& form) {
    for (const Ptr<Character> member : form.bangumi_->GetTalentList()) {
        const Ptr<ZimusyoData> agency = member->GetZimusyo();
        if (!agency) continue;
        const int level = agency->level_;
        agency->AddExp(1);
        if (agency->level_ > level) Open(form, SubForm::TYPE_ZIMUSYO_SHINMITSUDO_UP).zimusyo_ = agency;
    }
}

void Update(SubForm& form) {
    const Growth growth{form};
    // frame2_ stands still meanwhile, so no row switches between its values and its gains in
    // mid-hop.
    if (growth.IsAnimating()) return Animate(growth);
    Advance(form.frame2_);
    ScrollTable(form, growth.Count(), SHOWN_ROWS);
    if (!SelectPressed()) return;

    for (int row = 0; row < growth.Count(); row++) {
        int& bonus = growth.Talent(row).talentStatusBonus_[Character::TALENT_STATUS0];
        bonus = std::min(bonus + growth.Popularity(row), Character::GetTalentStatusMax(Character::TALENT_STATUS0));
    }
    BefriendAgencies(form);
    form.Pop();
}

// A value that changes at the top of a hop.
struct Hop {
    // Inside the initialisers, rise is the parameter, not the field. The field stays 0 up to time
    // 4: popularity changes with 11 left, the fee with 7.
    Hop(int time, int rise)
        : height(time > 0 && rise != 0 ? GUtil::GetYamanariH(time, 10, 4, 80) : 0), rise(time > 4 ? rise : 0) {}

    int height;
    int rise;
};

void DrawValues(Graphics& g, Growth growth, const ListRow& row, int badgeX, int feeRight) {
    const Character& talent = growth.Talent(row.index);
    const int left = growth.Countdowns()[row.index];
    const Hop popularity(POPULARITY_HOP - left, growth.Popularity(row.index));
    const Hop fee(FEE_HOP - left, growth.FeeRises()[row.index]);
    Character::DrawNinkiRank(g, badgeX, row.middle - popularity.height, talent.GetNinki(true) + popularity.rise,
                             CENTER_MIDDLE, popularity.rise != 0 ? RESNUM_NUM22 : RESNUM_NUM20);
    DrawLabel(g, MoneyText(talent.GetSyutuenRyou(true) + fee.rise), feeRight, row.middle - fee.height,
              fee.rise != 0 ? DARK_BLUE : BLACK, RIGHT_MIDDLE);
}

void DrawRow(Graphics& g, Growth growth, const Edges& box, const ListRow& row) {
    const Character& talent = growth.Talent(row.index);
    const int badgeX = box.right - 75;
    const int feeRight = row.rect.GetRight() - 6;
    DrawPortrait(g, talent.id_, row.rect.X + 11, row.middle + 6.5f);
    // Up to the popularity badge, which is about 30 wide.
    DrawLabelIn(g, talent.name_, row.rect.X + 24, row.middle, badgeX - 20 - (row.rect.X + 24), BLACK, LEFT_MIDDLE);
    if (Blinks(growth.form.frame2_, 20)) return DrawValues(g, growth, row, badgeX, feeRight);
    DrawGain(g, RESNUM_UP, growth.Popularity(row.index), badgeX, row.middle + 1, CENTER_MIDDLE);
    DrawGain(g, RESNUM_UP, growth.FeeRises()[row.index], feeRight, row.middle + 1, RIGHT_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    const Growth growth{form};
    const Window window = DrawStandardWindow(g, form, {.title = u"タレントの成長"});
    if (!growth.IsAnimating()) {
        DrawTableScroll(g, form, window, growth.Count(), SHOWN_ROWS);
        TapAnywhereElse();
    }
    DrawTalentHeadings(g, window, 24, u"人気");
    for (const ListRow& row : GetListRows(form, window, growth.Count(), SHOWN_ROWS))
        DrawRow(g, growth, window.box, row);
    DrawFooter(g, window, u"番組出演によって人気がアップ！");
}

}  // namespace

WindowType TalentGrowthWindow() {
    return {.type = SubForm::TYPE_TALENT_SEITYOU, .init = Init, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows

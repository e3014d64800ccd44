// The new year's hot talents, and then its booming themes, whose ids are list1_.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/schedule/family.h"

namespace quendrast::windows {
namespace {

// Init does not set mode_, so the window opens on the talents as long as mode_ is still 0.
enum Mode { TALENTS, THEMES };

// The countdowns at which an entry's first and second value hop.
constexpr int FIRST_HOP = 16;
constexpr int SECOND_HOP = 12;

// The names start to the right of the portraits, which are wider than the box's margin.
constexpr int NAME_INDENT = 28;
constexpr int ENGLISH_NAME_FONT = 10;

// Each page has its own countdowns, with one element for each entry in the same order. The
// reference lets Update count them down in place.
Array<int>& Countdowns(SubForm& form) { return form.mode_ == TALENTS ? form.list4_ : form.list2_; }
// True until the last entry has reached zero. Update ignores input and Draw leaves out the arrow
// for as long as this holds.
bool IsRevealing(SubForm& form) { return Util::Sum(Countdowns(form)) > 0; }

// Gives 26, 34, 42 and so on, so each entry hops after the one before it. On the talents' page,
// which counts down by 1, the first entry begins its hop at 15, after 11 updates, and the second
// after 19.
Array<int> StaggerCountdowns(int count) {
    Array<int> countdowns;
    for (int i = 0; i < count; i++) countdowns.Add(26 + 8 * i);
    return countdowns;
}

// No theme booms two years running.
Array<int> DrawBoomThemes() {
    const int rank = Game().GetRank();
    // Below GRADE_D nothing booms. From there on the number is the rank less one, so a rank of 5
    // gives 4 themes, and the cap of 6 matches the cards that DrawThemes lays out.
    const int count = rank < GRADE_D ? 0 : std::min(rank - 1, 6);
    // This runs from Init, while boomTheme_ has yet to be replaced by Update, so IsBoom still
    // answers for the outgoing themes.
    auto candidates =
        Game().themeData_.Select([](const ThemeData& theme) { return theme.IsFound() && !theme.IsBoom(); });
    Array<int> themes;
    // Fewer themes than count come out when the candidates run short.
    while (themes.Size() < count && !candidates.IsEmpty()) {
        const int pick = AppData::SRandom(candidates.Size());
        themes.Add(candidates[pick]->id_);
        // Taking the pick out of the candidates keeps a theme from being drawn twice.
        candidates.RemoveElementAt(pick);
    }
    return themes;
}

void Init(SubForm& form) {
    // The talents must be renewed before they are counted. DrawTalent looks up a countdown by row
    // index, so list4_ needs one for each talent that DrawTalents will list.
    Character::UpdateTyuumokuTalent();
    form.list4_ = StaggerCountdowns(Character::GetTyuumokuTalentList().Size());
    // The themes are drawn here but take effect only when the player leaves their page.
    form.list1_ = DrawBoomThemes();
    form.list2_ = StaggerCountdowns(form.list1_.Size());
    form.jingle_ = RESSOUND_SE_GATYA;
}

void Update(SubForm& form) {
    // The themes count down twice as fast. Their countdowns start even, so they run 26, 24, 22 and
    // still land on zero.
    const int pace = form.mode_ == TALENTS ? 1 : 2;
    // Early entries wait at zero while later ones are still counting. Without the floor they would
    // turn negative and upset the sum in IsRevealing.
    for (int& countdown : Countdowns(form)) countdown = std::max(countdown - pace, 0);
    if (IsRevealing(form)) return;

    AnimateNextArrow();
    if (form.mode_ == TALENTS) Advance(form.frame2_);
    if (!SelectPressed()) return;
    // The themes' page comes up only if there are themes; otherwise the first select closes the
    // window. The themes' countdowns have not moved so far, because Countdowns picked the talents'
    // list.
    if (form.mode_ == TALENTS && !form.list1_.IsEmpty()) {
        form.mode_ = THEMES;
        return;
    }
    if (form.mode_ == THEMES) Game().boomTheme_ = form.list1_;
    form.Pop();
}

// A value jumps, and changes at the top of its jump.
struct Hop {
    // A time below 1 means the hop has not begun: no lift, and the old value. The new value shows
    // from time 5, which for FIRST_HOP is a countdown of 11 and for SECOND_HOP one of 7.
    explicit Hop(int time) : lift(time >= 1 ? GUtil::GetYamanariH(time, 10, 4, 80) : 0), raised(time > 4) {}

    int lift;
    bool raised;
};

// A little to the left of the usual footer, to leave the next arrow room after a long one.
void DrawFooterBeforeArrow(Graphics& g, const Window& window, const String& text) {
    DrawLabelIn(g, text, window.box.left - 6, window.footerY + 6, window.box.width, DARK_BLUE, CENTER_MIDDLE);
}

void DrawLineUp(Graphics& g, const Edges& box, const Vector<Ptr<Character>>& talents) {
    const Ref<Seb>& backdrop = EventSprite(RESEVENT_BG7);
    const int width = WidthOf(backdrop);
    // The frame is 59 high and starts 61 above the box, which leaves a gap of 2 between them.
    const Rect frame = GUtil::FillRect(g, box.left + (box.width - width) / 2, box.top - 61, width, 59, BLACK);
    const Rect picture = GUtil::ContractRect(frame, 1);
    const ClipTo inside(g, picture);
    backdrop->DrawAnchor(g, picture.GetCenter().X, picture.Y, 0, CENTER);
    // Centres the row of figures, which stand 24 apart. Three talents stand at -24, 0 and 24 from
    // the middle.
    int x = picture.GetCenter().X - 12 * (talents.Size() - 1);
    for (const Ptr<Character> talent : talents) {
        talent->Draw(g, x, picture.GetBottom() - 2, RESBODY_STAND_R, 0);
        x += 24;
    }
}

void DrawTalent(Graphics& g, SubForm& form, const Edges& box, const ListRow& row, const Character& talent) {
    const int ninkiX = box.right - 75;
    const int feeX = row.rect.GetRight() - 6;
    const int nameX = row.rect.X + NAME_INDENT;
    DrawPortrait(g, talent.id_, row.rect.X + 14, row.middle + 6.5f);
    {
        // English names are long: at this size the column holds all but the longest at their own width.
        const FontScopeIf small(g, Speaks(Languages::English), ENGLISH_NAME_FONT);
        DrawLabelIn(g, talent.name_, nameX, row.middle, ninkiX - 16 - nameX, BLACK, LEFT_MIDDLE);
    }
    // Once everything is revealed, the gains take turns with the new values in the same two
    // columns, hence the return before the values are drawn.
    if (!IsRevealing(form) && !Blinks(form.frame2_, 20)) {
        DrawGain(g, RESNUM_UP, talent.GetNinki(true) - talent.GetNinki(false), ninkiX, row.middle + 1, CENTER_MIDDLE);
        DrawGain(g, RESNUM_UP, talent.GetSyutuenRyou(true) - talent.GetSyutuenRyou(false), feeX, row.middle + 1,
                 RIGHT_MIDDLE);
        return;
    }
    // Turns a falling countdown into a rising time: 26 gives -10, 15 gives 1 and 0 gives 16. The
    // fee starts 4 updates later.
    const Hop ninki(FIRST_HOP - Countdowns(form)[row.index]);
    const Hop fee(SECOND_HOP - Countdowns(form)[row.index]);
    Character::DrawNinkiRank(g, ninkiX, row.middle - ninki.lift, talent.GetNinki(ninki.raised), CENTER_MIDDLE,
                             ninki.raised ? RESNUM_NUM22 : RESNUM_NUM20);
    DrawLabel(g, MoneyText(talent.GetSyutuenRyou(fee.raised)), feeX, row.middle - fee.lift,
              fee.raised ? DARK_BLUE : BLACK, RIGHT_MIDDLE);
}

Window DrawTalents(Graphics& g, SubForm& form) {
    Window window = DrawStandardWindow(g, form, {.title = u"今年注目のタレント", .top = 67});
    const Edges& box = window.box;
    const auto talents = Character::GetTyuumokuTalentList();
    DrawLineUp(g, box, talents);
    window.headerY = box.top + 6;  // the picture has the place above the box
    DrawTalentHeadings(g, window, NAME_INDENT, u"人気");
    const Rect first(box.left, box.top + 24, box.width, ROW_HEIGHT);
    for (const ListRow& row : GetListRows(form, first, ROW_HEIGHT, talents.Size(), talents.Size())) {
        DrawTalent(g, form, box, row, *talents[row.index]);
    }
    DrawFooterBeforeArrow(g, window, u"1年間、人気と出演料がアップします");
    return window;
}

Window DrawThemes(Graphics& g, SubForm& form) {
    constexpr int CARDS = 6;
    const Window window = DrawStandardWindow(g, form, {.title = u"今年流行のテーマ", .flag = 0});
    DrawHeader(g, window, u"視聴者が見たい番組のテーマ");
    for (int i = 0; i < CARDS; i++) {
        // Two columns and three rows with gaps of 2. Card 3 is at 105 across and 42 down.
        const Rect card(window.box.left + 105 * (i % 2), window.box.top + 42 * (i / 2), 103, 40);
        GUtil::FillRect2(g, card, GUtil::COLOR_DARK_GREEN, WHITE);
        g.FillRect(card.X + 1, card.Y + 20, card.Width - 2, 19, Rgb(214, 249, 146));
        // An unused card keeps its empty background, so the grid looks the same for any number of
        // themes.
        if (!form.list1_.HasIndex(i)) continue;

        // list1_ holds theme ids, and they are used as positions in themeData_, so a theme's id
        // must equal its place there.
        const ThemeData& theme = *Game().themeData_[form.list1_[i]];
        const Hop cost(FIRST_HOP - Countdowns(form)[i]);
        DrawLabelIn(g, theme.name_, card.X + 2, card.Y + 10, card.Width - 4, BLACK, CENTER_MIDDLE);
        DrawLabel(g, MoneyText(cost.raised ? theme.GetBoomCost() : theme.cost_), card.GetCenter().X,
                  card.Y + 30 - cost.lift, cost.raised ? DARK_BLUE : BLACK, CENTER_MIDDLE);
    }
    DrawFooterBeforeArrow(g, window, u"1年間、視聴率と費用がｱｯﾌﾟします");
    return window;
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = form.mode_ == TALENTS ? DrawTalents(g, form) : DrawThemes(g, form);
    // No arrow and no tap area during the reveal, in step with Update, which takes no input then.
    if (IsRevealing(form)) return;
    DrawNextArrow(g, window.right - 6, window.bottom - 4);
    TapAnywhereElse();
}

}  // namespace

// Update has no branch for back; BackSelects covers that key.
WindowType NotableTalentsWindow() {
    return {
        .type = SubForm::TYPE_TYUUMOKU_TALENT, .init = Init, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows

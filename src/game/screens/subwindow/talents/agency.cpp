// The talent agencies that the station knows, one a page: their people, or what getting closer to them brings.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/talents/family.h"

namespace quendrast::windows {
namespace {

// The values of select_.
enum View { PEOPLE, REWARDS, VIEWS };

// A page past the end of the list, as when no agency is known at all, answers null. Update and
// Draw both test for that before they use the agency.
Ptr<ZimusyoData> GetShownAgency(const SubForm& form) {
    const auto agencies = ZimusyoData::GetZimusyoList();
    return agencies.HasIndex(form.page_) ? agencies[form.page_] : nullptr;
}

// The page count is taken once, on opening. Update, Touch and the window's title all work from
// pagesNum_, so they agree on it as long as the window stands.
void Init(SubForm& form) { form.pagesNum_ = ZimusyoData::GetZimusyoList().Size(); }

// The page is stepped before the agency is looked up, so a press of select opens the agency of the
// new page. The views are scrolled as a list of VIEWS entries with one in sight, which makes
// select_ either PEOPLE or REWARDS. Without an agency the else branch still runs, so the window
// can be closed even if the list is empty.
void Update(SubForm& form) {
    StepHorizontally(form.page_, form.pagesNum_);
    form.ScrollControl(VIEWS, 1);
    if (const Ptr<ZimusyoData> agency = GetShownAgency(form); agency && SelectPressed()) {
        // The talent list reads zimusyo_ to show the talents found of this agency rather than all
        // that are found.
        Open(form, SubForm::TYPE_TALENT_LIST).zimusyo_ = agency;
    } else {
        CloseOnBack(form);
    }
}

bool Touch(SubForm& form, const TouchEvent& e) { return TouchPageArrows(form, e, form.pagesNum_); }

// The colour blend lasts until the scope ends, so it covers the mannequin and nothing drawn after
// the call.
void DrawSilhouette(Graphics& g, int x, int floor) {
    const BlendModeScope dark(g, Graphics::BLEND_COLOR, GUtil::COLOR_DARK_GRAY);
    DrawIcon(g, RESCOM_MANNEQUIN, x, floor, 0, CENTER_BOTTOM);
}

void DrawHeading(Graphics& g, const Window& window, const ZimusyoData& agency) {
    const String label = u"親密度";
    const int y = window.headerY + 6;
    // The hearts are set from the right edge, with room for the highest level whatever the present
    // one is. If LEVEL_MAX were 5 and a heart 10 wide, they would start 50 pixels left of that
    // edge.
    const int heartsX = window.box.right - ZimusyoData::LEVEL_MAX * WidthOf(ComSprite(RESCOM_HEART00));
    Game().DrawGaugeHeart(g, heartsX, y, agency.level_, ZimusyoData::LEVEL_MAX);
    DrawLabel(g, label, heartsX - 2, y, DARK_BLUE, RIGHT_MIDDLE);
    // The name gets what the label leaves. The label ends 2 pixels before the hearts, and the
    // name's room ends 4 pixels plus the label's width before them, so at least 2 pixels stay
    // between the two.
    DrawLabelIn(g, agency.name_, window.box.left, y, heartsX - window.box.left - g.StringWidth(label) - 4, BLACK,
                LEFT_MIDDLE);
}

// ---- The people ----

void DrawLineUp(Graphics& g, const Edges& box, const ZimusyoData& agency) {
    const Rect frame = DrawFramedPicture(g, EventSprite(RESEVENT_BG9), box.CenterX(), box.top + 3, BLACK);
    // The clip lies one pixel inside the frame, so that figures at the ends of a long line cannot
    // paint over its border.
    const ClipTo inside(g, GUtil::ContractRect(frame, 1));
    const auto known = agency.GetZimusyoCharaList();
    // One place more than the agency has talents, found or not: place 0 belongs to the head of the
    // known list, who faces right while the others face front.
    const int places = agency.GetTalentList(false).Size() + 1;
    const int floor = frame.GetBottom() - 6;
    for (int i = 0; i < places; i++) {
        // Centres the line with 16 pixels from one figure to the next. Three talents make 4
        // places, which stand at -24, -8, 8 and 24 from the middle.
        const int x = frame.GetCenter().X - 8 * (places - 1) + 16 * i;
        // The known people fill the line from the left, and the places beyond their list become
        // silhouettes.
        if (known.HasIndex(i)) {
            known[i]->Draw(g, x, floor, i == 0 ? RESBODY_STAND_R : RESBODY_STAND_D, 0);
        } else {
            DrawSilhouette(g, x, floor);
        }
    }
}

void DrawPeople(Graphics& g, const Window& window, const ZimusyoData& agency) {
    const Edges& box = window.box;
    DrawLineUp(g, box, agency);
    DrawLabel(g, u"所属タレント", box.left + box.width / 3, box.bottom - 61, DARK_BLUE, CENTER_MIDDLE);
    DrawLabel(g, Text(u"<0>/<1>人", agency.GetTalentList(true).Size(), agency.GetTalentList(false).Size()),
              box.left + 2 * box.width / 3, box.bottom - 61, BLACK, CENTER_MIDDLE);
    // At the highest level there is no next one to count down to, so the appearances still needed
    // are asked for only below it.
    const String outlook = agency.level_ >= ZimusyoData::LEVEL_MAX
                               ? u"親密度は最大になっています"
                               : Text(u"ｱﾄ<co=28,37,239><0>回</co>出演で親密度UP！", agency.GetAtoExp());
    DrawLabelIn(g, outlook, box.left + 4, box.bottom - 43, box.width - 8, BLACK, CENTER_MIDDLE);
    DrawRuledNote(g, window, 32, agency.explain_);
}

// ---- The rewards. One that is still to come tells only its kind ----

// Draws the icon of what a script line hands out and returns its name; nothing for a line of another kind.
std::optional<String> DrawGift(Graphics& g, const Rect& row, const ScriptLine& line, bool reached) {
    const AppData& game = Game();
    const int y = row.GetCenter().Y;
    // The first value of a script line is its kind, and the second is an index into the table that
    // belongs to that kind.
    switch (line[0]) {
        case SCR_CHARACTER: {
            const Character& talent = *game.characters_[line[1]];
            // A character who is no talent counts as no gift, which lets DrawReward go on to the
            // next line of the script.
            if (talent.type_ != Character::TYPE_TALENT) return std::nullopt;
            // The silhouette stands 10 pixels below the row's foot, and the clip that DrawReward
            // has set cuts it there.
            reached ? talent.Draw(g, row.X + 44, row.GetBottom(), RESBODY_BUSTUP, DIR_RIGHT)
                    : DrawSilhouette(g, row.X + 44, row.GetBottom() + 10);
            return reached ? talent.name_ : u"新しいタレント";
        }
        case SCR_GENRU:
            DrawIcon(g, RESCOM_ICON_GENRU, row.X + 36, y);
            return reached ? game.genruData_[line[1]]->name_ : u"新しいジャンル";
        case SCR_THEME:
            DrawIcon(g, RESCOM_ICON_THEME, row.X + 36, y);
            return reached ? game.themeData_[line[1]]->name_ : u"新しいテーマ";
        case SCR_FIND_CHIP:
            // The category picks the frame of the icon, even for a reward still to come: the
            // category may be known early, the name may not.
            UifSprite(RESUIF_ICON_BUILD_CATEGORY)
                ->DrawAnchor(g, row.X + 34, y, game.chipModels_[line[1]]->category_, LEFT_MIDDLE);
            return reached ? game.chipModels_[line[1]]->name_ : u"新しい美術";
        case SCR_FIND_SET:
            DrawIcon(g, RESCOM_ICON_SET, row.X + 36, y);
            return reached ? game.setData_[line[1]]->name_ : u"新しいセット";
        default: return std::nullopt;
    }
}

void DrawReward(Graphics& g, const Rect& row, const ZimusyoData& agency, int step) {
    constexpr int FULL_HEART = 1;
    // Steps count from 0 and levels from 1. At level 2 the steps 0 and 1 are reached, and step 2
    // still shows the key.
    const bool reached = step < agency.level_;
    const int y = row.GetCenter().Y;
    GUtil::FillRect2(g, row, BLUE, WHITE);
    DrawIcon(g, RESCOM_HEART00, row.X + 8, y, FULL_HEART);
    DrawDigits(g, RESNUM_NUM31, step + 1, row.X + 22, y + 2, LEFT_MIDDLE);
    if (!reached) DrawScaled(g, ComSprite(RESCOM_KEY), row.X + 1, row.Y + 1, 0, LEFT, 0.5f);

    const ClipTo inside(g, GUtil::ContractRect(row, 1));
    // The row has room for one gift. The first line that yields a name ends the loop, so further
    // gifts of the same script are not shown.
    for (const ScriptLine& line : *agency.shinmitsudoScript_[step]) {
        if (const std::optional<String> name = DrawGift(g, row, line, reached)) {
            DrawLabelIn(g, *name, row.X + 54, y, 140, reached ? BLACK : BLUE, LEFT_MIDDLE);
            return;
        }
    }
}

// Answers the foot of the last row.
int DrawRewards(Graphics& g, const Edges& box, const ZimusyoData& agency) {
    DrawLabelIn(g, u"親密度達成時のボーナス", box.left, box.top + 13, box.width, BLUE, CENTER_MIDDLE);
    int bottom = box.top;
    // The rows are counted by shinmitsudoExp_ but filled from shinmitsudoScript_, so the second
    // needs an entry for each entry of the first.
    for (int step = 0; step < agency.shinmitsudoExp_.Size(); step++) {
        // A row is one pixel higher than the distance to the next, so neighbours share a border
        // line instead of doubling it.
        const Rect row(box.left + 3, box.top + 25 + ROW_HEIGHT * step, box.width - 7, ROW_HEIGHT + 1);
        DrawReward(g, row, agency, step);
        bottom = row.GetBottom();
    }
    return bottom;
}

void Draw(SubForm& form, Graphics& g) {
    const Window window =
        DrawStandardWindow(g, form, {.title = u"芸能事務所", .page = form.page_, .pages = form.pagesNum_});
    const Ptr<ZimusyoData> agency = GetShownAgency(form);
    // Without an agency the window keeps its frame and title, and everything that reads the agency
    // is left out.
    if (!agency) return;
    DrawHeading(g, window, *agency);
    DrawScrollBar(g, form, window, VIEWS, 1);
    // The rewards come down to the button, which takes no tap on them.
    std::optional<int> rowsBottom;
    if (form.select_ == PEOPLE) {
        DrawPeople(g, window, *agency);
    } else {
        rowsBottom = DrawRewards(g, window.box, *agency);
    }
    // In the view of the people rowsBottom stays empty, as no rows reach down to the button there.
    DrawBlackButton(g, form, window, u"ﾀﾚﾝﾄ図鑑", rowsBottom);
}

}  // namespace

WindowType AgencyWindow() {
    return {.type = SubForm::TYPE_ZIMUSYO_INFO,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {.right = SOFT_MODORU},
            .touch = Touch};
}

}  // namespace quendrast::windows

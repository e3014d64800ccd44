// The call for the rest of the cast: first the choice of who is to find them, and then the cast that they found.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/topic_icons.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/marks.h"
#include "game/screens/subwindow/making/production.h"

namespace quendrast::windows {
namespace {

constexpr int PAGE_CHOICE = 0;
constexpr int PAGE_CAST = 1;
constexpr int SHOWN_ROWS = SubForm::SHOW_LIST_NUM_4;
// A caster is this one, or an agency's id.
constexpr int SECRETARY = -1;
// Late enough for every row of the cast to have appeared.
constexpr int ALL_ROWS_FRAME = 500;

// Gives this window's names to the form's general fields: list2_ holds the casters to choose from,
// list1_ the ids of the cast they found. It holds only a reference, so each copy passed by value
// works on the same form.
struct Casting {
    SubForm& form;
    const Bangumi& Programme() const { return *form.bangumi_; }
    Array<int>& Casters() const { return form.list2_; }
    Array<int>& Cast() const { return form.list1_; }
    // Null stands for the secretary, and the drawing and the recruiting both rely on that.
    Ptr<ZimusyoData> GetAgency(int row) const { return Game().zimusyoData_.OrNull(Casters()[row]); }
    // The number of places the list can be scrolled to. If four rows show, a cast of six has 6 - 4
    // + 1 = 3; a cast that fits has one, never zero.
    int CountScrollStops() const { return std::max(Cast().Size() - SHOWN_ROWS + 1, 1); }
};

// Both the gain shown on the stage and the gain that Accept books come from here, so the two
// agree. An empty cast gives 0.
int SumBuzz(const Array<int>& cast) {
    int buzz = 0;
    for (const int id : cast) buzz += Game().characters_[id]->GetWadai();
    return buzz;
}

void Init(SubForm& form) {
    Array<int>& casters = Casting{form}.Casters();
    casters = {SECRETARY};
    casters.AddAll(IdsOf(ZimusyoData::GetZimusyoList()));
    // The saved value is a row and not an agency's id, so it is clamped in case the list is
    // shorter now: with three casters a saved 5 becomes 2. The secretary always fills row 0, so
    // the upper limit is never below 0.
    form.select_ = std::clamp(SaveInt(SAVEI_LAST_TALENT_BOSYUU_ZIMUSYO), 0, casters.Size() - 1);
    form.ScrollUpdate(casters.Size(), SHOWN_ROWS);
    Game().ExecEvent(EventData::ID_TALENT_BOSYUU_MAE);
}

void Recruit(Casting casting) {
    SubForm& form = casting.form;
    // Must be read before select_ is cleared below, or the choice would always be row 0, the
    // secretary. The same goes for saving the row.
    const Ptr<ZimusyoData> agency = casting.GetAgency(form.select_);
    SaveInt(SAVEI_LAST_TALENT_BOSYUU_ZIMUSYO) = form.select_;
    form.page_ = PAGE_CAST;
    form.select_ = 0;
    form.scrollValue_ = 0;
    form.frame_ = ALL_ROWS_FRAME;
    Game().PlaySe(RESSOUND_SE_PINGPONG);
    // The cast waits in the form only. The programme keeps its present chara_ until Accept, and
    // DrawLineUp depends on that to tell who was in it before.
    casting.Cast() = RecruitCast(casting.Programme(), agency);

    // The reveal goes through list1_ by index and treats index 0 as the host, so the order of the
    // cast matters.
    SubForm& reveal = Open(form, SubForm::TYPE_TALENT_BOSYUU2);
    reveal.list1_ = casting.Cast();
    reveal.bangumi_ = form.bangumi_;
    // Null after the secretary's choice, which makes the reveal show her as the finder of each
    // talent.
    reveal.zimusyo_ = agency;
}

// Puts the cast into the programme. It replaces chara_ whole instead of adding to it, and the buzz
// of all its members is added to the programme's. The event runs once both are done, and the
// window closes last.
void Accept(Casting casting) {
    Bangumi& programme = *casting.form.bangumi_;
    programme.chara_ = casting.Cast();
    programme.ParamUp(Bangumi::PARAM_WADAI, SumBuzz(casting.Cast()), true);
    Game().ExecEvent(EventData::ID_TALENT_BOSYUU_ATO);
    casting.form.Pop();
}

void Update(SubForm& form) {
    const Casting casting{form};
    if (form.page_ == PAGE_CHOICE) {
        form.ScrollControl(casting.Casters().Size(), SHOWN_ROWS);
        UpdateViewSwitch(SAVEI_TALENT_BOSYUU_KIRIKAE);
        if (SelectPressed()) Recruit(casting);
    } else {
        Advance(form.frame_);
        // There is nothing to choose on this page, so the control gets the scroll stops as its
        // entries, with one in view. DrawCast gives the scroll bar the same pair, and the two must
        // stay alike.
        form.ScrollControl(casting.CountScrollStops(), 1);
        if (SelectPressed()) Accept(casting);
    }
}

// Update reads the view switch on the choice page only, so the cast page offers no key for it.
SoftKeys GetSoftKeys(const SubForm& form) { return {form.page_ == PAGE_CHOICE ? SOFT_KIRIKAE : SOFT_NONE}; }

// Who is to find the cast is a choice with no way back, and the cast that they found has only to be accepted.
void BackAcceptsTheCast(SubForm& form) {
    if (form.page_ == PAGE_CAST) BackSelects(form);
}

// ---- The choice ----

void DrawPairing(Graphics& g, const Window& window, const Bangumi& programme) {
    const String& genru = programme.GetGenru()->name_;
    const String& theme = programme.GetTheme()->name_;
    const int y = window.headerY + 6;
    const int genruWidth = g.StringWidth(genru);
    // The 38 is what the icons add to the two names: 17 for the first, a gap of 4, and 17 for the
    // second. Names 40 and 30 wide in a box of 200 start (200 - 40 - 30 - 38) / 2 = 46 from its
    // left.
    const int x = window.box.left + (window.box.width - genruWidth - g.StringWidth(theme) - 38) / 2;
    DrawTopicIcon(g, *programme.GetGenru(), x, y);
    DrawLabel(g, genru, x + 17, y, BLACK, LEFT_MIDDLE);
    DrawTopicIcon(g, *programme.GetTheme(), x + genruWidth + 21, y);
    DrawLabel(g, theme, x + genruWidth + 38, y, BLACK, LEFT_MIDDLE);
}

void DrawCaster(Graphics& g, const ListRow& row, Ptr<const ZimusyoData> agency) {
    const Character& person = agency ? *agency->GetChara() : *Game().characters_[CHARA_HISYO];
    person.Draw(g, row.rect.X + 14, row.middle + 6, RESBODY_HEAD, DIR_RIGHT);
    // The words start 24 into the row, so an agency's end at least 48 short of its right edge,
    // where the head count stands. The secretary has no count, and hers may run 12 further.
    DrawLabelIn(g, agency ? Text(u"<0>にお願い", agency->name_) : u"秘書に任せる", row.rect.X + 24, row.middle,
                row.rect.Width - (agency ? 72 : 60), BLACK, LEFT_MIDDLE);
    if (!agency) return;

    const String count = Text(u"<0>人", agency->GetTalentList(true).Size());
    const int right = row.rect.GetRight() - 6;
    DrawLabel(g, count, right, row.middle, DARK_BLUE, RIGHT_MIDDLE);
    // Placed by the measured width of the count, so that it keeps beside the number however many
    // digits that has.
    DrawIcon(g, RESCOM_ICON_NINNZUU, right - g.StringWidth(count) - 1, row.middle, 0, RIGHT_MIDDLE);
}

// Update's view switch works on the same setting, so the text under the list changes with it. At 0
// it tells whom the caster tends to pick; otherwise it shows the agency's own description or the
// secretary's other line.
String Explain(Ptr<const ZimusyoData> agency) {
    const bool plain = SaveInt(SAVEI_TALENT_BOSYUU_KIRIKAE) == 0;
    if (agency) return plain ? Text(u"<0>所属のタレントを中心に募集します", agency->name_) : agency->explain_;
    return plain ? u"各事務所からジャンルとテーマが得意そうなタレントが選ばれやすいです"
                 : u"秘書のカンピューターで\nタレントが選ばれます";
}

// Those who are in the cast already hold a microphone.
void DrawRoster(Graphics& g, const Edges& box, const ZimusyoData& agency, const Bangumi& programme) {
    constexpr int PITCH = 10;
    constexpr int FEET_BELOW_BOX = 11;  // the box shows their faces down to the chin
    constexpr int HALF_HEAD = 10;       // of the widest hair, from the middle of a figure
    const Vector<Ptr<Character>> talents = agency.GetTalentList(true);
    const int y = box.bottom - 7;
    // The last one's hair ends inside the box's border.
    const int lastX = box.right - 1 - HALF_HEAD;
    // Laid out from the right: the last talent stands at lastX, and with five of them the first
    // stands 4 * 10 = 40 to its left. The label before them moves along with x, so a larger agency
    // pushes it towards the heart gauge.
    int x = lastX - (talents.Size() - 1) * PITCH;
    DrawLabel(g, u"所属", x - PITCH + 2 - HALF_HEAD, y, BLUE, RIGHT_MIDDLE);
    DrawLabel(g, u"親密度", box.left + 4, y, BLUE, LEFT_MIDDLE);
    Game().DrawGaugeHeart2(g, box.left + 10 + g.StringWidth(u"親密度"), y, agency.level_, ZimusyoData::LEVEL_MAX);

    // The figures stand with their feet below the box, so without the clip they would be drawn
    // over its border and out of it. The labels come before it and are not cut.
    const ClipTo inside(g, GUtil::ContractRect(box.ToRect(), 1));
    for (const Ptr<Character> talent : talents) {
        const bool isCast = programme.chara_.Contains(talent->id_);
        talent->Draw(g, x, box.bottom + FEET_BELOW_BOX, isCast ? RESBODY_S_MIKE_STAND_D : RESBODY_STAND_D, 0);
        x += PITCH;
    }
}

void DrawChoice(Graphics& g, Casting casting) {
    constexpr int PITCH = 21;
    SubForm& form = casting.form;
    const Window window = DrawStandardWindow(g, form, {.title = u"出演タレントの募集", .bottom = 8});
    const Edges& box = window.box;
    const int count = casting.Casters().Size();
    DrawPairing(g, window, casting.Programme());
    for (const ListRow& row : GetListRows(form, {box.left, box.top + 4, box.width, PITCH}, PITCH, count, SHOWN_ROWS)) {
        DrawSelectionBar(g, row, 23, 28);
        AddRowTouch(g, row, 0, 0, TouchOption::FLAG_MARKER);
        DrawCaster(g, row, casting.GetAgency(row.index));
        if (row.selected && form.Active()) DrawCursor(g, row.rect.X - 12, row.middle);
    }

    // The lower part of the box follows the cursor. It has a roster only for an agency, so the
    // secretary leaves that strip empty.
    const Ptr<ZimusyoData> agency = casting.GetAgency(form.select_);
    DrawBoxRule(g, window, 48);
    DrawParagraph(g, Explain(agency), {box.left + 4, box.bottom - 45, box.width - 8, 28}, BLACK, 4,
                  CENTER | Graphics::ANCHOR_TOP);
    if (agency) DrawRoster(g, box, *agency, casting.Programme());
    if (count > SHOWN_ROWS) DrawScrollBar(g, form, window, count, SHOWN_ROWS);
}

// ---- The cast ----

void DrawLineUp(Graphics& g, Casting casting, int center, int feet) {
    constexpr int PITCH = 16;
    const Bangumi& programme = casting.Programme();
    // Centres the line: four members start 3 * 16 / 2 = 24 left of the centre and end 24 right of
    // it.
    int x = center - (casting.Cast().Size() - 1) * PITCH / 2;
    for (const int id : casting.Cast()) {
        const int fit = Game().characters_[id]->GetJob()->GetTokui(*programme.GetGenru(), *programme.GetTheme());
        const Reaction reaction =
            GetCastReaction(fit, programme.chara_.Contains(id) ? RESBODY_S_MIKE_STAND_R : RESBODY_STAND_R);
        Game().DrawHuman(g, x, feet, reaction.pose, reaction.frame, id, reaction.face);
        x += PITCH;
    }
}

void DrawStage(Graphics& g, Casting casting, const Edges& box) {
    const Ref<Seb>& backdrop = EventSprite(RESEVENT_BG11);
    const int center = box.CenterX();
    const Rect frame{center - WidthOf(backdrop) / 2, box.top - 61, WidthOf(backdrop), 59};
    const Rect picture = GUtil::ContractRect(frame, 1);
    GUtil::FillRect(g, frame, BLACK);
    {
        // Keeps the backdrop and the figures off the black frame, which shows as a border one
        // pixel wide. The clip ends with this block, before the caption is drawn.
        const ClipTo clip(g, picture);
        backdrop->DrawAnchor(g, center, picture.Y, 0, CENTER);
        DrawLineUp(g, casting, center, picture.GetBottom() - 2);
    }

    const String name = Bangumi::PARAMNAMES[Bangumi::PARAM_WADAI];
    const int y = picture.Y + 10;
    DrawOutlinedLabel(g, name, center - 4, y, DARK_BLUE, RIGHT_MIDDLE);
    DrawParamIcon(g, Bangumi::PARAM_WADAI, center - 6 - g.StringWidth(name), y, RIGHT_MIDDLE);
    DrawGain(g, RESNUM_NUM15, SumBuzz(casting.Cast()), center + 8, y, LEFT_MIDDLE);
}

void DrawMember(Graphics& g, const Edges& box, const ListRow& row, const Character& talent) {
    DrawPortrait(g, talent.id_, row.rect.X + 11, row.middle + 6.5f);
    DrawLabelIn(g, talent.name_, row.rect.X + 24, row.middle, 120, BLACK, LEFT_MIDDLE);
    // The returned left edge of the number places the icon, so that it stays beside a gain of any
    // length.
    const float left = DrawGain(g, RESNUM_NUM18, talent.GetWadai(), box.right - 7, row.middle, RIGHT_MIDDLE);
    DrawParamIcon(g, Bangumi::PARAM_WADAI, left - 2, row.middle, RIGHT_MIDDLE);
    AddRowTouch(g, row, 10, 20);
}

void DrawCast(Graphics& g, Casting casting) {
    constexpr int ROW_DELAY = 10;
    SubForm& form = casting.form;
    const Window window = DrawStandardWindow(g, form, {.title = u"出演ﾀﾚﾝﾄが決まりました", .top = 67});
    const Edges& box = window.box;
    TapAnywhereElse();
    DrawStage(g, casting, box);
    DrawScrollBar(g, form, window, casting.CountScrollStops(), 1);

    const int time = GUtil::GetAnimationFrame(form.frame_, ROW_DELAY, 1);
    const Rect first{box.left, box.top + 5, box.width, ROW_HEIGHT};
    for (const ListRow& row : GetListRows(form, first, ROW_HEIGHT, casting.Cast().Size(), SHOWN_ROWS)) {
        // A row appears once its turn has come: a time of 25 gives 25 / 10 = 2, so rows 0 to 2 are
        // drawn and row 3 waits for 30. Row 0 would pass that test even at time 0, hence the first
        // condition.
        if (time <= 0 || time / ROW_DELAY < row.index) break;
        // The row's index counts through the whole cast and not from the top of the view, so it
        // can index the list directly.
        DrawMember(g, box, row, *Game().characters_[casting.Cast()[row.index]]);
    }
    g.SetColor(BLACK);
    const Rect button = form.DrawCommand(g, u"OK", SCREEN_CENTER, window.footerY, CENTER, true, 10, true);
    AddTouch(g, GameView::ID_DLGCMD, button, GameView::VALUE_SELECT2 | 1);
}

void Draw(SubForm& form, Graphics& g) { (form.page_ == PAGE_CHOICE ? DrawChoice : DrawCast)(g, Casting{form}); }

}  // namespace

// Update, Draw, GetSoftKeys and BackAcceptsTheCast serve both pages, and each tests page_ for
// itself; a further page would have to be handled in all four.
WindowType CastingWindow() {
    return {.type = SubForm::TYPE_TALENT_BOSYUU,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = GetSoftKeys,
            .backKey = BackAcceptsTheCast};
}

}  // namespace quendrast::windows

// What the studio shows while the cameras roll: its heat, the skills at work and the main buttons.
#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/panels.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr float ICON_SCALE = 0.75F;
constexpr int SKILL_ROWS_TOP = 62;  // under the heat, from the view's top
constexpr int SKILL_ROW_HEIGHT = 16;
constexpr int SKILL_GAUGE_COLOR = 3;
constexpr int SELECTED_LIFT = 4;
constexpr int BAR_GAP = 2;       // between the main buttons and the info bar
constexpr int BUTTON_FRAME = 0;  // of RESUIF_BUTTON01
constexpr int DISABLED_BUTTON_FRAME = 1;
constexpr int NEW_MARK_DROP = 2;  // a button's mark of something new stands this far into its top
constexpr int EDGE_ROOM = 4;      // what stands against the screen's right keeps this far from its edge

// Under the research points.
void DrawHeat(Graphics& g, const Bangumi& bangumi, int right) {
    constexpr int HEAT = Bangumi::PARAM_STUDIO_NETSU;
    const int center = right - WidthOf(Com(RESCOM_DATA_BG)) / 2 - 2;
    {
        FontScope font(g, SMALL_FONT);
        // A caption wider than the figures, as in English, moves in from the edge; its shadow takes a pixel more.
        const String& caption = Bangumi::PARAMNAMES[HEAT];
        const float captionCenter = std::min<float>(center, right - EDGE_ROOM - 1 - g.StringWidthF(caption) / 2);
        DrawCaption(g, caption, captionCenter, GameForm::VIEW_Y + 38, COLOR_HEAT, CENTER_MIDDLE);
    }
    const int rising = bangumi.paramEff_[0][HEAT] != 0 ? HEAT : Bangumi::PARAM_STUDIO_NETSU_TMP;
    const int y = GameForm::VIEW_Y + 52 - ParamHop(bangumi, rising);
    const float x = center + WidthOf(Com(RESCOM_ICON_PARA), HEAT) * ICON_SCALE / 2;
    const float left = GUtil::DrawNumDotImage(g, RESNUM_NUM34, {}, bangumi.GetStudioNetsu(), GUtil::NUM_PERCENT, x, y,
                                              0, CENTER_MIDDLE);
    DrawScaled(g, Com(RESCOM_ICON_PARA), HEAT, left, y, RIGHT_MIDDLE, ICON_SCALE);
}

void DrawSkillRow(const GameForm& form, Graphics& g, const Human& crew, int right, int y) {
    const SkillData& skill = *crew.skill_;
    const Character& chara = *crew.GetCharacter();
    DrawPortrait(g, chara, right - 52, y + 26, y + 14);
    if (skill.bonusParam_ != -1) {
        DrawScaled(g, Com(RESCOM_ICON_PARA), skill.bonusParam_, right - 5, y + 6, RIGHT_MIDDLE, ICON_SCALE);
        DrawScaled(g, Com(RESCOM_PARAM_UP_DOWN), form.frame_ / 4 % 3, right - 1, y + 6, RIGHT_MIDDLE, ICON_SCALE);
    } else if (skill.id_ == SkillData::ID_NARRATION) {
        DrawScaled(g, Com(RESCOM_ICON_MIKE), 0, right - 5, y + 6, RIGHT_MIDDLE, ICON_SCALE);
    }
    Game().DrawGauge(g, right - 44, y, 25, crew.skillFrame_, skill.GetBonusFrame(chara.GetJobLevel()),
                     SKILL_GAUGE_COLOR);
}

// ---- The main buttons ----

bool IsLocked(int mainId) { return mainId == GameForm::SBTN_MAIN_SPONSOR && !Game().IsEnableSponsor(); }

bool IsBlockedBySkill(int mainId) { return mainId == GameForm::SBTN_MAIN_STAFF && !Programme().CheckSkillExec(); }

// How much of its kind the shoot has, or has room for.
String GetTally(int mainId) {
    const Bangumi& bangumi = Programme();
    const bool room = HasRoomFor(mainId);
    switch (mainId) {
        case GameForm::SBTN_MAIN_BIJUTSU: return MyFormBase::LT(u"設置<0>ｺ", bangumi.GetBuildNum());
        case GameForm::SBTN_MAIN_TALENT:
            return MyFormBase::LT(
                room ? u"<0>/<1>" : u"<co=255,0,0><0></co>/<1>",
                Concat(Stage().humans_[Human::TYPE_S_TALENT].Size(), u"\t", bangumi.GetHumanNumMax()));
        case GameForm::SBTN_MAIN_STAFF: return MyFormBase::LT(u"残り<0>人", bangumi.GetEffStaffHumanCount());
        default:
            return MyFormBase::LT(room ? u"ｱﾄ<0>社" : u"ｱﾄ<co=255,0,0><0></co>社",
                                  std::max(SaveInt(SAVEI_CM_NUM) - bangumi.GetSponsorNum(), 0));
    }
}

void DrawMainButtonFace(Graphics& g, const SButton& button, const Rect& box, bool enabled) {
    Uif(RESUIF_BUTTON01)->Draw(g, box.X, box.Y, enabled ? BUTTON_FRAME : DISABLED_BUTTON_FRAME);
    RenderModeScope dimmed(g, Graphics::OP_REPL, 128, 0, !enabled);
    const Point center = box.GetCenter();
    if (IsLocked(button.id_)) return Com(RESCOM_KEY)->DrawAnchor(g, center.X, center.Y, 0, CENTER_MIDDLE);
    g.DrawString(button.text_, center.X, box.Y + 5, CENTER_TOP, GUtil::COLOR_WHITE);
    FontScope font(g, SMALL_FONT);
    g.DrawString2(GetTally(button.id_), center.X, box.Y + 18, CENTER_TOP, GUtil::COLOR_WHITE);
}

bool IsHinted(int mainId) {
    const auto isShowing = [](int hint) { return Game().yuudouData_[hint]->state_ == YuudouData::STATE_FINDED; };
    return (mainId == GameForm::SBTN_MAIN_BIJUTSU && isShowing(YuudouData::ID_BIJUTSU)) ||
           (mainId == GameForm::SBTN_MAIN_SPONSOR && isShowing(YuudouData::ID_SPONCOR));
}

void DrawMainButton(const GameForm& form, Graphics& g, int index, int x, int y) {
    SButton& button = *(*form.buttons_->mainBtnList_)[index];
    const bool selected = index == form.select_;
    // A button that feeds in rises only as far as the gap above the info bar allows, so that none of it lies over the
    // bar's figures while it fades in.
    const int rise = std::min(button.GetOffY(), BAR_GAP);
    const Rect box(x + button.GetOffX(), y + rise - (selected ? SELECTED_LIFT : 0), button.width_, button.height_);
    button.recordX_ = box.X;
    button.recordY_ = box.Y;
    if (!button.Visible()) return;

    const SButtonList& commands = form.buttons_->subBtnListAll_.value()[button.id_];
    const bool blocked = IsBlockedBySkill(button.id_);
    AlphaScope feedIn(g, button.GetAlpha(), button.GetAlpha() < 255);
    DrawMainButtonFace(g, button, box, !commands.IsEmpty() && !blocked && HasRoomFor(button.id_));
    if (AnyOf(commands, [](const Ref<SButton>& command) { return command->scmd_->new_; })) {
        DrawNewMark(form, g, std::min(box.GetRight(), form.GetGameWidth() - EDGE_ROOM), box.Y + NEW_MARK_DROP,
                    RIGHT_BOTTOM);
    }
    if (blocked) DrawScaled(g, Uif(RESUIF_ICON_STOP), 0, box.X - 4, box.Y - 4, LEFT_TOP, ICON_SCALE);
    if (!button.Active() || MyFormBase::IsUnderQuestion()) return;

    const int center = box.GetCenter().X;
    if (IsHinted(button.id_) && !commands.IsEmpty()) {
        Uif(RESUIF_FINGER_BIG_D)->DrawAnchor(g, center, box.Y + 6 + Bangumi::drawFrame_ / 5 % 2, 0, CENTER_BOTTOM);
    } else if (selected) {
        Com(RESCOM_FINGER_D)->DrawAnchor(g, center, box.Y + 3 + button.frame_ / 5 % 2, 0, CENTER_BOTTOM);
    }
    button.DrawEffect(g, box.X, box.Y);
    GameView::AddTouch(g, GameView::ID_DLGSEL, box.X, box.Y, box.Width, box.Height, GameView::VALUE_SELECT + index);
}

struct RowPlace {
    int left;
    int pitch;
};

// The row is centred, unless moving aside lets the regular slot's television show. Without a television to show it
// stays centred, clear of both edges.
RowPlace PlaceMainButtons(const GameForm& form) {
    const SButtonList& row = *form.buttons_->mainBtnList_;
    const int width = form.GetGameWidth();
    const int televisionWidth = WidthOf(GameSeb(RESGAME_TV));
    RowPlace place{.left = 0, .pitch = row[0]->width_ + 2};
    place.left = (width - row.Size() * place.pitch + 2) / 2;
    if (width - row.Size() * place.pitch < 2 * televisionWidth && row.Size() < GameForm::SBTN_MAIN_TYPES.Size() &&
        form.ExistRegular()) {
        place.pitch--;
        place.left = televisionWidth + (width - BASE_WIDTH) / 2;
    }
    return place;
}

void DrawMainButtons(const GameForm& form, Graphics& g, const Screen& screen) {
    const SButtonList& row = *form.buttons_->mainBtnList_;
    const RowPlace place = PlaceMainButtons(form);
    for (int i = 0; i < row.Size(); i++)
        DrawMainButton(form, g, i, place.left + i * place.pitch, screen.infoTop - row[i]->height_ - BAR_GAP);
}

bool IsShowingCaption(const Bangumi& bangumi) {
    const Ref<Human>& crew = bangumi.effStaff_;
    return bangumi.effStaffFrame_ < Bangumi::EFF_STAFF_FRAME - 1 && crew && crew->skill_ &&
           crew->skill_->id_ == SkillData::ID_TEROPPU;
}

bool ShowsShootPanels(const GameForm& form) {
    const bool studio = form.state_ == GameForm::STATE_STUDIO || form.state_ == GameForm::STATE_SET_MODE;
    return studio && Game().bangumi_ && Game().mapS_ && form.mode_ == GameForm::MODE_NONE;
}

bool ShowsMainButtons(const GameForm& form, bool captioning) {
    return OffersCommands(form) && form.Active() && !form.buttons_->subBtnList_ && form.buttons_->mainBtnList_ &&
           !form.IsSuspendMake() && !captioning;
}

// The heat, and under it a row for each crew member at work: a portrait, a gauge and the skill's icons.
Rect GetCrewColumn(const Screen& screen, int rows) {
    constexpr int WIDTH = 62;  // the heat's caption is the widest, and then a row's portrait
    constexpr int TOP = 30;    // of the heat's caption
    const int bottom = SKILL_ROWS_TOP + SKILL_ROW_HEIGHT * rows;
    return {screen.width - screen.rightInset - WIDTH, GameForm::VIEW_Y + TOP, WIDTH, bottom - TOP};
}

// The buttons, with the lift of the chosen one and the marks that stand on them.
Rect GetMainButtonRow(const GameForm& form, const Screen& screen) {
    const SButtonList& row = *form.buttons_->mainBtnList_;
    const RowPlace place = PlaceMainButtons(form);
    const int top =
        screen.infoTop - row[0]->height_ - BAR_GAP - SELECTED_LIFT + NEW_MARK_DROP - HeightOf(Com(RESCOM_NEW));
    return {place.left, top, row.Size() * place.pitch - 2, screen.infoTop - top};
}

}  // namespace

Array<Rect> studio::GetShootPanels(const GameForm& form) {
    Array<Rect> panels;
    if (!ShowsShootPanels(form)) return panels;
    const Bangumi& bangumi = Programme();
    const Screen screen(form);
    panels.Add(GetCrewColumn(screen, bangumi.GetSkillHumanList().Size()));
    const bool captioning = bangumi.IsRunEffStaff() && IsShowingCaption(bangumi);
    if (ShowsMainButtons(form, captioning)) panels.Add(GetMainButtonRow(form, screen));
    return panels;
}

Rect studio::GetHeatArea(const GameForm& form) { return GetCrewColumn(Screen(form), 0); }

void GameForm::DrawStudio(Graphics& g) {
    if (!ShowsShootPanels(*this)) return;
    const Bangumi& bangumi = Programme();
    const bool captioning = bangumi.IsRunEffStaff() && IsShowingCaption(bangumi);
    if (!bangumi.IsRunEffStaff()) {
        if (bangumi.IsRunEffSponsor()) DrawSponsorPresentation(*this, g);
    } else if (captioning) {
        DrawCaptionCloseUp(*this, g);
    }

    const Screen screen(*this);
    const int right = screen.width - screen.rightInset;
    DrawHeat(g, bangumi, right);
    const HumanList working = bangumi.GetSkillHumanList();
    for (int i = 0; i < working.Size(); i++)
        DrawSkillRow(*this, g, *working[i], right, VIEW_Y + SKILL_ROWS_TOP + SKILL_ROW_HEIGHT * i);

    if (!OffersCommands(*this) || !Active()) return;
    if (buttons_->subBtnList_) {
        SelectedMainId(*this) == SBTN_MAIN_BIJUTSU ? DrawArtPanel(*this, g) : DrawCommandGrid(*this, g);
    } else if (ShowsMainButtons(*this, captioning)) {
        // The caption band lies where the row would: the row steps aside for its moment on screen.
        DrawMainButtons(*this, g, screen);
    }
}

}  // namespace quendrast

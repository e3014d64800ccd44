// A staff member scouts a location, and brings back research points (value2_) and perhaps a treasure.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/talents/family.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

// The order matters: Step moves on by adding 1 to mode_, and RESULT must stay last because Step
// hands it to StepResult before that addition.
enum Mode { TRAVELLING, SCOUTING, RESULT };

constexpr int BLUE_GAUGE = 1;
constexpr int TRAVEL_FRAMES = 28;
constexpr int SCOUT_FRAMES = 18;
// Frames of RESULT.
constexpr int POINTS_FRAME = 7;
// The bar rises from frame 12 to frame 42 (12 + 30). That ends before frame 51, the earliest that
// GetTreasureFrame gives, so a treasure reached on the way can still put that frame off.
constexpr int PROGRESS_FRAME = 12;
constexpr int PROGRESS_FRAMES = 30;
constexpr int BOAST_FRAME = 40;

// It waits for the sparks of a treasure that was just reached.
int GetTreasureFrame() { return RokehanData::EFFECT_WAIT + 51; }
int GetSparkFrames() { return ComSprite(RESCOM_FIREWORKS)->GetMaxFrame(); }
// The comparison is strict, so the frame that hands out the treasures has passed before the window
// can be closed.
bool IsOver(const SubForm& form) { return form.mode_ == RESULT && form.frame_ > GetTreasureFrame(); }
bool IsTriumph(const SubForm& form) { return form.trainingBigBonus_; }

// A record aura is spent on a certain triumph. Without one, a free trip never is one.
bool RollTriumph(Character& scout, const RokehanData& location) {
    // The roll comes before the look at the aura, so a trip that costs something draws its random
    // number even when an aura then decides the result.
    const bool lucky = location.cost_ >= 1 && AppData::SRandom(100) < location.bonusRatio_;
    if (!scout.shinkirokuAura_) return lucky;
    scout.UseShinkirokuAura();
    return true;
}

// The bound is half + 1, so it stays at least 1 when otakaraKisochi_ is 0 or 1. With 9, half is 4,
// and the result is 4 + SRandom(5) + the job level.
int RollProgress(const Character& scout, const RokehanData& location) {
    const int half = location.otakaraKisochi_ / 2;
    return half + AppData::SRandom(half + 1) + scout.GetJobLevel();
}

void Init(SubForm& form) {
    const RokehanData& location = *form.rokehan_;
    // The triumph is rolled first, because both the progress and the points below depend on it.
    form.trainingBigBonus_ = RollTriumph(*form.chara_, location);
    RokehanData::PRE_VALUE = location.value_;
    // ADD_VALUE keeps the whole roll, doubled on a triumph, while AFT_VALUE stops at the maximum.
    // These are static members, so they hold the figures of one trip at a time.
    RokehanData::ADD_VALUE = RollProgress(*form.chara_, location) * (IsTriumph(form) ? 2 : 1);
    RokehanData::AFT_VALUE = std::min(location.value_ + RokehanData::ADD_VALUE, RokehanData::GetMax());
    RokehanData::EFFECT_FRAME = Array<int>(location.otakaraPercent_.Size());
    RokehanData::EFFECT_WAIT = 0;
    // At least 1, so that SRandom has a positive bound when both limits are equal. With limits of
    // 10 and 15, an ordinary trip brings 10 + SRandom(5), and a triumph brings 15 outright.
    const int spread = std::max(location.pointMax_ - location.pointMin_, 1);
    form.value2_ = IsTriumph(form) ? location.pointMax_ : location.pointMin_ + AppData::SRandom(spread);
    SaveInt(SAVEI_ROKEHAN_NUM)++;
}

// Moves the location's own value_, not a copy for display, so the animation is what makes the
// progress real. A treasure sparks in the step that crosses its mark: going from 48 to 52 lights
// one at 50, and in the next step before is already 52, so it does not light again.
void RaiseProgress(RokehanData& location, int time) {
    const int before = location.value_;
    location.value_ = Graph::Easing(RokehanData::PRE_VALUE, RokehanData::AFT_VALUE, PROGRESS_FRAMES, time, 0);
    for (int i = 0; i < location.otakaraPercent_.Size(); i++) {
        if (location.otakaraPercent_[i] <= before || location.otakaraPercent_[i] > location.value_) continue;
        RokehanData::EFFECT_FRAME[i] = GetSparkFrames() - 1;
        RokehanData::EFFECT_WAIT = GetSparkFrames();
    }
}

// The three treasure arrays share one index. The flag is set before the script runs, so the script
// finds the treasure already taken, and a later trip passes over it.
void HandOutTreasures(RokehanData& location) {
    for (int i = 0; i < location.otakaraPercent_.Size(); i++) {
        if (location.otakaraGet_[i] || location.GetPercent() < location.otakaraPercent_[i]) continue;
        location.otakaraGet_[i] = true;
        Game().ExecuteScript(location.otakaraScript_[i], true);
    }
}

void StepResult(SubForm& form) {
    Advance(form.frame3_);
    // Tested for equality, so that the points are added once and not on each later frame.
    if (form.frame_ == POINTS_FRAME) {
        Game().PlaySe(RESSOUND_SE01);
        Game().AddPoint(form.value2_);
    }
    // This must precede the treasure test below, since reaching a mark sets EFFECT_WAIT and so
    // moves GetTreasureFrame later.
    if (form.frame_ >= PROGRESS_FRAME) RaiseProgress(*form.rokehan_, form.frame_ - PROGRESS_FRAME);
    if (form.frame_ == GetTreasureFrame()) HandOutTreasures(*form.rokehan_);
}

void Step(SubForm& form) {
    // The sparks count down before StepResult can light new ones, so a fresh one keeps its full
    // count for the next drawing.
    for (int& left : RokehanData::EFFECT_FRAME) left = std::max(left - 1, 0);
    Advance(form.frame_);
    if (form.mode_ == RESULT) return StepResult(form);
    if (form.frame_ >= (form.mode_ == TRAVELLING ? TRAVEL_FRAMES : SCOUT_FRAMES)) EnterMode(form, form.mode_ + 1);
}

// Energy below 1 is tired without a roll, and 3 or more is not tired at all. Between them a roll
// decides, with a bound of 2 at energy 1 and of 6 at energy 2.
bool RollTired(int energy) {
    return energy < 1 || (energy == 1 && AppData::SRandom(2) == 0) || (energy == 2 && AppData::SRandom(6) == 0);
}

// Somebody who comes back worn out drops what they were doing, unless a programme needs them.
void ComeBack(Character& scout) {
    if (scout.shinkirokuAura_ || scout.shinkirokuAuraUsing_) scout.StopShinkirokuAura();
    // The aura has ended by now, so a running programme spares the scout only the tiredness roll
    // below.
    if (Game().bangumi_) return;
    const Ref<Human> figure = Game().map_->SearchHuman(scout);
    if (figure && figure->state_ == Human::STATE_SIT && RollTired(scout.energy_)) figure->ClearScript();
}

void Update(SubForm& form) {
    // Skipping repeats whole steps instead of adding to frame_, because StepResult tests for exact
    // frames and a jump could miss the points or the treasures.
    for (int steps = TakeSkipSteps(SAVEI_SKIP); steps > 0; steps--) Step(form);
    if (!IsOver(form) || !SelectPressed()) return;
    ComeBack(*form.chara_);
    form.Pop();
}

// Trimmed above and below, to keep clear of the progress line.
Rect DrawPhoto(Graphics& g, const RokehanData& location, const Edges& box) {
    constexpr int HEIGHT = 57;
    constexpr int TRIMMED_SKY = 2;
    const Ref<Seb>& picture = GameSprite(RESGAME_RBG00);
    const Rect photo(box.left + 47, box.top + 3, WidthOf(picture), HEIGHT);
    const ClipTo trimmed(g, photo);
    // Drawn 2 above the clip, so rows 2 to 58 of the picture show and the rest is cut off. The
    // clip ends with this function, so what is drawn later on the returned box is not trimmed by
    // it.
    picture->Draw(g, photo.X, photo.Y - TRIMMED_SKY, location.image_);
    return photo;
}

void DrawScout(Graphics& g, const SubForm& form, int x, int y) {
    constexpr int CHEER_FRAME = 4;
    // frame3_ advances in StepResult alone; the scout stands for its first frames, and the cheer
    // then starts from time 0.
    const bool cheering = form.mode_ == RESULT && IsTriumph(form) && form.frame3_ >= CHEER_FRAME;
    const auto play = [&](int pose, int time) {
        Game().DrawHuman(g, x, y, pose, Game().GetBodyFrame(pose, time), form.chara_->id_);
    };
    if (form.mode_ == TRAVELLING) return play(RESBODY_CAMERA_R, form.frame_);
    cheering ? play(RESBODY_S_YOROKOBU_R, form.frame3_ - CHEER_FRAME) : play(RESBODY_STAND_R, 0);
}

// The scout stands a little up the path, so that the caption at the foot of the photo leaves the feet clear.
int GetScoutY(const Rect& photo) { return photo.GetBottom() - 18; }
int GetCaptionY(const Rect& photo) { return photo.GetBottom() - (Speaks(Languages::English) ? 9 : 7); }

void DrawTravel(Graphics& g, const SubForm& form, const Rect& photo) {
    const int x = photo.GetCenter().X;
    DrawOutlinedLabel(g, u"ロケハン中…", x, GetCaptionY(photo), BLACK, CENTER_MIDDLE);
    // During the first frames of SCOUTING the gauge is held full at 28 of 28, since frame_ is then
    // timed against SCOUT_FRAMES.
    Game().DrawGauge(g, x - 24, photo.Y, 48, form.mode_ == TRAVELLING ? form.frame_ : TRAVEL_FRAMES, TRAVEL_FRAMES,
                     BLUE_GAUGE);
    HoldAnywhere();
}

void DrawPoints(Graphics& g, const SubForm& form, int centerX, int topY) {
    const int iconWidth = WidthOf(ComSprite(RESCOM_DATA)) + 2;
    // Centres icon and number as one piece. An icon width of 14 with three figures of 8 makes 38,
    // so it starts 19 left of the centre.
    const int left = centerX - (iconWidth + GUtil::GetFig(form.value2_) * WidthOf(NumSprite(RESNUM_NUM12))) / 2;
    const int y = Graph::Easing(topY + 10, topY, 8, form.frame_, 0);
    DrawIcon(g, RESCOM_DATA, left, y);
    DrawDigits(g, RESNUM_NUM12, form.value2_, left + iconWidth, y, LEFT_MIDDLE);
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), left + iconWidth, topY, form.frame_);
}

void DrawOutcome(Graphics& g, const SubForm& form, const Rect& photo) {
    constexpr int UNCOVER_FRAMES = 12;
    const int x = photo.GetCenter().X;
    const int y = GetCaptionY(photo);
    {
        // The caption is uncovered from its top, one row more per frame: at frame 5 the rows y - 7
        // to y - 3 show, and from frame 12 all 15. The inner block ends the clip before the points
        // or the balloon are drawn.
        const ClipScope uncovered(g, photo.X, y - 7, photo.Width, form.frame_ < UNCOVER_FRAMES ? form.frame_ : 15);
        DrawOutlinedLabel(g, IsTriumph(form) ? u"大成功！" : u"完了", x, y, IsTriumph(form) ? DARK_BLUE : BLACK,
                          CENTER_MIDDLE);
    }
    if (!IsTriumph(form) || form.frame_ < BOAST_FRAME) return DrawPoints(g, form, x, photo.GetBottom() - 53);
    Game().DrawFukidashi(g, x, photo.GetBottom() - 48, FUKIDASHI_YATTA, form.frame_ - BOAST_FRAME);
}

void DrawTreasures(Graphics& g, const RokehanData& location, const Edges& box) {
    constexpr int WIDTH = 171;
    const int left = box.left + (box.width - WIDTH) / 2;
    const int top = box.top + 75;
    Game().DrawGauge(g, left, top, WIDTH, location.value_, RokehanData::GetMax(), BLUE_GAUGE);
    for (int i = 0; i < location.otakaraPercent_.Size(); i++) {
        // Marks lie 2 in from either end of the bar: 0 gives left + 2, 50 gives left + 85 and 100
        // gives left + 168. Multiplying before dividing keeps the integer result exact to the
        // pixel.
        const int x = left + 2 + location.otakaraPercent_[i] * (WIDTH - 5) / 100;
        const bool reached = location.GetPercent() >= location.otakaraPercent_[i];
        if (!reached) g.FillRect(x, top + 1, 1, 8, Rgb(77, 184, 223));
        DrawIcon(g, RESCOM_ICON_TAKARABAKO, x, top + 12, reached ? 1 : 0, CENTER_MIDDLE);
        // EFFECT_FRAME counts down while the picture's frame counts up. With 10 spark frames, a
        // treasure just reached holds 9 and draws frame 1; one at rest holds 0 and asks for frame
        // 10.
        DrawOnce(g, ComSprite(RESCOM_FIREWORKS), x, top + 1 + HeightOf(ComSprite(RESCOM_ICON_TAKARABAKO)) / 2,
                 GetSparkFrames() - RokehanData::EFFECT_FRAME[i]);
    }
}

void DrawProgress(Graphics& g, const SubForm& form, const Edges& box) {
    constexpr int BOTTOM = Graphics::ANCHOR_BOTTOM;
    const int y = box.top + (Speaks(Languages::English) ? 72 : 74);
    DrawLabel(g, u"開拓率", box.CenterX(), y, BLUE, RIGHT | BOTTOM);
    DrawLabel(g, Text(u"<0>%", form.rokehan_->GetPercent()), box.CenterX() + 4, y, BLACK, LEFT | BOTTOM);
    if (form.mode_ == RESULT && form.frame_ >= PROGRESS_FRAME) {
        DrawLabel(g, Text(u"+<0>%", RokehanData::ADD_VALUE), box.CenterX() + 36, y, BLUE, LEFT | BOTTOM);
    }
}

void Draw(SubForm& form, Graphics& g) {
    const RokehanData& location = *form.rokehan_;
    const Window window = DrawStandardWindow(g, form, {.title = location.name_, .height = SubForm::WND_M_HEIGHT});
    const Edges& box = window.box;
    DrawHeader(g, window, form.chara_->name_, BLACK);
    // The photo comes first because the scout and the caption are drawn over it and placed by its
    // box.
    const Rect photo = DrawPhoto(g, location, box);
    DrawScout(g, form, photo.GetCenter().X, GetScoutY(photo));
    if (form.mode_ == RESULT) {
        DrawOutcome(g, form, photo);
    } else if (form.mode_ == TRAVELLING || form.frame_ < 10) {
        DrawTravel(g, form, photo);
    }
    DrawTreasures(g, location, box);
    DrawProgress(g, form, box);
    if (IsOver(form)) DrawAcknowledgement(g, form, window);
}

}  // namespace

// The row sets no finish: what must happen at the end is done by ComeBack, which Update calls just
// before the pop.
WindowType ScoutingWindow() {
    return {.type = SubForm::TYPE_ROKEHAN,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = CommonSkipSoftKeys,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows

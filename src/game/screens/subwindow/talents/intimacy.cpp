// An agency has grown closer to the station, and hands out the reward of that level.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/talents/family.h"

namespace quendrast::windows {
namespace {

// These are counted on frame_ and must stay in rising order. After 10 the fireworks, the text and
// the cheering begin, at 15 the new heart fills, after 20 the talents rejoice, and after 50 a
// press may close the window.
constexpr int SPARKS_FRAME = 10;
constexpr int HEART_FRAME = 15;
constexpr int CHEER_FRAME = 20;
constexpr int READY_FRAME = 50;

// Two levels gained at once open two windows, each of which is for the lowest level that is still unpaid.
int GetCelebratedLevel(const ZimusyoData& agency) {
    // The sum is 0 when no level is unpaid, and level_ is answered then. With the flags true,
    // false, false at level 3 it is 2, so level 2 is celebrated first. The cap holds the answer to
    // levels already gained: at level 1 with the first flag set, 2 becomes 1.
    const int unpaid = agency.executedScript_.IndexOf(false) + 1;
    return unpaid > 0 ? std::min(unpaid, agency.level_) : agency.level_;
}

void Init(SubForm& form) {
    PlayFanfare(form);
    form.textLay_ = SubForm::CreateTextLayout(192, 33, 250, BLUE, 0);
    form.textLay_->SetAnchor(CENTER_MIDDLE);
    form.textLay_->SetText(u"親密度がアップしました！！");
}

void HandOutReward(ZimusyoData& agency) {
    // The step is fixed before the flag is set, because GetCelebratedLevel reads the same flags
    // and could then answer the next level.
    const int step = GetCelebratedLevel(agency) - 1;
    SaveInt(SAVEI_TALK_CHARA) = agency.chara_;
    // The exchange marks the step as paid and tells whether it was paid before, so a script runs
    // once at most, however often its level is celebrated. The mark is already set when the script
    // starts.
    if (!std::exchange(agency.executedScript_[step], true))
        Game().ExecuteScript(agency.shinmitsudoScript_[step], false);
    RunOnceInStudio(EventData::ID_HAZIMETE_ZIMUSYO_SHINMITUDO_UP_ATO);
}

void Update(SubForm& form) {
    TextLayout& text = *form.textLay_;
    const int frame = Advance(form.frame_);
    // The test is for one exact frame, as a comparison with > would start the sound anew on each
    // later one.
    if (frame == SPARKS_FRAME + 1) Game().PlaySe(RESSOUND_SE01);
    if (frame > SPARKS_FRAME) text.Frame();
    if (frame > READY_FRAME) AnimateNextArrow();
    if (!SelectPressed()) return;
    // It takes two presses to leave early. The first completes the text and jumps to READY_FRAME,
    // and a later one pays the reward and closes the window.
    if (frame > READY_FRAME && text.IsEnd()) {
        HandOutReward(*form.zimusyo_);
        form.Pop();
    } else {
        text.Flush();
        form.frame_ = READY_FRAME;
    }
}

void DrawPeople(Graphics& g, const SubForm& form, const Rect& picture) {
    const auto people = form.zimusyo_->GetZimusyoCharaList();
    // Centres the line with 16 pixels between people, so four of them start 24 left of the middle.
    // The first stands 4 further out and keeps still while the rest cheer. The list needs at least
    // one person.
    const int first = picture.GetCenter().X - 8 * (people.Size() - 1);
    const int floor = picture.GetBottom() - 9;
    const int time = form.frame_ - CHEER_FRAME;
    people[0]->Draw(g, first - 4, floor, RESBODY_STAND_R, 0);
    for (int i = 1; i < people.Size(); i++) {
        if (time > 0) {
            people[i]->Draw(g, first + 16 * i, floor, RESBODY_S_YOROKOBU_D,
                            Game().GetBodyFrame(RESBODY_S_YOROKOBU_D, time), -1, -1, 100, Character::EYE_SMILE);
        } else {
            people[i]->Draw(g, first + 16 * i, floor, RESBODY_STAND_D, 0);
        }
    }
    // Stays at -1 until the sparks, then counts from them: frame 25 gives 15.
    const int cheer = form.frame_ > SPARKS_FRAME ? form.frame_ - SPARKS_FRAME : -1;
    DrawCheering(g, CHARA_HISYO, picture.X + 16, picture.GetBottom() - 3, cheer);
    DrawCheering(g, CHARA_SYATYOU, picture.GetRight() - 16, picture.GetBottom() - 3, cheer);
}

// Under the picture, which is too low to hold them above the faces.
void DrawHearts(Graphics& g, const SubForm& form, const Rect& picture) {
    const Ref<Seb>& plate = EventSprite(RESEVENT_SHINMITSUDO_WAKU);
    const int level = GetCelebratedLevel(*form.zimusyo_);
    const int heart = WidthOf(ComSprite(RESCOM_HEART00));
    const int x = picture.GetCenter().X;
    const int top = picture.GetBottom() + 2;
    const int y = top + HeightOf(plate) / 2;
    plate->DrawAnchor(g, x, top, 0, CENTER);
    DrawLabel(g, u"親密度", x - 16, y, DARK_BLUE, RIGHT_MIDDLE);
    // The gauge shows the old level until the heart's frame. For level 3 that is two hearts up to
    // frame 14 and three from 15 on.
    Game().DrawGaugeHeart(g, x - 10, y, form.frame_ < HEART_FRAME ? level - 1 : level, ZimusyoData::LEVEL_MAX);
    if (form.frame_ > SPARKS_FRAME) {
        // The fireworks burst on the middle of the new heart. With hearts 10 wide and level 3 that
        // is x - 10 + 20 + 5, or x + 15.
        DrawOnce(g, ComSprite(RESCOM_FIREWORKS), x - 10 + heart * (level - 1) + heart / 2, y,
                 form.frame_ - SPARKS_FRAME);
    }
}

void Draw(SubForm& form, Graphics& g) {
    // An inactive window draws nothing and asks for no taps, so two of these opened together do
    // not show through each other.
    if (!form.Active()) return;
    const Window window =
        DrawStandardWindow(g, form, {.title = u"報告", .height = SubForm::WND_M_HEIGHT, .top = 103, .bottom = 5});
    const Rect picture =
        DrawFramedPicture(g, EventSprite(RESEVENT_BG11), window.CenterX(), window.top + 20, STAGE_EDGE);
    DrawPeople(g, form, picture);
    DrawHearts(g, form, picture);
    EventSprite(RESEVENT_PURPOSE)->DrawAnchor(g, window.CenterX(), window.top + 8, 0, CENTER);
    DrawLabel(g, form.zimusyo_->name_, window.CenterX(), window.top + 19, BLACK, CENTER_MIDDLE);
    form.textLay_->Draw(g, window.box.left + 4, window.box.top + 4);
    if (form.frame_ >= READY_FRAME && form.textLay_->IsEnd())
        DrawNextArrow(g, window.box.right - 7, window.box.bottom - 3);
    TapAnywhere();
}

}  // namespace

WindowType IntimacyWindow() {
    return {.type = SubForm::TYPE_ZIMUSYO_SHINMITSUDO_UP,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows

// People who call at the station: a new talent, sponsor or agency, new rivals, and the sponsors with their bonus.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/finds.h"
#include "game/screens/subwindow/talents/family.h"

namespace quendrast::windows {
namespace {

constexpr int FADE_FRAMES = 30;
// The text area in pixels. It holds the three profile rows, set 19 apart, and should stay a
// multiple of 3 because TextPanel opens by 3 pixels a frame.
constexpr int TEXT_HEIGHT = 57;

// Negative until the callers have appeared.
int GetGreetingTime(const SubForm& form) { return form.frame_ - FADE_FRAMES; }

// A true result is the one signal on which the update functions change the game and close, so
// nothing is paid or marked as found before it.
bool IsAcknowledged(SubForm& form) { return RunAnnouncement(form, FIND_READY_FRAME, EarlySelect::Skips); }

void DrawFadingIn(Graphics& g, const SubForm& form, const Character& caller, int x, int y) {
    // The alpha ramp applies only while the greeting time is negative; from frame 30 on the caller
    // is drawn without it.
    const AlphaScope fading(g, Graph::Easing(0, 255, FADE_FRAMES, form.frame_, 0), GetGreetingTime(form) < 0);
    caller.Draw(g, x, y, RESBODY_STAND_D, 0);
}

void DrawGreeting(Graphics& g, const SubForm& form, int x, int y, int words = FUKIDASHI_YOROSIKU) {
    if (GetGreetingTime(form) >= 0) Game().DrawFukidashi(g, x, y, words, form.frame_);
}

// Uncovers what is drawn in the box from `top` down.
struct [[nodiscard]] TextPanel : ClipScope {
    // The height grows from 0 to 57: at frame 30 nothing shows, at frame 40 the time is 10 and 30
    // pixels are open, and from frame 49 the clamp holds it fully open. The one pixel taken off
    // each side keeps the text off the box's border.
    TextPanel(Graphics& g, const SubForm& form, const Edges& box, int top)
        : ClipScope(g, box.left + 1, top, box.width - 2, 3 * std::clamp(GetGreetingTime(form), 0, TEXT_HEIGHT / 3)) {}
};

void DrawNews(Graphics& g, const SubForm& form, const Edges& box, int top, const String& text, int drop = 3) {
    // The panel needs a name: an unnamed temporary would be destroyed at the end of its statement,
    // and the paragraph below would be drawn unclipped.
    const TextPanel panel(g, form, box, top);
    DrawParagraph(g, text, {box.left + 3, top + drop, box.width - 6, 50}, BLACK, 4);
}

void AwaitTap(Graphics& g, const SubForm& form, const Edges& box) {
    // The arrow waits for the same frame that IsAcknowledged passes on, while the tap area is
    // registered from the first frame, so that an early press can skip ahead.
    if (form.frame_ >= FIND_READY_FRAME) DrawNextArrow(g, box.right - 5, box.bottom - 2);
    TapAnywhere();
}

WindowType Visit(int type, void (*init)(SubForm&), void (*update)(SubForm&), void (*draw)(SubForm&, Graphics&)) {
    return {.type = type, .init = init, .update = update, .draw = draw, .backKey = BackSelects};
}

// ---- Visits whose picture is inside the box ----

Edges DrawReception(Graphics& g, SubForm& form, const String& title) {
    return DrawStandardWindow(g, form, {.title = title, .width = 200, .height = 170, .side = 6, .top = 5, .bottom = 6})
        .box;
}

// Where the text area starts. The bonus window uses this too, although it paints RESEVENT_BG0, so
// a change to the height of RESEVENT_BG3 moves its layout as well.
int GetPictureBottom(const Edges& box) { return box.top + HeightOf(EventSprite(RESEVENT_BG3)) + 4; }

// Serves both talents and sponsors, since either arrives as form.chara_.
void UpdateNewPerson(SubForm& form) {
    if (!IsAcknowledged(form)) return;
    form.chara_->ChangeState(Character::STATE_FINDED);
    form.Pop();
}

void DrawArrival(Graphics& g, const SubForm& form, const Edges& box) {
    const int time = GetGreetingTime(form);
    const int bottom = GetPictureBottom(box);
    EventSprite(RESEVENT_BG3)->Draw(g, box.left + 3, box.top + 4, 0);
    DrawCheering(g, CHARA_HISYO, box.left + 24, bottom - 5, time);
    DrawCheeringHelper(g, box.left + box.width - 24, bottom - 5, time);
    DrawFadingIn(g, form, *form.chara_, SCREEN_CENTER, bottom - 18);
    if (time >= 0) {
        // The sparkle alternates between two frames every 10 ticks: frames 30 to 39 give 1, 40 to
        // 49 give 0.
        EventSprite(RESEVENT_KIRAKIRA)
            ->DrawAnchor(g, SCREEN_CENTER, (box.top + bottom) / 2 - 8, form.frame_ / 10 % 2, CENTER_MIDDLE);
    }
    DrawGreeting(g, form, SCREEN_CENTER, bottom - 57);
}

void DrawProfile(Graphics& g, const SubForm& form, const Edges& box) {
    const Character& talent = *form.chara_;
    const int top = GetPictureBottom(box);
    const int valueX = box.left + 71;
    // The value column starts at 71 and ends 3 pixels short of the box's right side, matching the
    // 3 pixel margin of the labels on the left.
    const int valueWidth = box.width - 74;
    const TextPanel panel(g, form, box, top);
    // A talent without an agency leaves the first row blank; the rows below keep their places.
    if (const Ptr<ZimusyoData> agency = talent.GetZimusyo()) {
        DrawLabelIn(g, Text(u"<co=60,100,200><0></co> 所属", agency->name_), box.left + 3, top + 11, box.width - 6,
                    BLACK, CENTER_MIDDLE);
    }
    DrawLabelIn(g, talent.GetJob()->name_, box.left + 3, top + 30, 68, BLUE, RIGHT_MIDDLE);
    DrawLabelIn(g, talent.name_, valueX, top + 30, valueWidth, BLACK, CENTER_MIDDLE);
    DrawLabelIn(g, Character::TALENT_STATUS_NAME[Character::TALENT_STATUS0], box.left + 3, top + 49, 68, BLUE,
                RIGHT_MIDDLE);
    Character::DrawNinkiRank(g, valueX + valueWidth / 2, top + 49, talent.GetNinki(true), CENTER_MIDDLE);
}

void DrawNewTalent(SubForm& form, Graphics& g) {
    // An inactive form draws nothing and so registers no tap area either.
    if (!form.Active()) return;
    const Edges box = DrawReception(g, form, u"新しいタレント");
    DrawArrival(g, form, box);
    DrawProfile(g, form, box);
    AwaitTap(g, form, box);
}

void DrawNewSponsor(SubForm& form, Graphics& g) {
    if (!form.Active()) return;
    const Edges box = DrawReception(g, form, u"新しいスポンサー");
    DrawArrival(g, form, box);
    DrawNews(g, form, box, GetPictureBottom(box),
             Text(u"新しいスポンサー\n『<co=25,85,255><0></co>』\nを発見しました！", form.chara_->sponsorName_));
    AwaitTap(g, form, box);
}

// ---- The bonus of value2_ from the sponsors list1_, for the programme text_ and its average rating value1_ ----

constexpr int BONUS_SPARKS_FRAME = 15;

void UpdateBonus(SubForm& form) {
    // The sparks sound in the frame that they are reached in, even if a press then skips the rest.
    if (form.frame_ + 1 == BONUS_SPARKS_FRAME) Game().PlaySe(RESSOUND_SE01);
    if (!IsAcknowledged(form)) return;
    // The money is added once, on the acknowledgement, and is the same value2_ that DrawBonus
    // shows.
    Game().AddMoney(form.value2_, REPORT_BANGUMI);
    form.Pop();
}

void DrawThanks(Graphics& g, const SubForm& form, const Edges& box) {
    constexpr int SPONSORS_MAX = 6;
    const int time = GetGreetingTime(form);
    const int floor = GetPictureBottom(box) - 1;
    // The character ids double as positions, 20 pixels per id, so renumbering them would move the
    // hosts.
    for (const int host : {CHARA_HISYO, CHARA_SYATYOU}) {
        Game().characters_[host]->Draw(g, box.left + 44 + 20 * host, floor, time < 0 ? RESBODY_STAND_R : RESBODY_HAPPY,
                                       time < 0 ? 0 : GetCheerFrame(time));
    }
    // Shorter lists start further right, in steps of 16 by integer division: two sponsors start at
    // the centre plus 48, three at plus 32, five or six at plus 16. SPONSORS_MAX only sets this
    // start; the loop draws the whole list.
    const int first = box.CenterX() + 16 + 16 * ((SPONSORS_MAX - form.list1_.Size()) / 2);
    for (int i = 0; i < form.list1_.Size(); i++) {
        Game().characters_[form.list1_[i]]->Draw(g, first + 12 * i, floor, RESBODY_STAND_D, 0);
    }
}

void DrawAverageRating(Graphics& g, const SubForm& form, const Edges& box) {
    // Has to come before StringWidth, so that the label is measured in the size it is drawn in.
    const FontScope large(g, 16);
    const String label = u"平均視聴率";
    const int width = g.StringWidth(label);
    // Centres label and number as one group, reserving five digit widths whatever the value, so
    // the label does not shift with the rating.
    const int x = box.CenterX() - (5 * WidthOf(NumSprite(RESNUM_NUM35)) + width + 13) / 2;
    DrawOutlinedLabel(g, label, x, box.top + 34, DARK_BLUE, LEFT_MIDDLE);
    GUtil::DrawNumDotImage(g, RESNUM_NUM35, {}, form.value1_, GUtil::NUM_PERCENT, x + width + 8, box.top + 34, 0,
                           LEFT_MIDDLE);
}

// A coin from each sponsor drops out of the sparks, onto a pile.
void DrawCoins(Graphics& g, const SubForm& form, int x, int y) {
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), x, y, form.frame_ - BONUS_SPARKS_FRAME);
    for (int i = 0; i < form.list1_.Size(); i++) {
        // Coins start 4 frames apart, the first at frame 19 and the second at 23.
        const int time = form.frame_ - BONUS_SPARKS_FRAME - 4 * (i + 1);
        // A coin rests at the sparks for 6 frames. The easing then receives the full time, so it
        // begins 6 frames into its 8 and the drop is quick. Each later coin stops 3 pixels higher,
        // at 32, 29, 26 and so on, which forms the pile.
        const int drop = time < 6 ? 0 : Graph::Easing(0, 32 - 3 * i, 8, time, 0);
        if (time >= 0) DrawIcon(g, RESCOM_ICON_MONEY, x, y + drop, 0, CENTER_MIDDLE);
    }
}

void DrawBonus(SubForm& form, Graphics& g) {
    if (!form.Active()) return;
    const Edges box = DrawReception(g, form, u"スポンサー特別報酬");
    const int bottom = GetPictureBottom(box);
    // The background goes first and the coins last of the picture, so that they fall in front of
    // the hosts and sponsors.
    EventSprite(RESEVENT_BG0)->Draw(g, box.left + 4, box.top + 4, 0);
    DrawThanks(g, form, box);
    DrawParagraph(g, Text(u"『<0>』", form.text_), {box.left + 8, box.top + 10, box.width - 16, 12}, BLACK, 0);
    DrawAverageRating(g, form, box);
    DrawCoins(g, form, box.CenterX(), (box.top + bottom) / 2 + 2);
    DrawNews(g, form, box, bottom,
             Text(u"スポンサーから視聴率ボーナス\n<co=25,85,255><0></co>\nもらいました！", MoneyText(form.value2_)));
    AwaitTap(g, form, box);
}

// ---- Visits to the lobby, whose picture is above the box ----

Window DrawLobby(Graphics& g, SubForm& form) {
    // The large top inset leaves room for the picture above the box. The whole window is returned,
    // not just its box, because the floor is measured from window.top.
    const Window window =
        DrawStandardWindow(g, form, {.title = u"報告", .width = 200, .height = 170, .top = 89, .bottom = 6});
    DrawFramedPicture(g, EventSprite(RESEVENT_BG10), window.CenterX(), window.top + 6, STAGE_EDGE);
    return window;
}

// Takes its height from RESEVENT_BG7, while DrawLobby paints RESEVENT_BG10; replacing either
// picture affects where the figures stand.
int GetLobbyFloor(const Window& window) { return window.top + HeightOf(EventSprite(RESEVENT_BG7)) - 9; }

void UpdateNewAgency(SubForm& form) {
    if (!IsAcknowledged(form)) return;
    ZimusyoData& agency = *form.zimusyo_;
    agency.ChangeState(ZimusyoData::STATE_FINDED);
    // The state changes first, so the script runs with the agency already marked as found. An
    // empty script is skipped.
    if (!agency.findsScript_->IsEmpty()) Game().ExecuteScript(agency.findsScript_, false);
    form.Pop();
}

void DrawNewAgency(SubForm& form, Graphics& g) {
    if (!form.Active()) return;
    const Window window = DrawLobby(g, form);
    const int floor = GetLobbyFloor(window);
    DrawCheering(g, CHARA_HISYO, 90, floor, GetGreetingTime(form));
    DrawCheeringHelper(g, 72, floor, GetGreetingTime(form));
    DrawFadingIn(g, form, *form.zimusyo_->GetChara(), 150, floor);
    DrawGreeting(g, form, 150, floor - 39);
    DrawNews(g, form, window.box, window.box.top + 4,
             Text(u"芸能事務所\n『<co=25,85,255><0></co>』\nを発見しました！", form.zimusyo_->name_));
    AwaitTap(g, form, window.box);
}

// A chime takes the place of the fanfare; the form is unused but Visit's signature requires it.
void InitRivals(SubForm&) { Game().PlaySe(RESSOUND_SE_PINGPONG); }

// Only closes the window: the rivals are already in place in CurrentArea, from which DrawRivals
// reads them.
void UpdateRivals(SubForm& form) {
    if (IsAcknowledged(form)) form.Pop();
}

void DrawRivals(SubForm& form, Graphics& g) {
    if (!form.Active()) return;
    const Window window = DrawLobby(g, form);
    const int floor = GetLobbyFloor(window);
    Game().characters_[CHARA_HISYO]->Draw(g, 90, floor, RESBODY_STAND_R, 0);
    Game().characters_[CHARA_SYATYOU]->Draw(g, 72, floor, RESBODY_STAND_R, 0);
    // Rivals stand 16 pixels apart from x 130, so slot 2 is at 162. The bubble below belongs to
    // slot 0's place and appears whatever the number of rivals.
    for (int slot = 0; slot < CurrentArea().rivalChara_.Size(); slot++) {
        DrawFadingIn(g, form, *CurrentArea().GetRivalChara(slot), 130 + 16 * slot, floor);
    }
    DrawGreeting(g, form, 130, floor - 32, FUKIDASHI_MAKENAIZO);
    DrawNews(g, form, window.box, window.box.top + 4, u"放送エリアが変わって\n新しいライバル達が現れました！", 0);
    AwaitTap(g, form, window.box);
}

}  // namespace

WindowType NewTalentWindow() { return Visit(SubForm::TYPE_NEW_TALENT, PlayFanfare, UpdateNewPerson, DrawNewTalent); }
WindowType NewSponsorWindow() { return Visit(SubForm::TYPE_NEW_SPONSOR, PlayFanfare, UpdateNewPerson, DrawNewSponsor); }
WindowType SponsorBonusWindow() { return Visit(SubForm::TYPE_SPONSOR_BONUS, PlayFanfare, UpdateBonus, DrawBonus); }
WindowType NewAgencyWindow() { return Visit(SubForm::TYPE_NEW_ZIMUSYO, PlayFanfare, UpdateNewAgency, DrawNewAgency); }
WindowType NewRivalsWindow() { return Visit(SubForm::TYPE_NEW_RIVAL, InitRivals, UpdateRivals, DrawRivals); }

}  // namespace quendrast::windows

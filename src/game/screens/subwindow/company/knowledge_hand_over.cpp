// Who gets a programme's knowledge, and what it does for them. list3_ is the knowledge, by staff status.
// A person carries that of one programme at a time.

#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {
namespace {

// Both questions return through the same TakeChild. These ids, read back from dialogId_, are how
// Conclude tells them apart.
constexpr int GIVE_QUESTION = 400;
constexpr int DROP_QUESTION = 401;

// How much better the knowledge is than what the person has.
int GetImprovement(const SubForm& form, int status) {
    // Knowledge replaces the old bonus and is not added to it, so this can be negative: 35 against
    // a present bonus of 50 gives -15.
    return form.list3_[status] - form.chara_->staffRegularBonus_[status];
}

Window DrawPerson(Graphics& g, SubForm& form, WindowStyle style, int pose, int time) {
    style.height = SubForm::WND_M_HEIGHT;
    const Window window = DrawStandardWindow(g, form, style);
    const Edges& box = window.box;
    DrawHeader(g, window, form.chara_->name_, BLACK);
    GameSprite(RESGAME_TRAIN_BG)->Draw(g, box.left + 16, box.top + 10, 0);
    Game().DrawHuman(g, box.left + 40, box.top + 68, pose, Game().GetBodyFrame(pose, time), form.chara_->id_);
    return window;
}

void DrawStatus(Graphics& g, const Edges& box, int row, int value, int change) {
    const int y = box.top + 16 + 18 * row;
    // The names have more room here than a status row gives them.
    const int status = Character::MAIN_STATUS[row];
    DrawIcon(g, RESCOM_ICON_STATUS, box.left + 71, y - 1, status);
    DrawLabelIn(g, Character::STATUSNAME[status], box.left + 91, y, 44, BLUE, LEFT_MIDDLE);
    Character::DrawStatusNum(g, value, box.left + 171, y, RESNUM_NUM7, RIGHT_MIDDLE);
    if (change == 0) return;
    // The sign is drawn as a symbol of its own, so the number is passed without it.
    GUtil::DrawNumImage(g, change > 0 ? RESNUM_NUM18 : RESNUM_NUM19, change > 0 ? GUtil::NUM_PLUS : GUtil::NUM_MINUS,
                        std::abs(change), {}, box.left + 176, y, 0, LEFT_MIDDLE);
}

void DrawLastLine(Graphics& g, const Edges& box, const String& text, int color, int rise = 18) {
    // The text is centred rise - 6 pixels above the bottom of the box, so 12 by default.
    // DrawHandOver raises the value frame by frame to slide the line in.
    DrawLabelIn(g, text, box.left + 3, box.bottom - rise + 6, box.width - 6, color, CENTER_MIDDLE);
}

// ---- The choice ----

void InitChoice(SubForm& form) {
    const String subject = Text(u"<co=25,85,255>『<0>』の知識</co>", form.bangumi_->name_);
    Game().ExecEvent(EventData::ID_MAIKAI_BANGUMI_KENSYOUGO, subject);
    RunOnce(EventData::ID_HAZIMETE_BANGUMI_KENSYOU_ATO, subject);
}

void Conclude(SubForm& form, int question) {
    // A yes to either question closes this window. Only the giving one opens the next, which gets
    // the person, the programme and the knowledge from here.
    form.Pop();
    if (question != GIVE_QUESTION) return;
    SubForm& handOver = Open(form, SubForm::TYPE_ITEM_HENGE2);
    handOver.chara_ = form.chara_;
    handOver.bangumi_ = form.bangumi_;
    handOver.list3_ = form.list3_;
}

void UpdateChoice(SubForm& form) {
    // The answer is heard first, so that a held arrow key cannot turn the page from under it.
    if (const Ref<SubForm> question = TakeChild(form); question && question->result_ == ANSWER_YES) {
        return Conclude(form, question->dialogId_);
    }
    const auto staff = Character::GetStaffList();
    StepHorizontally(form.page_, staff.Size());
    // The person follows the page on each update, so the question, the drawing and the hand-over
    // agree on who is meant. There must be at least one member of staff.
    form.chara_ = staff[form.page_];
    if (SelectPressed()) {
        Ask(form, NameText(u"<0>さんに\n知識を渡しますか？", NameInSentence(form.chara_->name_)), GIVE_QUESTION);
    } else if (SoftKeyPressed(SOFT_MODORU)) {
        Ask(form, u"知識を渡すのをやめますか？", DROP_QUESTION);
    }
}

void DrawChoice(SubForm& form, Graphics& g) {
    const Character& person = *form.chara_;
    const Window window =
        DrawPerson(g, form, {.title = u"誰に教えますか？", .page = form.page_, .pages = Game().GetStaffNum()},
                   RESBODY_STAND_R, form.loopCounter_);
    for (int row = 0; row < Character::MAIN_STATUS.Size(); row++) {
        const int status = Character::MAIN_STATUS[row];
        DrawStatus(g, window.box, row, person.GetStatus(status), GetImprovement(form, status));
    }
    // The optional name doubles as the sign that the person carries knowledge already, which
    // giving would replace.
    DrawLastLine(g, window.box, person.regularBonusName_.value_or(u"知識:持っていません"),
                 person.regularBonusName_ ? BLUE : BLACK);
    DrawBlackButton(g, form, window, u"決定");
}

// ---- The hand-over ----

enum Mode { COUNTING = 2, FINISHED = 3 };
// qlist1_ has a row of these for each main status.
enum Column { SHOWN, STILL_TO_SHOW, IMPROVEMENT };

constexpr int FIRST_FRAME = 40;
constexpr int SLIDE_FRAMES = 12;
constexpr int AURA_FRAMES = 45;

bool IsCounting(const SubForm& form) {
    // Tests for nonzero and not for positive, because a status may also have to count down.
    return std::ranges::any_of(form.qlist1_, [](const Array<int>& row) { return row[STILL_TO_SHOW] != 0; });
}

bool IsReady(const SubForm& form) { return form.mode_ == FINISHED && form.frame_ >= SLIDE_FRAMES; }

void InitHandOver(SubForm& form) {
    Character& person = *form.chara_;
    form.frame_ = FIRST_FRAME;
    form.mode_ = COUNTING;
    form.qlist1_.Clear();
    // The statuses must be read before the bonus is replaced below. Afterwards neither the old
    // value nor the improvement over the old bonus could be worked out.
    for (const int status : Character::MAIN_STATUS)
        form.qlist1_.Add({person.GetStatus(status), 0, GetImprovement(form, status)});

    // The change takes effect here, at once; what follows is only its display. The whole array is
    // replaced, so a status that the new programme does not teach loses its old bonus.
    person.staffRegularBonus_ = form.list3_;
    person.regularBonusName_ = Text(u"『<0>』の知識", form.bangumi_->name_);
    for (int i = 0; i < form.qlist1_.Size(); i++) {
        Array<int>& row = form.qlist1_[i];
        // Measured with GetStatus rather than copied from IMPROVEMENT, so that the count ends on
        // just the value that GetStatus now gives. With 120 before and 135 after, 15 is left to
        // show.
        row[STILL_TO_SHOW] = person.GetStatus(Character::MAIN_STATUS[i]) - row[SHOWN];
    }
}

void CountOn(SubForm& form) {
    if (!IsCounting(form)) {
        Game().PlaySe(RESSOUND_SE01);
        return EnterMode(form, FINISHED);
    }
    // UpdateHandOver advances the frame before it calls this, so the first pass is at FIRST_FRAME
    // + 1 and the sound plays once. If no status changes, the function has returned above and the
    // sound is left out.
    if (form.frame_ == FIRST_FRAME + 1) Game().PlaySe(RESSOUND_SE_DENKYU_OY);
    for (Array<int>& row : form.qlist1_) {
        const int left = row[STILL_TO_SHOW];
        // A fifth of the rest at a time, so the count slows towards its end: 23 goes to 19, then
        // 16, then 13. Below 5 the division would give 0 and the count would never finish, so it
        // goes on by ones. Division rounds towards zero, which makes falling values behave alike.
        const int step = std::abs(left) >= 5 ? left / 5 : std::clamp(left, -1, 1);
        row[STILL_TO_SHOW] -= step;
        row[SHOWN] += step;
    }
}

void UpdateHandOver(SubForm& form) {
    Advance(form.frame_);
    // The aura has a counter of its own, because frame_ starts at FIRST_FRAME and later times the
    // slide of the last line.
    Advance(form.frame2_);
    if (form.mode_ == COUNTING) return CountOn(form);
    if (!IsReady(form) || !SelectPressed()) return;
    RunOnce(EventData::ID_HAZIMETE_CHISHIKI_OWATTA);
    form.Pop();
}

void DrawHandOver(SubForm& form, Graphics& g) {
    int improvement = 0;
    for (const Array<int>& row : form.qlist1_) improvement += row[IMPROVEMENT];
    // The sum decides, not the single statuses: +20 and -15 still please, and so does a total of
    // zero.
    const bool glad = improvement >= 0;
    const Window window = DrawPerson(g, form, {.title = u"知識をGET！"}, glad ? RESBODY_S_YOROKOBU_R : RESBODY_STAND_R,
                                     glad ? form.frame_ : form.loopCounter_);
    const Edges& box = window.box;
    // Five images of 3 frames each make a cycle of 15, so the aura runs three times and then
    // stops.
    if (form.frame2_ < AURA_FRAMES)
        ComSprite(RESCOM_POWUP_EFFECT)->Draw(g, box.left + 40, box.top + 68, form.frame2_ / 3 % 5);
    for (int i = 0; i < form.qlist1_.Size(); i++)
        DrawStatus(g, box, i, form.qlist1_[i][SHOWN], form.qlist1_[i][IMPROVEMENT]);

    if (form.mode_ == COUNTING) return DrawLastLine(g, box, *form.chara_->regularBonusName_, BLACK);
    {
        const ClipScope band(g, box.left, box.bottom - 19, box.width, 14);
        // The rise goes from 6 to 18 in 12 frames, which moves the text's middle from the bottom
        // edge of the box to 12 pixels above it. The clip ends 5 pixels above that edge, so the
        // line seems to come up from below.
        DrawLastLine(g, box, u"能力が変化しました", BLACK, std::min(form.frame_, SLIDE_FRAMES) + 6);
    }
    // The same test guards the key in UpdateHandOver, so the prompt appears just when a press is
    // accepted.
    if (IsReady(form)) DrawAcknowledgement(g, form, window);
}

}  // namespace

WindowType KnowledgeRecipientWindow() {
    return {.type = SubForm::TYPE_ITEM_HENGE_CHARA,
            .init = InitChoice,
            .update = UpdateChoice,
            .draw = DrawChoice,
            .softKeys = {.right = SOFT_MODORU}};
}

WindowType KnowledgeHandOverWindow() {
    return {.type = SubForm::TYPE_ITEM_HENGE2,
            .init = InitHandOver,
            .update = UpdateHandOver,
            .draw = DrawHandOver,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows

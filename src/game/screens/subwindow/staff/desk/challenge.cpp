// A staff member's offer to have a go at one parameter, for a fee and a stake of research points. Three reels decide
// what comes of it.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/desk_scene.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/desk/challenge_rules.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "graphics/resource_manager.h"
#include "shell/sound/sound_base.h"

namespace quendrast::windows {
namespace {

// Runs a staff member's challenge as a chain of steps kept in the form: offer, stake, spin, stop,
// pause and result. Update and Draw each pick a function from a table by the step's number, so
// these constants must count up from 0 in the tables' order. Only the stake leads back to the
// offer; once Spin has taken the fee and the points, the steps run forward to the end. The
// handlers hold no state of their own: a Challenge lends names to the form's generic fields. What
// the reels bring is added to the programme only as the window closes.
constexpr int STEP_OFFER = 0;
constexpr int STEP_STAKE = 1;
constexpr int STEP_SPINNING = 2;
constexpr int STEP_STOPPING = 3;
constexpr int STEP_STOPPED = 4;
constexpr int STEP_RESULT = 5;

constexpr int FIRST_STAKE = 5;
// A reel's position is in pixels.
constexpr int CELL_HEIGHT = 22;
// In pixels a frame. A cell is no multiple of it, so a reel at full speed often runs past the
// exact top of a cell, and Brake has to slow it down to meet one.
constexpr int SPIN_SPEED = 6;
constexpr int COASTING_FRAMES = 8;
constexpr int BRAKING_FRAMES = 8;
constexpr int ENTRY_FRAMES = 10;

// A view of the form, cheap to pass by value: all copies write to the same form. Its const methods
// can still hand out writable references, because the form is held by reference.
struct Challenge {
    SubForm& form;
    const Character& Person() const { return *form.chara_; }
    int Param() const { return form.value1_; }
    int& Fee() const { return form.value2_; }
    int& Stake() const { return form.value3_; }
    int& Step() const { return form.mode_; }
    int& Time() const { return form.frame_; }  // in this step
    int& BrakingTime() const { return form.frame2_; }
    // Empty until Spin adds one position for each reel, so GetCell and GetLine may be called only
    // from the spinning step onwards.
    Array<int>& Positions() const { return form.list1_; }
    // One count for each reel: 0 while it turns, then one more for each call of Brake after it has
    // stopped.
    Array<int>& FramesAtRest() const { return form.list3_; }
    // Filled on leaving the stopped step, for the result's sounds and drawing. The gains
    // themselves are taken from GetLine.
    Array<ReelCell>& Result() const { return form.qlist2_; }

    int GetPower() const { return GetChallengePower(Person(), Param()); }
    ChallengeRatio GetRatio() const { return GetChallenge2Ratio(GetPower(), Stake()); }
    // The cell that the position has reached, or a neighbour of it. Position 50 gives 50 / 22 =
    // cell 2, and offset 1 gives cell 3. At cell 0 an offset of -1 leaves the strip, hence the
    // wrap.
    const ReelCell& GetCell(int reel, int offset = 0) const {
        return form.clist1_[reel][Wrap(Positions()[reel] / CELL_HEIGHT + offset, REEL_CELLS)];
    }
    Array<ReelCell> GetLine() const { return {GetCell(0), GetCell(1), GetCell(2)}; }
    // The reel that stopped last decides, so HaveRested(0) means that all three stand. It needs
    // the entries that Spin makes, since the minimum of an empty range is undefined.
    bool HaveRested(int frames) const { return std::ranges::min(FramesAtRest()) > frames; }

    // Step and clock change together, because handlers and drawing measure their delays and
    // animations from the start of the step.
    void GoTo(int step) const {
        Step() = step;
        Time() = 0;
    }
};

// The offer comes unasked, on the heels of a talk that the player clicks through, and its yes leads to a step whose
// one button pays: so it opens on no, each time that the player comes to it.
void Offer(Challenge challenge) {
    challenge.form.select_ = ANSWER_NO;
    challenge.GoTo(STEP_OFFER);
}

// The runner-up's trophy in the office brings an offer with every programme.
void Init(SubForm& form) {
    const bool keen = Game().map_->CountBuildings(ChipModel::ID_TROPY_SEMIGP) > 0;
    const Challenge challenge{form};
    // Set once, so the sum that is shown, checked against the player's money and charged in Spin
    // is the same.
    challenge.Fee() = form.chara_->GetChallengeCost();
    Offer(challenge);
    // With the programme number at 12, the trophy makes this 13; without it a random draw is added
    // on top.
    SaveInt(SAVEI_CHALLENGE_BANGUMI_NO) = SaveInt(SAVEI_BANGUMI_NUMBER) + 1 + (keen ? 0 : AppData::SRandom(2));
    SaveInt(SAVEI_CHALLENGE_RESERVE) = 0;
}

void UpdateOffer(Challenge challenge) {
    SubForm& form = challenge.form;
    StepHorizontally(form.select_, 2);
    if (!SelectPressed()) return;
    if (form.select_ == ANSWER_NO) {
        // The person may have no figure on the map, so the balloon depends on the search finding
        // one.
        const Ref<Human> human = Game().map_->SearchHuman(challenge.Person());
        if (human) human->SetFukidashi(FUKIDASHI_SYONBORI, 20);
        form.Pop();
    } else if (RequireMoney(form, challenge.Fee())) {
        // A player with 3 points starts at a stake of 3, one with none at 0. The fee has only been
        // checked so far; Spin takes it.
        challenge.Stake() = std::min(FIRST_STAKE, Game().GetPoint());
        challenge.GoTo(STEP_STAKE);
    }
}

// The point of no return: fee and stake are paid before the reels turn, and no later step gives
// them back.
void Spin(Challenge challenge) {
    SubForm& form = challenge.form;
    // Without a programme the reels are rolled as for a value of 0.
    const int value = form.bangumi_ ? form.bangumi_->params_[challenge.Param()] : 0;
    Game().SubMoney(challenge.Fee(), REPORT_BANGUMI);
    Game().SubPoint(challenge.Stake());
    Game().PlaySe(RESSOUND_FIRE);
    // This settles what is on the strips, by power, value and stake. Which cells line up depends
    // on the starting positions below and on the frame in which the player presses.
    form.clist1_ = RollReels(challenge.Param(), challenge.GetPower(), value, challenge.Stake());
    // The positions are appended without clearing the list, which relies on Spin running once in a
    // window. They are random pixels, so a reel may start between two cells.
    for (int reel = 0; reel < REELS; reel++) challenge.Positions().Add(AppData::SRandom(REEL_CELLS * CELL_HEIGHT));
    challenge.FramesAtRest() = Array<int>(REELS);
    challenge.GoTo(STEP_SPINNING);
}

void UpdateStake(Challenge challenge) {
    const int step = HorizontalStep();
    // Lowering the stake is open at any percentage, but raising it ends once the percentage has
    // reached its maximum. The clamp keeps the stake between 0 and the points that the player
    // owns.
    if (step < 0 || challenge.GetRatio().percent < CHALLENGE_PERCENT_MAX) {
        challenge.Stake() = std::clamp(challenge.Stake() + step, 0, Game().GetPoint());
    }
    // Going back drops the chosen stake: a new yes sets it to FIRST_STAKE again, or to the
    // player's points if they are fewer.
    if (SoftKeyPressed(SOFT_MODORU)) return Offer(challenge);
    if (SelectPressed()) Spin(challenge);
}

// Wrapping at the strip's full length keeps the cell index within the strip. The distance must not
// be negative, as the remainder could then be negative too.
void Turn(int& position, int distance) { position = (position + distance) % (REEL_CELLS * CELL_HEIGHT); }

void UpdateSpinning(Challenge challenge) {
    for (int& position : challenge.Positions()) Turn(position, SPIN_SPEED);
    if (!SelectPressed()) return;
    SoundBase& roar = *SoundBase::Of(Game().resSound_->sound[RESSOUND_FIRE]);
    if (roar.GetState() == SoundBase::PLAYING) roar.Stop();
    Game().PlaySe(RESSOUND_SE03);
    // Brake counts up before it looks, so its first call sees -7 and the reels coast for seven
    // calls, until the count reaches 0.
    challenge.BrakingTime() = -COASTING_FRAMES;
    challenge.GoTo(STEP_STOPPING);
}

// The reels coast, then slow to a crawl, and each stops on the next cell that it meets exactly.
void Brake(Challenge challenge) {
    // The count belongs to the calls of Brake and not to the frames, so that UpdateStopping can
    // run many calls in one frame with the same outcome.
    const int time = ++challenge.BrakingTime();
    for (int reel = 0; reel < REELS; reel++) {
        int& position = challenge.Positions()[reel];
        // Pixels beyond the cell's exact place; 0 means that the cell is centred in its slot.
        // While coasting this is ignored, so a reel passes through 0 without stopping.
        const int past = position % CELL_HEIGHT;
        if (time < 0) {
            Turn(position, SPIN_SPEED);
        } else if (past != 0) {
            // A reel 20 pixels past a cell that moves by 2 reaches 22, which is 0 in the next
            // cell, and stops; moving by 3 it would land 1 past and go on. At a speed of 1 it can
            // no longer miss. The second and third reels are one frame ahead in slowing down.
            Turn(position,
                 std::min(Graph::Easing(SPIN_SPEED, 1, BRAKING_FRAMES, reel == 0 ? time : time + 1, 0), past));
        } else if (challenge.FramesAtRest()[reel]++ == 0) {
            Game().PlaySe(RESSOUND_SE01);
        }
    }
}

void UpdateStopping(Challenge challenge) {
    // A press runs up to 100 calls at once to skip the wait. The reels go through the same moves,
    // so it cannot change where they stop. If 100 calls are not enough, the step simply goes on in
    // the next frame.
    for (int steps = SelectPressed() ? 100 : 1; steps > 0; steps--) {
        Brake(challenge);
        // The step lasts until the fireworks of the last reel have played out as well.
        if (challenge.HaveRested(ComSprite(RESCOM_FIREWORKS)->GetMaxFrame())) return challenge.GoTo(STEP_STOPPED);
    }
}

void UpdateStopped(Challenge challenge) {
    // Presses in the first frames are ignored, so quick tapping to hurry the reels does not skip
    // the finished line.
    if (challenge.Time() < 5 || !SelectPressed()) return;
    challenge.Result() = SumByKind(challenge.GetLine());
    challenge.GoTo(STEP_RESULT);
}

// Research points go to the player, the other kinds to the programme. A gain in PARAM1 counts
// twice: a value of 3 also raises PARAM_WADAI by 3.
void Collect(Bangumi& programme, const ReelCell& cell) {
    const int kind = cell[CHALLENGE_BONUS_PARAM];
    const int value = cell[CHALLENGE_BONUS_VALUE];
    if (kind == Bangumi::PARAM_POINT) {
        Game().AddPoint(value);
        return;
    }
    programme.ParamUp(kind, value, false);
    if (kind == Bangumi::PARAM1) programme.ParamUp(Bangumi::PARAM_WADAI, value, false);
}

void UpdateResult(Challenge challenge) {
    const Array<ReelCell>& result = challenge.Result();
    const int entry = challenge.Time() / ENTRY_FRAMES;
    // Each entry sounds as its turn begins, at times 1, 11 and 21. After the last one HasIndex
    // keeps it silent.
    if (result.HasIndex(entry) && challenge.Time() % ENTRY_FRAMES == 1) {
        Game().PlaySe(result[entry][CHALLENGE_BONUS_PARAM] == Bangumi::PARAM_TYPO ? RESSOUND_SE02 : RESSOUND_SE01);
    }
    // With two entries the window can be closed from time 35, when both have counted up.
    if (challenge.Time() < ENTRY_FRAMES * result.Size() + 15 || !SelectPressed()) return;
    if (const Ref<Bangumi>& programme = challenge.form.bangumi_) {
        // The gains are added only now because DrawEntry counts from the present value up to value
        // plus gain; added earlier, they would show twice. Without a programme nothing is
        // collected, not even points.
        for (const ReelCell& cell : challenge.GetLine()) Collect(*programme, cell);
    }
    challenge.form.Pop();
}

void Update(SubForm& form) {
    constexpr FixedArray STEPS{&UpdateOffer,    &UpdateStake,   &UpdateSpinning,
                               &UpdateStopping, &UpdateStopped, &UpdateResult};
    const Challenge challenge{form};
    Advance(challenge.Time());
    STEPS[challenge.Step()](challenge);
}

// The key for going back is offered just in the step where UpdateStake listens for it.
SoftKeys GetSoftKeys(const SubForm& form) { return {SOFT_NONE, form.mode_ == STEP_STAKE ? SOFT_MODORU : SOFT_NONE}; }

// The offer is a question: the key moves to its no, as on every question. The spinning reels stop where the player
// stops them, which the key does not do for them; every later step only shows what came out.
void OnBackKey(SubForm& form) {
    // This only moves the choice and does not confirm it. The stake step is not handled here: its
    // way back is the soft key.
    if (form.mode_ == STEP_OFFER) form.select_ = ANSWER_NO;
    if (form.mode_ > STEP_SPINNING) BackSelects(form);
}

// ---- The offer and the stake ----

void DrawChallenger(Graphics& g, Challenge challenge, const Edges& box) {
    const FontScopeIf small(g, Speaks(Languages::English), 11);
    DrawLabel(g, u"費用", box.left + 10, box.top + 21, BLUE, LEFT_MIDDLE);
    DrawLabel(g, MoneyText(challenge.Fee()), box.right - 110, box.top + 21, GetPriceColor(challenge.Fee(), PURE_RED),
              RIGHT_MIDDLE);
    Game().DrawHuman(g, box.left + (box.width - 111) / 2 + 5, box.bottom - 20, RESBODY_STAND_D,
                     Game().GetBodyFrame(RESBODY_STAND_D, challenge.form.loopCounter_), challenge.Person().id_);
}

void DrawAnswer(Graphics& g, SubForm& form, const String& text, int x, int y, int answer) {
    const bool selected = form.select_ == answer;
    g.SetColor(PURE_BLACK);
    const Rect button = form.DrawCommand(g, text, x, y, CENTER, selected, 5, selected);
    // The touch area is built from the rectangle that was drawn, so it follows the length of the
    // text, and it reaches 20 beyond it on each side.
    AddTouch(g, GameView::ID_LIST, button, GameView::VALUE_SELECT | answer, Margins(20, 20, 20, 20));
}

void DrawOffer(Graphics& g, Challenge challenge, const Window& window) {
    const Edges& box = window.box;
    DrawChallenger(g, challenge, box);
    int y = box.top + 22;
    for (const int status : Character::MAIN_STATUS) {
        DrawStatusRow(g, status, challenge.Person().GetStatus(status), box.right - 80, box.right - 5, y);
        y += 18;
    }
    DrawAnswer(g, challenge.form, u"はい", 80, window.footerY, ANSWER_YES);
    DrawAnswer(g, challenge.form, u"いいえ", 160, window.footerY, ANSWER_NO);
}

void DrawStake(Graphics& g, Challenge challenge, const Window& window) {
    const Edges& box = window.box;
    DrawChallenger(g, challenge, box);
    DrawLabelIn(g, u"使う研究ﾎﾟｲﾝﾄ", box.right - 99, box.top + 21, 97, BLUE, CENTER_MIDDLE);
    DrawStepArrows(g, challenge.form, box.right - 95, box.right - 10, box.top + 47);
    g.DrawRect(box.right - 80, box.top + 37, 60, 23, Rgb(247, 221, 177));
    DrawIcon(g, RESCOM_DATA, box.right - 77, box.top + 49);
    SubForm::DrawInputValue(g, box.right - 25, box.top + 43, challenge.Stake());

    // Worked out afresh from the current stake at each drawing, so percentage, colour and gauge
    // follow the arrows at once.
    const ChallengeRatio ratio = challenge.GetRatio();
    const int y = box.top + 77;
    DrawLabel(g, u"期待", box.right - 83, y, BLUE, RIGHT_MIDDLE);
    DrawLabel(g, Concat(ratio.percent, u"%"), box.right - (Speaks(Languages::Japanese) ? 10 : 4), y,
              ratio.band > 0   ? PURE_BLUE
              : ratio.band < 0 ? PURE_RED
                               : BLACK,
              RIGHT_MIDDLE);
    Game().DrawGaugeNanido(g, box.right - 81, box.top + 71, ratio.percent, CHALLENGE_PERCENT_MAX);
    g.SetColor(BLACK);
    DrawFooterButton(g, challenge.form, window, u"挑戦スタート", 5);
}

// ---- The reels ----

void DrawCell(Graphics& g, const ReelCell& cell, int center, int y) {
    const int kind = cell[CHALLENGE_BONUS_PARAM];
    const int value = cell[CHALLENGE_BONUS_VALUE];
    const int sheet = kind == Bangumi::PARAM_POINT ? RESNUM_NUM12 : GetParamSheet(kind);
    const int iconWidth = WidthOf(ComSprite(RESCOM_ICON_PARA), kind) + 2;
    // Icon, gap and digits are centred as one block: an icon of 14 with its gap of 2 and two
    // digits of 8 make 32, so drawing starts 16 left of the centre.
    const int x = center - (iconWidth + GUtil::GetFig(value) * WidthOf(NumSprite(sheet))) / 2;
    DrawParamIcon(g, kind, x, y);
    DrawDigits(g, sheet, value, x + iconWidth, y, LEFT_MIDDLE);
}

void DrawReel(Graphics& g, Challenge challenge, const Rect& slot, int reel) {
    const Point center = slot.GetCenter();
    GUtil::FillRect2(g, slot, BLACK, WHITE);
    {
        const ClipTo inside(g, GUtil::ContractRect(slot, 1));
        // A growing position moves the cells down, and the next one comes in from above. At
        // position 50 cell 2 stands 6 below the centre, cell 3 16 above it and cell 1 28 below. At
        // rest the cell in the centre is the one that GetLine reads.
        const int y = center.Y + challenge.Positions()[reel] % CELL_HEIGHT;
        for (const int offset : {-1, 0, 1})
            DrawCell(g, challenge.GetCell(reel, offset), center.X, y - offset * CELL_HEIGHT);
    }
    // The count also serves as the fireworks' frame. They and the mark above the slot are drawn
    // after the clip has ended, since they reach beyond the slot.
    const int rested = challenge.FramesAtRest()[reel];
    if (rested == 0) return;
    DrawScaled(g, ComSprite(RESCOM_GET), center.X, slot.Y + 2, 0, CENTER_BOTTOM, 0.5f);
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), center.X, center.Y, rested);
}

struct Mood {
    int frame;
    int face = 0;
    std::optional<int> balloon{};
};

Mood GetMood(Challenge challenge) {
    const int working = challenge.Param() == Bangumi::PARAM_TYPO ? SIT_WRITE1 : SIT_OPERATE1;
    if (challenge.Step() == STEP_SPINNING) {
        Mood mood{working + DeskScene::GetArmSwing(challenge.Time())};
        if (challenge.Time() < 40) mood.balloon = FUKIDASHI_GANBARUZO;
        return mood;
    }
    // Until the last reel stands, face and balloon give nothing away.
    if (!challenge.HaveRested(0)) return {working};

    const auto count = [line = challenge.GetLine()](int kind) {
        return std::ranges::count(line, kind, [](const ReelCell& cell) { return cell[CHALLENGE_BONUS_PARAM]; });
    };
    // Wins are tested before bloopers. With three cells both can reach two only if the challenged
    // parameter is PARAM_TYPO itself, and then the line counts as a success.
    if (const auto wins = count(challenge.Param()); wins >= 2) {
        return {working, GOBJPFLAG_MOUTH_OPEN | GOBJPFLAG_EYE_SMILE,
                wins == REELS ? FUKIDASHI_DAISEIKOU : FUKIDASHI_SEIKOU};
    }
    if (const auto bloopers = count(Bangumi::PARAM_TYPO); bloopers >= 2) {
        return {SIT_YAWN, GOBJPFLAG_MOUTH_OPEN | GOBJPFLAG_EYE_SURPRISE,
                bloopers == REELS ? FUKIDASHI_ACHAA : FUKIDASHI_UUNN};
    }
    return {working, GOBJPFLAG_MOUTH_OPEN | GOBJPFLAG_EYE_NARROW, FUKIDASHI_KANRYOU};
}

void DrawAttempt(Graphics& g, Challenge challenge, const Window& window) {
    constexpr FixedArray FOOTERS{u"挑戦開始！！", u"うまくいったかな…", u"また挑戦しましょう！"};
    const Edges& box = window.box;
    for (int reel = 0; reel < REELS; reel++) {
        // Three slots of 42 at a pitch of 46 span the 134 that are centred here. A height of 24
        // less the border leaves 22, exactly one cell.
        DrawReel(g, challenge, {box.left + (box.width - 134) / 2 + 46 * reel, box.top + 4, 42, 24}, reel);
    }

    const bool spinning = challenge.Step() == STEP_SPINNING;
    const Mood mood = GetMood(challenge);
    const DeskScene desk(g, challenge.Person(), box.CenterX(), box.bottom - 19);
    if (spinning) desk.DrawFlames(challenge.Time());
    desk.DrawAtComputer(mood.frame, mood.face);
    if (mood.balloon) Game().DrawFukidashi(g, box.CenterX(), box.bottom - 52, *mood.balloon, challenge.Time());

    TapAnywhere();
    DrawFooter(g, window, FOOTERS[challenge.Step() - STEP_SPINNING]);
    // The arrow shows while a press would stop the reels and again once all of them stand, but not
    // while they slow down.
    if (!spinning && !challenge.HaveRested(0)) return;
    AnimateNextArrow();
    DrawNextArrow(g, window.right - 5, window.bottom - 5);
}

// ---- The result ----

void DrawEntry(Graphics& g, const Bangumi& programme, const ReelCell& entry, int center, int y, int time) {
    const bool wide = Speaks(Languages::English) || Speaks(Languages::Korean);
    const int kind = entry[CHALLENGE_BONUS_PARAM];
    const int gain = entry[CHALLENGE_BONUS_VALUE];
    // Still the value from before the challenge, as UpdateResult adds the gains on closing.
    const int value = kind == Bangumi::PARAM_POINT ? Game().GetPoint() : programme.params_[kind];
    const int x = center - (wide ? 75 : 65);
    const int nameX = x + WidthOf(ComSprite(RESCOM_ICON_PARA), kind) + 2;
    const int right = nameX + (wide ? 110 : 90);

    const FontScopeIf small(g, wide && kind == Bangumi::PARAM_POINT, 10);
    DrawParamIcon(g, kind, x, y);
    DrawLabel(g, Bangumi::PARAMNAMES[kind], nameX, y, BLACK, LEFT_MIDDLE);
    Game().DrawBangumiNum(g, GetParamSheet(kind), Graph::Easing(value, value + gain, ENTRY_FRAMES, time, 0), right, y,
                          RIGHT_MIDDLE);
    if (time >= 1)
        DrawGain(g, RESNUM_UP, gain, right + 2, y - GUtil::GetYamanariH(time, ENTRY_FRAMES, 4, 0), LEFT_MIDDLE);
}

void DrawResult(Graphics& g, Challenge challenge, const Window& window) {
    constexpr int PITCH = 24;
    TapAnywhere();
    DrawFooter(g, window, u"また挑戦しましょう！");
    // The entries show the programme's values, so without one only the footer is drawn.
    if (!challenge.form.bangumi_) return;

    const Edges& box = window.box;
    const Array<ReelCell>& result = challenge.Result();
    // Centres the block of entries: two of them take 48, so it starts 24 above the middle, with
    // the entries 24 and 48 below its top.
    const int top = box.top + box.height / 2 - result.Size() * PITCH / 2;
    DrawLabelIn(g, u"挑戦の結果", box.left + 2, top - 3, box.width - 4, BLUE, CENTER_MIDDLE);
    for (int i = 0; i < result.Size(); i++) {
        DrawEntry(g, *challenge.form.bangumi_, result[i], box.CenterX(), top + (i + 1) * PITCH,
                  GUtil::GetAnimationFrame(challenge.Time(), ENTRY_FRAMES, i));
    }
}

void Draw(SubForm& form, Graphics& g) {
    constexpr FixedArray STEPS{&DrawOffer, &DrawStake, &DrawAttempt, &DrawAttempt, &DrawAttempt, &DrawResult};
    const Challenge challenge{form};
    const String heading = Text(u"<0>アップに挑戦", Bangumi::PARAMNAMES[challenge.Param()]);
    // The window is drawn while the arguments are evaluated, so it lies beneath whatever the
    // step's function draws.
    STEPS[challenge.Step()](g, challenge, DrawDeskWindow(g, form, heading, DARK_BLUE, challenge.Param()));
}

}  // namespace

WindowType ChallengeWindow() {
    return {.type = SubForm::TYPE_CHALLENGE2,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = GetSoftKeys,
            .backKey = OnBackKey};
}

}  // namespace quendrast::windows

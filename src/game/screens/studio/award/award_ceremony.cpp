/*
 * Runs the awards show as a state machine fed by a queue of tasks. StartAward fills the award
 * table, builds the ceremony and fades to it; UpdateAward then moves it on and DrawAward paints
 * it. SetAwardMode queues the lines of a mode and sums up how long they should take, and RunTasks
 * works them off until a Mode task sets the next mode. For an award with a winner, the drum roll
 * cuts the introduction off and enters AWARDMODE_DECIDE by itself. Finish books the results from
 * the same table and fades back.
 */
#include "game/screens/studio/award/award_ceremony.h"

#include "game/data/programmes/article_data.h"
#include "game/data/programmes/award_data.h"
#include "game/data/progress/event_data.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"
#include "shell/canvas.h"
#include "shell/sound/sound_base.h"

namespace quendrast {
namespace {

constexpr int TYPING_SPEED = 1000;  // a character a tick
constexpr int DRUM_ROLL_TICKS = 90;
constexpr int UNTIL_THE_DRUMS_STOP = 1000;
constexpr int OWN_TEASE_INTERVAL = 20;
constexpr int RIVAL_TEASE_TRIES = 100;
constexpr int WALKING_SPEED = 5;

// What the evening does to the station's standing, which runs from 0 to 100.
constexpr int STANDING_GRAND_PRIX = 20;
constexpr int STANDING_BLOOPER = -10;
constexpr int STANDING_EACH_WIN = 4;

TextLayout MakeMessageBox() {
    TextLayout layout;
    layout.SetColor(Graphics::GetColorOfRGB(7, 7, 7));
    layout.SetSpeed(TYPING_SPEED);
    layout.SetSize(AwardCeremony::COMMENT_WIDTH, AwardCeremony::COMMENT_HEIGHT);
    layout.SetLineSpace(AwardCeremony::COMMENT_LINE_SPACE);
    layout.SetAnchor(Graphics::ANCHOR_MIDDLE);
    return layout;
}

int HiddenHeightOf(const TextLayout& layout) { return std::max(layout.GetHeight() - AwardCeremony::COMMENT_HEIGHT, 0); }

// The ticks that it takes to type, scroll and read a message.
int GetAwardMessageFrames(const String& text, int wait) {
    TextLayout layout = MakeMessageBox();
    layout.SetText(text);
    const int stay = wait == AwardCeremony::WAIT_UNTIL_DISMISSED ? 0 : wait;
    // 30 characters that stay for 40 ticks, with 30 pixels hidden, count 30 + 40 + 30 / 4 = 77.
    return Length(text) + stay + HiddenHeightOf(layout) / AwardCeremony::COMMENT_SCROLL;
}

template <class T>
const T& AnyOf(const Vector<T>& list) {
    return list[AppData::SRandom(list.Size())];
}

struct Verdict {
    int event;
    int standing;
    ScriptText argument;
};

// The first match decides alone: a grand prix with two more trophies still gives 20. Three
// ordinary trophies give 12, and the event gets the 3 as its argument.
Verdict VerdictOn(const Array<int>& awardsWon) {
    if (awardsWon.Contains(AwardData::ID_GRANDPRIX)) return {EventData::ID_AWARD_GRANDPRIX, STANDING_GRAND_PRIX};
    if (awardsWon.Contains(AwardData::ID_TYPO)) return {EventData::ID_AWARD_TYPO, STANDING_BLOOPER};
    if (awardsWon.IsEmpty()) return {EventData::ID_AWARD_NOTHING, 0};
    return {EventData::ID_AWARD_TROPHY, awardsWon.Size() * STANDING_EACH_WIN, Concat(awardsWon.Size())};
}

}  // namespace

void GameForm::StartAward() {
    if (!apdat_->CheckAlreadyEvent(EventData::ID_HAZIMETE_AWARD_GAMEN))
        apdat_->ExecEvent(EventData::ID_HAZIMETE_AWARD_GAMEN);
    awardStart_ = false;
    awardTable_ = MakeAwardTable();
    award_ = MakeRef<AwardCeremony>(*this);
    award_->SetAwardMode(AwardCeremony::AWARDMODE_START);
    SetFade(STATE_AWARD);
}

bool GameForm::UpdateAward(int frameCount) {
    formMan_->DrawAllForms();
    award_->Update(frameCount);
    return true;
}

void GameForm::DrawAward(Graphics& g) { award_->Draw(g); }

AwardCeremony::AwardCeremony(GameForm& form)
    : form_(form), game_(*form.apdat_), nominateList_(form.GetNominateList()), awardMsgLay_(MakeMessageBox()) {
    for (ArticleData& rival : game_.articleData_) nominateOthers_.Add(&rival);
    for (auto& row : awardAudience_) {
        for (int& phase : row) phase = AppData::SRandom(AWARDAUDIENCE_INTERVAL);
    }
}

// Needs a current row: awardSection_ is -1 until the first AWARDMODE_SELECT.
AwardData& AwardCeremony::GetAward() const {
    return *game_.awardData_[form_.awardTable_[awardSection_][GameForm::AWARDROW_AWARD]];
}

// From AWARD_OWN up, the code less AWARD_OWN is an index into bangumiList_; below that it is
// NOT_AWARDED or an index into articleData_.
int AwardCeremony::GetWinnerCode() const { return form_.awardTable_[awardSection_][GameForm::AWARDROW_WINNER]; }

void AwardCeremony::Update(int frameCount) {
    for (auto& row : awardAudience_) {
        for (int& phase : row) phase = (phase + 1) % AWARDAUDIENCE_INTERVAL;
    }
    if (form_.fadeType_ == GameForm::FADE_NONE) {
        UpdateMessage(frameCount);
        awardFrame_++;
        awardTaskFrame_++;
        const bool skip = form_.canvas_->CheckKeyPulse(KEY_SELECT) && HurryMessage();
        // Comes before RunTasks, so that when the roll ends here the result's first line opens in
        // the same tick. A withdrawn award gets no drums.
        if (awardMode_ == AWARDMODE_SELECT && GetWinnerCode() != NOT_AWARDED) UpdateDrumRoll(skip);
        RunTasks();
    }
    UpdateCrowd();
    UpdateWinner();
}

// ---- Modes ----

void AwardCeremony::SetAwardMode(int mode) {
    awardMode_ = mode;
    awardFrame_ = 0;
    if (mode == AWARDMODE_START) {
        QueueOpening();
    } else if (mode == AWARDMODE_SELECT) {
        awardSection_++;
        awardArticleName_ = awardArticlePublisher_ = {};
        awardDrumRoll_ = false;
        awardDrumRollFrame_ = 0;
        jusyouBangumi_ = nullptr;
        QueueIntroduction();
    } else if (mode == AWARDMODE_DECIDE) {
        RevealWinner();
        QueueResult();
    } else {
        QueueClosing();
    }

    awardTaskFrame_ = awardTaskTotalFrame_ = 0;
    for (const Task& task : awardTask_) {
        if (task.kind == Task::Kind::Message) awardTaskTotalFrame_ += GetAwardMessageFrames(task.text, task.value);
        if (task.kind == Task::Kind::Wait) awardTaskTotalFrame_ += task.value;
    }
    // Stretched after the sum is taken: the drums still start by the true length, while the queue
    // cannot run dry before EndDrumRoll. The last task queued must be a Message or a Wait, whose
    // value is a time.
    if (mode == AWARDMODE_SELECT && GetWinnerCode() != NOT_AWARDED) awardTask_.back().value = UNTIL_THE_DRUMS_STOP;
}

// Relies on awardMode_ being AWARDMODE_DECIDE already, since IsOwnWin tests it, and on a real
// winner, as NOT_AWARDED is no index. The winner leaves its list so that later drum rolls do not
// tease with it.
void AwardCeremony::RevealWinner() {
    if (IsOwnWin()) {
        jusyouBangumi_ = game_.bangumiList_[GetWinnerCode() - GameForm::AWARD_OWN];
        ShowOnBoard(*jusyouBangumi_);
        nominateList_.RemoveElement(jusyouBangumi_);
    } else {
        const Ptr<ArticleData> rival = game_.articleData_[GetWinnerCode()];
        ShowOnBoard(*rival);
        nominateOthers_.RemoveElement(rival);
    }
}

void AwardCeremony::ShowOnBoard(const Bangumi& programme) {
    awardArticleName_ = programme.name_;
    awardArticlePublisher_ = game_.save_->strs[SAVES_NAME];
}

void AwardCeremony::ShowOnBoard(const ArticleData& rival) {
    awardArticleName_ = rival.name_;
    awardArticlePublisher_ = rival.GetPublisherName();
}

void AwardCeremony::RunTasks() {
    while (!awardTask_.empty() && !showsMessage_) {
        // A pause holds up the queue until its ticks have run out.
        if (Task& first = awardTask_.front(); first.kind == Task::Kind::Wait && --first.value > 0) return;
        // Taken off before it acts, because SetAwardMode adds to this queue and measures it. A
        // wait of 3 holds for two ticks and lets the next task through on the third.
        const Task task = std::move(awardTask_.front());
        awardTask_.pop_front();
        switch (task.kind) {
            case Task::Kind::Mode: SetAwardMode(task.value); break;
            case Task::Kind::Message: SetAwardMessage(task.text, task.value); break;
            case Task::Kind::Wait: break;
            case Task::Kind::Finish: Finish(); break;
        }
    }
}

// Books the money and the standing. The trophies are booked by the studio screen's next tick.
void AwardCeremony::Finish() {
    Array<int> awardsWon;
    std::int64_t prizes = 0;
    for (const Array<int>& row : form_.awardTable_) {
        const int winner = row[GameForm::AWARDROW_WINNER];
        if (winner >= GameForm::AWARD_OWN) {
            awardsWon.Add(row[GameForm::AWARDROW_AWARD]);
            prizes += game_.awardData_[row[GameForm::AWARDROW_AWARD]]->prize_;
        } else if (winner != NOT_AWARDED) {
            game_.articleData_[winner]->prize_++;
        }
    }

    const Verdict verdict = VerdictOn(awardsWon);
    // A failure in the event is noted and goes no further; otherwise the prizes and the fade back
    // would be lost with it.
    try {
        game_.ExecEvent(verdict.event, verdict.argument);
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
    int& standing = game_.save_->ints[SAVEI_POPULATION];
    standing = std::clamp(standing + verdict.standing, 0, 100);
    game_.AddMoney(prizes, REPORT_PRIZE);
    form_.awardResult_ = true;
    form_.SetFade(form_.preState_);
}

// ---- The message box ----

void AwardCeremony::SetAwardMessage(const String& text, int wait) {
    hostHasSpoken_ = showsMessage_ = true;
    awardMsgScroll_ = 0;
    awardMsgWait_ = wait;
    awardMsgLay_.SetText(text);
}

// Typing pauses while the box scrolls by a line.
void AwardCeremony::UpdateMessage(int frameCount) {
    if (!showsMessage_) return;
    // A scroll once begun runs on to the next multiple of 15, its last step cut short: 0, 4, 8,
    // 12, 15.
    if (const int intoLine = awardMsgScroll_ % COMMENT_LINE_HEIGHT; intoLine != 0) {
        awardMsgScroll_ += std::min(COMMENT_SCROLL, COMMENT_LINE_HEIGHT - intoLine);
    } else if (awardMsgLay_.IsEnd()) {
        if (awardMsgWait_ != WAIT_UNTIL_DISMISSED) showsMessage_ = --awardMsgWait_ > 0;
    } else if (frameCount == 0 && awardMsgScroll_ + COMMENT_HEIGHT < awardMsgLay_.GetNextHeight()) {
        // Begins a scroll when the next text would fall below the box. This and the typing wait
        // for a call with frameCount 0; a running scroll and the countdown do not.
        awardMsgScroll_ += COMMENT_SCROLL;
    } else if (frameCount == 0) {
        awardMsgLay_.Frame();
    }
}

// The first press shows the whole message, and the second dismisses it. True for the second.
bool AwardCeremony::HurryMessage() {
    if (awardMsgLay_.IsEnd()) {
        showsMessage_ = false;
        return true;
    }
    awardMsgLay_.Flush();
    awardMsgScroll_ = HiddenHeightOf(awardMsgLay_);
    return false;
}

// ---- The drum roll, timed to end with the introduction ----

void AwardCeremony::UpdateDrumRoll(bool skip) {
    // With a total of 250 the drums begin at tick 160; an introduction shorter than the roll
    // starts them at once.
    const int start = awardTaskTotalFrame_ - DRUM_ROLL_TICKS;
    // A skip before the drums jumps to their start, and one during them ends them within this
    // call.
    if (skip && awardTaskFrame_ < start) {
        awardTaskFrame_ = start;
    } else if (skip) {
        awardDrumRollFrame_ = DRUM_ROLL_TICKS;
    }
    if (!awardDrumRoll_ && awardTaskFrame_ >= start) {
        awardDrumRoll_ = true;
        game_.PlayBgm(-1);
        game_.PlayJingle(RESSOUND_DRUMROLL);
    }
    if (!awardDrumRoll_) return;

    if (awardDrumRollFrame_ % 2 == 0) TeaseWithNominee();
    if (awardDrumRollFrame_++ >= DRUM_ROLL_TICKS) EndDrumRoll();
}

void AwardCeremony::TeaseWithNominee() {
    // The station's own nominees get ticks 0, 20, 40, 60 and 80 of the roll, while any are left.
    if (awardDrumRollFrame_ % OWN_TEASE_INTERVAL == 0 && !nominateList_.IsEmpty())
        return ShowOnBoard(*AnyOf(nominateList_));
    // Looks for a rival by another publisher than the one on the board, so that the change shows.
    // The remaining rivals may all share that publisher, hence the limit; the board then stays as
    // it is.
    for (int i = 0; i < RIVAL_TEASE_TRIES && !nominateOthers_.IsEmpty(); i++) {
        const ArticleData& rival = *AnyOf(nominateOthers_);
        if (rival.GetPublisherName() != awardArticlePublisher_) return ShowOnBoard(rival);
    }
}

void AwardCeremony::EndDrumRoll() {
    SoundBase::Of(game_.resSound_->sound[RESSOUND_DRUMROLL])->Stop();
    game_.PlayJingle(RESSOUND_JAJAN);
    showsMessage_ = false;
    // Drops the stretched last task. It has to happen before SetAwardMode, which queues the
    // result's lines here.
    awardTask_.clear();
    SetAwardMode(AWARDMODE_DECIDE);
    awardClap_ = 0;
    awardZawameki_ = false;
    // The position is kept and the frame count starts afresh. The first walk takes 30 ticks, from
    // -30 to 120; a later one goes on from where the last ended.
    if (IsOwnWin()) awardWinner_ = {Winner::Act::Walking, awardWinner_.x};
}

// ---- The hall ----

void AwardCeremony::UpdateCrowd() {
    // awardZawameki_ lets the cheer sound once for a win rather than start over whenever it ends.
    SoundBase& cheers = *SoundBase::Of(game_.resSound_->sound[RESSOUND_SE02_GAYA_HAPPY]);
    if (!IsOwnWin()) {
        if (cheers.GetState() == SoundBase::PLAYING) cheers.Stop();
    } else if (!awardZawameki_ && cheers.GetState() != SoundBase::PLAYING) {
        awardZawameki_ = true;
        game_.PlaySe(RESSOUND_SE02_GAYA_HAPPY);
    }
}

// The president leaves between two rounds of the pose, once the host has nearly finished.
void AwardCeremony::UpdateWinner() {
    Winner& winner = awardWinner_;
    if (winner.act == Winner::Act::Hidden) return;
    winner.frame++;
    if (winner.act == Winner::Act::Walking) {
        winner.x = std::min(winner.x + WALKING_SPEED, Winner::PODIUM_X);
        if (winner.x == Winner::PODIUM_X) winner = {Winner::Act::AtPodium, winner.x};
        // Even when the show has moved on, the walk is finished before the check below can hide
        // the president.
        return;
    }
    const auto poseIsOver = [&] {
        const int pose = GetAward().prize_ < 0 ? RESBODY_S_KANASHIMI_D : RESBODY_S_YOROKOBU_R;
        return winner.GetPoseStep() >= game_.resBody_->seb[pose]->GetMaxFrame();
    };
    if (!IsOwnWin() || (awardTaskFrame_ >= awardTaskTotalFrame_ - MESSAGE_WAIT && poseIsOver()))
        winner = {Winner::Act::Hidden, winner.x};
}

}  // namespace quendrast

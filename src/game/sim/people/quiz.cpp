// A round of a quiz. The host queues everybody's part at once, with waits that make the parts fit together.

#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int VERDICT_TICKS = 40;
constexpr int ANSWER_GAP = 10;  // ticks between two contestants' answers

struct Round {
    Human& host;
    HumanList contestants;
    int questionTicks = 0;
    int rightAnswer = 0;
    int featured = 0;  // the contestant who has something to say, or is first on the buzzer

    // Each call draws afresh, so a caller must keep the result if the card, the feelings and the
    // sound are to agree.
    bool RollAnswer() const { return Random(2) == rightAnswer; }
};

void Wait(Human& human, std::initializer_list<int> spans) {
    for (const int ticks : spans) human.AddCommandWait(ticks, false);
}

bool IsIdleGuest(const Human& talent) {
    // The empty script matters: whatever a part adds goes into the queue, and lines already there
    // would put this person behind the others.
    return !talent.IsShikaisya() && talent.state_ == Human::STATE_S_WAIT && talent.script_.IsEmpty();
}

bool IsAtQuizDesk(const Human& talent) {
    return talent.visit_ && talent.visit_->GetModelType() == ChipModel::TYPE_S_QUIZ_TSUKUE;
}

int GetVerdictSound(bool right) { return right ? RESSOUND_SE06_QUIZ_CORRECT : RESSOUND_SE07_QUIZ_INCORRECT; }

void ShowFeelings(Human& contestant, bool right) {
    contestant.AddCommandState(right ? Human::STATE_S_YOROKOBU : Human::STATE_S_KANASHIMU);
}

void CalmDown(Human& contestant) {
    Wait(contestant, {VERDICT_TICKS});
    contestant.AddCommandState(Human::STATE_S_WAIT);
}

void AskQuestion(const Round& round) {
    const bool aloud = OneIn(2);
    if (aloud) round.host.AddCommandFukidashi(FUKIDASHI_NANDESYOU, BALLOON_TICKS);
    round.host.AddCommandSTalk(round.questionTicks);
    if (aloud) round.host.AddCommandFukidashi(FUKIDASHI_DOUZO, BALLOON_TICKS);
}

// One after the other shows a card, and all hear the verdict together.
void LetAllAnswer(const Round& round) {
    const auto hasPanel = [](const Human& it) {
        return IsIdleGuest(it) && GetHomeModel(it) == ChipModel::ID_S_Q1A_DESK;
    };
    // The extra 10 ticks go to the host and to the contestants alike, so both timetables move by
    // the same amount.
    const int suspense = FindFirst(GetTalents(round.host), hasPanel) ? 10 : 0;
    const bool improvised = Game().bangumi_->GetBangumiMode(false) != GetActingMode();  // the set has no quiz desks

    bool anyRight = false;
    int turn = 0;
    // Desks are asked for only when the set in use has the mode being acted. The turn counts those
    // who really answer, so nobody left out makes a gap in the sequence.
    for (const Ref<Human>& contestant : improvised ? round.contestants : Filter(round.contestants, IsAtQuizDesk)) {
        const bool right = round.RollAnswer();
        anyRight |= right;
        Wait(*contestant, {round.questionTicks + (turn + 1) * ANSWER_GAP});
        contestant->AddCommandState(right ? Human::STATE_S_MARU : Human::STATE_S_BATSU);
        // The wait after the card shrinks by as much as the wait before it grew, so the turn
        // cancels out. With three contestants, a question of 30 ticks and no suspense, the first
        // shows a card at 40 and waits 30 + 20 + 20, the last shows it at 60 and waits 10 + 20 +
        // 20: both react at 110.
        const int forOthers = (round.contestants.Size() - turn) * ANSWER_GAP + 20;
        suspense > 0 ? Wait(*contestant, {forOthers + suspense + 20}) : Wait(*contestant, {forOthers, 20});
        ShowFeelings(*contestant, right);
        if (turn == round.featured && OneIn(2)) {
            contestant->AddCommandFukidashi(right ? FUKIDASHI_YATTA : FUKIDASHI_ACHAA, BALLOON_TICKS);
        }
        CalmDown(*contestant);
        turn++;
    }
    Wait(round.host, {suspense + (turn + 1) * ANSWER_GAP});
    round.host.AddCommandSTalk(20);
    round.host.AddCommandSPlaySE(GetVerdictSound(anyRight));
}

void AnswerAlone(Human& contestant, bool right, bool buzzer) {
    // From here to the feelings the waits and the talk come to 20 + 20 + 10 + 20 = 70 ticks. The
    // onlookers in LetOneAnswer wait those same 70 before they laugh, so a change here needs the
    // same change there.
    if (buzzer) {
        contestant.AddCommandState(Human::STATE_S_HAYAOSHI);
        contestant.AddCommandSPlaySE(RESSOUND_SE05_QUIZ_BUTTON);
    }
    Wait(contestant, {20});
    contestant.AddCommandFukidashi(OneIn(2) ? FUKIDASHI_NT_DOKIDOKI : FUKIDASHI_WAKUWAKU, BALLOON_TICKS);
    contestant.AddCommandSTalk(20);
    Wait(contestant, {10, 20});
    ShowFeelings(contestant, right);
    contestant.AddCommandSPlaySE(GetVerdictSound(right));
    CalmDown(contestant);
}

// Without a buzzer, it is always the first contestant's turn.
void LetOneAnswer(const Round& round, bool buzzer) {
    const HumanList players = buzzer ? Filter(round.contestants, IsAtQuizDesk) : round.contestants;
    for (int i = 0; i < players.Size(); i++) {
        Human& contestant = *players[i];
        // These 30 ticks after the question are matched by the first two waits of the host below.
        Wait(contestant, {round.questionTicks + 20, 10});
        if (i == (buzzer ? round.featured : 0)) {
            AnswerAlone(contestant, round.RollAnswer(), buzzer);
        } else {
            Wait(contestant, {20, 20, 10, 20});
            contestant.AddCommandSWarau(VERDICT_TICKS);
        }
    }
    // The host waits 80 ticks and talks for 20, which ends together with the 30 + 70 of the
    // contestants.
    Wait(round.host, {20, 10, 20, 20, 10});
    round.host.AddCommandSTalk(20);
}

void FillTime(Human& host, int talkTicks) {
    host.AddCommandSTalk(talkTicks);
    const bool laughs = OneIn(2);
    const int ticks = 20 + Random(20);
    laughs ? host.AddCommandSWarau(ticks) : host.AddCommandWait(ticks);
}

}  // namespace

void sim::HostQuiz(Human& host) {
    const auto takesPart = [](const Human& it) {
        // Furniture with several places gives a part only to the person at its first one.
        return IsIdleGuest(it) && HasPlaceOnSet(it) && it.homePosIndex_ == 0;
    };
    Round round{host, Filter(GetTalents(host), takesPart)};
    round.questionTicks = 30 + Random(20);
    // Leaving here also keeps the draw of the featured contestant below from being made over an
    // empty list.
    if (round.contestants.IsEmpty()) return FillTime(host, round.questionTicks);

    AskQuestion(round);
    round.rightAnswer = Random(2);
    const int mode = GetActingMode();
    // The question is queued by now, so in any other mode the host asks it and the round ends
    // there.
    if (mode < SetData::MODE_QUIZ_0 || mode > SetData::MODE_QUIZ_2) return;
    round.featured = Random(round.contestants.Size());
    mode == SetData::MODE_QUIZ_0 ? LetAllAnswer(round) : LetOneAnswer(round, mode == SetData::MODE_QUIZ_1);
    host.AddCommandSWarau(VERDICT_TICKS);
    host.AddCommandWait(40 + Random(20), false);
}

}  // namespace quendrast

// The acting of a shoot. A script queues the next few motions of somebody who is idle, and is asked again when they
// have been played. None of it changes the programme; the work turns beside it do that.

#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr FixedArray FUKI_FLIP{FUKIDASHI_NENE,   FUKIDASHI_GANBARUZO, FUKIDASHI_MITERO,   FUKIDASHI_DEBANKA,
                               FUKIDASHI_MAZUHA, FUKIDASHI_DOKIDOKI,  FUKIDASHI_SOUDA,    FUKIDASHI_AHAHA,
                               FUKIDASHI_HUHUHU, FUKIDASHI_WAKUWAKU,  FUKIDASHI_TOKORODE, FUKIDASHI_KOREDA};
constexpr FixedArray FUKI_TALK{FUKIDASHI_NENE,     FUKIDASHI_GANBARUZO, FUKIDASHI_MAZUHA, FUKIDASHI_DOKIDOKI,
                               FUKIDASHI_SOUDA,    FUKIDASHI_AHAHA,     FUKIDASHI_HUHUHU, FUKIDASHI_WAKUWAKU,
                               FUKIDASHI_TOKORODE, FUKIDASHI_TANOSHII};
constexpr FixedArray FUKI_SPORTS_A{FUKIDASHI_GANBARUZO, FUKIDASHI_DOKIDOKI, FUKIDASHI_WAKUWAKU, FUKIDASHI_EI,
                                   FUKIDASHI_SORE,      FUKIDASHI_ORYA,     FUKIDASHI_TORYA};
constexpr FixedArray FUKI_SPORTS_B{FUKIDASHI_DOKIDOKI, FUKIDASHI_WAKUWAKU, FUKIDASHI_TANOSHII};
constexpr FixedArray FUKI_ONGAKU{FUKIDASHI_TANOSHII, FUKIDASHI_RARARA, FUKIDASHI_RUNRUN, FUKIDASHI_ONPU};

constexpr int SITTING_OUT = 100;  // ticks

// A talent, and the motions that the scripts are made of.
class Actor {
public:
    // An Actor lives for one script, so silenced_ is a snapshot taken before anything is queued.
    // Balloons queued after that are held back by the talent's own fukidashiInterval_.
    explicit Actor(Human& human) : self(human), silenced_(human.GetFukidashiHuman(Human::TYPE_S_TALENT) != nullptr) {
        SetChatty(HasRoomForExtras());
    }

    void SetChatty(bool chatty) { balloonOdds_ = chatty ? 4 : 8; }

    // ---- Balloons: only now and then, and only one talent at a time ----

    void MaybeSay(int balloon) {
        if (RollBalloon()) QueueIdleBalloon(self, balloon);
    }

    template <int N>
    bool MaybeSay(const FixedArray<int, N>& balloons) {
        if (!RollBalloon()) return false;
        QueueIdleBalloon(self, PickRandom(balloons));
        return true;
    }

    // Singing does not wait for the pause between balloons.
    void MaybeSing() {
        // The pause is skipped but still restarted: QueueIdleBalloon sets fukidashiInterval_, so a
        // sung balloon delays the next spoken one.
        if (!silenced_ && OneIn(balloonOdds_)) QueueIdleBalloon(self, PickRandom(FUKI_ONGAKU));
    }

    // ---- Motions ----

    void Talk() { self.AddCommandSTalk(30 + Random(20)); }
    void Laugh() { self.AddCommandSWarau(20 + Random(20)); }
    // Random(n) yields 0 to n - 1, so this waits 20 to 39 ticks.
    void Pause() { self.AddCommandWait(20 + Random(20), false); }
    void StandBy() { self.AddCommandWait(100 + Random(20), false); }

    void LaughAloud() {
        MaybeSay(FUKI_WARAU);
        Laugh();
    }

    void Speak() {
        if (RollBalloon()) {
            const int smallTalk = PickRandom(FUKI_TALK);
            // Rolled on top of the balloon's own odds: at one in 4, a catchphrase comes up at most
            // once in 32 speeches. A -1, from a lost roll or from GetTalentFukidashi, falls back
            // on the small talk.
            const int catchphrase = OneIn(8) ? self.GetTalentFukidashi() : -1;
            QueueIdleBalloon(self, catchphrase == -1 ? smallTalk : catchphrase);
        }
        Talk();
    }

    void Converse() {
        Speak();
        OneIn(2) ? LaughAloud() : Pause();
    }

    void Listen() { OneIn(4) ? LaughAloud() : Pause(); }

    void Drink() {
        MaybeSay(FUKIDASHI_GOKUGOKU);
        self.AddCommandSDrink(30 + Random(20));
    }

    // Holds up a flip board, rarely, and never while another is up.
    bool MaybeFlip() {
        // True means that the script is complete and the caller must add nothing more.
        if (!HasHandsFree() || !OneIn(16) || IsAnybodyDoing(Human::SCR_S_FLIP)) return false;
        MaybeSay(FUKI_FLIP);
        self.AddCommandSFlip(50 + Random(20));
        // Sets one of four neighbouring bits: a roll of 2 gives FLAG_FLIP0 << 2. The three bits
        // above FLAG_FLIP0 must stay reserved for this.
        self.flag_ |= Human::FLAG_FLIP0 << Random(4);
        return true;
    }

    // Takes over the leader's motions, but not the words.
    void Follow(const Human& leader) {
        // The leader must be somebody else: clearing comes first, so following oneself would wipe
        // the very commands to be copied. Both callers test for that.
        self.ClearScript();
        for (const Ref<Command>& command : leader.script_) {
            if ((*command)[OPCODE] != Human::SCR_FUKIDASHI) self.AddCommand(*command);
        }
        self.frame_ = leader.frame_;
    }

    // ---- The situation ----

    bool HasHandsFree() const { return HasSeatAtHome(self) && !self.ExistMoveScript(); }
    bool IsOnMonitor() const { return GetHomeModel(self) == ChipModel::ID_S_MONITEOR_DAI; }
    bool IsInPlace() const { return self.home_ && IsSettled(self); }

    bool HasTheFloor() const {
        // Keeps the speeches one at a time. A talent without a home does not get the floor at all.
        return self.home_ && !IsAnybodyDoing(Human::SCR_S_FLIP) && !IsAnybodyDoing(Human::SCR_S_TALK) &&
               !IsAnybodyDoing(Human::SCR_BANGUMI_MAKE);
    }

    Human& self;

private:
    bool RollBalloon() const { return !silenced_ && self.fukidashiInterval_ == 0 && OneIn(balloonOdds_); }

    bool IsAnybodyDoing(int opcode) const {
        return FindFirst(GetTalents(self), [&](const Human& talent) { return talent.ExistScript(opcode); }) != nullptr;
    }

    bool silenced_;
    int balloonOdds_ = 0;
};

// ---- Shows of words ----

void ActTalkShow(Actor& actor) {
    if (actor.IsOnMonitor()) return actor.StandBy();
    if (actor.MaybeFlip()) return;
    if (actor.HasTheFloor()) return actor.Converse();

    // Of 12 turns without the floor, about 3 laugh, 1 may drink and 8 pause: a drink needs a whim
    // of 1 and then a roll of one in 3. Hands that are not free, or a set with FLAG_SYOKUZI_NG,
    // turn the drink into a pause.
    const int whim = Random(4);
    if (whim == 0) return actor.LaughAloud();
    const bool thirsty = whim == 1 && OneIn(3) && actor.HasHandsFree();
    thirsty && !Game().bangumi_->GetCurrentSetData()->Check(SetData::FLAG_SYOKUZI_NG) ? actor.Drink() : actor.Pause();
}

void ActDrama(Actor& actor) {
    if (actor.IsOnMonitor()) return actor.StandBy();
    actor.HasTheFloor() ? actor.Converse() : actor.Listen();
}

// In class, even those in the wings join in the laughter.
void ActClassroom(Actor& actor) {
    // Must come before any roll for a balloon. It replaces the constructor's choice and ignores
    // the frame rate, so a slow machine at high quality still gets the chatty odds.
    actor.SetChatty(SaveInt(SAVEI_QUALITY) == QUALITY_HIGH);
    IsInTheWings(actor.self) ? actor.Listen() : ActDrama(actor);
}

void ActSchoolyard(Actor& actor) {
    // Those on ID_S_KOUSYA do not wait for the floor, so several may talk at the same time.
    GetHomeModel(actor.self) == ChipModel::ID_S_KOUSYA ? actor.Converse() : actor.Listen();
}

// The eating itself is a pose; the script only adds the sounds.
void ActMeal(Actor& actor) {
    if (actor.MaybeFlip()) return;
    // Asked once and kept, because the talk queued by Speak would itself count as taking the
    // floor.
    const bool speaks = actor.HasTheFloor();
    if (speaks) actor.Speak();
    const bool merry = OneIn(speaks ? 2 : 4);
    // Often silent after a speech: a balloon queued by Speak has already restarted the interval
    // that this roll checks.
    actor.MaybeSay(merry ? FUKIDASHI_GOKUGOKU : FUKIDASHI_MOGUMOGU);
    merry ? actor.Laugh() : actor.Pause();
}

void ActNews(Actor& actor) {
    if (actor.MaybeFlip()) return;
    if (actor.HasTheFloor()) {
        actor.Speak();
        return actor.self.AddCommandWait(30 + Random(30), false);
    }
    Random(4) == 1 && OneIn(3) && actor.HasHandsFree() ? actor.Drink() : actor.Pause();
}

// ---- Music and dance: the first on stage leads and the others follow ----

bool IsSinging(const Human& talent) { return talent.overwriteSeb_ == RESBODY_S_UTAU_R; }

template <class Test>
Ref<Human> FindLeader(const Human& talent, Test canLead) {
    // The first waiting talent in the list who passes the test, which may be the one asking. Null
    // when nobody qualifies.
    return FindFirst(GetTalents(talent),
                     [&](const Human& it) { return it.state_ == Human::STATE_S_WAIT && canLead(it); });
}

void ActConcert(Actor& actor) {
    Human& self = actor.self;
    if (!IsSinging(self)) {
        if (GetHomeType(self) == ChipModel::TYPE_S_CHAIR) {
            actor.Talk();
            OneIn(2) ? actor.Laugh() : self.AddCommandWait(40 + Random(40));
        }
        // The seated get here too, so their chat is followed by a full 100 ticks of quiet.
        return self.AddCommandWait(SITTING_OUT, false);
    }
    const Ref<Human> leader = FindLeader(self, IsSinging);
    if (leader && leader.get() != &self) return actor.Follow(*leader);
    actor.MaybeSing();
    // The random lengths, 4 to 43 and 4 to 23 ticks, reach the other singers through Follow, which
    // keeps the group in step.
    self.AddCommandSTalk(4 + Random(40));
    self.AddCommandWait(4 + Random(20), false);
}

// A mark's frame gives its facing and, in fours, its row. Each row dances four frames behind the one before.
void ActDance(Actor& actor) {
    Human& self = actor.self;
    const Ref<Human> leader = FindLeader(self, [](const Human& it) { return IsOnMark(it) && it.home_->frame_ < 4; });
    // The mark is tested before home_->frame_ is read below; the leader is null when nobody in the
    // front row is waiting.
    if (!IsOnMark(self) || !leader) return self.AddCommandWait(SITTING_OUT, false);
    if (leader.get() == &self) {
        actor.MaybeSing();
        return self.AddCommandWait(4 + Random(60), false);
    }
    actor.Follow(*leader);
    // Follow has just set frame_ to the leader's, and the shift starts from there. A follower on
    // mark frame 2 ends up 4 * (0 + 1) = 4 frames behind, one on frame 5 ends up 4 * (1 + 1) = 8
    // behind. The whole cycle added keeps the result from going below zero when the leader has
    // just begun, as long as the cycle is longer than the lag.
    self.frame_ += GetBodyFrameCount(RESBODY_S_ONGAKU2B_D) - 4 * (self.home_->frame_ / 4 + 1);
}

// ---- Sport and fights ----

void Commentate(Actor& actor) {
    actor.MaybeSay(FUKI_SPORTS_B);
    actor.Talk();
    actor.Pause();
}

void PlaySport(Actor& actor, bool catchesBreath) {
    if (!actor.IsInPlace()) return;
    if (!IsOnMark(actor.self)) return Commentate(actor);
    // The shout is tried first so that it happens in tennis too; with catchesBreath on the left of
    // the &&, tennis players would stay mute.
    if (actor.MaybeSay(FUKI_SPORTS_A) && catchesBreath) actor.self.AddCommandWait(36, false);
    actor.Pause();
}

void ActContactSport(Actor& actor) { PlaySport(actor, true); }

void ActTennis(Actor& actor) { PlaySport(actor, false); }

// The timing of a fight, in ticks.
struct FightStyle {
    int punch;
    int comboGap;  // a punch that follows a punch gets a second one after this gap
    int comboPunch;
    int rest;
    // Random(restVariation) is added to rest: 6 to 11 ticks for BOXING, 20 to 39 for HEROICS.
    int restVariation;
    bool guards;
};

constexpr FightStyle BOXING{3, 2, 6, 6, 6, true};
constexpr FightStyle HEROICS{10, 5, 10, 20, 20, false};

void Fight(Actor& actor, const FightStyle& style) {
    // MOVE_END is both the number of moves to roll from and, in previous, the sign that no move
    // has been made yet.
    enum Move { PUNCH, REST, GUARD, MOVE_END };
    Human& self = actor.self;
    actor.MaybeSay(FUKI_SPORTS_A);
    int previous = MOVE_END;
    for (int left = 4 + Random(8); left > 0; left--) {
        const int move = Random(MOVE_END);
        const int rest = style.rest + Random(style.restVariation);
        if (move == PUNCH) {
            self.AddCommandSBoxingPunch(style.punch);
        } else {
            // Without guards a rolled GUARD becomes a wait, so heroes stand still for about two
            // moves in three.
            move == GUARD&& style.guards ? self.AddCommandSBoxingGuard(rest) : self.AddCommandWait(rest, false);
        }
        // The extra punch is not a move of its own. Three punches rolled in a row become five for
        // a boxer: 3 ticks, then 3, a gap of 2 and 6, then 3, 2 and 6 again.
        if (move == PUNCH && previous == PUNCH) {
            self.AddCommandWait(style.comboGap, false);
            self.AddCommandSBoxingPunch(style.comboPunch);
        }
        previous = move;
    }
}

// The ring's first place is the referee's.
void ActBoxing(Actor& actor) {
    if (!actor.IsInPlace()) return;
    const bool boxer = GetHomeModel(actor.self) == ChipModel::ID_S_Q1E_STAGE && actor.self.homePosIndex_ != 0;
    boxer ? Fight(actor, BOXING) : Commentate(actor);
}

void ActHeroShow(Actor& actor) {
    if (actor.IsInPlace()) IsOnMark(actor.self) ? Fight(actor, HEROICS) : Commentate(actor);
}

void ActQuiz(Actor& actor) {
    if (actor.self.IsShikaisya()) HostQuiz(actor.self);
}

// ---- The crew ----

// Those who face the camera only ever turn between its two front views.
void LookAround(Human& crew) {
    int dir = crew.dir_ == DIR_RIGHT ? DIR_DOWN : DIR_RIGHT;
    if (crew.dir_ == DIR_UP || crew.dir_ == DIR_LEFT) {
        const int turn = AppData::SRandom2(2);
        if (turn == 0) return;
        // The 4 keeps the sum from going negative: from direction 0, a turn of -1 gives 3 instead
        // of -1.
        dir = (crew.dir_ + turn + 4) % 4;
    }
    crew.AddCommandSHeadDir(40, dir);
    crew.AddCommandWait(20 + Random(20));
}

// Mostly nothing. True when the crew member reacts to the show.
bool RollCrewReaction(Human& crew) {
    // Of 40 rolls, 37 do nothing, one looks around and two report a reaction. Looking around is
    // complete in itself, so it returns false and the caller adds nothing.
    const int whim = Random(40);
    if (whim == 0) LookAround(crew);
    return whim == 1 || whim == 2;
}

// ---- Handing out the parts ----

enum class Crew { MayLaugh, KeepsQuiet };
// TakePart hands talents in the wings to the script, which must then deal with them itself.
enum class Wings { StandBy, TakePart };

// The script runs at once on an Actor that is gone afterwards, so it must not keep the reference.
// Humans who are neither staff nor talent get no commands.
void Perform(Human& human, void (*script)(Actor&), Crew crew, Wings wings = Wings::StandBy) {
    if (human.type_ == Human::TYPE_S_STAFF)
        return crew == Crew::MayLaugh ? human.MakeScriptStaff() : human.MakeScriptStaff2();
    if (human.type_ != Human::TYPE_S_TALENT) return;
    Actor actor(human);
    wings == Wings::StandBy&& IsInTheWings(human) ? actor.StandBy() : script(actor);
}

}  // namespace

void Human::MakeScriptTalk() { Perform(*this, ActTalkShow, Crew::MayLaugh); }
void Human::MakeScriptQuiz() { Perform(*this, ActQuiz, Crew::MayLaugh); }
void Human::MakeScriptSyokuzi() { Perform(*this, ActMeal, Crew::MayLaugh); }
void Human::MakeScriptKyoushitsu() { Perform(*this, ActClassroom, Crew::MayLaugh, Wings::TakePart); }
void Human::MakeScriptKousya() { Perform(*this, ActSchoolyard, Crew::MayLaugh); }
void Human::MakeScriptDorama() { Perform(*this, ActDrama, Crew::KeepsQuiet); }
void Human::MakeScriptHoudou() { Perform(*this, ActNews, Crew::KeepsQuiet); }
void Human::MakeScriptOngaku0() { Perform(*this, ActConcert, Crew::KeepsQuiet); }
void Human::MakeScriptDance() { Perform(*this, ActDance, Crew::KeepsQuiet); }
void Human::MakeScriptSoccer() { Perform(*this, ActContactSport, Crew::KeepsQuiet); }
void Human::MakeScriptSumou() { Perform(*this, ActContactSport, Crew::KeepsQuiet); }
void Human::MakeScriptTennis() { Perform(*this, ActTennis, Crew::KeepsQuiet); }
void Human::MakeScriptBoxing() { Perform(*this, ActBoxing, Crew::KeepsQuiet); }
void Human::MakeScriptHero() { Perform(*this, ActHeroShow, Crew::KeepsQuiet); }

void Human::MakeScriptStaff() {
    if (!RollCrewReaction(*this)) return;
    AddCommandSWarau(40);
    AddCommandWait(20 + Random(20), false);
}

void Human::MakeScriptStaff2() {
    // The same odds as for MakeScriptStaff, but the reaction is a silent wait of 30 to 59 ticks.
    if (RollCrewReaction(*this)) AddCommandWait(30 + Random(30), false);
}

}  // namespace quendrast

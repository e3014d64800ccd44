#pragma once

// What the source files of Human share.

#include "game/sim/support.h"

namespace quendrast::sim {

using Command = Human::Command;

// The elements of a command that most opcodes agree on.
constexpr int OPCODE = 0;
constexpr int STEP = 1;      // ticks run so far
constexpr int TICKS = 2;     // ticks to run
constexpr int HEAD_DIR = 3;  // of a studio motion

// The further elements of SCR_BANGUMI_MAKE.
constexpr int WORK_MODE = 3;
constexpr int FIRE_STEP = 4;
constexpr int FIRE_PARAM = 5;
constexpr int FIRE_POWER = 6;
constexpr int FIRE_TOTAL = 7;
constexpr int MODE_WORK = 0;
constexpr int MODE_FIRE = 2;

constexpr int REST_KIND = 2;     // of SCR_REST
constexpr int TALK_PARTNER = 2;  // of SCR_COMMUNICATION and SCR_COMMUNICATION_RECV
constexpr int LISTEN_FRAME = 3;  // of SCR_COMMUNICATION_RECV
constexpr int HAPPY_MOTION_TICKS = 14;

constexpr int BALLOON_TICKS = 20;
constexpr int JUMP_TICKS = 20;
constexpr int POINTS_MAX = 999;

inline constexpr FixedArray FUKI_WARAU{FUKIDASHI_AHAHA, FUKIDASHI_HUHUHU};

inline bool IsWalk(int opcode) { return Human::SCR_MOVE <= opcode && opcode <= Human::SCR_MOVE_ROUTE; }

// ---- Commands; each answers true when its command has finished ----

bool RunWork(Human& human, Command& command);
bool RunProofreading(Human& human, Command& command);
// A studio motion, which is drawn from the command and only has to last.
bool RunMotion(Human& human, Command& command);

// Queues a walk to one of the map's exits.
void WalkToExit(Human& human);
// Says something if nobody has for a long time, or by chance if nobody has for `pause` ticks.
void SayNowAndThen(Human& human, int balloon, int pause, int delay);
// Earns the research points of a good conversation.
void EarnChatPoints(Human& human);
// Queues a balloon in the studio and starts the pause until the next.
void QueueIdleBalloon(Human& human, int balloon);
// Sends a talent who is not yet on the set to the best place that is free.
void LookForPlace(Human& talent);
// Queues a round of a quiz for its host and the contestants.
void HostQuiz(Human& host);
// Queues the next outburst of a visitor in the expo's stands.
void CheerAtExpo(Human& spectator);
// Advances the animation counter while the person walks, and resets it while they stand.
void AnimateWalk(Human& human);

// ---- The programme in production ----

bool IsPhaseChangeWaiting();
// These are -1 without a programme or a set.
int GetCurrentSetId();
int GetActingMode();

// ---- Places and looks ----

// These are -1 without a home.
inline int GetHomeType(const Human& human) { return human.home_ ? human.home_->GetModelType() : -1; }
inline int GetHomeModel(const Human& human) { return human.home_ ? human.home_->GetModelId() : -1; }
inline bool IsOnMark(const Human& human) { return GetHomeType(human) == ChipModel::TYPE_S_TALENT_TACHIICHI; }
inline bool IsInTheWings(const Human& human) { return GetHomeType(human) == ChipModel::TYPE_S_TALENT_TAIKI; }
inline bool HasPlaceOnSet(const Human& human) { return human.home_ && !IsInTheWings(human); }
inline bool IsSettled(const Human& human) { return human.state_ == Human::STATE_S_WAIT && !human.ExistMoveScript(); }
// Whether a model is where talents come on or wait for their turn.
bool IsOffStage(Ptr<const ChipModel> model);
// Whether the person's home is a plain seat, in which hands are free for a meal or a flip board.
bool HasSeatAtHome(const Human& human);
inline bool IsFemale(const Human& human) { return human.GetGender() == Character::GENDER_FEMALE; }
inline const HumanList& GetTalents(const Human& human) { return human.map_->humans_[Human::TYPE_S_TALENT]; }
// The person's position among those of the same type on the map, or -1.
int GetIndexInType(const Human& human);
int GetBodyFrameCount(int seb);
// Whether the settings and the frame rate leave room for the extra balloons and sparkles.
bool HasRoomForExtras();

}  // namespace quendrast::sim

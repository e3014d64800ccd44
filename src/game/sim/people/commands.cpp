// Queueing commands, and looking into the queues.

#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

auto HasOpcode(int opcode) {
    return [opcode](const Command& command) { return command[OPCODE] == opcode; };
}

}  // namespace

// Takes its own copy of the command, because the counters inside change while it runs. While a
// command runs, insertScriptIndex_ starts at 1 and moves on with each call, so two commands that
// it queues behind itself land at places 1 and 2, in call order and ahead of older ones. An index
// of -1 appends.
void Human::AddCommand(Command script) {
    // At a desk, work is all that one does; in the studio it goes on beside the acting.
    const bool besideActing = script[OPCODE] == SCR_BANGUMI_MAKE && type_ != TYPE_STAFF && type_ != TYPE_VTR;
    CommandQueue& queue = besideActing ? scriptBangumiMakeStudio_ : script_;
    // The insert position may stem from the other queue, and so lie beyond this one's end.
    const int place = insertScriptIndex_ == -1 ? queue.Size() : std::min(insertScriptIndex_++, queue.Size());
    queue.InsertElementAt(MakeRef<Command>(std::move(script)), place);
}

void Human::AddCommandMove(int x, int y, int rapid) { AddCommand({SCR_MOVE, x, y, rapid}); }
// The speed is stored in hundredths, since a command holds only ints, and the fifth element marks
// this: 1.25 becomes 125, which RunMove divides by 100 again.
void Human::AddCommandMoveFloat(int x, int y, float rapid) { AddCommand({SCR_MOVE, x, y, ToInt(rapid * 100), 1}); }
void Human::AddCommandMoveStep(int x, int y, int rapid, int side) { AddCommand({SCR_MOVE_STEP, x, y, rapid, side}); }
void Human::AddCommandMoveStep(const Point& pos, int side) { AddCommandMoveStep(pos.X, pos.Y, 0, side); }
void Human::AddCommandMoveRoute(int x, int y, int rapid, int offset) {
    AddCommand({SCR_MOVE_ROUTE, x, y, rapid, offset});
}
void Human::AddCommandMoveRoute(const Point& pos, int rapid, int offset) {
    AddCommandMoveRoute(pos.X, pos.Y, rapid, offset);
}
void Human::AddCommandRotate(int dir) { AddCommand({SCR_ROTATE, dir, 0}); }
void Human::AddCommandState(int state, bool init) { AddCommand({SCR_STATE, state, init}); }
// Never reaches Run: Script stops at this opcode and answers false, which makes Update answer
// false as well.
void Human::AddCommandRemove() { AddCommand({SCR_REMOVE}); }
void Human::AddCommandWait(int wait, bool stopAnimation) { AddCommand({SCR_WAIT, wait, stopAnimation}); }
void Human::AddCommandFukidashi(int fukidashiNo, int time, int delay) {
    AddCommand({SCR_FUKIDASHI, fukidashiNo, time, delay});
}
void Human::AddCommandCharaState(int state) { AddCommand({SCR_CHARA_STATE, state}); }
void Human::AddCommandEvent(int evtId) { AddCommand({SCR_EVENT, evtId}); }
void Human::AddCommandFlag(int flag) { AddCommand({SCR_FLAG, flag}); }
void Human::AddCommandFlagOn(int bits) { AddCommand({SCR_FLAG_ON, bits}); }
void Human::AddCommandFlagOff(int bits) { AddCommand({SCR_FLAG_OFF, bits}); }
// The zeros after MODE_WORK hold the places of the elements from FIRE_STEP to FIRE_TOTAL, so those
// indexes exist from the start.
void Human::AddCommandBangumiMake(int time) { AddCommand({SCR_BANGUMI_MAKE, 0, time, MODE_WORK, 0, 0, 0, 0}); }
// Unlike SCR_BANGUMI_MAKE, this goes into the main queue for people of any type, so whatever is
// appended there later waits until the proofreading ends.
void Human::AddCommandBangumiProof(int time) { AddCommand({SCR_BANGUMI_PROOF, 0, time}); }

void Human::AddCommandSitOn() { AddCommand({SCR_SIT_ON, 0}); }
void Human::AddCommandSitOff() { AddCommand({SCR_SIT_OFF, 0}); }
void Human::AddCommandRest(int type) { AddCommand({SCR_REST, 0, type}); }
void Human::AddCommandOpenDoor(int xi, int yi) { AddCommand({SCR_OPEN_DOOR, xi, yi, 0, 0}); }
void Human::AddCommandCalling(int time) { AddCommand({SCR_CALLING, 0, time}); }
void Human::AddCommandPc(int time) { AddCommand({SCR_PC, 0, time}); }
void Human::AddCommandChallenge() { AddCommand({SCR_CHALLENGE, 0}); }
void Human::AddCommandCommunication(int chara, int xi, int yi) { AddCommand({SCR_COMMUNICATION, 0, chara, 0, xi, yi}); }
void Human::AddCommandCommunicationRecv(int chara, int sitFrame) {
    AddCommand({SCR_COMMUNICATION_RECV, 0, chara, sitFrame});
}
void Human::AddCommandHappy(int count) { AddCommand({SCR_HAPPY, 0, count}); }
void Human::AddCommandEmploy() { AddCommand({SCR_EMPLOY, 0}); }
void Human::AddCommandMorvoTalk() { AddCommand({SCR_MORVOTALK, 0}); }

// The studio motions keep one layout, with the step count at STEP, the length at TICKS and the
// direction at HEAD_DIR. A new motion has to match it.
void Human::AddCommandSHeadDir(int time, int dir) { AddCommand({SCR_S_HEAD_DIR, 0, time, dir}); }
void Human::AddCommandSWarau(int time, int dir) { AddCommand({SCR_S_WARAU, 0, time, dir}); }
void Human::AddCommandSTalk(int time, int dir) { AddCommand({SCR_S_TALK, 0, time, dir}); }
void Human::AddCommandSOdoroku(int time, int dir) { AddCommand({SCR_S_ODOROKU, 0, time, dir}); }
void Human::AddCommandSFlip(int time, int dir) { AddCommand({SCR_S_FLIP, 0, time, dir}); }
void Human::AddCommandSEat(int time, int dir) { AddCommand({SCR_S_EAT, 0, time, dir}); }
void Human::AddCommandSDrink(int time, int dir) { AddCommand({SCR_S_DRINK, 0, time, dir}); }
void Human::AddCommandSBoxingPunch(int time, int dir) { AddCommand({SCR_S_BOXING_PUNCH, 0, time, dir}); }
void Human::AddCommandSBoxingGuard(int time, int dir) { AddCommand({SCR_S_BOXING_GUARD, 0, time, dir}); }
void Human::AddCommandSParamUp(int param, int value) { AddCommand({SCR_S_PARAMUP, param, value}); }
void Human::AddCommandSPlaySE(int se) { AddCommand({SCR_S_PLAY_SE, 0, se}); }

// Only the main queue is emptied; work in the studio queue stays. If a command is running,
// insertion restarts at 0, so the next commands land at 0, 1 and so on.
void Human::ClearScript() {
    script_.Clear();
    if (insertScriptIndex_ != -1) insertScriptIndex_ = 0;
}

// Drops balloons that are still queued; one already on show keeps its time.
void Human::ClearFukidashiCommand() {
    for (CommandQueue* queue : {&script_, &scriptBangumiMakeStudio_}) {
        queue->RemoveIf([](const Ref<Command>& command) { return (*command)[OPCODE] == SCR_FUKIDASHI; });
    }
}

Ref<Command> Human::GetFirstScript(const CommandQueue& script) { return script.IsEmpty() ? nullptr : script[0]; }

int Human::GetFirstScriptId(const CommandQueue& script) {
    const Ref<Command> head = GetFirstScript(script);
    return head && !head->IsEmpty() ? (*head)[OPCODE] : -1;
}

int Human::SearchScript(int id) const { return script_.IndexOf(GetScript(id)); }

Ref<Command> Human::GetScript(int id) const { return FindFirst(script_, HasOpcode(id)); }

// Work in the studio sits in the second queue, so a search of script_ alone would miss it.
bool Human::ExistScript(int scrId) const {
    return GetScript(scrId) || FindFirst(scriptBangumiMakeStudio_, HasOpcode(scrId));
}

// Relies on the opcodes from SCR_MOVE to SCR_MOVE_ROUTE being walks without a gap, so a route not
// yet split into legs counts too.
bool Human::ExistMoveScript() const {
    return FindFirst(script_, [](const Command& command) { return IsWalk(command[OPCODE]); }) != nullptr;
}

Ref<Command> Human::GetIkisakiMoveScript() const {
    // Searches from the tail, because a route is queued as several legs and the last one ends at
    // the destination. Walks not yet split into SCR_MOVE legs are not seen.
    for (int i = script_.Size() - 1; i >= 0; i--) {
        if ((*script_[i])[OPCODE] == SCR_MOVE) return script_[i];
    }
    return nullptr;
}

Ref<MapChip> Human::GetIkisakiMapchip() const {
    const Ref<Command> walk = GetIkisakiMoveScript();
    return walk ? map_->GetMapChip((*walk)[1], (*walk)[2], true) : nullptr;
}

bool Human::CheckLowPriorityAction() const {
    static constexpr FixedArray PASTIMES{SCR_WAIT, SCR_FUKIDASHI, SCR_REST, SCR_HAPPY};
    // Looks for a command that is no pastime; finding none, as in an empty queue, counts as low
    // priority.
    return state_ == STATE_SIT &&
           !FindFirst(script_, [](const Command& command) { return !PASTIMES.Contains(command[OPCODE]); });
}

}  // namespace quendrast

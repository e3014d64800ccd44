// Running a script line by line, and the lines that can make it wait.
#include <limits>

#include "core/log.h"
#include "game/data/progress/event_data.h"
#include "game/data/studio/scommand_data.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/maps/building.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/delay_event.h"
#include "game/state/script/script_run.h"
#include "game/state/script/shoot_scripts.h"

namespace quendrast {
namespace {

// The windows that its steps open are not waited for.
void RunStudioCommand(AppData& game, SCommandData& command) {
    // Each step has its own condition at the same index. Without conditions all steps run.
    const Array<ScriptRef>& terms = command.termsScript_;
    Log::Info(Concat(u"##### ", command.id_, u" ", command.name_, u" ", terms.Size()));
    const int steps = terms.IsEmpty() ? command.execScript_.Size() : terms.Size();
    for (int step = 0; step < steps; step++) {
        // The condition is checked just before its step, so it sees what the earlier steps have
        // changed. A step that fails is skipped without ending the command.
        if (!terms.IsEmpty() && !game.CheckTermScript(terms[step], &command)) continue;
        // A step that has to wait puts its rest on the studio's list and returns, so the next step
        // starts at once and does not wait for it.
        game.ExecuteScriptStudio(command.execScript_[step], true, std::nullopt, {}, 0, &command);
        command.executedScript_[step] = true;
    }
    // The command enters the history after its steps, so their conditions do not yet see this run
    // as finished. It is entered even if no step passed.
    game.bangumi_->scmdHistory_.Add(&command);
    command.executed_ = true;
}

// Carries out a line that needs to know where it stands in its run. Any other line gives nothing.
std::optional<Flow> RunFlowLine(const ScriptRun& run) {
    const ScriptLine& line = run.Line();
    AppData& game = run.game;
    if (IsBuildAction(line[0])) return RunBuild(run);
    switch (line[0]) {
        case SCR_DELAY:
            // The continuation keeps no command, so BelongsToShoot can judge it only by the lines
            // that it has left. The optional third element is the hour, with -1 for none.
            run.list.Add(run.Continuation(run.script, run.index + 1, line[1], ArgOr(line, 2, -1), nullptr));
            return Flow::Stop;
        case SCR_S_DELAY:
            // Outside a shoot the delay is left out and the next line runs at once.
            if (!IsShooting(game)) return Flow::Next;
            run.Defer(run.script, run.index + 1, line[1]);
            return Flow::Stop;
        case SCR_S_BUILD_WAIT: return RunBuildWait(run);
        case SCR_S_TOUTYAKU_MACHI: return RunAwaitArrival(run);
        case SCR_S_MOVE_ROUTE:
        case SCR_S_MOVE_ROUTE_EXEC:
        case SCR_S_SET_POSTION:
        case SCR_S_SET_POSTION_EXEC:
        case SCR_S_MOVE_WARP:
        case SCR_S_MOVE_WARP_EXEC: return RunMove(run);
        case SCR_S_BUILD_EXEC:
            game.BuildExec(line[1], line[2], line[3], line[4], line[5], ArgOr(line, 6, Building::BUILDPOS_NONE),
                           run.scmd);
            return Flow::Next;
        case SCR_S_REMOVE_SET: RemoveSet(*game.mapS_); return Flow::Next;
        case SCR_S_ADJUST_BUILD: MovePiecesToFront(*game.mapS_); return Flow::Next;
        case SCR_S_SCMD_EXEC: RunStudioCommand(game, *game.scommandData_[line[1]]); return Flow::Next;
        case SCR_S_SET_EXEC: return Flow::Next;
        default: return std::nullopt;
    }
}

Ref<SubForm> RunEvent(AppData& game, int id, const ScriptText& args, const Array<int>& argi, DelayEventList& list) {
    if (id < 0 || id >= game.eventData_.Size() || !game.eventData_[id]) return nullptr;
    // Counted before the script runs, so an event that stops to wait has already been counted. The
    // count stays at the largest int instead of overflowing.
    if (game.eventNum_[id] < std::numeric_limits<int>::max()) game.eventNum_[id]++;
    const ScriptRef& script = game.eventData_[id]->execsScript_;
    if (script->IsEmpty()) Log::Info(Concat(u"ID[", id, u"] のイベントは存在しません"));
    return game.ExecuteScript(script, true, args, argi, 0, list, nullptr);
}

void Resume(AppData& game, const DelayEvent& event, DelayEventList& list, Ptr<SCommandData> scmd) {
    // Other scripts may have changed the speaker during the wait, so the one kept with the event
    // is put back before its lines run.
    game.save_->ints[SAVEI_TALK_CHARA] = event.chara_;
    game.save_->ints[SAVEI_TALK_OPTION] = -1;
    game.ExecuteScript(event.script_, true, event.args_, event.argi_, event.line_, list, scmd);
}

// A script that is resumed may add to the list, which then waits for the next tick, or drop others from it.
template <class ResumeDue>
void TickList(DelayEventList& list, int hour, ResumeDue resume) {
    for (const Ref<DelayEvent>& event : list.ToArray()) {
        // The loop goes over a copy of the list, so an event that an earlier one has dropped is
        // still met here; it must be neither ticked nor resumed.
        if (!list.Contains(event) || !event->Tick(hour)) continue;
        // Taken off before it resumes, so that its own script does not find it still waiting.
        list.RemoveElement(event);
        resume(*event);
    }
}

// The codes named S_ work on the studio map.
bool IsStudioAction(int code) { return (code >= SCR_S_DELAY && code <= SCR_S_ADJUST_BUILD) || code == SCR_S_SCMD_EXEC; }

bool BelongsToShoot(const DelayEvent& event) {
    if (event.scmdId_ != -1) return true;
    if (!event.script_) return false;
    const Script& script = *event.script_;
    for (int i = std::max(event.line_, 0); i < script.Size(); i++) {
        if (!script[i].IsEmpty() && IsStudioAction(script[i][0])) return true;
    }
    return false;
}

}  // namespace

Ref<DelayEvent> ScriptRun::Continuation(ScriptRef rest, int line, int wait, int hour, Ptr<SCommandData> command) const {
    return MakeRef<DelayEvent>(std::move(rest), line, wait, hour, game.save_->ints[SAVEI_TALK_CHARA],
                               game.scriptArgStrings_, game.scriptArgInts_, command);
}

void ScriptRun::Defer(ScriptRef rest, int line, int wait) const {
    list.Add(Continuation(std::move(rest), line, wait, -1, scmd));
}

bool IsShooting(const AppData& game) { return game.frmGame_->state_ == GameForm::STATE_STUDIO; }

bool IsStageOnShow(const AppData& game) {
    const int state = game.frmGame_->state_;
    return IsShooting(game) || state == GameForm::STATE_SET_MODE || state == GameForm::STATE_BUILD ||
           state == GameForm::STATE_REPLACE;
}

Ref<SubForm> AppData::ExecEvent(int id, const ScriptText& args, const Array<int>& argi) {
    return RunEvent(*this, id, args, argi, delayEvents_);
}

Ref<SubForm> AppData::ExecEventStudio(int id, const ScriptText& args, const Array<int>& argi) {
    // The list decides who wakes the script: what waits here is ticked by UpdateDelayEventsStudio,
    // and what ExecEvent leaves waiting by UpdateDelayEvents.
    return RunEvent(*this, id, args, argi, delayEventsStudio_);
}

Ref<SubForm> AppData::ExecuteScript(const ScriptRef& script, bool popup, const ScriptText& args, const Array<int>& argi,
                                    int line) {
    return ExecuteScript(script, popup, args, argi, line, delayEvents_, nullptr);
}

Ref<SubForm> AppData::ExecuteScriptStudio(const ScriptRef& script, bool popup, const ScriptText& args,
                                          const Array<int>& argi, int line, Ptr<SCommandData> scmd) {
    return ExecuteScript(script, popup, args, argi, line, delayEventsStudio_, scmd);
}

// Runs lines from `line` on until the script ends, a line hands over the rest, or a line opens a
// window, which is returned to the caller. A null result therefore does not tell whether the
// script has finished or is waiting.
Ref<SubForm> AppData::ExecuteScript(const ScriptRef& script, bool popup, const ScriptText& args, const Array<int>& argi,
                                    int line, DelayEventList& delayEvents, Ptr<SCommandData> scmd) {
    if (!script) return nullptr;
    // Kept in the game because continuations copy them from there. Without arguments the saved
    // name stands in.
    scriptArgStrings_ = args ? *args : save_->strs[SAVES_NAME];
    scriptArgInts_ = argi;

    for (ScriptRun run{*this, script, delayEvents, scmd, line}; run.index < run.script->Size(); run.index++) {
        scriptIndex_ = run.index;
        // Flow lines are tried first, and only a line that none of them claims goes on to the
        // overload for single lines.
        if (const std::optional<Flow> flow = RunFlowLine(run)) {
            if (flow == Flow::Stop) break;
            continue;
        }
        // Only a command's first line is what the command is about: the talent, the sponsor or the skill.
        const Ref<SubForm> window = ExecuteScript(run.Line(), popup, scriptArgStrings_, scriptArgInts_, run.script,
                                                  run.index == 0 ? scmd : nullptr);
        if (!window) continue;
        // A window holds one continuation, so this replaces that of a nested event. The pack's check forbids the case.
        if (run.index + 1 < run.script->Size()) {
            window->delayEvent_ = run.Continuation(run.script, run.index + 1, 0, -1, nullptr);
        }
        return window;
    }
    return nullptr;
}

void DropShootScripts(AppData& game) {
    game.delayEventsStudio_.RemoveIf([](const Ref<DelayEvent>& event) { return BelongsToShoot(*event); });
}

// The rest runs on the general list and without a command, even if the script was started for the
// studio, so its later delays are ticked there.
void AppData::ResumeEvent(const DelayEvent& event) { Resume(*this, event, delayEvents_, nullptr); }

void AppData::UpdateDelayEvents(int hour) {
    TickList(delayEvents_, hour, [&](const DelayEvent& event) { ResumeEvent(event); });
}

void AppData::UpdateDelayEventsStudio(int hour) {
    TickList(delayEventsStudio_, hour, [&](const DelayEvent& event) {
        // The event names its command by id, so the record is looked up again before the script
        // goes on.
        Resume(*this, event, delayEventsStudio_, scommandData_.OrNull(event.scmdId_));
    });
}

}  // namespace quendrast

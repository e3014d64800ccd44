// Running a studio command, and what it sets off in the commands before it.
#include "game/screens/studio/support.h"

namespace quendrast {

using namespace studio;

namespace {

// Goes from the last building to the first, so that the indexes still to come stay valid if
// Destruct takes the current entry out of the list.
void TearDownAll(int modelId) {
    const BuildingList marks = Stage().modelTable_[modelId];
    for (int i = marks.Size() - 1; i >= 0; i--) Stage().Destruct(marks[i]->GetMapchip());
}

// One object serves one call of ExecSCMD. RunOwnSteps must come first: it fills satisfied_ and
// nextSet_, which TriggerWaitingSteps then reads. The command and argi are held by reference and
// must outlive the run.
class CommandRun {
public:
    CommandRun(SCommandData& scmd, bool skipNextSet, const Array<int>& argi)
        : scmd_(scmd), skipNextSet_(skipNextSet), argi_(argi) {}

    // A step that opens a window is the last.
    void RunOwnSteps() {
        const bool conditional = !scmd_.termsScript_.IsEmpty();
        const int count = conditional ? scmd_.termsScript_.Size() : scmd_.execScript_.Size();
        for (int step = 0; step < count; step++) {
            if (conditional) {
                if (!Game().CheckTermScript(scmd_.termsScript_[step], &scmd_)) continue;
                satisfied_.Add(scmd_.termsScript_[step]);
            }
            // Noted before the run because Run consults nextSet_: with skipNextSet_, the step that
            // brings a set and those after it run no script, yet are marked like the others.
            NoteNextSet(scmd_, step);
            const Ref<SubForm> window = Run(scmd_, step);
            if (!scmd_.Check(SCommandData::FLAG_FUKUSUU_ZIKKOU_OK)) scmd_.executedScript_[step] = true;
            if (window) return;
        }
    }

    // Steps of earlier commands may have been waiting for this one. Of those that wait for the same thing, only the
    // newest command's run.
    void TriggerWaitingSteps(const VList<Ptr<SCommandData>>& history) {
        for (int i = history.Size() - 1; i >= 0; i--) {
            SCommandData& earlier = *history[i];
            // ExecSCMD has already put the new command in the history, and its own steps have had
            // their turn.
            if (&earlier == &scmd_) continue;
            for (int step = 0; step < earlier.termsScript_.Size(); step++) {
                if (earlier.executedScript_[step]) continue;
                if (Game().CheckTermScript(earlier.termsScript_[step], &scmd_)) Trigger(earlier, step);
            }
        }
    }

    // The automatic commands of the set that one of the steps has opened.
    const Vector<Ptr<SCommandData>>& GetNextSet() const { return nextSet_; }

private:
    void NoteNextSet(const SCommandData& owner, int step) {
        if (nextSet_.IsEmpty()) nextSet_ = owner.GetNextSetCommand(step);
    }

    Ref<SubForm> Run(const SCommandData& owner, int step) {
        if (skipNextSet_ && !nextSet_.IsEmpty()) return nullptr;
        return Game().ExecuteScriptStudio(owner.execScript_[step], true, std::nullopt, argi_, 0, &scmd_);
    }

    void Trigger(SCommandData& earlier, int step) {
        const ScriptRef& terms = earlier.termsScript_[step];
        const auto isSame = [&](const ScriptRef& other) { return AppData::CheckSameTermScript(terms, other); };
        // Say X, then the older Y, wait for A. If the new command met A itself, neither runs. If
        // not, X runs, A goes into satisfied_ and X becomes firstTriggered_: Y is passed over,
        // while a second step of X that waits for A still runs. Steps passed over are marked as
        // executed too.
        const bool answered = &earlier != firstTriggered_ && AnyOf(satisfied_, isSame);
        NoteNextSet(earlier, step);
        if (!answered) {
            Run(earlier, step);
            if (!terms->IsEmpty()) satisfied_.Add(terms);
            if (!firstTriggered_) firstTriggered_ = &earlier;
        }
        earlier.executedScript_[step] = true;
    }

    SCommandData& scmd_;
    bool skipNextSet_;
    const Array<int>& argi_;
    Array<ScriptRef> satisfied_;
    Vector<Ptr<SCommandData>> nextSet_;
    const SCommandData* firstTriggered_ = nullptr;
};

// Marking every step keeps TriggerWaitingSteps from setting off commands of the sets left behind,
// so this has to come before it. Commands with setId_ -1 are spared and go on waiting.
void CloseOtherSets(const Bangumi& bangumi, const SCommandData& opener) {
    for (const Ptr<SCommandData> earlier : bangumi.scmdHistory_) {
        if (earlier.get() == &opener || earlier->setId_ == -1) continue;
        earlier->executedScript_.Fill(true);
        earlier->executed_ = true;
    }
}

}  // namespace

void GameForm::ExecSCMD(SCommandData& scmd, bool skipNextSet, const Array<int>& argi) {
    const Ref<Bangumi> bangumi = Game().bangumi_;
    scmd.new_ = false;
    const bool switchesSet = scmd.setId_ != -1 && scmd.setId_ != bangumi->GetCurrentSetId();
    if (scmd.IsBuildCommand()) {
        bangumi->addBijutsu_ = true;
        bangumi->GetSetdata()->extendScmd_.Add(&scmd);
        bangumi->GetSetdata()->ClearBuildInfo();
    }
    Game().PlaySe(RESSOUND_SE01);
    if (switchesSet) {
        TearDownAll(ChipModel::ID_S_TALENT_SYUTUGEN);
        TearDownAll(ChipModel::ID_S_TALENT);
    }

    CommandRun run(scmd, skipNextSet, argi);
    run.RunOwnSteps();
    bangumi->scmdHistory_.Add(&scmd);
    if (!scmd.Check(SCommandData::FLAG_FUKUSUU_ZIKKOU_OK)) scmd.executed_ = true;
    if (switchesSet) CloseOtherSets(*bangumi, scmd);
    run.TriggerWaitingSteps(bangumi->scmdHistory_);
    // The same procedure runs for each command of the new set, so a chain ends with commands whose
    // steps open no further set.
    for (const Ptr<SCommandData> next : run.GetNextSet()) ExecSCMD(*next, false, argi);
}

}  // namespace quendrast

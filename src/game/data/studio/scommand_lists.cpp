/*
 * Selects commands from the game's table for the buttons of a tab, for a set's automatic run and
 * for the upgrade list, and puts them in order. `IsOffered()` filters the buttons and hides a
 * command whose first step leads into a set with automatic commands. That check and the automatic
 * list both build on `GetSetCommands()`, which picks by set and flag alone.
 */
#include "game/data/studio/scommand_data.h"

#include "game/data/people/character.h"
#include "game/data/record_lists.h"
#include "game/data/studio/chip_model.h"
#include "game/data/studio/set_data.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {

namespace {

using Commands = Vector<Ptr<SCommandData>>;

// A command without a model stays where it arrives.
Commands InModelOrder(const Commands& commands) {
    return Ordered(commands, [](const SCommandData& a, const SCommandData& b) {
        return a.GetModel() && b.GetModel() && a.GetModel()->sort_ < b.GetModel()->sort_;
    });
}

Commands BestCastFirst(Commands commands, Ptr<const GenruData> genru, Ptr<const ThemeData> theme) {
    // Has to happen before the ordering, which dereferences the talent of both commands. The genre
    // and the theme are dereferenced there too, so they must not be null for this tab.
    commands.RemoveIf([](Ptr<SCommandData> command) { return !command->GetJoinCharacter(); });
    return Ordered(commands, [&](const SCommandData& a, const SCommandData& b) {
        return a.GetJoinCharacter()->IsBetterCastThan(*b.GetJoinCharacter(), *genru, *theme);
    });
}

bool IsUpgradableArt(const SCommandData& command) {
    const bool art = command.type_ == SCommandData::TYPE_2 && command.IsBuildCommand() &&
                     command.Check(SCommandData::FLAG_FUKUSUU_ZIKKOU_OK);
    if (!art || !command.IsFound()) return false;

    // Relies on the tests above: only a command with a build line gets this far, and the model
    // comes from its lines.
    const ChipModel& model = *command.GetModel();
    return model.level_ < ChipModel::LEVEL_MAX && model.type_ != ChipModel::TYPE_S_KANRANSEKI;
}

// The order of `MAIN_PARAMS` decides, not the size of the bonus. A model without any positive main
// bonus is grouped under `PARAM0`.
int GetMainParam(const ChipModel& model) {
    for (const int param : Bangumi::MAIN_PARAMS) {
        if (model.GetBonusParam(param) > 0) return param;
    }
    return Bangumi::PARAM0;
}

}  // namespace

Commands SCommandData::GetSCommandList(int type, const SetData& setdata, Ptr<const GenruData> genru,
                                       Ptr<const ThemeData> theme) {
    Commands commands = AppData::GetInstance().scommandData_.Select(
        [&](const SCommandData& command) { return command.type_ == type && command.IsOffered(setdata); });
    if (type == TYPE_0) return BestCastFirst(commands, genru, theme);
    if (type == TYPE_2) return InModelOrder(commands);
    return commands;
}

bool SCommandData::IsOffered(const SetData& setdata) const {
    if (!IsFound() || (setId_ != -1 && setId_ != setdata.id_)) return false;
    if (id_ == SCMD_BUILD_RESET) return false;
    if ((id_ == SCMD_BUILD_TEKKYO || id_ == SCMD_BUILD_REPLACE) && setdata.extendScmd_.IsEmpty()) return false;
    // Only these two types vanish once used up; a talent or a piece of art stays listed and is
    // left to `IsEnableExec()`.
    if ((type_ == TYPE_1 || type_ == TYPE_3) && IsUsedUp()) return false;
    return GetNextSetCommand(0).IsEmpty() && AppData::GetInstance().CheckTermScript(visibleTermScript_);
}

Commands SCommandData::GetSCommandListAuto(const SetData& setdata) {
    Commands commands = GetSetCommands(setdata.id_);
    commands.RemoveIf([](Ptr<SCommandData> command) {
        // An executed command is dropped even if it carries `FLAG_FUKUSUU_ZIKKOU_OK`.
        return command->executed_ || !AppData::GetInstance().CheckTermScript(command->visibleTermScript_);
    });
    return commands;
}

Commands SCommandData::GetSetCommands(int setId) {
    return AppData::GetInstance().scommandData_.Select(
        [setId](const SCommandData& command) { return command.setId_ == setId && command.Check(FLAG_AUTO); });
}

Commands SCommandData::GetLevelUpList() {
    const auto key = [](const SCommandData& command) {
        // Pairs compare by their first part and then by the second: parameter 1 at level 4 comes
        // before parameter 2 at level 1.
        return std::pair(GetMainParam(*command.GetModel()), command.GetModel()->level_);
    };
    return Ordered(AppData::GetInstance().scommandData_.Select(IsUpgradableArt),
                   [&](const SCommandData& a, const SCommandData& b) { return key(a) < key(b); });
}

Commands SCommandData::GetNextSetCommand(int line) const {
    // Covers a command without steps, for which `IsOffered()` still asks about step 0.
    if (line >= execScript_.Size()) return {};
    const Ptr<const ScriptLine> opening = quendrast::FindAction(*execScript_[line], SCR_S_SET_EXEC);
    return opening ? GetSetCommands((*opening)[1]) : Commands();
}

}  // namespace quendrast

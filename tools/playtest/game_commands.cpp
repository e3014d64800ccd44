#include "playtest/game_commands.h"

#include <set>

#include "forms/form_manager_base.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"
#include "playtest/playtest.h"
#include "storage/property.h"

namespace quendrast::playtest {
namespace {

const std::map<int, std::string> FORM_NAMES{
    {FORMID_BOOT, "boot"},   {FORMID_TITLE, "title"}, {FORMID_GAME, "studio"},
    {FORMID_RANK, "scores"}, {FORMID_SUB, "window"},
};

Ref<FormBase> GetTopForm() { return FormManagerBase::instance_ ? FormManagerBase::instance_->GetTopForm() : nullptr; }

// Empty when there is no form, and the id for one that has no name.
std::string GetTopFormName() {
    const Ref<FormBase> form = GetTopForm();
    if (!form) return "";
    return FORM_NAMES.contains(form->GetId()) ? FORM_NAMES.at(form->GetId()) : std::to_string(form->GetId());
}

std::optional<int> GetWindowType() {
    const auto* window = dynamic_cast<const SubForm*>(GetTopForm().get());
    return window ? std::optional(window->type_) : std::nullopt;
}

void Until(Playtest& test, Arguments& arguments) {
    const std::string name = arguments.TakeWord();
    if (name != "title" && name != "studio") throw Failure("the choice is 'title' or 'studio'");
    test.RunUntil("the " + name + " screen",
                  [&] { return GetTopFormName() == name && !FormManagerBase::instance_->CheckInitOrFinish(); });
    test.RunFrames(1);
}

// All null while no game is running.
void AddProgress(StatusFields& fields) {
    const AppData* game = GetTopForm() && AppData::GetInstance().save_ ? &AppData::GetInstance() : nullptr;
    const auto add = [&](const char* name, auto read) {
        fields.emplace_back(name, game ? std::to_string(read()) : "null");
    };
    add("year", [&] { return game->save_->ints[SAVEI_YEAR]; });
    add("month", [&] { return game->save_->ints[SAVEI_MONTH]; });
    add("week", [&] { return game->save_->ints[SAVEI_WEEK]; });
    add("money", [&] { return game->GetMoney(); });
    add("rank", [&] { return game->GetRank(); });
    add("broadcasts", [&] { return game->save_->ints[SAVEI_HOUSOU_KAISHI_KAISUU]; });
}

std::string ToJsonList(const std::set<int>& numbers) {
    std::string list;
    for (int number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number);
    return "[" + list + "]";
}

}  // namespace

void AddGameCommands(CommandTable& table) {
    table.insert({
        {"until", {"title|studio", "runs frames until that screen is on top", Until}},
    });
}

void WatchGame(Playtest& test) {
    const auto windowsSeen = std::make_shared<std::set<int>>();
    test.OnFrame([windowsSeen] {
        if (const auto type = GetWindowType()) windowsSeen->insert(*type);
    });
    test.OnStatus([windowsSeen](StatusFields& fields) {
        const auto type = GetWindowType();
        fields.emplace_back("form", GetTopForm() ? '"' + GetTopFormName() + '"' : "null");
        fields.emplace_back("window", type ? std::to_string(*type) : "null");
        AddProgress(fields);
        fields.emplace_back("windows_seen", ToJsonList(*windowsSeen));
    });
}

}  // namespace quendrast::playtest

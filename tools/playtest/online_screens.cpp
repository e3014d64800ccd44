#include "playtest/online_screens.h"

#include "core/jthread.h"
#include "game/online/connect_form.h"
#include "game/online/http_form.h"
#include "game/online/install/install_form.h"
#include "game/online/lineup_form.h"
#include "game/online/migration/migration_form.h"
#include "game/online/my_lineup.h"
#include "game/ui/form_manager.h"
#include "online/morvo_base.h"
#include "playtest/playtest.h"
#include "playtest/screens.h"

namespace quendrast::playtest {
namespace {

// The service screens that draw something. The game reaches none of them by itself; without server settings each shows
// what it has without one. "connect" is the bare waiting window, which stays until a connection closes it.
const std::map<std::string, std::function<Ref<FormBase>()>> SCREENS{
    {"connect", [] { return MakeRef<ConnectForm>(); }},
    {"connection",
     [] {
         const auto ask = [](HttpForm&, HttpForm::ResultData&) { MorvoBase::Connect(u"gift.php"); };
         return MakeRef<HttpForm>(ask, nullptr);
     }},
    {"install", [] { return MakeRef<InstallForm>(); }},
    {"lineup", [] { return MakeRef<LineupForm>(); }},
    {"migration", [] { return MigrationForm::CreateMigration(); }},
};

std::string ListScreens() {
    std::string names;
    for (const auto& [name, make] : SCREENS) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// The lineup screen shows an entry that the service client's start has picked, as it does before the screen opens.
void PickLineup(Playtest& test) {
    JThread picking([] { MyLineup::GetInstance().Start(); });
    picking.Start();
    test.RunUntil("a lineup entry", [&] { return !picking.IsAlive(); });
    if (!MyLineup::GetInstance().CheckShowableLineup()) throw Failure("no lineup entry can be shown");
}

void Show(Playtest& test, Arguments& arguments) {
    const std::string name = arguments.TakeWord();
    if (!SCREENS.contains(name)) throw Failure("the service screens are " + ListScreens());
    if (!GetTopForm()) throw Failure("the game has not started");
    if (name == "lineup") PickLineup(test);
    const Ref<FormBase> form = SCREENS.at(name)();
    FormManager::GetInstance().Push(form);
    test.RunFrames(2);
}

}  // namespace

void AddOnlineCommands(CommandTable& table) {
    table.insert({"online", {"NAME", "pushes a service screen: " + ListScreens(), Show}});
}

}  // namespace quendrast::playtest

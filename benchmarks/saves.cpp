// Saving and loading a game in its fifteenth year, when every list that a save holds is at its longest.
//
// The game is played there first by the automatic player, which takes a minute or two of the first of these
// benchmarks. The saves go to a folder in memory, so that the disk's own sync is not part of the figure.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "game/application.h"
#include "game/screens/studio/support.h"
#include "game/screens/title/title_form.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "storage/record_store.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

constexpr int SAVED_YEAR = 15;
constexpr int SLOT = 0;

CommandTable MakeCommands() {
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    return commands;
}

// Must come before the host, whose data folder is made in the temporary folder.
bool KeepTemporaryFilesInMemory() {
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    return true;
}

// One game for the whole process: the game's singletons cannot be made twice.
class LateGame {
public:
    static LateGame& Get() {
        static LateGame game;
        return game;
    }

    int GetSaveBytes() const { return RecordStore::ReadRecord(RS_SYSTEM, SaveBox{SLOT, false}.GetRecord()).Size(); }

    void ToTitle() {
        FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
        test_.RunFrames(2);
    }

private:
    LateGame() {
        test_.Start(CreateApplication(), "new-game\nautoplay " + std::to_string(SAVED_YEAR) + " 4\nplay-until office");
        if (SaveInt(SAVEI_YEAR) != SAVED_YEAR) throw std::runtime_error("the player did not reach the year");
    }

    bool inMemory_ = KeepTemporaryFilesInMemory();
    morvo::test::TestHost host_{{.realPack = true, .realPlugin = true}};
    std::ostringstream out_;
    Playtest test_{host_.host_, MakeCommands(), out_, 1};
};

void SaveLateGame(benchmark::State& state) {
    LateGame& game = LateGame::Get();
    for (auto _ : state) Game().SaveGame();
    state.counters["save_kb"] = game.GetSaveBytes() / 1024.0;
}

void LoadLateGame(benchmark::State& state) {
    LateGame& game = LateGame::Get();
    Game().SaveGame();
    game.ToTitle();
    for (auto _ : state) Game().LoadGame(SLOT);
    state.counters["save_kb"] = game.GetSaveBytes() / 1024.0;
}

BENCHMARK(SaveLateGame)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLateGame)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendrast::playtest

// The tool's way from the start to a saved game ends at once, saying what stands in it, where a player would have to
// stop and read.

#include <gmock/gmock.h>

#include "game/screens/boot/boot_form.h"
#include "game/screens/title/title_form.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "host/input.h"
#include "playtest/played_game_test.h"
#include "storage/property.h"
#include "storage/record_store.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

constexpr SaveBox SAVED{0, false};
// The start and the title take a few dozen frames; a try that went round again and again would take thousands.
constexpr int MOST_FRAMES = 300;

class ContinueTest : public PlayedGameTest {
protected:
    void SetUp() override {
        Play("new-game\nplay-until office");
        Game().SaveGame();
        sound_ = RecordStore::ReadRecord(RS_SYSTEM, SAVED.GetRecord());
    }

    Bytes sound_;
};

struct Obstacle {
    const char* name;
    std::function<void(const Bytes& sound)> make;
    const char* told;
    const char* fault = nullptr;  // that the game notes on its way
};

void WriteSave(const Bytes& bytes) { RecordStore::WriteRecord(RS_SYSTEM, SAVED.GetRecord(), bytes); }

// The start again, whose title reads every save anew.
void Restart() { FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_); }

const Obstacle OBSTACLES[] = {
    {"a save cut short, which the title finds damaged",
     [](const Bytes& sound) {
         Bytes cut = sound;
         cut.Resize(sound.Size() / 2);
         WriteSave(cut);
         Restart();
     },
     "the saved game of slot 1 is damaged: the title shows \"This save is damaged\""},
    {"a whole save that names no known area, which only loading refuses",
     [](const Bytes& sound) {
         const Ref<Property> game = SaveBox::Parse(sound);
         game->ints[SAVEI_LAST_AREA] = 999;
         WriteSave(game->ToByteArray());
         Restart();
     },
     "the saved game of slot 1 could not be loaded: the title says \"The game could not be loaded.\"",
     "the station is in no known area"},
    {"the message of a damaged system record, before the title",
     [](const Bytes&) {
         Storage::Write(Storage::MEDIA_RECORDSTORE, false, RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE),
                        Bytes(40, 7));
         Restart();
     },
     "the message \"Damaged settings and records were reset. Your saves are safe.\" waits for an answer before the "
     "title"},
};

TEST_F(ContinueTest, EndsAtOnceNamingWhatStandsInTheWay) {
    for (const Obstacle& obstacle : OBSTACLES) {
        obstacle.make(sound_);
        if (obstacle.fault) test_.ExpectFault(obstacle.fault);
        const int start = host_.GetEngine().GetFrameCount();
        try {
            player_.ContinueGame();
            ADD_FAILURE() << obstacle.name << ": the game was loaded";
        } catch (const Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), obstacle.told) << obstacle.name;
        }
        EXPECT_LT(host_.GetEngine().GetFrameCount() - start, MOST_FRAMES) << obstacle.name;
        WriteSave(sound_);
    }
    // Once the message is answered, the sound game loads.
    Press(host::key::RETURN);
    player_.ContinueGame();
    EXPECT_TRUE(IsGameRunning());
}

}  // namespace
}  // namespace quendrast::playtest

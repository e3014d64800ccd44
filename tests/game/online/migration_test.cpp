#include "game/online/migration/migration.h"

#include "game/online/migration/migration_form.h"
#include "game/online/service_screen_test.h"
#include "game/screens/title/title_form.h"
#include "storage/record_store.h"

namespace quendrast::test {
namespace {

namespace key = morvo::host::key;

const Bytes SAVED_GAME{1, 2, 3};

class MigrationTest : public ServiceScreenTest {
protected:
    // Returns what the server was given.
    std::string Send() {
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, SAVED_GAME);
        Serve({{"migration.php", {"OK\nAB12"}}});
        Open(MigrationForm::CreateMigration());
        Press(key::RETURN);
        RunFrames(20);
        TapText(u"Yes");
        EXPECT_TRUE(WaitFor([] { return Top<TitleForm>() != nullptr; }));
        return RequestsFor("migration.php").at(0).body;
    }

    void Receive(const std::string& saves) {
        Serve({{"migration.php", {"OK\n" + saves, "OK\n1"}}});
        plugin_->inputAnswers.push_back({true, u"AB12"});
        Open(MigrationForm::CreateMigration());
        Press(key::DOWN);
        Press(key::RETURN);
    }

    static Bytes ReadSave() { return RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1); }
};

TEST_F(MigrationTest, WhatOneDeviceSendsReplacesTheSavesOfAnother) {
    Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME] = u"Sender";
    Game().SaveSystem();
    const std::string saves = Send();

    Game().InitSystemSaveData();
    Game().SaveSystem();
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, {});
    Receive(saves);
    ASSERT_TRUE(WaitFor([] { return Migration::migrationReboot_; }));
    BootToTitle();
    EXPECT_EQ(ReadSave(), SAVED_GAME);
    EXPECT_EQ(Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME], u"Sender");
    EXPECT_EQ(RequestsFor("migration.php").size(), 3u);
}

TEST_F(MigrationTest, APendingMoveIsInTheFirstStateBlockAndEndsWhenCancelled) {
    Send();
    const Bytes state = MorvoService::GetInstance().Write();
    Property& record = MyMigration::GetInstance().migSave_;
    record.strs[MIGSAVES_MIGRATION_CODE].clear();
    MorvoService::GetInstance().Load(state);
    EXPECT_EQ(record.strs[MIGSAVES_MIGRATION_CODE], u"AB12");
    EXPECT_TRUE(Migration::IsMigrationStarted());

    Serve({{"migration.php", {"OK\n-1"}}});
    FormManager::GetInstance().Push(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, u"AB12"));
    EXPECT_TRUE(WaitFor([] { return !Migration::IsMigrationStarted() && Top<TitleForm>(); }));
}

TEST_F(MigrationTest, ADamagedReplyIsNeitherConfirmedNorSavedAndLeavesAWayOut) {
    const std::string whole = Send();
    const std::string notARecord("\0\0\0\2xx\0\0\0\0", 10);
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), notARecord}) {
        const std::size_t before = RequestsFor("migration.php").size();
        Receive(damaged);
        ASSERT_TRUE(WaitFor([&] { return Shows(u"Something went wrong"); }));
        EXPECT_EQ(RequestsFor("migration.php").size(), before + 1);
        EXPECT_EQ(ReadSave(), SAVED_GAME);
        RunFrames(20);
        Press(key::RETURN);
        ASSERT_TRUE(RunUntilTop<MigrationForm>());
        RunFrames(2);
        TapText(u"Back");
        EXPECT_TRUE(Top<TitleForm>());
    }
}

}  // namespace
}  // namespace quendrast::test

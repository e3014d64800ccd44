/*
 * Moves saves between devices through a fake migration service and checks both what arrives and
 * what stays untouched when something fails. Send and Receive play the two ends within one
 * process, with replies prepared by Serve. For a move between two data folders, the program starts
 * itself again as the sending device, and ServeMigrations keeps what that process uploads until
 * this one reads it. A finished reception raises migrationReboot_, and the tests then boot again
 * to see the received data.
 */
#include "game/online/migration/migration.h"

#include <spawn.h>
#include <sys/wait.h>

#include "core/io/utf8_bytes.h"
#include "game/online/migration/migration_form.h"
#include "game/online/service_screen_test.h"
#include "game/screens/title/title_form.h"
#include "storage/record_store.h"

namespace quendrast::test {
namespace {

namespace key = morvo::host::key;

const Bytes SAVED_GAME{1, 2, 3};
// The same login reply that Serve gives. ServeMigrations needs it because it installs replies of
// its own in place of Serve's.
const std::string LOGIN = "OK\n100\n1711962000000\n77\n88\n5\n-";
// Where the sending device finds the server of the receiving one.
constexpr const char* SENDERS_SERVER = "QUENDRAST_MIGRATION_SERVER";

// Runs the one test of this program that plays the sending device, in a process and a data folder of its own.
int RunSendingDevice(const String& server) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    // The filter holds the full name of the test below, so renaming that test means changing it
    // here too.
    std::vector<std::string> texts{self, "--gtest_filter=MigrationTest.DISABLED_SendingDevice",
                                   "--gtest_also_run_disabled_tests"};
    const std::size_t argumentCount = texts.size();
    for (char** variable = environ; *variable; variable++) texts.emplace_back(*variable);
    texts.push_back(std::string(SENDERS_SERVER) + "=" + ToUtf8(server));
    // Pointers are taken only now that `texts` is complete, since a growing vector moves its
    // strings and would leave earlier pointers dangling.
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    // Arguments and environment share one array, each ended by a null. With three arguments the
    // first null lands at index 3, and the environment begins at index 4, which is what
    // posix_spawn gets below.
    pointers.insert(pointers.begin() + argumentCount, nullptr);
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, pointers.data(), &pointers[argumentCount + 1]) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class MigrationTest : public ServiceScreenTest {
protected:
    // Returns what the server was given.
    std::string Send() {
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, SAVED_GAME);
        Serve({{"migration.php", {"OK\nAB12"}}});
        Open(MigrationForm::CreateMigration());
        ChooseToSend();
        EXPECT_TRUE(WaitFor([] { return Top<TitleForm>() != nullptr; }));
        // The first migration request is the upload, and its body holds the saves.
        return RequestsFor("migration.php").at(0).body;
    }

    void Receive(const std::string& saves) {
        // The first reply answers the request for the saves, the second the confirmation that
        // follows when they are sound.
        Serve({{"migration.php", {"OK\n" + saves, "OK\n1"}}});
        Open(MigrationForm::CreateMigration());
        ChooseToReceive();
    }

    // On the open migration screen.
    void ChooseToSend() {
        Press(key::RETURN);
        RunFrames(20);
        TapText(u"Yes");
    }

    void ChooseToReceive() {
        // The answer has to be waiting before the key is pressed, because choosing this entry asks
        // the player for the code.
        plugin_->inputAnswers.push_back({true, u"AB12"});
        Press(key::DOWN);
        Press(key::RETURN);
    }

    // From the error message over the migration screen, back to the title.
    void LeaveAfterTheError() {
        RunFrames(20);
        Press(key::RETURN);
        ASSERT_TRUE(RunUntilTop<MigrationForm>());
        RunFrames(2);
        TapText(u"Back");
        EXPECT_TRUE(Top<TitleForm>());
    }

    static Bytes ReadSave() { return RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1); }
    static Bytes ReadSystem() { return RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE); }

    // A migration service with a memory: what one device sends under "AB12", another can read.
    void ServeMigrations() {
        // The lambda holds its own share of the string. It need not be mutable, as it changes the
        // string and not the pointer.
        server_.AnswerWith([stored = stored_](const httplib::Request& request) -> std::string {
            const std::string script = request.path.substr(request.path.rfind('/') + 1);
            if (script == "login.php") return LOGIN;
            if (script != "migration.php") return "OK\n";
            const String query = MorvoBase::DecodeUrl(FromUtf8(request.target));
            const auto has = [&](StringView part) { return query.find(part) != String::npos; };
            if (has(u"mode=start")) {
                *stored = request.body;
                return "OK\nAB12";
            }
            // A wrong code gets a refusal with a message. Other modes, such as the confirmation,
            // fall through to the plain reply below.
            if (has(u"mode=read")) return has(u"pw=AB12") ? "OK\n" + *stored : "NG\n3\nNo such code";
            return "OK\n1";
        });
    }

    std::string Stored() {
        // Holding the server still keeps a request from writing the string while it is copied.
        const auto guard = server_.Stall();
        return *stored_;
    }

    // The server's answers share it, so it lasts until the server has stopped.
    std::shared_ptr<std::string> stored_ = std::make_shared<std::string>();
};

// Started only by the test below, as a device of its own.
TEST_F(MigrationTest, DISABLED_SendingDevice) {
    const char* server = std::getenv(SENDERS_SERVER);
    // The variable is set by RunSendingDevice, so the test fails at once when it is started in
    // another way.
    ASSERT_NE(server, nullptr);
    const String address = FromUtf8(server);
    // The fixture has pointed these addresses at this process's own server; they must lead to the
    // parent's instead.
    for (const char* setting : {"servers.account", "servers.common", "servers.news"}) {
        host_.GetSettings().Set(setting, address);
    }
    Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME] = u"Sender";
    Game().SaveSystem();
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, SAVED_GAME);
    // Serve would do this too, but it prepares replies on the local server, which plays no part
    // here.
    MorvoService::GetInstance().Init(100, address, address, {}, MorvoBase::NETLEVEL_LOW);
    Open(MigrationForm::CreateMigration());
    ChooseToSend();
    ASSERT_TRUE(WaitFor([] { return Top<TitleForm>() != nullptr; }));
    EXPECT_TRUE(Migration::IsMigrationStarted());
    EXPECT_EQ(MyMigration::GetInstance().migSave_.strs[MIGSAVES_MIGRATION_CODE], u"AB12");
}

TEST_F(MigrationTest, AGameSentFromOneDataFolderIsReceivedIntoAnother) {
    ServeMigrations();
    ASSERT_EQ(RunSendingDevice(server_.Url()), 0);
    // A child whose filter matched no test could also exit with 0, so the upload itself is checked
    // as well.
    ASSERT_FALSE(Stored().empty());
    // The sender's name and save must not be here yet, or the checks after the reception would
    // prove nothing.
    EXPECT_NE(Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME], u"Sender");
    EXPECT_NE(ReadSave(), SAVED_GAME);

    // Called directly because Serve would replace the replies of ServeMigrations, and the uploaded
    // saves could no longer be read.
    MorvoService::GetInstance().Init(100, server_.Url(), server_.Url(), {}, MorvoBase::NETLEVEL_LOW);
    Open(MigrationForm::CreateMigration());
    ChooseToReceive();
    ASSERT_TRUE(WaitFor([] { return Migration::migrationReboot_; }));
    BootToTitle();
    EXPECT_EQ(ReadSave(), SAVED_GAME);
    EXPECT_EQ(Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME], u"Sender");
    EXPECT_FALSE(Migration::IsMigrationStarted());
}

enum class Fault { DOWN, SLOW, GARBLED };

const char* FaultName(Fault fault) { return fault == Fault::DOWN ? "Down" : fault == Fault::SLOW ? "Slow" : "Garbled"; }
// GoogleTest finds this by argument-dependent lookup and prints the fault's name in place of its
// number.
void PrintTo(Fault fault, std::ostream* out) { *out << FaultName(fault); }

// A server that does not answer, answers too late or answers nonsense, to a device that sends or one that receives.
class FaultyServerTest : public MigrationTest, public testing::WithParamInterface<std::tuple<Fault, bool>> {};

TEST_P(FaultyServerTest, IsReportedAndChangesNoSave) {
    const auto [fault, sending] = GetParam();
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, SAVED_GAME);
    Game().SaveSystem();
    const Bytes system = ReadSystem();
    // The server is gone when the lambda returns, which leaves an address where nobody listens.
    const String down = [] {
        const morvo::test::LoopbackServer gone;
        return gone.Url();
    }();
    Serve({{"migration.php", {"<html><body>502 Bad Gateway</body></html>"}}},
          fault == Fault::DOWN ? std::optional(down) : std::nullopt);
    Open(MigrationForm::CreateMigration());
    std::optional<std::unique_lock<std::mutex>> stalled;
    if (fault == Fault::SLOW) {
        // The short limit makes the game give up after two seconds. The server is stalled only
        // once the screen is open, so it is the migration request that hangs.
        host_.GetSettings().Set("http.timeout_seconds", u"2");
        stalled = server_.Stall();
    }
    sending ? ChooseToSend() : ChooseToReceive();
    // What the server said, made harmless, or else the advice to check the connection.
    const StringView expected = fault == Fault::GARBLED ? u"(body)502 Bad" : u"Make sure to allow connection";
    ASSERT_TRUE(WaitFor([&] { return Shows(expected); }));
    stalled.reset();

    // Both records were written before the screen opened, so a difference here would come from the
    // failed attempt.
    EXPECT_EQ(ReadSystem(), system);
    EXPECT_EQ(ReadSave(), SAVED_GAME);
    EXPECT_FALSE(Migration::IsMigrationStarted());
    // Nothing was confirmed to the server. A stalled request is counted only once it is let go.
    if (fault != Fault::SLOW) {
        EXPECT_EQ(RequestsFor("migration.php").size(), fault == Fault::DOWN ? 0u : 1u);
    }
    LeaveAfterTheError();
}

// Gives names such as SlowReceiving for {SLOW, false}. GoogleTest demands that they be unique and
// made of letters and digits.
std::string NameOf(const testing::TestParamInfo<std::tuple<Fault, bool>>& info) {
    return std::string(FaultName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "Sending" : "Receiving");
}

INSTANTIATE_TEST_SUITE_P(MigrationTest, FaultyServerTest,
                         testing::Combine(testing::Values(Fault::DOWN, Fault::SLOW, Fault::GARBLED), testing::Bool()),
                         NameOf);

TEST_F(MigrationTest, WhatOneDeviceSendsReplacesTheSavesOfAnother) {
    Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME] = u"Sender";
    Game().SaveSystem();
    const std::string saves = Send();

    // Resets the name and empties the save, so that this data folder looks like that of another
    // device.
    Game().InitSystemSaveData();
    Game().SaveSystem();
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, {});
    Receive(saves);
    ASSERT_TRUE(WaitFor([] { return Migration::migrationReboot_; }));
    BootToTitle();
    EXPECT_EQ(ReadSave(), SAVED_GAME);
    EXPECT_EQ(Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME], u"Sender");
    // One request sent the saves, one read them and one confirmed them; the server's list goes on
    // growing across both calls of Serve.
    EXPECT_EQ(RequestsFor("migration.php").size(), 3u);
}

TEST_F(MigrationTest, APendingMoveIsInTheFirstStateBlockAndEndsWhenCancelled) {
    Send();
    const Bytes state = MorvoService::GetInstance().Write();
    Property& record = MyMigration::GetInstance().migSave_;
    // With the code cleared in memory, only Load can bring it back.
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
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    const std::string notARecord("\0\0\0\2xx\0\0\0\0", 10);
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), notARecord}) {
        // Requests of earlier rounds stay in the count. One more means that the saves were fetched
        // and no confirmation followed.
        const std::size_t before = RequestsFor("migration.php").size();
        Receive(damaged);
        ASSERT_TRUE(WaitFor([&] { return Shows(u"Something went wrong"); }));
        EXPECT_EQ(RequestsFor("migration.php").size(), before + 1);
        EXPECT_EQ(ReadSave(), SAVED_GAME);
        // Returns to the title, from where the next round opens the screen anew.
        LeaveAfterTheError();
    }
}

}  // namespace
}  // namespace quendrast::test

/*
 * Checks the support screen's ways of sending and receiving saves, together with its rows, cursor
 * and layout, against a local server. The fixture points the game at that server, saves one game
 * and reboots, so each test starts from saves read back from the record store. Uploads are judged
 * by the requests the server collected. Downloads go through a served package and are judged by
 * the title of the closing message and by the records and save boxes afterwards.
 */
#include "game/game_test.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/title/save_package.h"
#include "game/screens/title/sp_form.h"
#include "game/screens/title/support_transfer.h"
#include "game/screens/title/title_form.h"
#include "storage/record_store.h"
#include "support/loopback_server.h"

namespace quendrast::test {
namespace {

namespace key = host::key;
using testing::HasSubstr;

std::string ToText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

class SupportTest : public GameTest {
protected:
    // The server is a member, so it is already constructed when this body asks for its address.
    // The setting is written before the game is started and rebooted, so both run with it.
    SupportTest() {
        host_.GetSettings().Set("servers.support", server_.Url());
        StartNewGame(u"Mine");
        Game().SaveGame();
        Reboot();
    }

    static Array<Bytes> ReadStore() {
        Array<Bytes> records;
        // Record numbers double as indexes into the result, so an absent record must still take
        // its place in the array.
        for (int record = 0; record <= RSSYS_AUTO2; record++) records.Add(RecordStore::ReadRecord(RS_SYSTEM, record));
        return records;
    }

    // Plays the server's side of a chunked download: a request with "size" gets the byte count,
    // any other gets the slice from "pos" of at most "len" bytes. The file is captured by value
    // because the handler goes on answering after this call has returned.
    void Serve(const std::string& file) {
        server_.AnswerWith([file](const httplib::Request& request) {
            if (request.has_param("size")) return std::to_string(file.size());
            return file.substr(std::stoi(request.get_param_value("pos")), std::stoi(request.get_param_value("len")));
        });
    }

    void OpenSupport() {
        FormManager::GetInstance().Push(MakeRef<SpForm>());
        RunFrames(3);
    }

    // Returns the title of the message that ends it.
    String Download(const std::string& file) {
        Serve(file);
        if (!Top<SpForm>()) OpenSupport();
        // Messages of an earlier download would end the wait below at once and be returned as this
        // one's result.
        plugin_->dialogs.clear();
        plugin_->inputAnswers.push_back({.confirmed = true, .text = u"code1"});
        TapText(u"Receive a save");
        // A download that never reports gives an empty title, which matches neither "Done" nor
        // "Failed", so a hang fails the caller's check.
        return RunUntil([&] { return !plugin_->dialogs.empty(); }) ? plugin_->dialogs[0].title : u"";
    }

    morvo::test::LoopbackServer server_;
};

TEST_F(SupportTest, UploadGoesOnFromTheRequestThatFailed) {
    Game().AddErrorLog(u"it broke");
    int requests = 0;
    // Only the second request is refused; the first and all from the third on succeed.
    server_.AnswerWith([&](const httplib::Request&) { return ++requests == 2 ? "NG" : "OK\n"; });
    const std::string package = ToText(SavePackage::Make(0));
    OpenSupport();
    TapText(u"Save 1");
    for (int question = 0; question < 2; question++) {
        ASSERT_TRUE(RunUntilTop<SubForm>());
        Top<SubForm>()->Pop(0);
    }
    ASSERT_TRUE(RunUntilTop<TitleForm>());

    const auto sent = server_.GetRequests();
    ASSERT_GE(sent.size(), 3U);
    EXPECT_EQ(sent[0].get_param_value("file"), "info");
    EXPECT_THAT(sent[0].body, HasSubstr("\nver117\nerr=it broke\nsave1\nslot1:Mine(1/4)\nauto1:\nslot2:\nauto2:\n"));
    EXPECT_EQ(sent[2].get_param_value("file"), "save");
    EXPECT_EQ(sent[2].get_param_value("index"), "0");
    EXPECT_TRUE(sent[2].body.starts_with(package.substr(0, SupportTransfer::CHUNK_SIZE)));
    // One info request, the refused one, and the package in chunks rounded up: a package of
    // exactly CHUNK_SIZE bytes makes 3 requests, one byte more makes 4. Starting over after the
    // refusal would send the info again and raise the count.
    EXPECT_EQ(sent.size(), 3 + (package.size() - 1) / SupportTransfer::CHUNK_SIZE);
    EXPECT_EQ(Game().sysSave_->strs[SYSSAVES_ERROR], u"");
}

// With a game in the first save slot alone, every other slot is greyed: the cursor starts on that game and passes
// over the empty ones either way, and a tap on one moves nothing and asks nothing.
TEST_F(SupportTest, CursorRestsOnlyOnRowsThatHoldSomething) {
    constexpr int AUTO1 = 0, SAVE1 = 1, SEND_ALL = 4, RECEIVE = 5;
    OpenSupport();
    const SpForm& support = *Top<SpForm>();
    EXPECT_EQ(support.select_, SAVE1);
    // Down from row 1 skips the empty rows 2 and 3 and reaches 4. Up from row 1 skips row 0 and
    // wraps round to 5, and down from there wraps back past 0 to 1.
    Press(key::DOWN);
    EXPECT_EQ(support.select_, SEND_ALL);
    Press(key::UP);
    EXPECT_EQ(support.select_, SAVE1);
    Press(key::UP);
    EXPECT_EQ(support.select_, RECEIVE);
    Press(key::DOWN);
    EXPECT_NE(support.select_, AUTO1);
    EXPECT_EQ(support.select_, SAVE1);

    TapText(u"Auto 1");
    RunFrames(5);
    EXPECT_EQ(support.select_, SAVE1);
    EXPECT_TRUE(Top<SpForm>());
}

// A game whose summary went with a damaged system record is listed as damaged, not with a date and money it lacks,
// and can still be sent.
TEST_F(SupportTest, AGameWithoutItsSummaryIsListedAsDamaged) {
    SAVE_BOXES[1].MarkUnknownGame();
    OpenSupport();
    EXPECT_TRUE(Shows(u"This save is damaged"));
    // A date made from a missing summary would show up as part of a longer text, so each drawn
    // text is searched rather than compared whole.
    for (const auto& drawn : GetTexts()) EXPECT_EQ(drawn.text.find(u"Year 0"), String::npos) << ToUtf8(drawn.text);
}

// After an error the list holds one row more, and a landscape screen is no taller than the window was: it still stands
// whole on every shape, its title and every row inside the screen.
TEST_F(SupportTest, WindowStandsWholeOnEveryShapeAfterAnError) {
    struct Shape {
        int width;
        int height;
    };
    const std::vector<String> rows{u"Support",        u"Auto 1",         u"Save 1",
                                   u"Auto 2",         u"Save 2",         u"Send all data",
                                   u"Show the error", u"Receive a save", u"Choose what to send"};
    for (const Shape shape : {Shape{800, 600}, Shape{1000, 700}, Shape{480, 480}, Shape{480, 720}, Shape{420, 760}}) {
        Post(desktop::ResizeEvent{{shape.width, shape.height}});
        // The exception passed in is what adds the "Show the error" row.
        FormManager::GetInstance().Push(MakeRef<SpForm>(InvalidOperationException(u"lost")));
        RunFrames(15);
        for (const String& row : rows) {
            // Position and height are checked for the first drawn text that equals the row
            // exactly. At 800x600 it has to lie between y = 4 and y = 596.
            const auto drawn = std::ranges::find(GetTexts(), row, &desktop::DrawnText::text);
            ASSERT_NE(drawn, GetTexts().end()) << ToUtf8(row) << " at " << shape.width << "x" << shape.height;
            EXPECT_GE(drawn->y, 4) << ToUtf8(row) << " at " << shape.width << "x" << shape.height;
            EXPECT_LE(drawn->y + drawn->height, shape.height - 4) << ToUtf8(row) << " at " << shape.width;
        }
        FormManager::GetInstance().Pop(Top<SpForm>().get());
        RunFrames(3);
    }
}

// A record far past the others leaves numbers between that hold nothing; they add nothing to what is sent.
TEST_F(SupportTest, SendingAllDataCountsTheRecordsThatAreThere) {
    constexpr int FAR_RECORD = 60;
    const auto stored = [] {
        const RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
        int total = 0;
        for (int record = 0; record < store.GetNumRecords(); record++) {
            // A negative size must not be subtracted from the total, so it counts as zero.
            total += std::max(store.GetRecordSize(record), 0);
        }
        return total;
    };
    // This first write only serves to measure the store, and the second replaces the same record.
    // If the total is 21000, then 21000 % 1024 is 520, the new record has 19481 bytes and the
    // total becomes 20481. That is 20 whole kilobytes and one byte, so the row must say 21k and
    // not 20k.
    RecordStore::WriteRecord(RS_SYSTEM, FAR_RECORD, Bytes(20'000, 7));
    // One byte past a whole kilobyte, which a byte less would not round up to.
    RecordStore::WriteRecord(RS_SYSTEM, FAR_RECORD, Bytes(20'000 - stored() % 1024 + 1, 7));
    const int kilobytes = stored() / 1024 + 1;

    OpenSupport();
    EXPECT_TRUE(Shows(u"Send all data"));
    EXPECT_TRUE(Shows(Concat(kilobytes, u"k")));
    EXPECT_FALSE(Shows(Concat(kilobytes - 1, u"k")));
}

TEST_F(SupportTest, SingleGameLandsInTheFirstSlotAndAWholeStoreReplacesAll) {
    // The whole store is packed while "Mine" is the only game, so restoring it later has to bring
    // that state back.
    const std::string store = ToText(SavePackage::Make(SavePackage::KIND_STORE));
    Game().NewGame(1, u"Theirs");
    Game().SaveGame(true);

    EXPECT_EQ(Download(ToText(SavePackage::Make(SavePackage::KIND_AUTO + 1))), u"Done");
    EXPECT_EQ(SAVE_BOXES[0].GetName(), u"Theirs");
    EXPECT_EQ(ReadStore()[RSSYS_SAVE1], ReadStore()[RSSYS_AUTO2]);
    RunFrames(3);

    EXPECT_EQ(Download(store), u"Done");
    EXPECT_EQ(SAVE_BOXES[0].GetName(), u"Mine");
    // The packed store held no second game. Merging it into the present records would leave
    // "Theirs" in this one, so an empty record proves a full replacement.
    EXPECT_FALSE(SaveBox::OfRecord(RSSYS_AUTO2).HasGame());
    EXPECT_TRUE(ReadStore()[RSSYS_AUTO2].IsEmpty());
}

TEST_F(SupportTest, GarbageIsReportedAndChangesNothing) {
    const Array<Bytes> before = ReadStore();
    const std::string store = ToText(SavePackage::Make(SavePackage::KIND_STORE));
    const std::string header = store.substr(0, 7);
    // The cases go from an empty file and a web page to a store that lacks just its last byte.
    // Those built on the real header begin like a valid package, so they have to be refused for
    // what follows it.
    for (const std::string& garbage :
         {std::string(), std::string("<html>Not found</html>"), std::string(4, '\0'), ToText(before[RSSYS_SYSSAVE]),
          store.substr(0, store.size() - 1), header + "\x7F\xFF\xFF\xFF", header + "\xFF\xFF\xFF\xFE",
          header + std::string(20, '\0'), std::string("save0\x02\xF0")}) {
        EXPECT_EQ(Download(garbage), u"Failed") << garbage.size();
        EXPECT_EQ(ReadStore(), before);
        RunFrames(3);
    }
}

TEST_F(SupportTest, AbsurdSizesAndShortChunksFailTheDownload) {
    // 16777217 is one more than 16 * 1024 * 1024. The size "6" is acceptable in itself, but the
    // chunk "short" then brings only five bytes.
    for (const std::string size : {"-1", "16777217", "many", "NG", "6"}) {
        server_.AnswerWith([&](const httplib::Request& request) { return request.has_param("size") ? size : "short"; });
        EXPECT_THROW(SupportDownload(u"code").Run(), Exception) << size;
    }
    // The four refused sizes cost one request each, while "6" also asks for a chunk: 4 + 2 = 6.
    // More would mean that data was requested in spite of a bad size.
    EXPECT_EQ(server_.GetRequests().size(), 6U);
}

}  // namespace
}  // namespace quendrast::test

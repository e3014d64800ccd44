#include "desktop/services/folders.h"
#include "game/state/record_key.h"
#include "pack/art/art.h"
#include "pack/data/data.h"
#include "pack/data/english.h"
#include "pack/sections.h"
#include "storage/codecs.h"
#include "storage/jar_inflater.h"
#include "support/drawing_test.h"

namespace quendrast::pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A column reads as a name, a type and, after the equals sign, the value for a record that leaves
// it out: cost falls back to 7 and like, which points to another genre, to -1. The name has no
// such value, so a genre without one is a mistake. The flags are bits that add up: known and rare
// together pack as 1 + 4 = 5.
constexpr const char* GENRE_SCHEMA = R"(
[table.genre]
file = "genres.txt"
columns = ["id id", "name text", "cost int = 7", "like int genre = -1", "flags flags genre_flag = 0"]
[enum.genre_flag]
known = 1
rare = 4
[table.show]
file = "shows.txt"
columns = ["id id", "titles texts ="]
)";

// Japanese that stands in the code only where the game never writes it.
constexpr const char* ASIDES = R"(// A heading, u"見出し", is drawn by the caller.
auto footnote = /* u"脚注" */ u"本文";
auto quote = u'"'; // u"引用"
)";

// Compiles a project of a few lines, and reads the result as the game does.
class PackCompilerTest : public test::DrawingTest {
protected:
    PackCompilerTest() {
        const std::filesystem::path source = QUENDRAST_SOURCE_DIR;
        // The real code, and a file beside it.
        std::filesystem::create_directory(root_.GetPath() / "src");
        // Links the entries of src one by one into a folder of the test's own. With src itself as
        // a link, asides.cpp would be written into the real source tree.
        for (const auto& folder : std::filesystem::directory_iterator(source / "src")) {
            std::filesystem::create_directory_symlink(folder.path(),
                                                      root_.GetPath() / "src" / folder.path().filename());
        }
        // Of the Japanese here, only 本文 is a text of the code. The rest stands in comments, one of
        // them after a character literal that holds a double quote, and the last cases of
        // AMistakeIsReportedAtItsLine expect those texts to count as not written.
        WriteWholeFile(root_.GetPath() / "src/asides.cpp", ToBytes(ASIDES));
        Write("art/shared/palette.art", ReadWholeFile(source / "content/art/shared/palette.art"));
        Write("schema/genres.toml", GENRE_SCHEMA);
    }

    // The path is relative to content. Writing the same file again replaces it.
    void Write(const std::string& file, const std::string& text) {
        WriteWholeFile(root_.GetPath() / "content" / file, ToBytes(text));
    }

    // Makes a new Project on each call, so problems and files start out empty, but the calls of
    // one test share the cache folder.
    Project Compile(void (*section)(Project&)) {
        Project project(root_.GetPath(), root_.GetPath() / "cache");
        project.problems.Guard([&] { section(project); });
        return project;
    }

    // Decodes a copy, so the project keeps its enciphered bytes and can still be compared with
    // another compile. An asset that the section did not pack makes at() throw, which fails the
    // test.
    static Bytes Deciphered(const Project& project, const std::string& asset) {
        Bytes data = project.GetFiles().at("Data/" + asset);
        Encrypter::Decode(data, MakeRecordKey());
        return data;
    }

    desktop::TemporaryFolder root_;
};

// Follows one sprite of two frames from its source text to drawn pixels. The picture wedge has a
// dot for each pixel that stays clear, and both frames place it by an offset from the left and the
// top.
TEST_F(PackCompilerTest, TheGameDrawsASpriteAsItsSourceSays) {
    Write("art/award/sample.art", R"(
picture wedge
  legend R=#ff0000 G=#00ff00
  |RG
  |R.
sprite RESAWARD_BG
  frame hold=2
    layer wedge 1 0
    block 0 2 3 1 #0000ff
  frame
    layer wedge 0 1 flip
)");
    const Project project = Compile(CompileArt);
    ASSERT_THAT(project.problems.GetErrors(), IsEmpty());
    EXPECT_THAT(project.problems.GetStandIns(), Contains(HasSubstr("RESAWARD_SEAT")));
    EXPECT_THAT(project.problems.GetStandIns(), Not(Contains(HasSubstr("RESAWARD_BG"))));
    // Compiles the same sources again over the same cache folder: the packed bytes must not differ
    // from one run to the next.
    EXPECT_EQ(Compile(CompileArt).GetFiles(), project.GetFiles());

    ResourceManager bank;
    bank.Load(Deciphered(project, "award.dat"));
    // The first frame holds for 2 and the second for 1, so the animation is 3 long: 0 and 1 show
    // the first, 2 shows the second.
    ASSERT_EQ(bank.seb[0]->GetMaxFrame(), 3);
    // The wedge is moved one to the right, and the block fills the row at 2, three wide and one
    // high.
    ExpectPicture([&](Graphics& g) { bank.DrawSeb(g, 0, 0, 0, 1); }, {".RG", ".R.", "BBB"});
    // Flipped, the wedge's rows RG and R. become GR and .R, here one row down and with nothing
    // left over from the first frame's block.
    ExpectPicture([&](Graphics& g) { bank.DrawSeb(g, 0, 0, 0, 2); }, {"...", "GR.", ".R."});
}

TEST_F(PackCompilerTest, RecordsBecomeRowsInBothLanguages) {
    Write("tables/genres.toml", R"(
[genre.quiz]
name = ["クイズ", "Quiz"]
like = "news"
flags = ["known", "rare"]
[genre.news]
id = 0
name = ["報道", "News"]
cost = 120
)");
    const Project project = Compile(CompileData);
    ASSERT_THAT(project.problems.GetErrors(), IsEmpty());
    const JarInflater tables(Deciphered(project, "xls.dat"));
    // Rows keep the order of the source, not of the ids. News claims id 0, so quiz, which gives
    // none, gets 1. Its like = "news" becomes that id 0, its cost the default 7 and its two flags
    // 5; news in turn gets -1 and 0 for the columns that it leaves out.
    EXPECT_EQ(tables.GetData(u"English.lproj/genres.txt"), ToBytes("1\tQuiz\t7\t0\t5\n0\tNews\t120\t-1\t0"));
    EXPECT_EQ(tables.GetData(u"genres.txt"), ToBytes("1\tクイズ\t7\t0\t5\n0\t報道\t120\t-1\t0"));
}

// The English also against the code's texts, as the check does.
void CompileDataAndCode(Project& project) {
    // Both steps are in one function of a section's signature, so that the fixture's Compile can
    // run them on the same project.
    CompileData(project);
    EnglishTexts(project).FindMissing(project);
}

TEST_F(PackCompilerTest, AMistakeIsReportedAtItsLine) {
    const std::string art = "art/award/a.art", table = "tables/a.toml", english = "english/a.toml";
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {art, "sprite RESAWARD_BG\n  rect 0 0 2 2 mauve", 2, "mauve"},
        {art, "sprite RESAWARD_BG\n\n  layer nothing", 3, "nothing"},
        {art, "sprite RESAWARD_BGG\n  dot 0 0 red", 1, "RESAWARD_BGG"},
        {art, "sprite RESAWARD_BG\n  dot $x 0 red", 2, "x"},
        {table, "[genre.quiz]\nname = \"Quiz\"\nlike = \"opera\"", 3, "opera"},
        {table, "[genre.quiz]\nname = \"Quiz\"\ncots = 3", 3, "cots"},
        {table, "\n[genre.quiz]\ncost = 3", 2, "name"},
        {table, "[genre.quiz]\nname = [\"クイズ\", \"クイズ\"]", 2, "Japanese"},
        {table, "[genre.quiz]\nname = [\"クイズ\",\n  \"Who Knows <1>?\"]", 3, "the Japanese lacks the other's <1>"},
        {table, "[genre.quiz]\nname = [\"<0>のクイズ\", \"Quiz\"]", 2, "the English lacks the other's <0>"},
        {table, "[genre.quiz]\n\nname = [\"<co=1,2,3>クイズ\", \"Quiz\"]", 3, "never closed"},
        {table, "[genre.quiz]\nname = \"<co=1,2,3>Q</co>uiz</co>\"", 2, "closes no"},
        {english, "\"クイズ<0>\" = \"Quiz\"", 1, "the English lacks the other's <0>"},
        {english, "\"戻る\" = \"Back\"\n\"<co=1,2,3>クイズ\" = \"<co=1,2,3>Quiz</co>\"", 2, "never closed"},
        {table, "[genre.quiz]\nname = [\"<theme>のクイズ\", \"Quiz\"]", 2, "the English lacks the other's <theme>"},
        {table, "[genre.quiz]\nname = [\"クイズ\", \"<talent> Quiz\"]", 2, "the Japanese lacks the other's <talent>"},
        {english, "\"<talent>の部屋\" = \"Lounge\"", 1, "the English lacks the other's <talent>"},
        {table, "[show.a]\ntitles = { ja = [\"<0>の部屋\"], en = [\"Lounge\"] }", 2,
         "the English lacks the other's <0>"},
        {table, "[show.a]\ntitles = { ja = [\"部屋\", \"<0>の<1>\"], en = [\"<0> Lounge\", \"<1>\"] }", 2,
         "the Japanese lacks the other's <0>"},
        {table, "[show.a]\ntitles = { ja = [\"部屋\"], en = [\"Lounge\", \"<theme> Lounge\"] }", 2,
         "the Japanese lacks the other's <theme>"},
        {english, "\"本文\" = \"Text\"\n\"見出し\" = \"Heading\"", 2, "the code writes no such Japanese text: 見出し"},
        {english, "\"本文\" = \"Text\"\n\"脚注\" = \"Footnote\"", 2, "the code writes no such Japanese text: 脚注"},
        {english, "\"本文\" = \"Text\"\n\"引用\" = \"Quote\"", 2, "the code writes no such Japanese text: 引用"},
    };
    for (const auto& [file, text, line, word] : cases) {
        Write(file, text);
        // The file decides which section runs. Contains lets a case raise further complaints
        // beside the one it is about.
        EXPECT_THAT(Compile(file == art       ? CompileArt
                            : file == english ? CompileDataAndCode
                                              : CompileData)
                        .problems.GetErrors(),
                    Contains(AllOf(HasSubstr(file + ":" + std::to_string(line) + ": error"), HasSubstr(word))))
            << text;
        // Empties the file for the cases that follow: those for english/a.toml compile
        // tables/a.toml too, and would meet its last mistake again.
        Write(file, "");
    }
}

// The first file that does not parse is the only mistake reported, with its line: what other files name in it would
// otherwise seem missing, and the files after it may be broken only by the same slip.
TEST_F(PackCompilerTest, AFileThatDoesNotParseIsTheOnlyMistakeReported) {
    Write("tables/a.toml", "[genre.quiz]\nname = \"Quiz\"\ncost = = 3\n");
    Write("tables/b.toml", "[genre.news]\nname = \"News\"\nlike = \"quiz\"\n");
    Write("tables/c.toml", "[genre.drama\nname = \"Drama\"\n");
    Project project(root_.GetPath(), root_.GetPath() / "cache");
    // Needs the namespace, since the fixture's own Compile, which runs a single section, hides
    // this one.
    pack::Compile(project);
    EXPECT_THAT(project.problems.GetErrors(), ElementsAre(HasSubstr("content/tables/a.toml:3: error")));
}

TEST(EnglishTexts, AreAskedForEveryJapaneseTextOfTheCodeButThoseOnlyMatched) {
    const desktop::TemporaryFolder root;
    WriteWholeFile(root.GetPath() / "src/people.cpp",
                   ToBytes("auto shown = u\"ちゃん\";\nauto matched = u\"くん\"_matched;\nauto known = u\"先生\";\n"));
    WriteWholeFile(root.GetPath() / "content/english/people.toml", ToBytes("\"先生\" = \"Teacher\"\n"));
    Project project(root.GetPath(), root.GetPath() / "cache");
    EnglishTexts(project).FindMissing(project);
    EXPECT_THAT(project.problems.GetErrors(), IsEmpty());
    EXPECT_THAT(project.problems.GetStandIns(), testing::ElementsAre("English for src/people.cpp:1 ちゃん"));
}

TEST(EnglishTexts, ALineForAJapaneseTextThatTheCodeNoLongerWritesIsAMistake) {
    const desktop::TemporaryFolder root;
    // The adjacent literals 生 and 徒 are one string to C++, so the line for 生徒 below is no mistake.
    WriteWholeFile(root.GetPath() / "src/people.cpp",
                   ToBytes("auto known = u\"先生\";\nLog::Info(u\"校長\");\nauto joined = u\"生\" u\"徒\";\n"));
    // The entries of never_shown must stand in the code as well: 校長 does, in the log call, but 教頭
    // does not.
    WriteWholeFile(root.GetPath() / "content/english/people.toml",
                   ToBytes("never_shown = [\"校長\", \"教頭\"]\n\"先生\" = \"Teacher\"\n\"生徒\" = \"Pupil\"\n"
                           "\"用務員\" = \"Caretaker\"\n"));
    Project project(root.GetPath(), root.GetPath() / "cache");
    EnglishTexts(project).FindMissing(project);
    EXPECT_THAT(project.problems.GetErrors(),
                UnorderedElementsAre(HasSubstr("content/english/people.toml:1: error: the code writes no such Japanese "
                                               "text: 教頭"),
                                     HasSubstr("content/english/people.toml:4: error: the code writes no such Japanese "
                                               "text: 用務員")));
}

}  // namespace
}  // namespace quendrast::pack

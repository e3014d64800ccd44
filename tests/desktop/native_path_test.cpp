#include <fstream>

#include "desktop/services/folders.h"
#include "desktop/services/local_files.h"
#include "desktop/services/native_path.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

namespace fs = std::filesystem;
using Data = std::vector<std::uint8_t>;
using desktop::NativePath;
using desktop::PathText;

// Names as an older system or a careless tool may leave them: a Latin-1 letter, a sequence cut short, a surrogate
// written as UTF-8, a stray continuation byte; and names that are UTF-8 throughout.
TEST(NativePathTest, EveryNameOfTheSystemComesBackAsItsOwnBytes) {
    const std::string names[] = {"nu\xff",
                                 "caf\xe9/x",
                                 "\xe3\x81",
                                 "\xe3\x81"
                                 "a",
                                 "\xed\xb2\x80",
                                 "\x80\xbf",
                                 "\xc0\xaf",
                                 "\xf5\x80\x80\x80",
                                 "番組",
                                 "\xf0\x9f\x93\xba tv",
                                 "plain"};
    for (const std::string& name : names) {
        EXPECT_EQ(NativePath(PathText(name)).native(), name) << name;
        EXPECT_EQ(PathText(name).find(u'\uFFFD'), std::u16string::npos) << name;
    }
    EXPECT_EQ(PathText("番組/\xf0\x9f\x93\xba"), u"番組/\U0001F4FA");
    EXPECT_EQ(NativePath(u"番組/\U0001F4FA").native(), "番組/\xf0\x9f\x93\xba");
}

// The saves go into the folder that the user named, and nowhere else, whatever bytes its name holds.
TEST(NativePathTest, AFolderNamedInBytesThatAreNotUtf8HoldsTheGamesFiles) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "nu\xff";
    const desktop::DataFolderLock lock(data);
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    const std::u16string root = files.GetDataPath();

    files.Write(root + u"/rs/0001", Data{1, 2});
    files.Write(root + u"/rs/caf\xe9", Data{3});  // a name of the game's own, in UTF-16
    std::ofstream(data / "rs/old\xe9") << "4";

    EXPECT_EQ(files.Read(root + u"/rs/0001"), Data({1, 2}));
    EXPECT_TRUE(fs::is_regular_file(data / "rs/0001"));
    EXPECT_TRUE(fs::is_regular_file(data / "rs/caf\xc3\xa9"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.GetPath()), {}), 1) << "a look-alike folder was made";
    const auto names = files.ListFiles(root + u"/rs", false);
    ASSERT_THAT(names, testing::SizeIs(3));
    EXPECT_EQ(files.Read(root + u"/rs/" + names[2]), Data{'4'});
}

}  // namespace
}  // namespace morvo::test

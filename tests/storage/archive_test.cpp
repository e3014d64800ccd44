/*
 * Checks how files are found and read: in archives, as loose assets, as embedded resources and
 * through variants for density and language. MakeArchive builds an archive in memory with
 * JarWriter, and JarInflater reads it back directly or from an asset. The fixture registers one
 * shared TestDevice as both language service and device settings, so a test changes the lookup by
 * changing that object's fields. The last test damages encoded data byte by byte and expects the
 * decoders to fail in a controlled way.
 */
#include "core/device_settings.h"
#include "core/language_service.h"
#include "core/text/string_util.h"
#include "storage/asset_reader.h"
#include "storage/codecs.h"
#include "storage/jar_inflater.h"
#include "storage/jar_writer.h"
#include "storage/property.h"
#include "support/bytes.h"
#include "support/plain_host.h"

namespace morvo {
namespace {

using test::Ascii;
using test::Hex;
// The language and the device as each test sets them: no language folder, a density of 1 and no language pack until
// a test gives others.
struct TestDevice : NullLanguageService, NullDeviceSettings {
    Array<String> GetLanguageFolders() override { return folders; }
    float GetDisplayDensity() override { return density; }
    Bytes ApplyLanguagePack(const String&, Bytes data) override { return translated.value_or(std::move(data)); }

    Array<String> folders;
    float density = 1;
    std::optional<Bytes> translated;
};

class ArchiveTest : public test::PlainDeviceTest {
protected:
    ArchiveTest() {
        // Resets the shared device by assignment, so nothing set by an earlier test remains while
        // its address, which the services are registered with, stays the same.
        Device() = TestDevice();
        LanguageService::Register(&Device());
        DeviceSettings::Register(&Device());
    }

    // It outlives the test's host, which withdraws the services as it goes.
    static TestDevice& Device() {
        static TestDevice device;
        return device;
    }

    static void UseLanguageFolder() { Device().folders = {u"English.lproj"}; }
};

Bytes MakeArchive(std::initializer_list<std::pair<String, const char*>> entries) {
    JarWriter writer;
    for (const auto& [name, content] : entries) writer.Add(name, Ascii(content));
    return writer.ToByteArray();
}

TEST_F(ArchiveTest, TheLayoutIsFixedAndCompressedEntriesAreRefused) {
    Bytes archive = MakeArchive({{u"a", "xy"}});
    ASSERT_EQ(archive, Hex("0 0 0 0  0 0 0 6  0 0 0 1  0 0 0 1 61  0 0 0 0  0 0 0 2  0  0 0 0 2 78 79"));
    // Byte 25 is the entry's flag. It follows the name at byte 16 and the size in bytes 21 to 24,
    // and precedes the content with its own length in front.
    archive[25] = JarInflater::FLAG_DEFLATE;
    EXPECT_THROW(JarInflater(archive).GetData(u"a"), JarFormatException);
}

TEST_F(ArchiveTest, EntriesAreFoundInAnyCaseAndByLanguage) {
    const JarInflater jar(MakeArchive(
        {{u"A.png", "first"}, {u"t.txt", "ja"}, {u"English.lproj/t.txt", "en\r\n\nx"}, {u"a.PNG", "later"}}));
    // Names are kept in lower case. The second a.png replaces the content of the first but keeps
    // its place in the list, so four entries yield three files.
    EXPECT_EQ(jar.GetFiles(), (Array<String>{u"a.png", u"t.txt", u"english.lproj/t.txt"}));
    // The lookup trims the spaces, ignores case and accepts .gif for a stored .png.
    EXPECT_EQ(jar.GetData(u" A.gif "), Ascii("later"));
    EXPECT_EQ(jar.GetData(u"t.txt"), Ascii("ja"));
    EXPECT_EQ(jar.GetSize(u"none"), -1);
    UseLanguageFolder();
    // With the language folder set, the English file wins over the plain one. Lines are split at
    // \n alone, so the \r stays on "en", and the empty line is dropped.
    EXPECT_EQ(StringUtil::LoadStringArray(jar, u"t.txt", true), (Array<String>{u"en\r", u"x"}));
}

TEST_F(ArchiveTest, LooseFilesComeBeforeTheFoldersArchiveAndSkipTheLanguagePack) {
    WriteAsset(u"Data/ui.dat", MakeArchive({{u"a.txt", "packed"}, {u"b.txt", "packed"}}));
    WriteAsset(u"Data/ui/a.txt", "loose");
    Device().translated = Ascii("translated");
    JarInflater jar(String(u"ui"));
    // The loose a.txt answers for a.INF and stays as it is. b.txt exists only in the archive, so
    // it passes through the language pack until that is switched off.
    EXPECT_EQ(jar.GetData(u"a.INF"), Ascii("loose"));
    EXPECT_EQ(jar.GetData(u"b.txt"), Ascii("translated"));
    // Exist says no although GetData has just returned this file, so here it cannot stand in for
    // asking whether there is data.
    EXPECT_FALSE(jar.Exist(u"b.txt"));
    jar.SetUseLanguagePack(false);
    EXPECT_EQ(jar.GetData(u"b.txt"), Ascii("packed"));
}

TEST_F(ArchiveTest, PackagedFilesOverrideAnEmbeddedArchive) {
    WriteAsset(u"Data/lib/res/a.txt", "own");
    // The resource is asked for as res.dat, without the "Lib." in front or the ".bytes" at the
    // end. A name that matches no resource throws.
    const Array<EmbeddedResource> module{{u"Lib.res.dat.bytes", MakeArchive({{u"a.txt", "a"}, {u"b.txt", "b"}})}};
    const JarInflater jar(module, u"res.dat");
    EXPECT_EQ(jar.GetData(u"a.txt"), Ascii("own"));
    EXPECT_EQ(jar.GetData(u"b.txt"), Ascii("b"));
    EXPECT_THROW(JarInflater(module, u"other.dat"), Exception);
}

TEST_F(ArchiveTest, VariantsAreTriedByDensityThenLanguage) {
    Device().density = 1.5f;
    UseLanguageFolder();
    Array<String> expected;
    // A density of 1.5 puts hdpi first, then the other densities and last no density folder. Each
    // of the five gives a path with the language folder before one without, ten in all, and .gif
    // has become .png.
    for (const String density : {u"drawable-hdpi/", u"drawable-xhdpi/", u"drawable-mdpi/", u"drawable-ldpi/", u""}) {
        expected.Add(u"img/" + density + u"English.lproj/a.png");
        expected.Add(u"img/" + density + u"a.png");
    }
    EXPECT_EQ(AssetReader::GetAccessFilesList(u"img/a.gif"), expected);
}

TEST_F(ArchiveTest, OnlyTopLevelDataFilesAreDeciphered) {
    Encrypter::SetEncryptionKey(Hex("20"));
    AssetReader::SetSecurity({}, true);
    for (const String name : {u"Data/a.dat", u"Data/a.txt", u"Data/sub/a.dat", u"secret"}) WriteAsset(name, "A");
    // The key byte 0x20 turns the stored "A" (0x41) into "a" (0x61), so the case of the letter
    // shows whether a file was deciphered.
    EXPECT_EQ(AssetReader::GetData(u"a.dat"), Ascii("a"));
    EXPECT_EQ(AssetReader::GetData(u"a.txt"), Ascii("A"));
    EXPECT_EQ(AssetReader::GetData(u"sub/a.dat"), Ascii("A"));
    // A path that climbs out of the Data folder finds nothing, although the file is there.
    EXPECT_EQ(AssetReader::GetData(u"../secret"), std::nullopt);
}

TEST_F(ArchiveTest, TheListFileAnswersForThePack) {
    WriteAsset(u"Data/unlisted.txt", "");
    EXPECT_TRUE(AssetReader::Exist(u"unlisted.txt"));
    WriteAsset(u"Data/filelist", "text.txt\r\n\n");
    // The reader has already answered once without a list, so it must be reset to notice the new
    // one. From then on the list decides: text.txt counts as present though it was never written,
    // and unlisted.txt as absent though it was.
    AssetReader::ResetFileList();
    EXPECT_TRUE(AssetReader::Exist(u"text.txt"));
    EXPECT_TRUE(AssetReader::Exist(u"text"));
    EXPECT_FALSE(AssetReader::Exist(u"unlisted.txt"));
}

// Every truncation must fail. A changed byte may go unnoticed, but may fail only with one of our own exceptions: the
// standard library's would mean a wild size or index.
void ExpectToSurviveDamage(const Bytes& good, const std::function<void(const Bytes&)>& decode) {
    // The undamaged data must decode first; otherwise a decoder that always throws would pass the
    // truncation checks.
    decode(good);
    for (int length = 1; length < good.Size(); length++)
        EXPECT_THROW(decode(good.Slice(0, length)), Exception) << length;
    for (int at = 0; at < good.Size(); at++) {
        for (const std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            Bytes damaged = good;
            damaged[at] = value;
            // Only our own exceptions are caught. Any other leaves the function and fails the
            // test.
            try {
                decode(damaged);
            } catch (const Exception&) {
            }
        }
    }
}

TEST_F(ArchiveTest, DamagedInputEndsInAnException) {
    ExpectToSurviveDamage(MakeArchive({{u"a", "one"}, {u"b", "two"}}), [](const Bytes& data) {
        const JarInflater jar(data);
        // Reading each file takes the damage past the directory and into the contents as well.
        for (const String& name : jar.GetFiles()) jar.GetData(name);
    });
    // One property inside another, each with one value of every kind, lets cuts and changed bytes
    // fall into nested data too.
    const Property inner({}, {1}, {2}, {u"x"}, {Ascii("y")});
    ExpectToSurviveDamage(Property({inner}, {1}, {2}, {u"x"}, {Ascii("y")}).ToByteArray(),
                          [](const Bytes& data) { Property().Load(data); });
    // "abra" occurs twice in this word, which gives the compressor a repetition to work with.
    ExpectToSurviveDamage(Compressor::Compress(Ascii("abracadabra")), Compressor::Expand);
}

}  // namespace
}  // namespace morvo

/*
 * Builds record lines for the tests from short "name=value" cells and carries records through
 * their saved form. Line puts the cells in column order and fills the rest with defaults. Save and
 * Restore use the records' own serialisation, so a test can check what survives a saved game.
 */
#include "game/data/record_test.h"

#include "core/text/string_util.h"
#include "storage/stream_util.h"

namespace quendrast::test {
namespace {

std::pair<String, String> SplitAssignment(const String& word) {
    const std::size_t equals = word.find(u'=');
    return {word.substr(0, equals), equals == String::npos ? u"" : word.substr(equals + 1)};
}

}  // namespace

String Columns::Line(StringView cells) const {
    std::map<String, String> given;
    for (const String& word : StringUtil::Split(cells, u" ")) given.insert(SplitAssignment(word));

    String line;
    for (const String& word : StringUtil::Split(names, u" ")) {
        const auto [name, fallback] = SplitAssignment(word);
        // Taking each cell out as it is used leaves only names that match no column, which the
        // check at the end reports as a mistake in the test.
        const auto cell = given.extract(name);
        line += (cell ? cell.mapped() : fallback) + u'\t';
    }
    line.pop_back();
    EXPECT_THAT(given, testing::IsEmpty()) << "no such columns";
    return line;
}

RecordTest::RecordTest() : HostTest({.locale = "ja_JP"}), game_(AppData::GetInstance()) {
    // AppData is shared, so every test starts on a fresh default save.
    game_.save_ = AppData::MakeDefaultSave();
}

Bytes RecordTest::Save(const BaseData& record) {
    ByteArrayOutputStream os;
    record.Serialize(os);
    return os.ToByteArray();
}

void RecordTest::Restore(BaseData& record, const Bytes& saved) {
    ByteArrayInputStream stream(saved);
    // Resetting first makes sure that the values seen afterwards come from the saved bytes.
    record.NewGame();
    record.Deserialize(stream);
    // Bytes left over would mean that Serialize and Deserialize disagree about the layout.
    EXPECT_EQ(stream.Available(), 0);
}

}  // namespace quendrast::test

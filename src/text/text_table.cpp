/*
 * Keeps two tables of numbered texts and moves them in and out of storage. Load replaces the
 * system table from an archive, while Regist fills the user table under the current tag, and Get
 * picks between them by comparing the id with USERHEAD. Serialize and Deserialize handle the user
 * table alone, storing slots without the USERHEAD offset.
 */
#include "text/text_table.h"

#include <climits>

#include "storage/jar_inflater.h"
#include "storage/stream_util.h"
#include "text/scan.h"

namespace morvo {
namespace {

constexpr const char16_t* SYSTEM_FILE = u"strtbl.txt";

// Entries are split at line breaks, so a break inside a text is written as a backslash and an n.
String Unescape(StringView text) { return scan::ReplaceAll(text, u"\\n", u"\n"); }

}  // namespace

int TextTable::Regist(const String& text) {
    for (const auto& [slot, entry] : userTable_) {
        if (entry.tag_ == tag_ && entry.text_ == text) return USERHEAD + slot;
    }
    // Takes the lowest free slot: with 0, 1 and 3 in use, the id is 1000002. Slots freed by Clear
    // are given out again, so an id must not be kept beyond it.
    int slot = 0;
    while (userTable_.contains(slot)) slot++;
    userTable_[slot] = {tag_, text};
    return USERHEAD + slot;
}

std::optional<String> TextTable::Get(int id) {
    const auto& table = id >= USERHEAD ? userTable_ : systemTable_;
    const auto found = table.find(id >= USERHEAD ? id - USERHEAD : id);
    return found == table.end() ? std::nullopt : std::optional(found->second.text_);
}

void TextTable::Clear() {
    std::erase_if(userTable_, [](const auto& entry) { return entry.second.tag_ == tag_; });
}

void TextTable::Load(const JarInflater& jar) {
    // Emptied before the check, so an archive without the file leaves no system texts.
    systemTable_.clear();
    if (!jar.Exist(SYSTEM_FILE)) return;
    const Bytes data = *jar.GetData(SYSTEM_FILE);
    const String text = FromUtf8(std::string(data.begin(), data.end()));
    for (StringView line : scan::Cut(text, u'\n')) {
        const auto fields = scan::Cut(line, u'\t');
        const int id = scan::ToDecimal(fields[0]).value_or(-1);
        // Lines with fewer than three fields or without a usable id are skipped. The text runs
        // from the third field to the end of the line, so it may contain tabs itself. A repeated
        // id keeps the last text.
        if (fields.size() >= 3 && id >= 0)
            systemTable_[id] = {Unescape(fields[1]), Unescape({fields[2].data(), line.end()})};
    }
}

void TextTable::Serialize(OutputStream& stream) {
    StreamUtil::WriteInt(stream, std::ssize(userTable_));
    for (const auto& [slot, entry] : userTable_) {
        StreamUtil::WriteInt(stream, slot);
        StreamUtil::WriteString(stream, entry.tag_);
        StreamUtil::WriteString(stream, entry.text_);
    }
}

// Must read in the order that Serialize writes: the count, then slot, tag and text for each entry.
// An empty stream leaves the table empty.
void TextTable::Deserialize(InputStream& stream) {
    userTable_.clear();
    if (stream.Available() <= 0) return;
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        const int slot = StreamUtil::ReadInt(stream);
        // The upper limit keeps USERHEAD + slot within an int when Regist forms the id.
        if (slot < 0 || slot > INT_MAX - USERHEAD) throw IllegalFileException(Concat(u"There is no text slot ", slot));
        String tag = StreamUtil::ReadString(stream);
        userTable_[slot] = {std::move(tag), StreamUtil::ReadString(stream)};
    }
}

}  // namespace morvo

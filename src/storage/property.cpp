/*
 * Turns a Property into bytes and back. ToByteArray writes the number of sections, then for each
 * array its type, its length and its values, with nested records, texts and byte sections as
 * blocks. LoadRecord, shared by Load and Load_iOS_OLD, reads the sections in whatever order they
 * come and calls itself for nested records. The record being loaded serves as the template:
 * LoadSection fits the stored values to the lengths its arrays already have.
 */
#include "storage/property.h"

#include "core/io/utf8_bytes.h"
#include "core/text/string_util.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

// Nesting depth comes from the data, so this bounds the recursion. The outermost record is depth
// 0, and 64 levels below it still load.
constexpr int MAX_NESTING = 64;

enum class Ending { Complete, AfterAnySection };

template <class T, class WriteValue>
void WriteSection(OutputStream& os, int type, const Array<T>& values, WriteValue writeValue) {
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, values.Size());
    for (const T& value : values) writeValue(os, value);
}

// An empty array grows value by value, so a false count allocates nothing. Any other keeps its length.
template <class T, class Read, class Store>
void LoadSection(InputStream& stream, Array<T>& values, int count, Read read, Store store) {
    // Settled before the loop, as the first Add makes the array non-empty.
    const bool grows = values.IsEmpty();
    for (int i = 0; i < count; i++) {
        auto stored = read(stream);
        if (grows) values.Add({});
        // Surplus values are read but dropped, which keeps the stream in step for the next
        // section. With three defaults, five stored values replace all three and lose two, while
        // two stored values leave the third default alone.
        if (i < values.Size()) store(values[i], std::move(stored));
    }
}

const Bytes& Required(const std::optional<Bytes>& block) {
    if (!block) throw IOException(u"Property: a value is missing");
    return *block;
}

void LoadRecord(Property& record, InputStream& stream, Ending ending, int depth) {
    if (depth > MAX_NESTING) throw IOException(u"Property: nested too deeply");
    const auto assign = [](auto& slot, auto value) { slot = std::move(value); };
    const auto storeText = [](String& slot, auto block) { slot = StringUtil::GetString(Required(block)); };
    // Unlike a text or a nested record, an absent byte section is accepted and becomes an empty
    // one.
    const auto storeBytes = [](Bytes& slot, auto block) { slot = std::move(block).value_or(Bytes{}); };
    const auto storeNested = [&](Property& slot, auto block) {
        // Starting from a copy hands the slot's defaults to the nested load, and leaves the slot
        // as it was if that load throws.
        Property loaded = slot;
        ByteArrayInputStream nested(Required(block));
        LoadRecord(loaded, nested, ending, depth + 1);
        slot = std::move(loaded);
    };

    const int sections = StreamUtil::ReadInt(stream);
    for (int i = 0; i < sections; i++) {
        // The data may stop here, before a section's header, and arrays not reached keep what they
        // held.
        if (ending == Ending::AfterAnySection && stream.Available() < 1) return;
        const int type = StreamUtil::ReadInt(stream);
        const int count = StreamUtil::ReadInt(stream);
        if (count < 0) throw IOException(Concat(u"Property: negative count ", count));
        const auto block = StreamUtil::ReadOptionalBlock;
        switch (type) {
            case Property::TYPE_PRO: LoadSection(stream, record.pros, count, block, storeNested); break;
            case Property::TYPE_INT: LoadSection(stream, record.ints, count, StreamUtil::ReadInt, assign); break;
            case Property::TYPE_LNG: LoadSection(stream, record.lngs, count, StreamUtil::ReadLong, assign); break;
            case Property::TYPE_STR: LoadSection(stream, record.strs, count, block, storeText); break;
            case Property::TYPE_BIN: LoadSection(stream, record.bins, count, block, storeBytes); break;
            default:
                // The size of an unknown type's values can't be told, so they cannot be skipped;
                // an empty section has none and passes.
                if (count != 0) throw IOException(Concat(u"Property: unknown section ", type));
        }
    }
}

}  // namespace

std::optional<String> PropertyBase::GetTypeTag(int type) {
    constexpr FixedArray<StringView, TYPE_END> TAGS{u"pro", u"int", u"lng", u"str", u"bin"};
    if (!TAGS.HasIndex(type)) return std::nullopt;
    return String(TAGS[type]);
}

Property::Property(Array<Property> nested, Array<int> intValues, Array<std::int64_t> longValues, Array<String> texts,
                   Array<Bytes> sections)
    : pros(std::move(nested)), ints(std::move(intValues)), lngs(std::move(longValues)), strs(std::move(texts)) {
    // A base class member can't be named in the initializer list, so it is set here.
    bins = std::move(sections);
}

int Property::Size(int type) const {
    const FixedArray<int, TYPE_END> sizes{pros.Size(), ints.Size(), lngs.Size(), strs.Size(), bins.Size()};
    return sizes.HasIndex(type) ? sizes[type] : 0;
}

void Property::DisposeBin() { bins = Array<Bytes>(bins.Size()); }

Bytes Property::ToByteArray() const {
    ByteArrayOutputStream os;
    ToByteArray(os);
    return os.ToByteArray();
}

void Property::ToByteArray(OutputStream& os) const {
    const auto block = [](OutputStream& out, const Bytes& data) { StreamUtil::Write(out, data, true); };
    // LoadRecord takes this as its number of sections, so it must match the WriteSection calls
    // below.
    StreamUtil::WriteInt(os, GetTypeNum());
    WriteSection(os, TYPE_PRO, pros, [&](auto& out, const Property& nested) { block(out, nested.ToByteArray()); });
    WriteSection(os, TYPE_INT, ints, StreamUtil::WriteInt);
    WriteSection(os, TYPE_LNG, lngs, StreamUtil::WriteLong);
    WriteSection(os, TYPE_STR, strs, [&](auto& out, const String& text) { block(out, ToUtf8Bytes(text)); });
    WriteSection(os, TYPE_BIN, bins, block);
}

void Property::Load(const Bytes& data) {
    ByteArrayInputStream stream(data);
    Load(stream);
}

void Property::Load(InputStream& stream) { LoadRecord(*this, stream, Ending::Complete, 0); }

void Property::Load_iOS_OLD(const Bytes& data) {
    ByteArrayInputStream stream(data);
    Load_iOS_OLD(stream);
}

void Property::Load_iOS_OLD(InputStream& stream) { LoadRecord(*this, stream, Ending::AfterAnySection, 0); }

}  // namespace morvo

/*
 * Checks the stored form of numbers, texts, arrays and objects, and the stream classes that carry
 * them. Most tests write to memory and compare exact bytes, or read handmade bytes that the
 * writers would not produce. Two mechanisms depend on scope or nesting: a version applies while
 * its section object lives, and callbacks put off until the end of a load are kept apart for
 * nested loads.
 */
#include <sstream>

#include "core/geometry/rect.h"
#include "core/io/wrapped_system_stream.h"
#include "storage/byte_list_output_stream.h"
#include "storage/data_streams.h"
#include "storage/stream_objects.h"
#include "storage/version_code.h"
#include "support/bytes.h"

namespace morvo {
namespace {

using test::Hex;

TEST(StreamUtil, NumbersAndTextsHaveTheirStoredForm) {
    ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, -2);
    // Only the low 16 bits are written, F2 34, which read back signed as -0x0DCC.
    StreamUtil::WriteShort(os, 0x1F234);
    StreamUtil::WriteFloat(os, 1.5f);
    StreamUtil::WriteString(os, u"あ");
    // A missing text is stored as length -1, which keeps it apart from an empty one.
    StreamUtil::WriteOptionalString(os, std::nullopt);
    ASSERT_EQ(os.ToByteArray(), Hex("FF FF FF FE  F2 34  3F C0 00 00  00 00 00 03 E3 81 82  FF FF FF FF"));

    ByteArrayInputStream in(os.ToByteArray());
    EXPECT_EQ(StreamUtil::ReadInt(in), -2);
    EXPECT_EQ(StreamUtil::ReadShort(in), -0x0DCC);
    EXPECT_EQ(StreamUtil::ReadFloat(in), 1.5f);
    EXPECT_EQ(StreamUtil::ReadString(in), u"あ");
    EXPECT_EQ(StreamUtil::ReadOptionalString(in), std::nullopt);
}

TEST(StreamUtil, ReadsOlderForms) {
    // 82 A0 is the Shift-JIS form of the letter and not valid UTF-8, so the reader must fall back
    // to the older encoding.
    ByteArrayInputStream in(Hex("00 00 00 02 82 A0  FE FF  01 02 03 04  02  02"));
    EXPECT_EQ(StreamUtil::ReadString(in), u"あ");
    EXPECT_EQ(StreamUtil::ReadShortLE(in), -2);
    EXPECT_EQ(StreamUtil::ReadIntLE(in), 0x04030201);
    // The same byte 02 is false here, but true for DataInputStream, which takes any byte other
    // than zero as true.
    EXPECT_FALSE(StreamUtil::ReadBoolean(in));
    EXPECT_TRUE(DataInputStream(in).ReadBoolean());
}

TEST(StreamUtil, AShortReadTellsHowFarItCame) {
    // The length promises 2147483647 bytes and three follow. The literal is split because a, b and
    // c are hex digits and would otherwise join the last escape.
    std::istringstream file(
        std::string("\x7F\xFF\xFF\xFF"
                    "abc"));
    const auto in = InputStream::Wrap(file);
    EXPECT_THAT([&] { StreamUtil::Read(*in, true); },
                testing::ThrowsMessage<EOFException>(testing::StrEq("request[2147483647] read[3]")));
}

TEST(StreamUtil, ArraysCarryACountOfTheChosenWidth) {
    ByteArrayOutputStream os;
    // The width holds for the inner arrays too: count 2, then count 2 with two shorts, then count
    // 0.
    StreamUtil::WriteArray(os, Array<Array<std::int16_t>>{{1, 2}, {}}, 1);
    EXPECT_EQ(os.ToByteArray(), Hex("02  02 00 01 00 02  00"));
    // 127 would fit a signed byte but is already refused.
    EXPECT_THROW(StreamUtil::WriteArray(os, Array<int>(127), 1), ArgumentException);

    // One element fills only the front of the array. Of the three that come next the last is read
    // and dropped, so that the final count, -1, is found in its place and gives an empty array.
    ByteArrayInputStream in(Hex("00 01 07  00 03 01 02 03  FF FF"));
    Array<std::uint8_t> fixed{9, 9};
    StreamUtil::ReadArray(in, fixed, 2);
    EXPECT_EQ(fixed, Hex("07 09"));
    StreamUtil::ReadArray(in, fixed, 2);
    EXPECT_EQ(fixed, Hex("01 02"));
    EXPECT_TRUE(StreamUtil::ReadArray<int>(in, 2).IsEmpty());
}

TEST(StreamUtil, ObjectsFollowAPresenceByte) {
    const Array<std::optional<Rect>> rects{Rect(1, 2, 3, 4), std::nullopt};
    ByteArrayOutputStream os;
    StreamUtil::WriteObject(os, rects);
    // A presence byte and a count for the array, then 1 + 16 bytes for the rectangle and a lone
    // presence byte for the missing one.
    EXPECT_EQ(os.Size(), 1 + 4 + 17 + 1);
    ByteArrayInputStream in(os.ToByteArray());
    EXPECT_EQ(StreamUtil::ReadObject<Array<std::optional<Rect>>>(in), rects);
}

TEST(StreamUtil, ANestedLoadRunsOnlyItsOwnCallbacks) {
    std::string order;
    StreamUtil::AddFinalDeserialize([&] { order += "outer"; });
    StreamUtil::PushFinalDeserialize();
    StreamUtil::AddFinalDeserialize([&] {
        // Added while the inner callbacks run, this one must still run before the pop returns, and
        // not wait for the outer load.
        StreamUtil::AddFinalDeserialize([&] { order += "late "; });
        order += "inner ";
    });
    StreamUtil::PopFinalDeserialize();
    EXPECT_EQ(order, "inner late ");
    StreamUtil::ExecuteFinalDeserialize();
    EXPECT_EQ(order, "inner late outer");
}

TEST(Versions, OnlyAPlausibleStampIsConsumed) {
    const struct {
        const char* data;
        // The bytes 56 45 52 must be followed by a whole number in range: 7 passes, while 1001 and
        // -1 do not. A refused stamp leaves the data untouched and the version 0, not the 3 from
        // outside.
        int version, left;
    } cases[] = {{"56 45 52 00 00 00 07", 7, 0},
                 {"56 45 52 00 00 03 E9", 0, 7},
                 {"56 45 52 FF FF FF FF", 0, 7},
                 {"41 42 43 00 00 00 07", 0, 7},
                 {"56 45 52 00 00 00", 0, 6}};
    for (const auto& [data, version, left] : cases) {
        ByteArrayInputStream in(Hex(data));
        in.PushVersion(3);
        {
            const auto section = StreamUtil::ReadVersion(in);
            EXPECT_EQ(in.GetVersion(), version) << data;
            EXPECT_EQ(in.Available(), left) << data;
        }
        EXPECT_EQ(in.GetVersion(), 3);
    }
}

TEST(Versions, NewerDataIsRefused) {
    VersionCode code(5);
    EXPECT_EQ(code.OpenWrite().ToByteArray(), Hex("00 00 00 05"));
    {
        // The version read from the data holds as long as this object lives; then the code's own 5
        // is back.
        const auto older = code.OpenRead(Hex("00 00 00 03"));
        EXPECT_EQ(code.GetVersion(), 3);
    }
    EXPECT_THROW(code.OpenRead(Hex("00 00 00 06")), Exception);
    EXPECT_EQ(code.GetVersion(), 5);
}

TEST(Streams, AReadThatMeetsTheEndKeepsItsBytes) {
    ByteArrayInputStream source(Hex("01 02"));
    // The stream is wrapped as a standard one and back again, so the end and the reset have to
    // pass through both adapters.
    WrappedSystemStream adapter(source);
    std::istream standard(&adapter);
    const auto in = InputStream::Wrap(standard);
    Bytes buffer(4);
    EXPECT_EQ(in->Read(buffer), 2);
    EXPECT_EQ(in->Read(buffer), -1);
    EXPECT_EQ(buffer, Hex("01 02 00 00"));
    in->Reset();
    EXPECT_EQ(in->Read(), 1);
}

TEST(Streams, ATextTooLongForItsCountIsNotWritten) {
    ByteArrayOutputStream os;
    DataOutputStream data(os);
    // 22,000 letters of three bytes make 66,000, more than the 65,535 that a two-byte count can
    // hold. The later output shows that not even the count was written.
    EXPECT_THROW(data.WriteUTF(String(22'000, u'あ')), ArgumentException);
    data.WriteUTF(u"é");
    EXPECT_EQ(os.ToByteArray(), Hex("00 02 C3 A9"));
}

TEST(Streams, AChunkedOutputHandsOutRangesAcrossChunks) {
    ByteListOutputStream os;
    for (int i = 0; i < 300; i++) os.Write(i);
    // Writing keeps the low byte, so 254 to 257 come out as FE FF 00 01.
    EXPECT_EQ(os.ToByteArray(254, 4), Hex("FE FF 00 01"));
    EXPECT_EQ(os.ToByteArray().Size(), 300);
}

}  // namespace
}  // namespace morvo

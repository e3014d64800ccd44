/*
 * Pins the exact bytes and values that the codecs give and checks that malformed input is refused.
 * Round trips alone would miss a change made alike in both directions, so literal results stand
 * beside them. The Encrypter's key is static state, so the steps of the last test build on each
 * other and cannot be reordered.
 */
#include "storage/codecs.h"

#include "core/jrandom.h"
#include "support/bytes.h"
#include "support/plain_host.h"

namespace morvo {
namespace {

using test::Ascii;
using test::Hex;
using CodecsTest = test::PlainDeviceTest;

TEST_F(CodecsTest, TheCompressorsFormatIsFixed) {
    EXPECT_EQ(Compressor::Compress(Ascii("abc")), Hex("00 00 00 24 14 73 CC B0 08"));
    EXPECT_EQ(Compressor::Compress(Ascii("aaaa")), Hex("00 00 00 18 86 19 06"));
    EXPECT_EQ(Compressor::Expand(Hex("00 00 00 18 86 19 06")), Ascii("aaaa"));
    EXPECT_TRUE(Compressor::Compress({}).IsEmpty());
}

TEST_F(CodecsTest, SkewedDataShrinksAndComesBack) {
    JRandom random(1);
    Bytes data(50'000);
    // The bound is drawn first and is at least 1, so low values come up far more often than high
    // ones, which leaves something to compress.
    for (auto& byte : data) byte = static_cast<std::uint8_t>(random.NextInt(1 + random.NextInt(256)));
    const Bytes packed = Compressor::Compress(data);
    EXPECT_LT(packed.Size(), data.Size());
    EXPECT_EQ(Compressor::Expand(packed), data);
}

TEST_F(CodecsTest, TreesThatNeverEndAreRefused) {
    EXPECT_THROW(Compressor::Expand(Hex("00 00 00 10 C3 00")), IOException) << "the root is a leaf";
    Bytes bottomless(1'000'000);
    bottomless[0] = 0x7F;
    EXPECT_THROW(Compressor::Expand(bottomless), IOException);
}

TEST_F(CodecsTest, ChecksumsAndDigestsAreFixed) {
    EXPECT_EQ(CRC64::GetValue({}), 0);
    EXPECT_EQ(CRC64::GetValue(Hex("00")), 0xFF000000);
    EXPECT_EQ(CRC64::GetValue(Ascii("abc")), 0x359A67D0);
    EXPECT_EQ(MD5::GetValue(Ascii("a")), u"0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(EncodeUtil::IntToByteAry(1, false), Hex("01 00 00 00"));
    // Read from the high byte, FF FE is -2; the third byte plays no part.
    EXPECT_EQ(EncodeUtil::ByteAryToShort(Hex("FF FE 77"), true), -2);
}

TEST_F(CodecsTest, Base64PadsAndRefusesForeignText) {
    const std::pair<const char*, String> cases[] = {{"", u""}, {"f", u"Zg=="}, {"fo", u"Zm8="}, {"foo?", u"Zm9vPw=="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Ascii(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Ascii(plain));
    }
    // Padding must be complete and stand only at the end, and white space is not skipped, not even
    // a final line break.
    for (const String bad :
         {u"Zg=", u"Z!==", u"Z===", u"Zg==Zg==", u"Zm9v Pw==", u"Zm9vPw==\n", u"\tZm9vPw==", u"Zm9v\r\nPw=="}) {
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << ToUtf8(bad);
    }
}

TEST_F(CodecsTest, KeysCanBePushedAndBackedUp) {
    // The cipher XORs in place with the key repeated, so enciphering zeros lays the key bare: 01
    // 02 shows as 01 02 01.
    const auto currentKey = [] {
        Bytes zeros(3);
        Encrypter::Encode(zeros);
        return zeros;
    };
    EXPECT_EQ(currentKey(), Hex("00 00 00"));
    Encrypter::SetEncryptionKey(Hex("01 02"));
    Encrypter::BackupKey();
    Encrypter::PushEncryptionKey(Hex("07"));
    Encrypter::PopEncryptionKey();
    EXPECT_EQ(currentKey(), Hex("01 02 01"));

    Encrypter::PushEncryptionKey(Hex("07"));
    // A key set while another is pushed survives the pop; only RestoreKey brings back the one that
    // was backed up.
    Encrypter::SetEncryptionKey(Hex("09"));
    Encrypter::PopEncryptionKey();
    EXPECT_EQ(currentKey(), Hex("09 09 09"));
    Encrypter::RestoreKey();
    EXPECT_EQ(currentKey(), Hex("01 02 01"));
}

}  // namespace
}  // namespace morvo

// Digests and encodings, with the damaged input that comes from outside.
#include "engine/base/Codec.h"
#include "engine/base/Random.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

using namespace Codec;

TEST(CodecTest, Md5MatchesKnownDigests) {
    EXPECT_EQ(Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Md5(std::string("\0\xff", 2)), Md5(std::string("\0\xff", 2)));
    // Sixteen bytes of digest, written as two hex digits apiece.
    EXPECT_EQ(Md5("a").size(), 32u);
}

TEST(CodecTest, Base64RoundTripsAndRefusesWhatIsNot) {
    struct Case {
        std::string bytes, text;
    };
    // One, two and three bytes need two, one and no padding signs. In the last case the bits of 00
    // FF 10 regroup as 0, 15, 60, 16, which are A, P, 8, Q.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{std::string("\0\xff\x10", 3), "AP8Q"}}) {
        EXPECT_EQ(ToBase64(c.bytes), c.text);
        EXPECT_EQ(FromBase64(c.text), c.bytes) << c.text;
    }
    EXPECT_EQ(FromBase64("Zm9v\nYmFy\r\n"), "foobar") << "white space is skipped";
    // In order: padding left out, a foreign character, a single digit whose six bits make no byte,
    // a digit after padding, padding alone, and a stray digit after a full group.
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zg=a", "====", "Zm9vY"}) {
        EXPECT_THROW(FromBase64(bad), Fault) << bad;
    }
}

TEST(CodecTest, InflateReadsRfc1950AndRefusesDamagedCutOrHugeData) {
    const std::string text = R"([{"Name":"Aoi","Score":120}])";
    const std::string packed = Deflate(text);
    EXPECT_EQ(packed[0], '\x78') << "a zlib header";
    EXPECT_EQ(Inflate(packed), text);
    EXPECT_EQ(Inflate(Deflate("")), "");

    EXPECT_THROW(Inflate(packed.substr(0, packed.size() / 2)), Fault);
    EXPECT_THROW(Inflate(""), Fault);
    EXPECT_THROW(Inflate("not compressed at all"), Fault);
    std::string damaged = packed;
    // A zlib stream ends with four bytes of Adler-32, so the data still unpacks and only the
    // comparison at the end fails.
    damaged[damaged.size() - 2] ^= 0x55;  // The checksum.
    EXPECT_THROW(Inflate(damaged), Fault);
    // A mebibyte of one letter packs very small, so the limit of 1000 has to apply to the output,
    // not the input.
    EXPECT_THROW(Inflate(Deflate(std::string(1 << 20, 'a')), 1000), Fault) << "a bomb stops at the limit";

    // Random damage of every kind is refused or read, never a crash.
    Random random;
    // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
    random.Seed(7);
    const std::string large = Deflate(std::string(50000, 'q') + text);
    for (int trial = 0; trial < 200; ++trial) {
        std::string bytes = large;
        bytes[random.Range(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.Range(0, 256));
        // Keeps between one byte and the whole length.
        bytes.resize(random.Range(1, static_cast<int>(bytes.size()) + 1));
        try {
            // The result does not matter here. A Fault is accepted, and any other exception fails
            // the test.
            Inflate(bytes);
        } catch (const Fault&) {
        }
    }
}

}  // namespace
}  // namespace Tolva

// Bundles: archives of named assets, scrambled with a key, that refuse anything cut, damaged or foreign.
#include <zlib.h>

#include "engine/assets/Bundle.h"
#include "engine/base/Random.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

// Four additions but three assets, since a repeated name keeps the last content.
Bundle Sample() {
    Bundle bundle;
    bundle.Add("Goods.json", R"([{"ID":1}])");
    bundle.Add("Level_1.json", std::string(3000, 'x'));
    bundle.Add("Empty.txt", "");
    bundle.Add("Goods.json", R"([{"ID":2}])");  // Replaces the first.
    return bundle;
}

TEST(BundleTest, RoundTripsThroughScrambledBytes) {
    const std::string file = Bundle::Scramble(Sample().ToBytes(), "abc123");
    EXPECT_EQ(file.find("Goods"), std::string::npos) << "no name shows in the scrambled file";
    // Scrambling is its own inverse: the same key applied a second time gives the plain bytes
    // back.
    const Bundle loaded = Bundle::FromBytes(Bundle::Scramble(file, "abc123"), "ResourcesAB_android.ab");
    // Names come back sorted, not in the order they were added.
    EXPECT_THAT(loaded.Names(), testing::ElementsAre("Empty.txt", "Goods.json", "Level_1.json"));
    EXPECT_EQ(*loaded.Find("Goods.json"), R"([{"ID":2}])");
    // An empty asset is found with size 0, which differs from a missing one, where Find returns
    // null.
    EXPECT_EQ(loaded.Find("Empty.txt")->size(), 0u);
    EXPECT_EQ(loaded.Find("Missing.json"), nullptr);
    EXPECT_EQ(Bundle::FromBytes(Bundle().ToBytes(), "empty.ab").Names().size(), 0u);
}

TEST(BundleTest, ScramblingXorsWithTheRepeatedKey) {
    // 'a' is 0x61 and 0x61 ^ 1 = 0x60, the backquote; 'b' is 0x62 and 0x62 ^ 2 = 0x60 too. 'c'
    // uses the first key byte again and gives 'b'.
    EXPECT_EQ(Bundle::Scramble("abcd", "\x01\x02"), "``bf");
    // Zero bytes let the key show through, and a fourth one shows it starting over.
    EXPECT_EQ(Bundle::Scramble(std::string(3, '\0'), "key"), "key");
    EXPECT_EQ(Bundle::Scramble(std::string(4, '\0'), "key"), "keyk");
    EXPECT_EQ(Bundle::Scramble("same", ""), "same");
}

TEST(BundleTest, RefusesForeignCutAndDamagedBytesNamingTheFile) {
    const std::string good = Sample().ToBytes();
    std::string damaged = good;
    // The middle lies inside the 3000 letters of Level_1.json, so all lengths still fit and the
    // checksum alone can notice.
    damaged[good.size() / 2] ^= 1;
    std::string lying = Bundle().ToBytes();
    lying += std::string("\xff\xff\xff\xff", 4);  // A name far longer than the file.
    struct Case {
        std::string bytes;
        const char* says;
    };
    // The opening mark is checked before the length: four foreign bytes are "not a bundle", while
    // ten good ones, less than the 12-byte head, are "cut short". Losing the last byte leaves the
    // head whole and fails the checksum.
    for (const Case& c :
         {Case{"", "not a bundle"}, Case{"PK\x03\x04", "not a bundle"},
          Case{Bundle::Scramble(good, "wrong!"), "not a bundle"}, Case{good.substr(0, good.size() - 1), "damaged"},
          Case{good.substr(0, 10), "cut short"}, Case{damaged, "damaged"}}) {
        try {
            Bundle::FromBytes(c.bytes, "MatchLevelAB_android.ab");
            ADD_FAILURE() << "took " << c.says;
        } catch (const Fault& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr("MatchLevelAB_android.ab"));
            EXPECT_THAT(fault.what(), testing::HasSubstr(c.says));
        }
    }
    // The checksum no longer fits here either, so this asks just for a Fault. The length checks
    // get a test of their own below.
    EXPECT_THROW(Bundle::FromBytes(lying, "x.ab"), Fault);
}

// Lengths inside a bundle are checked even when the checksum passes, as it does for bytes made on purpose.
TEST(BundleTest, LengthsAreBoundsCheckedWhateverTheChecksumSays) {
    // Puts a valid head before any body: eight letters of mark and the body's CRC-32, highest byte
    // first. Reading then gets past the checksum to the lengths.
    const auto forge = [](const std::string& body) {
        const uLong sum = crc32_z(0, reinterpret_cast<const unsigned char*>(body.data()), body.size());
        std::string head = "TolvaAB1";
        for (int shift = 24; shift >= 0; shift -= 8) head += static_cast<char>(sum >> shift);
        return head + body;
    };
    EXPECT_EQ(Bundle::FromBytes(forge(""), "forged.ab").Names().size(), 0u);
    // A name of five bytes, and then the body ends where the asset's length should stand.
    EXPECT_THROW(Bundle::FromBytes(forge(std::string("\0\0\0\x05Goods", 9)), "forged.ab"), Fault);
    // A one-byte name, then an asset said to hold 2147483647 bytes with none following.
    EXPECT_THROW(Bundle::FromBytes(forge(std::string("\0\0\0\x01G\x7f\xff\xff\xff", 9)), "forged.ab"), Fault);

    Random random(11);
    // Drops the 12-byte head, which forge makes anew for the changed body.
    const std::string good = Sample().ToBytes().substr(12);
    int refused = 0;
    for (int trial = 0; trial < 300; ++trial) {
        std::string body = good;
        // The upper bound of Range is left out, so this changes one to three bytes and the index
        // below stays inside the body.
        for (int flips = random.Range(1, 4); flips > 0; --flips) {
            body[random.Range(0, static_cast<int>(body.size()))] = static_cast<char>(random.Range(0, 256));
        }
        body.resize(random.Range(0, static_cast<int>(body.size()) + 1));
        try {
            Bundle::FromBytes(forge(body), "fuzz.ab");
        } catch (const Fault&) {
            ++refused;
        }
    }
    // Not all 300 can be refused: a change inside an asset's content, or a cut between two
    // entries, still reads as a bundle.
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace Tolva

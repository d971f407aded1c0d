// Pictures from the package or from a download that are cut, damaged or no pictures at all.
#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "engine/render/ArtFile.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class PictureFileTest : public EngineTest {
protected:
    // The order matters: the real picture is found and read while the package is still the one the
    // engine started with. Once Open has switched to the temporary folder, Package::Resource
    // resolves there. The data folder stays as it was, and at(0) throws if no picture is found.
    PictureFileTest() {
        const std::vector<std::filesystem::path> pictures =
            Files::List(Package::Resource("Texture", ""), ArtFile::PictureExtension);
        real_ = Files::Read(pictures.at(0));
        Package::Open(package_.Path(), Package::DataFolder());
    }

    void Write(std::string_view path, std::string_view bytes) {
        Files::Write(Package::Resource(path, ArtFile::PictureExtension), bytes);
    }

    std::string real_;

private:
    TemporaryFolder package_;
};

TEST_F(PictureFileTest, APackagedPictureThatIsCutOrForeignIsAFaultNamingTheFile) {
    Write("Texture/Good", real_);
    ASSERT_TRUE(Texture::Load("Texture/Good"));
    // A picture that is absent gives an empty result without a throw, unlike the damaged ones
    // below.
    EXPECT_FALSE(Texture::Load("Texture/Absent"));

    struct Case {
        std::string bytes;
        const char* says;
    };
    // The sizes are 0, 6, 20 and half the real picture. An empty says matches any message, so the
    // half picture is only checked for a fault that names its path.
    for (const Case& c : {Case{"", "not an art file"}, Case{"\x89PNG\r\n", "not an art file"},
                          Case{real_.substr(0, 20), "cut short"}, Case{real_.substr(0, real_.size() / 2), ""}}) {
        // The size in the name gives each case a path of its own, so no case can be answered by an
        // earlier load.
        const std::string path = fmt::format("Texture/Bad{}", c.bytes.size());
        Write(path, c.bytes);
        try {
            Texture::Load(path);
            ADD_FAILURE() << "took " << c.bytes.size() << " bytes";
        } catch (const Fault& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr(path));
            EXPECT_THAT(fault.what(), testing::HasSubstr(c.says));
        }
    }
}

TEST_F(PictureFileTest, ADownloadedPictureThatIsNoneIsAWarningNamingIt) {
    std::vector<std::string> warnings;
    Log::SetReceiver([&](std::string_view line, LogKind kind) {
        if (kind == LogKind::Warning) warnings.emplace_back(line);
    });
    // Decode has bytes and no file, so the name passed along is what the warning can show. It
    // returns an empty result where Load throws.
    EXPECT_FALSE(Texture::Decode("<html>Not Found</html>", "WMResFile/Photo/luckbg.png"));
    EXPECT_FALSE(Texture::Decode(real_.substr(0, 30), "WMResFile/Photo/cut.picture"));
    // The receiver holds a reference to warnings, so it is removed before that local goes away.
    Log::SetReceiver({});
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("WMResFile/Photo/luckbg.png"),
                                               testing::HasSubstr("WMResFile/Photo/cut.picture")));
}

}  // namespace
}  // namespace Tolva

// The start movie as the packer makes it: composed from art and texts, encoded to a file that plays, cached, and a
// storyboard that cannot be read named by file and line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"
#include "tests/support/CleanRunTest.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/RunProgram.h"
#include "tools/packer/movie/MovieStep.h"
#include "tools/packer/movie/Storyboard.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// The square fills its whole view box, so wherever the picture is drawn its pixels are plain red.
constexpr std::string_view RedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#ff0000"/></svg>)";

// Each test has a folder of its own for content, output and cache, so the cache starts empty.
// Calls to Pack within one test share all three, which the cache test relies on.
class MovieStepTest : public testing::Test {
protected:
    MovieStepTest() {
        Files::Write(folder.Path() / "content/art/Texture/red.svg", RedSquare);
        // The sheet holds one drawing, "dot". A storyboard picks a drawing with "#", so "sheet"
        // alone and "sheet#ring" are both errors.
        Files::Write(folder.Path() / "content/art/Atlas/Sheet/sheet.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="dot" viewBox="0 0 10 10">)"
                     R"(<circle cx="5" cy="5" r="5" fill="#0000ff"/></symbol></svg>)");
    }

    // Packs the one storyboard `text` as content/movie/Tiny.txt; gives the errors.
    std::set<std::string> Pack(std::string_view text) {
        // Overwrites the storyboard of the call before, while art, cache and earlier output stay
        // in place.
        Files::Write(folder.Path() / "content/movie/Tiny.txt", text);
        PackContext context({.content = folder.Path() / "content", .out = out(), .cache = folder.Path() / "cache"});
        PackMovies(context);
        return context.Errors();
    }
    fs::path out() const { return folder.Path() / "out"; }
    fs::path Movie(std::string_view edition) const { return out() / edition / "Files/Tiny.mp4"; }
    // Counts the entries directly inside the cache folder. The iterator throws if that folder does
    // not exist, so a Pack has to come first.
    size_t CachedResults() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder.Path() / "cache"), {}));
    }

    // The frame at `seconds`, as the movie's own decoder gives it, at its own size.
    static std::string FrameAt(const fs::path& movie, float seconds) {
        const TemporaryFolder frames;
        // With -ss ahead of -i, ffmpeg seeks in the input before decoding. The output is bare
        // rgb24: three bytes a pixel, row by row, with no header, as Pixel expects.
        RunProgram({"ffmpeg", "-nostdin", "-loglevel", "error", "-ss", fmt::format("{}", seconds), "-i", movie.string(),
                    "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", (frames.Path() / "frame.rgb").string()});
        return Files::Read(frames.Path() / "frame.rgb");
    }
    static std::array<int, 3> Pixel(const std::string& frame, int width, int x, int y) {
        // Rows follow one another without padding: in a frame 64 wide, the pixel at 32,70 starts
        // at byte (70 * 64 + 32) * 3 = 13536.
        const size_t at = (static_cast<size_t>(y) * width + x) * 3;
        // A plain char may be signed, and then a full channel would read as -1, not 255; hence the
        // cast.
        return {static_cast<uint8_t>(frame[at]), static_cast<uint8_t>(frame[at + 1]),
                static_cast<uint8_t>(frame[at + 2])};
    }

    TemporaryFolder folder;
};

// `at` is the middle of a layer, so the square, 64 on a side, covers rows 16 to 80 and the words
// sit near its top. `fade` gives the seconds of fading in and out: 0>0.5 starts at full strength
// and fades from 0.5 to 1.
constexpr std::string_view Tiny = R"(# A red square that fades out over a second, with a word in each edition.
movie size=64x96 fps=12 seconds=1
picture Texture/red time=0-1 fade=0>0.5 at=32,48 width=64
text time=0-1 at=32,20 size=12 en="Hi" jp="やあ"
)";

TEST_F(MovieStepTest, ATinyStoryboardBecomesAMovieOfEachEditionThatPlays) {
    ASSERT_THAT(Pack(Tiny), testing::IsEmpty());
    for (const std::string_view edition : PackEditions) {
        ASSERT_TRUE(fs::exists(Movie(edition))) << edition;
        const std::string streams =
            RunProgram({"ffprobe", "-v", "error", "-select_streams", "v", "-count_frames", "-show_entries",
                        "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", Movie(edition).string()});
        // One second at 12 frames a second makes 12 frames, which ffprobe counts by decoding them.
        EXPECT_EQ(streams, "h264,64,96,12\n") << edition;
    }
    EXPECT_NE(Files::Read(Movie("en")), Files::Read(Movie("jp"))) << "each edition has its own words";

    const std::string start = FrameAt(Movie("en"), 0);
    // 64 * 96 * 3 = 18432 bytes. Asserted first, because Pixel indexes the frame without a check
    // of its own.
    ASSERT_EQ(start.size(), 64u * 96 * 3);
    // Row 70 is inside the square and well below the words. The bounds are loose because video
    // encoding shifts colours a little.
    const auto red = Pixel(start, 64, 32, 70);
    EXPECT_GT(red[0], 220);
    EXPECT_LT(red[1] + red[2], 60);
    // At 0.75 the fade, which runs from 0.5 to 1, is half done, so red should be near 128 over the
    // black ground.
    const auto fading = Pixel(FrameAt(Movie("en"), 0.75f), 64, 32, 70);
    EXPECT_GT(fading[0], 40) << "half way through its fade the square is dimmer, not gone";
    EXPECT_LT(fading[0], 200);
}

TEST_F(MovieStepTest, AnUnchangedStoryboardComesFromTheCacheAndAChangedOneIsMadeAgain) {
    ASSERT_THAT(Pack(Tiny), testing::IsEmpty());
    const size_t cached = CachedResults();
    const std::string first = Files::Read(Movie("en"));
    ASSERT_THAT(Pack(Tiny), testing::IsEmpty());
    // A cache hit adds no entry, so an equal count shows that nothing was made anew.
    EXPECT_EQ(CachedResults(), cached);
    EXPECT_EQ(Files::Read(Movie("en")), first);

    // Only the art changes here; the storyboard text is the same. New cache entries and a green
    // pixel show that the art's content decides whether a result is reused.
    Files::Write(folder.Path() / "content/art/Texture/red.svg", Replace(std::string(RedSquare), "#ff0000", "#00ff00"));
    ASSERT_THAT(Pack(Tiny), testing::IsEmpty());
    EXPECT_GT(CachedResults(), cached) << "the art it shows is part of what it depends on";
    EXPECT_GT(Pixel(FrameAt(Movie("en"), 0), 64, 32, 70)[1], 220);
}

TEST_F(MovieStepTest, ABrokenStoryboardIsNamedByFileAndLine) {
    const std::string movie = "movie size=64x96 fps=12 seconds=1\n";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"picture Texture/red time=0-1 width=64\n", "movie/Tiny.txt: line 1: it wants a movie line first"},
        {movie + "# a comment\npicture Texture/red time=0-1 width=64 zoom=2\n",
         "line 3: picture has no option \"zoom\""},
        {movie + "picture Texture/red width=64\n", "line 2: it wants a time=START-END"},
        {movie + "picture Texture/red time=1-0.5 width=64\n", "line 2: time wants an end after its start"},
        {movie + "picture Texture/red time=0-1 width=wide\n", "line 2: width wants a number, not \"wide\""},
        {movie + "picture Texture/red time=0-1 fade=0.6>0.6 width=64\n", "line 2: its fades are longer than its time"},
        {movie + "\npicture Texture/blue time=0-1 width=64\n", "line 3: there is no art \"Texture/blue\""},
        {movie + "picture Atlas/Sheet/sheet time=0-1 width=64\n", "line 2: \"Atlas/Sheet/sheet\" is a sheet"},
        {movie + "picture Atlas/Sheet/sheet#ring time=0-1 width=64\n", "line 2: \"Atlas/Sheet/sheet\" has no drawing"},
        {movie + "picture ../../etc/passwd time=0-1 width=64\n", "line 2: there is no art"},
        {movie + "text time=0-1 at=3,3 en=\"Hi\"\n", "line 2: a text wants the words of each edition: jp="},
        {movie + "text time=0-1 at=3,3 en=\"Hi jp=\"x\"\n", "line 2: a quote is not closed"},
        {movie + "sound time=0-1\n", "line 2: a line starts with movie, picture or text, not \"sound\""},
        {"movie size=63x96\npicture Texture/red time=0-1 width=64\n", "line 1: size wants even sides"},
        {"movie music=Start\npicture Texture/red time=0-1 width=64\n", "the music \"Start\" is not a tune"},
    };
    for (const auto& [text, error] : cases) {
        // ElementsAre with one matcher wants exactly one error, so a fault that sets off further
        // messages fails as well.
        EXPECT_THAT(Pack(text), testing::ElementsAre(testing::HasSubstr(error))) << text;
    }
    // The cases share one output folder, so this single check covers them all.
    EXPECT_FALSE(fs::exists(Movie("en")));
}

// Composing by hand: a layer over another, part way through its fade, lets the one behind show through; a layer
// placed nowhere stands in the middle.
TEST(MovieFrameTest, ALayerFadingInOverAnotherBlendsWithIt) {
    // The second layer fades in over its whole two seconds while its middle moves from 3,2 to 1,2.
    // At second 1 it has half its strength and is centred at 2,2, covering columns and rows 1 and
    // 2 of the 4x4 frame.
    Storyboard board = ParseStoryboard(
        "movie size=4x4 fps=10 seconds=2\n"
        "picture a time=0-2 width=4\n"
        "picture b time=0-2 fade=2>0 at=3,2>1,2 width=2\n");
    // Larger than they are drawn, so that every pixel samples the inside of its bitmap.
    Bitmap back({8, 8});
    // A pixel has alpha in its highest byte, then blue, green and red in the lowest.
    std::ranges::fill(back.pixels, 0xff0000ff);  // Opaque red.
    Bitmap front({8, 8});
    std::ranges::fill(front.pixels, 0xffff0000);  // Opaque blue.
    const auto rgb = [](const std::vector<uint8_t>& frame, int x, int y) {
        const size_t at = (static_cast<size_t>(y) * 4 + x) * 3;
        return std::array<int, 3>{frame[at], frame[at + 1], frame[at + 2]};
    };

    // The bitmaps stand in the order of the picture lines, the first one behind.
    const std::vector<uint8_t> start = ComposeFrame(board, {back, front}, 0);
    EXPECT_EQ(rgb(start, 0, 0), (std::array<int, 3>{255, 0, 0})) << "a faded-out layer leaves the one behind";
    const std::vector<uint8_t> middle = ComposeFrame(board, {back, front}, 1);
    EXPECT_EQ(rgb(middle, 0, 0), (std::array<int, 3>{255, 0, 0})) << "the small layer covers only the middle";
    // Half of 255 is 127.5, so red and blue may each round either way.
    EXPECT_NEAR(rgb(middle, 2, 1)[0], 128, 1) << "half faded, half of each";
    EXPECT_NEAR(rgb(middle, 2, 1)[2], 128, 1);
    const std::vector<uint8_t> late = ComposeFrame(board, {back, front}, 1.99f);
    EXPECT_GT(rgb(late, 0, 2)[2], 200) << "by the end the layer has moved to the left";
    EXPECT_EQ(rgb(late, 3, 2), (std::array<int, 3>{255, 0, 0}));
    // The end of a layer's time is not part of it: at exactly 2 neither picture is drawn.
    EXPECT_EQ(rgb(ComposeFrame(board, {back, front}, 2), 0, 0), (std::array<int, 3>{0, 0, 0})) << "after both, black";
}

}  // namespace
}  // namespace Tolva

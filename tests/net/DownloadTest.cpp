/*
 * Checks the way from a manifest to a file in hand: the XML is loaded into a table keyed by name,
 * the digest held there decides between the local copy and the host, and the fetchers bring
 * pictures or text from a loopback peer. The tests work on the state in Global, which the fixture
 * sets up anew for each of them. A fetch makes progress while frames run, so a test starts one and
 * then runs frames until a report, a log line or a vanished scene object shows how it ended.
 */
#include <algorithm>
#include <atomic>
#include <type_traits>

#include <gmock/gmock.h>

#include "core/GData.h"
#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "core/ui/Canvas.h"
#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/http/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "net/download/Fetchers.h"
#include "net/download/Manifest.h"
#include "tests/net/NetTest.h"
#include "tests/net/RawPeer.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

// A picture of one pixel.
const std::string Pixel = Codec::FromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

// A fetcher destroys its scene object once it has reported, so nothing but its Create, which gives it one of its own,
// may make one: not on another object, and not outside the scene.
template <class Fetcher>
constexpr bool MadeOtherwise =
    requires(Node& node) { node.AddComponent<Fetcher>(); } || std::is_default_constructible_v<Fetcher>;
static_assert(!MadeOtherwise<DownLoadImage> && !MadeOtherwise<AssetLoadUrl>);

// Joins the entries unescaped and unchecked, so that malformed ones reach the parser just as a
// test wrote them.
std::string ManifestOf(const std::vector<std::string>& entries) {
    std::string xml = "<Root>";
    for (const std::string& entry : entries) xml += entry;
    return xml + "</Root>";
}

// The default digest belongs to none of the files here; a test that needs a match passes
// Codec::Md5 of the content. The name goes into both FileName and FilePath, so "../b.png" also
// gives the path "pics/../b.png".
std::string Entry(const std::string& name, const std::string& md5 = "0123456789abcdef0123456789abcdef") {
    return fmt::format(R"(<F FileName="{}" FilePath="pics/{}" MD5="{}" Size="12.5"/>)", name, name, md5);
}

class DownloadTest : public NetTest {
protected:
    // Runs after the NetTest constructor has started the engine, which is why a node can be made
    // here. Each test gets a new fixture, so the mode is back at Local after a test that changed
    // it.
    DownloadTest() {
        Global::gameMode = GameMode::Local;
        Global::Data = std::make_unique<GData>();
        Global::GameResManager = Node::Create("Resources")->AddComponent<ResManager>();
    }
};

// Just the last extension is cut off to make the key: "a.b.png" is found under "a.b", and not
// under "a". The path from the manifest gets "WMResFile/" in front.
TEST_F(DownloadTest, ManifestEntriesAreKeyedByNameWithoutExtension) {
    ASSERT_TRUE(Global::LoadResXmlConfig(ManifestOf({Entry("a.b.png"), Entry("hall.ab"), Entry("x.jpg")})));
    const auto picture = Global::GetCacheFileMd5("a.b");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type, DownLoadType::Textur2D);
    EXPECT_EQ(picture->FilePath, "WMResFile/pics/a.b.png");
    EXPECT_EQ(picture->Size, 12.5f);
    // The extension decides the type, with .ab giving AssetBundle. A .jpg is still entered as a
    // picture, but leaves one log line about an unknown file type.
    EXPECT_EQ(Global::GetCacheFileMd5("hall")->Type, DownLoadType::AssetBundle);
    EXPECT_EQ(Global::GetCacheFileMd5("x")->Type, DownLoadType::Textur2D);
    EXPECT_EQ(CountLines("未知文件类型：x.jpg"), 1);
    EXPECT_FALSE(Global::GetCacheFileMd5("a"));
}

TEST_F(DownloadTest, BadManifestsFailAndKeepTheEntriesBefore) {
    struct Case {
        const char* name;
        std::string xml;
    };
    // Each manifest has a good first entry and a bad second one, so "a" must be there although the
    // load fails. In the first case the file names differ, but "a.png" and "a.ab" both shorten to
    // the key "a" and collide.
    const std::vector<Case> cases{
        {"two of one name", ManifestOf({Entry("a.png"), Entry("a.ab")})},
        {"a missing attribute", ManifestOf({Entry("a.png"), R"(<F FileName="b.png" FilePath="b" MD5="x"/>)"})},
        {"a size that is no number",
         ManifestOf({Entry("a.png"), R"(<F FileName="b.png" FilePath="b" MD5="x" Size="big"/>)"})},
        {"a name without a dot", ManifestOf({Entry("a.png"), Entry("b")})},
        {"a comment", ManifestOf({Entry("a.png"), "<!-- note -->"})},
        {"a name that climbs out", ManifestOf({Entry("a.png"), Entry("../b.png")})},
        {"a name in a folder", ManifestOf({Entry("a.png"), Entry("sub/b.png")})},
        {"a name of two dots", ManifestOf({Entry("a.png"), Entry("...png")})},
        {"a backslash", ManifestOf({Entry("a.png"), Entry("..\\b.png")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The errors are counted per case, so the lines of the case before must go first.
        lines.clear();
        EXPECT_FALSE(Global::LoadResXmlConfig(c.xml));
        EXPECT_TRUE(Global::GetCacheFileMd5("a"));
        EXPECT_EQ(CountLines("[Error]:"), 1);
    }
    EXPECT_FALSE(Global::LoadResXmlConfig("not xml"));
    EXPECT_FALSE(Global::LoadResXmlConfig("<Other/>"));
    // The last case above left "a" in the table. It is gone after these two loads, so a manifest
    // that fails as a whole does not leave the entries of an earlier one in force.
    EXPECT_TRUE(Global::CacheFileMd5.empty());
}

TEST_F(DownloadTest, LocalCopyIsUsedWhileItsDigestMatches) {
    Global::HttpResourcesAddress = "http://host/puzzle_test_en/";
    // The file is saved under the manifest key, without an extension; the type passed along says
    // what kind of file it is. CheckFile below finds it by the same pair.
    const std::filesystem::path copy = ResManager::SaveFile("a", Pixel, DownLoadType::Textur2D);
    ASSERT_TRUE(Global::LoadResXmlConfig(ManifestOf({Entry("a.png", Codec::Md5(Pixel))})));
    EXPECT_EQ(Global::CheckFile("a", DownLoadType::Textur2D), copy.string());
    EXPECT_EQ(Global::CaclFileMD5(copy), Codec::Md5(Pixel));

    // Starts out true, so that the false expected below can only come from the call itself.
    bool save = true;
    EXPECT_EQ(Global::CalcCheckFileUrl(*Global::GetCacheFileMd5("a"), save), copy.string());
    EXPECT_FALSE(save);

    // Digests are compared with regard to case: the same digest in capitals no longer matches the
    // copy, so the address on the host comes back and the file is to be saved. That address is
    // HttpResourcesAddress directly followed by FilePath, so the former has to end in a slash. The
    // change is made to a copy of the entry, and the table keeps its own.
    FileMd5Data upper = *Global::GetCacheFileMd5("a");
    std::ranges::transform(upper.MD5, upper.MD5.begin(), ::toupper);
    EXPECT_EQ(Global::CalcCheckFileUrl(upper, save), "http://host/puzzle_test_en/WMResFile/pics/a.png");
    EXPECT_TRUE(save);

    Global::gameMode = GameMode::Test;
    ASSERT_TRUE(Global::LoadResXmlConfig(ManifestOf({Entry("a.png", Codec::Md5(Pixel))})));
    Global::CalcCheckFileUrl(*Global::GetCacheFileMd5("a"), save);
    EXPECT_TRUE(save) << "testers always download";

    std::filesystem::remove(copy);
    // A missing file gives an empty path, whereas a name that is not allowed throws, as the next
    // test shows.
    EXPECT_EQ(Global::CheckFile("a", DownLoadType::Textur2D), "");
}

// A name must be a plain file name: separators of either kind, "..", an empty name and an embedded
// NUL are refused both when saving and when looking up.
TEST_F(DownloadTest, SavedFilesStayInTheDataFolder) {
    for (const char* name : {"../outside", "a/b", "..", "", "a\\b"}) {
        EXPECT_THROW(ResManager::SaveFile(name, "x", DownLoadType::Textur2D), Fault) << name;
        EXPECT_THROW(Global::CheckFile(name, DownLoadType::Textur2D), Fault) << name;
    }
    // The s suffix keeps all three characters. As a plain literal the name would end at the NUL
    // and arrive as an ordinary "a".
    EXPECT_THROW(ResManager::SaveFile("a\0b"s, "x", DownLoadType::Textur2D), Fault);
    EXPECT_FALSE(std::filesystem::exists(DataFolder().parent_path() / "outside.png"));
}

TEST_F(DownloadTest, PictureIsDownloadedKeptAndThenServedFromTheCopy) {
    // The space after the path in the comparison ends it there, so a longer path that merely
    // starts the same gets the 404.
    const RawHttpPeer host([](const std::string& request) {
        if (request.starts_with("GET /WMResFile/pics/a.png ")) return RawHttpPeer::Response(200, Pixel);
        return RawHttpPeer::Response(404, "<html>missing</html>");
    });
    Global::HttpResourcesAddress = host.Url() + "/";
    ASSERT_TRUE(Global::LoadResXmlConfig(ManifestOf({Entry("a.png", Codec::Md5(Pixel)), Entry("gone.png")})));

    std::vector<std::shared_ptr<Texture>> reports;
    const auto fetch = [&](const std::string& name) {
        // Nobody keeps the fetcher: it lives on a scene object of its own until it has reported.
        const Ref<DownLoadImage> fetcher = DownLoadImage::Create();
        fetcher->DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs& args) {
            reports.push_back(std::any_cast<std::shared_ptr<Texture>>(args.obj));
        };
        const size_t before = reports.size();
        fetcher->DownLoadTexture2D(name);
        // A picture that is already at hand may be reported within the call itself, and its object
        // may be gone by then. It is therefore looked for only while the report is still to come.
        if (reports.size() == before) EXPECT_TRUE(Scene::Root().Find("DownLoadImage")) << name;
        EXPECT_TRUE(RunUntil([&] { return reports.size() > before; })) << name;
        // The report may come before the object is gone, so one more frame runs before the scene
        // is searched again.
        RunFrames(1);
        EXPECT_FALSE(Scene::Root().Find("DownLoadImage")) << name << ": its object goes once it has reported";
    };

    fetch("a");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0]);
    EXPECT_EQ(Files::Read(Global::CheckFile("a", DownLoadType::Textur2D)), Pixel);
    EXPECT_EQ(host.Requests().size(), 1u);

    // A failure is reported too, with a null texture, so a caller is not left waiting. The error
    // page must not be kept either: saved as "gone", it would pass for a local copy.
    fetch("gone");  // The host answers with an error page.
    EXPECT_FALSE(reports.back());
    EXPECT_EQ(Global::CheckFile("gone", DownLoadType::Textur2D), "");

    fetch("unlisted");
    EXPECT_FALSE(reports.back());
    EXPECT_EQ(CountLines("md5无：unlisted"), 1);

    // Out of the picture cache now; then, with the cache emptied, out of the local copy.
    fetch("a");
    Global::GameResManager->ClearAll();
    fetch("a");
    EXPECT_TRUE(reports.back());
    // Five fetches made two requests, the first "a" and "gone". The unlisted name ended with a log
    // line, and the last two were served without the host.
    EXPECT_EQ(host.Requests().size(), 2u) << "only the failed picture went to the host";
}

TEST_F(DownloadTest, TextFetchRetriesUntilItGetsTextAndNeverTakesAnErrorPage) {
    // Atomic because the reply runs on the peer's thread while the test reads the count on its
    // own. It is declared before the peer, whose destructor joins that thread, so it outlives its
    // last use.
    std::atomic<int> calls = 0;
    const RawHttpPeer host([&](const std::string&) {
        // Counted before the comparison: requests 1 to 9 get the error and the tenth gets the
        // text. The next test shows that ten is also the limit, so this is the last attempt that
        // can succeed.
        return ++calls < 10 ? RawHttpPeer::Response(500, "oops") : RawHttpPeer::Response(200, "[1,2]");
    });
    JsonDownLoad fetcher;
    std::vector<std::string> texts;
    fetcher.DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs& args) { texts.push_back(args.Desc); };
    fetcher.SetPath(host.Url() + "/list.json");
    ASSERT_TRUE(RunUntil([&] { return !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"[1,2]"});
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(CountLines("download error"), 0);
}

TEST_F(DownloadTest, TextFetchGivesUpAfterTenRequests) {
    const RawHttpPeer host([](const std::string&) { return RawHttpPeer::Response(404, "<html>no</html>"); });
    JsonDownLoad fetcher;
    bool reported = false;
    fetcher.DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs&) { reported = true; };
    fetcher.SetPath(host.Url() + "/list.json");
    ASSERT_TRUE(RunUntil([&] { return CountLines("download error") == 1; }));
    // Leaves time for an eleventh request to reach the peer, which the count below would then
    // show.
    RunFor(0.1f);
    EXPECT_EQ(host.Requests().size(), 10u);
    // Giving up goes to the log and the prompt; the handler is not called, so code that waits for
    // DPSelectedItem alone does not learn of it.
    EXPECT_FALSE(reported);
    // The reconnect prompt opens; where its window cannot be made yet, the attempt shows in the faults.
    const bool prompted = Global::Stage->GetNode().Find("ReconnectWindow") ||
                          std::ranges::any_of(faultLines, [](const std::string& line) {
                              return line.find("ReconnectWindow") != std::string::npos;
                          });
    EXPECT_TRUE(prompted);
    // The attempt to open the window may have left a fault that this test expects, so it is
    // cleared here.
    Faults::Reset();
}

// Unlike DownLoadImage, this loader stays silent when it fails. The loop therefore waits for the
// scene object to vanish, which happens in both cases, and the final counts show two requests but
// one report.
TEST_F(DownloadTest, PictureByAddressReportsOnlyAPicture) {
    const RawHttpPeer host([](const std::string& request) {
        return request.starts_with("GET /p.png ") ? RawHttpPeer::Response(200, Pixel) : RawHttpPeer::Response(404, "");
    });
    int reports = 0;
    for (const std::string path : {"/p.png", "/missing.png"}) {
        const Ref<AssetLoadUrl> loader = AssetLoadUrl::Create();
        loader->DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs& args) {
            EXPECT_TRUE(std::any_cast<std::shared_ptr<Texture>>(args.obj));
            ++reports;
        };
        loader->SetLoadImage(host.Url() + path);
        EXPECT_TRUE(Scene::Root().Find("AssetLoadUrl"));
        EXPECT_TRUE(RunUntil([&] { return !Scene::Root().Find("AssetLoadUrl"); }))
            << path << ": its object goes when the load ends, whether or not it brought a picture";
    }
    EXPECT_EQ(host.Requests().size(), 2u);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Tolva

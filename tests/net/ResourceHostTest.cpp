/*
 * Runs a LocalServer over a copied package with one added bundle, and fetches from it over real
 * HTTP what the client's download code would ask for. The fixture points the shared
 * Global::HttpResourcesAddress at that server, so addresses worked out by Global lead back to it.
 * Fetch turns the asynchronous Http::Send into a plain call by running the loop until the callback
 * has stored a result. The tests then pass the bodies through the client's own parsers, so that
 * host and client are checked against each other.
 */
#include <gmock/gmock.h>

#include "app/GameOptions.h"
#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "core/time/Dates.h"
#include "engine/base/Clock.h"
#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/http/Http.h"
#include "net/download/Manifest.h"
#include "server/LocalServer.h"
#include "tests/net/NetTest.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

// The byte 0xFF occurs in no valid UTF-8 text, so comparing bodies with this string also shows
// that the bundle travels as raw bytes.
const std::string Bundle = "\x01\x02 a scrambled bundle \xFF"s;

// The real package's server files, with one published bundle beside them.
std::filesystem::path PackageWithABundle(const std::filesystem::path& folder) {
    for (const char* edition : {"en", "jp"}) {
        // The recursive copy makes the Server folder itself but not the folders above it, so those
        // have to exist first.
        std::filesystem::create_directories(folder / edition / "Files");
        std::filesystem::copy(PackageFolder() / edition / "Files/Server", folder / edition / "Files/Server",
                              std::filesystem::copy_options::recursive);
    }
    Files::Write(folder / "en/Files/Live2D/Mira_android.ab", Bundle);
    return folder;
}

class ResourceHostTest : public NetTest {
protected:
    ResourceHostTest() : server({.dataFolder = store.Path(), .packageFolder = PackageWithABundle(package.Path())}) {
        Global::HttpResourcesAddress = server.Url() + "/puzzle_test_en/";
        Global::gameMode = GameMode::Local;
    }

    HttpResult Fetch(const std::string& url, HttpMethod method = HttpMethod::Get) {
        std::optional<HttpResult> result;
        // The callback writes into the local `result`, so this function has to wait for it before
        // returning.
        Http::Send({.url = url, .method = method}, Http::Application(), [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        // A function that returns a value cannot use ASSERT_TRUE, so a timeout is recorded as a
        // failure and an empty HttpResult goes back.
        return result.value_or(HttpResult{});
    }

    // Declared before `server`, because members are built in this order: the folders must exist
    // and be filled when the server starts, and they outlive it on the way down.
    TemporaryFolder store, package;
    LocalServer server;
};

TEST_F(ResourceHostTest, ManifestListsWhatTheHostServesAndTheCopyIsKept) {
    const HttpResult manifest = Fetch(Global::HttpResourcesAddress + "WMResFile/FileMd5.xml");
    ASSERT_TRUE(manifest.IsSuccess());
    ASSERT_TRUE(Global::LoadResXmlConfig(manifest.response->body));
    ASSERT_EQ(Global::CacheFileMd5.size(), 1u);
    // The key is the file name without its extension: Mira_android.ab is listed as Mira_android.
    const FileMd5Data entry = *Global::GetCacheFileMd5("Mira_android");
    EXPECT_EQ(entry.Type, DownLoadType::AssetBundle);
    EXPECT_EQ(entry.Size, static_cast<float>(Bundle.size()));

    bool save = false;
    // With no local copy yet, the call gives the download address and sets `save` to tell the
    // caller to store what it fetches.
    const std::string address = Global::CalcCheckFileUrl(entry, save);
    ASSERT_TRUE(save);
    const HttpResult file = Fetch(address);
    ASSERT_TRUE(file.IsSuccess()) << address;
    EXPECT_EQ(file.response->body, Bundle);
    EXPECT_EQ(Codec::Md5(file.response->body), entry.MD5);
    ResManager::SaveFile(entry.FileName, file.response->body, entry.Type);
    // The same call now gives the path of the stored copy and has to clear `save`, which is still
    // true from the first call.
    EXPECT_EQ(Global::CalcCheckFileUrl(entry, save), Global::CheckFile(entry.FileName, entry.Type));
    EXPECT_FALSE(save);
}

TEST_F(ResourceHostTest, VersionRankingsAndPagesAreServed) {
    const HttpResult version = Fetch(Global::HttpResourcesAddress + "Version.json");
    ASSERT_TRUE(version.IsSuccess());
    EXPECT_EQ(Json::Parse(version.response->body)["ClientVer"].AsString(), TOLVA_VERSION);

    for (const char* name : {"RankPlayerMiniData.txt", "RankGuildMiniData.txt"}) {
        const HttpResult ranking = Fetch(Global::HttpResourcesAddress + name);
        ASSERT_TRUE(ranking.IsSuccess()) << name;
        // The ranking is JSON, compressed and then written as Base64, so it is undone in the
        // reverse order.
        const Json rows = Json::Parse(Codec::Inflate(Codec::FromBase64(ranking.response->body)));
        ASSERT_FALSE(rows.Items().empty()) << name << ": the sample town is ranked";
        // Ranks start at 1 and follow the order of the rows without gaps.
        for (size_t i = 0; i < rows.Items().size(); ++i) EXPECT_EQ(rows.Items()[i]["RankID"].AsInt(), int(i) + 1);
    }
    for (const char* page : {"/en/games/tal/help", "/games/tal/contact"}) {
        const HttpResult answer = Fetch(server.Url() + page);
        ASSERT_TRUE(answer.IsSuccess()) << page;
        EXPECT_THAT(answer.response->Header("Content-Type"), testing::StartsWith("text/html"));
    }
    EXPECT_EQ(Fetch(server.Url() + "/puzzle_formal_jp/nothing.txt").response->status, 404);
}

TEST_F(ResourceHostTest, EveryAnswerTellsTheServersTime) {
    const HttpResult head = Fetch(server.Url() + "/", HttpMethod::Head);
    ASSERT_TRUE(head.response);
    DateTime date;
    ASSERT_TRUE(Global::GMTStrParse(head.response->Header("Date"), date)) << head.response->Header("Date");
    // The division drops fractions of a second, so a gap of 4.9 s counts as 4 and passes. The
    // absolute value lets either time be ahead.
    EXPECT_LT(std::chrono::abs(std::chrono::seconds((Clock::UtcNow() - date).Ticks() / TimeSpan::TicksPerSecond)),
              std::chrono::seconds(5));
}

}  // namespace
}  // namespace Tolva

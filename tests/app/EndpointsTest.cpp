// Start-up's choice of addresses by mode and edition.
#include "app/Endpoints.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Each test calls SelectEndpoints and reads the addresses back from Global. The log receiver, set
// before the test body runs, keeps only error lines, so a test can demand none or an exact list.
class EndpointsTest : public EngineTest {
protected:
    EndpointsTest() {
        Log::SetReceiver([this](std::string_view line, LogKind kind) {
            if (kind == LogKind::Error) errors.emplace_back(line);
        });
    }

    std::vector<std::string> errors;
};

TEST_F(EndpointsTest, EachModeAndEditionHasItsPortAndFolder) {
    struct Case {
        GameMode mode;
        AppLanguages edition;
        std::string server;
        std::string resources;
    };
    // Only Local with EN uses port 8087 here; the other cases use 8085. The folder joins the kind
    // of mode and the edition: Local and Test give test, both formal modes give formal, so
    // FormalPack with JP ends in puzzle_formal_jp.
    const Case cases[]{
        {GameMode::Local, AppLanguages::EN, "http://127.0.0.1:8087", "http://127.0.0.1:8087/puzzle_test_en/"},
        {GameMode::Test, AppLanguages::JP, "http://127.0.0.1:8085", "http://127.0.0.1:8085/puzzle_test_jp/"},
        {GameMode::FormalTest, AppLanguages::EN, "http://127.0.0.1:8085", "http://127.0.0.1:8085/puzzle_formal_en/"},
        {GameMode::FormalPack, AppLanguages::JP, "http://127.0.0.1:8085", "http://127.0.0.1:8085/puzzle_formal_jp/"},
    };
    for (const Case& c : cases) {
        // The globals still hold the previous case's addresses, so each call has to set all four
        // again.
        SelectEndpoints({.edition = c.edition, .mode = c.mode});
        EXPECT_EQ(Global::GateUrl, c.server);
        EXPECT_EQ(Global::LoginHttpPort, c.server) << "commands and account requests share the address";
        EXPECT_EQ(Global::ip, "127.0.0.1");
        EXPECT_EQ(Global::HttpResourcesAddress, c.resources);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(EndpointsTest, GivenAddressesReplaceWholeAddresses) {
    SelectEndpoints({.edition = AppLanguages::EN,
                     .mode = GameMode::Local,
                     .serverUrl = "http://game.test:9000/",
                     .resourcesUrl = "http://files.test/tolva"});
    // The server loses its closing slash and the resource address gains one, so paths can be
    // appended to either. The ip is the host alone, without scheme or port.
    EXPECT_EQ(Global::GateUrl, "http://game.test:9000");
    EXPECT_EQ(Global::ip, "game.test");
    EXPECT_EQ(Global::HttpResourcesAddress, "http://files.test/tolva/");
    SelectEndpoints({.edition = AppLanguages::JP, .mode = GameMode::FormalPack, .serverUrl = "http://game.test:9000"});
    EXPECT_EQ(Global::HttpResourcesAddress, "http://game.test:9000/puzzle_formal_jp/")
        << "without a resource address the folder is under the server's";
}

TEST_F(EndpointsTest, AnUnknownEditionOrModeKeepsTheBuiltInAddresses) {
    const std::string server = Global::GateUrl, account = Global::LoginHttpPort;
    SelectEndpoints({.edition = AppLanguages::CN, .mode = GameMode::FormalPack});
    SelectEndpoints({.edition = AppLanguages::EN, .mode = static_cast<GameMode>(5)});
    // Each call fails for one reason only, first the edition and then the mode, and logs exactly
    // one error in that order.
    EXPECT_THAT(errors, testing::ElementsAre("未知s3路径：CN", "Error:5"));
    EXPECT_EQ(Global::GateUrl, server);
    EXPECT_EQ(Global::LoginHttpPort, account);
}

}  // namespace
}  // namespace Tolva

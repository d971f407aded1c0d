// Whole files, and the paths from outside that must stay inside their folder.
#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

TEST(FilesTest, WriteReplacesInOneStepAndMakesFolders) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "a" / "b" / "record.json";
    Files::Write(file, "old");
    // The explicit length keeps the NUL in the middle: three letters, the NUL and five letters
    // make 9. Built from the bare literal, the string would end after "new", and the test could
    // not tell whether writing and reading go by length.
    Files::Write(file, std::string("new\0bytes", 9));
    EXPECT_EQ(Files::Read(file), std::string("new\0bytes", 9));
    // The listing starts at the root, so a leftover in any folder below it would show up as a
    // second element.
    EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre(file)) << "no draft is left behind";
    EXPECT_FALSE(Files::TryRead(folder.Path() / "absent"));
    EXPECT_FALSE(Files::TryRead(folder.Path() / "a")) << "a folder is no file";
    EXPECT_THROW(Files::Read(folder.Path() / "absent"), Fault);
    EXPECT_THROW(Files::Write(folder.Path() / "a", "over a folder"), Fault);
}

TEST(FilesTest, ListGoesDeepInNameOrder) {
    TemporaryFolder folder;
    // Written out of name order, so that the order of creation cannot pass for sorting. The .txt
    // file is there to be filtered out.
    for (const char* name : {"b.json", "a/z.json", "a/y.txt", "c.json"}) Files::Write(folder.Path() / name, "");
    std::vector<std::string> names;
    for (const auto& file : Files::List(folder.Path(), ".json")) {
        names.push_back(std::filesystem::relative(file, folder.Path()).string());
    }
    // The order goes by the whole relative path, so a file in folder a comes before b.json at the
    // top.
    EXPECT_EQ(names, (std::vector<std::string>{"a/z.json", "b.json", "c.json"}));
    EXPECT_TRUE(Files::List(folder.Path() / "missing").empty());
}

TEST(FilesTest, NamesFromOutsideStayInsideTheirFolder) {
    // Dots matter only as a whole part of the path: "..name" is an ordinary name that happens to
    // start with two.
    for (const char* inside : {"a.txt", "Prefabs/UI/BoxMessageWindow", "a/./b", "..name"}) {
        EXPECT_TRUE(Files::IsContained(inside)) << inside;
    }
    // "a/../../x" goes down one folder and up two, so it ends outside. "a/.." ends at the folder
    // itself, which is refused as the empty name is.
    for (const char* outside : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/.."}) {
        EXPECT_FALSE(Files::IsContained(outside)) << outside;
    }
    EXPECT_FALSE(Files::IsContained(std::string("a\0b", 3))) << "a NUL would cut the name short";
    TemporaryFolder edition, data;
    // The static calls below resolve names against these folders, so Open has to come first.
    Package::Open(edition.Path(), data.Path());
    EXPECT_EQ(Package::Resource("Audio/Se/pop", ".wav"), edition.Path() / "Resources/Audio/Se/pop.wav");
    EXPECT_THROW(Package::File("../../etc/shadow"), Fault);
    EXPECT_THROW(Package::Resource("/etc/shadow", ""), Fault);
    // The three bytes are the UTF-8 byte order mark, which LoadText must drop. The hex escape ends
    // before the T because T is no hex digit; a letter from A to F there would be swallowed by it.
    Files::Write(edition.Path() / "Resources/Legal.txt", "\xEF\xBB\xBFTerms");
    EXPECT_EQ(Package::LoadText("Legal"), "Terms");
    EXPECT_FALSE(Package::LoadText("Absent"));
}

}  // namespace
}  // namespace Tolva

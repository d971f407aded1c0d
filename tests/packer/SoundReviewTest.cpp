// The sound as a whole: every name that the code, the templates and the stories play has a sound of its own, and
// every sound is as loud as its level says, without clipping.
#include <map>
#include <regex>
#include <set>

#include "app/GameOptions.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "tests/support/CleanRunTest.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/sound/Recipe.h"
#include "tools/packer/sound/SoundStep.h"
#include "tools/packer/sound/Synthesiser.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Name played, and where it was found.
using Played = std::map<std::string, std::string>;

std::vector<std::string> Literals(const std::string& text) {
    static const std::regex literal(R"re("([^"\\]*)")re");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

// The text between the bracket at `open` and the one that closes it.
std::string Arguments(const std::string& text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return {};
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 1) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[group]);
    return found;
}

// A name such as "match_explode{:02}" stands for a run of sounds, as many as the file's constant "...Sounds" says.
void AddFamily(Played& played, const std::string& pattern, const std::string& text, const std::string& where) {
    static const std::regex count(R"(constexpr int \w*Sounds = (\d+);)");
    const std::vector<std::string> counts = Matches(text, count);
    ASSERT_EQ(counts.size(), 1u) << where << " plays the run " << pattern << " but says not how long it is";
    for (int i = 0; i < ParseInt(counts[0]); ++i) played[Replace(pattern, "{:02}", fmt::format("{:02}", i))] = where;
}

// The sound names in C++: literals given to the calls that play sounds; the results of a choice kept in a variable
// `sound`; and the names in a table of rows with a `sound` member.
void ScanCode(Played& played) {
    static const std::regex call(
        R"((PlaySysAudioSe1?|PlaySysAudio|PlayAudioClip|Sounds::PlayAlways|Sounds::Play|PlaySound|SetSoundPlayer|(^|[^\w.>:])Play)\s*\()");
    static const std::regex choice(R"(\bsound\s*=([^;]*);)");
    static const std::regex chosen(R"re([?:]\s*"([^"]+)")re");
    static const std::regex row(R"(struct (\w+) \{[^}]*\bsound;)");
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        if (entry.path().parent_path().filename() == "audio" &&
            entry.path().string().find("engine") != std::string::npos)
            continue;  // The engine plays clips it is given, by no name of its own.
        const std::string text = Files::Read(entry.path());
        const std::string where = entry.path().lexically_relative(SourceFolder()).string();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            for (const std::string& name : Literals(Arguments(text, it->position() + it->length() - 1))) {
                if (name.find("{:02}") != std::string::npos) {
                    AddFamily(played, name, text, where);
                } else {
                    played[name] = where;
                }
            }
        }
        for (const std::string& statement : Matches(text, choice)) {
            for (const std::string& name : Matches(statement, chosen)) played[name] = where;
        }
        for (const std::string& type : Matches(text, row)) {
            for (const std::string& table : Matches(text, std::regex(type + R"( \w+\[\] = \{([\s\S]*?)\};)"))) {
                for (const std::string& name : Literals(table)) played[name] = where;
            }
        }
    }
}

// Buttons and blasts name their sound, and animation events play one.
void ScanTemplates(Played& played) {
    static const std::regex attribute(R"re(\bsound="([^"]+)")re");
    static const std::regex event(R"re(name="PlayAudio"\s+arg="([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / "content" / "templates")) {
        if (entry.path().extension() != ".xml") continue;
        const std::string text = Files::Read(entry.path());
        const std::string where = entry.path().lexically_relative(SourceFolder()).string();
        for (const std::string& name : Matches(text, attribute)) played[name] = where;
        for (const std::string& name : Matches(text, event)) played[name] = where;
    }
}

// A story line's sound, and its music.
void ScanStories(Played& sounds, Played& music) {
    static const std::regex voice(R"re(\bSeVoice="([^"]+)")re");
    static const std::regex song(R"re(\bBgm="([^"]+)")re");
    for (const auto& entry : fs::directory_iterator(SourceFolder() / "content" / "stories")) {
        const std::string text = Files::Read(entry.path());
        const std::string where = entry.path().lexically_relative(SourceFolder()).string();
        for (const std::string& name : Matches(text, voice)) sounds[name] = where;
        for (const std::string& name : Matches(text, song)) music[name] = where;
    }
    sounds.erase("0");
    music.erase("0");
}

Played PlayedMusic() {
    Played music;
    static const std::regex call(R"re(CommonBgmPlay\(\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        for (const std::string& name : Matches(Files::Read(entry.path()), call)) {
            music[name] = entry.path().filename().string();
        }
    }
    return music;
}

fs::path Packed(std::string_view folder, const std::string& name, std::string_view extension) {
    return PackageFolder() / "en" / "Resources" / "Audio" / folder / (name + std::string(extension));
}

class SoundReviewTest : public CleanRunTest {};

TEST_F(SoundReviewTest, EveryNameThatIsPlayedHasASoundOfItsOwn) {
    Played sounds, music = PlayedMusic();
    ScanCode(sounds);
    ScanTemplates(sounds);
    ScanStories(sounds, music);
    ASSERT_GT(sounds.size(), 50u) << "the scan has lost its way";
    for (const auto& [name, where] : sounds) {
        EXPECT_TRUE(fs::exists(Packed("Se", name, ".wav")))
            << where << " plays \"" << name << "\", which has no recipe";
    }
    for (const std::string& name : {"Start", "Home"}) EXPECT_TRUE(music.contains(name)) << name << " is never played";
    for (const auto& [name, where] : music) {
        EXPECT_TRUE(fs::exists(Packed("bgm", name, ".ogg"))) << where << " plays the music \"" << name << "\"";
    }

    // Two names may share a sound only by making it the same way; none does.
    std::map<std::string, std::string> sounding;
    for (const auto& entry : fs::directory_iterator(Packed("Se", "", "").parent_path())) {
        const auto [other, fresh] = sounding.emplace(Files::Read(entry.path()), entry.path().stem().string());
        EXPECT_TRUE(fresh) << entry.path().stem() << " sounds just like " << other->second;
    }
}

TEST_F(SoundReviewTest, TheBoardsTakeTurnsBetweenTheirOwnTracks) {
    const Json parameters = Json::Parse(Files::Read(SourceFolder() / "content" / "tables" / "SystemParams.json"));
    const std::vector<std::string> boards = Split(parameters.Items().at(0)["MatchBGM"].Text(), ',');
    EXPECT_GE(boards.size(), 2u);
    Played music = PlayedMusic(), sounds;
    ScanStories(sounds, music);
    for (const std::string& board : boards) {
        EXPECT_FALSE(music.contains(board)) << board << " is a board track, also played at " << music[board];
    }
}

// A recipe, packed alone.
std::set<std::string> PackErrors(const std::string& recipes) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "content" / "sound" / "test.txt", recipes);
    PackContext context(
        {.content = folder.Path() / "content", .out = folder.Path() / "out", .cache = BuildFolder() / "content-cache"});
    PackSound(context);
    return context.Errors();
}

TEST_F(SoundReviewTest, ASoundThatItsPeaksHoldUnderItsLevelFailsThePack) {
    EXPECT_THAT(PackErrors("[soft]\nsine pitch=440 length=.3 decay=0\n"), IsEmpty());
    // A click and a long hum: lifting the hum to the level would take the click far past full scale.
    const std::set<std::string> errors =
        PackErrors("[spiky] level=4\nnoise length=.01\nsine pitch=300 length=.6 decay=0 gain=.05\n");
    EXPECT_THAT(errors, Contains(HasSubstr("the sound 'spiky' is"))) << "under its level";
    EXPECT_THAT(errors, Contains(HasSubstr("a sharp peak holds it down")));
}

TEST(SoundLevelsTest, FullScaleClipsAndTheLoudnessIsJudgedAgainstTheLevel) {
    const Recipe quiet{.name = "quiet", .level = -10};
    EXPECT_THAT(LevelProblem(quiet, {.peak = 0, .loudness = -25}), HasSubstr("clips"));
    EXPECT_EQ(LevelProblem(quiet, {.peak = -3, .loudness = -25.4f}), "");
    EXPECT_THAT(LevelProblem(quiet, {.peak = -3, .loudness = -22}), HasSubstr("3.0 dB over its level -10"));
    EXPECT_THAT(LevelProblem(quiet, {.peak = -1, .loudness = -28}), HasSubstr("under"));
}

}  // namespace
}  // namespace Tolva

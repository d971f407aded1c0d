// Character voices: every speaker of the stories and every card's puppet has a voice for each mood it speaks in, and
// speaking never repeats a take twice running.
#include <set>

#include "core/Global.h"
#include "core/audio/AudioSeWavManager.h"
#include "core/audio/CharacterVoice.h"
#include "core/audio/Music.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Json.h"
#include "engine/base/Xml.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// Model and mood of every line that a character speaks, and the two moods in which the home screen's puppets speak.
std::set<std::pair<std::string, std::string>> SpokenVoices() {
    // A set, so a pair spoken in many lines counts once and the size check in the test below
    // counts distinct voices, not lines.
    std::set<std::pair<std::string, std::string>> voices;
    for (const auto& entry : fs::directory_iterator(SourceFolder() / "content" / "stories")) {
        const pugi::xml_document script = Xml::Load(entry.path());
        for (const pugi::xml_node line : script.child("Root").children()) {
            for (const std::string slot : {"Left", "Mid", "Right"}) {
                const std::string model = line.attribute(("Live2D" + slot + "AID").c_str()).value();
                // An absent attribute reads as 0, so a line without, say, LeftSay adds nothing for
                // its left slot. A model of "0" is passed over even where the slot is marked as
                // speaking.
                if (line.attribute((slot + "Say").c_str()).as_int() != 1 || model == "0") continue;
                voices.emplace(model, line.attribute((slot + "Mood").c_str()).value());
            }
        }
    }
    const Json cards = Json::Parse(Files::Read(SourceFolder() / "content" / "tables" / "Card.json"));
    for (const Json& card : cards.Items()) {
        for (const std::string form : {"Live2DModelA", "Live2DModelC"}) {
            // Both moods go in whether or not a story uses the model, so a card that appears in no
            // story still needs its takes: two forms in two moods give up to four pairs a card.
            for (const std::string mood : {"Talk", "Happy"}) voices.emplace(card[form].Text(), mood);
        }
    }
    return voices;
}

// Looks for the file itself instead of speaking it, so the check covers every take and not just
// those that Speak happens to pick.
bool Packed(const std::string& sound) {
    return fs::exists(Package::Resource("Audio/Se/" + sound, ".wav"));
}

class CharacterVoiceTest : public EngineTest {
protected:
    CharacterVoiceTest() {
        Global::SeAudioSource = Make("<AudioSource/>")->GetComponent<AudioSource>();
        Global::Live2DAudioSource = Make(R"(<AudioSource volume="0.3"/>)")->GetComponent<AudioSource>();
        Make("<AudioSeWavManager/>");
        Audio::ClearHistory();
    }

    // Gives the name of the clip on the voice source after each call, or an empty string when
    // there is none. A call that leaves the source alone records the former clip again.
    std::vector<std::string> Say(std::string_view model, std::string_view mood, int times) {
        std::vector<std::string> said;
        for (int i = 0; i < times; ++i) {
            CharacterVoice::Speak(model, mood);
            said.push_back(Global::Live2DAudioSource->clip ? Global::Live2DAudioSource->clip->Name() : "");
        }
        return said;
    }
};

TEST_F(CharacterVoiceTest, EverySpeakerHasAVoiceForEachMoodTheySpeakIn) {
    const auto voices = SpokenVoices();
    // Without this stop, an empty result would leave the loop nothing to check and the test would
    // pass.
    ASSERT_GE(voices.size(), 16u) << "eight puppets in two moods at least";
    for (const auto& [model, mood] : voices) {
        for (int take = 0; take < CharacterVoice::Takes; ++take) {
            const std::string sound = CharacterVoice::SoundName(model, mood, take);
            EXPECT_TRUE(Packed(sound)) << model << " in the mood '" << mood << "' needs the sound " << sound;
        }
    }
    // Takes count from 0 in code and from 1 in sound names, so take 2 ends in 3.
    EXPECT_EQ(CharacterVoice::SoundName("MiraFox", "0", 2), "voice_mirafox_talk3") << "no mood speaks plainly";
}

TEST_F(CharacterVoiceTest, ALineIsSpokenOnTheVoiceSourceInAnotherTakeEachTime) {
    // Twelve lines give every take room to come up; with Takes above 12 the count below could not
    // be reached.
    const std::vector<std::string> said = Say("Nilo", "Happy", 12);
    std::set<std::string> takes;
    for (size_t i = 0; i < said.size(); ++i) {
        EXPECT_TRUE(said[i].starts_with("voice_nilo_happy")) << said[i];
        if (i > 0) EXPECT_NE(said[i], said[i - 1]) << "the same take twice running";
        takes.insert(said[i]);
    }
    EXPECT_EQ(takes.size(), static_cast<size_t>(CharacterVoice::Takes));
    EXPECT_EQ(Global::Live2DAudioSource->GetVolume(), 0.3f) << "at the player's voice volume";
    EXPECT_EQ(Audio::History().back(), said.back());
}

TEST_F(CharacterVoiceTest, AMoodWithoutAVoiceSpeaksPlainlyAndAnUnknownModelIsSilent) {
    for (const std::string& said : Say("Vesper", "Sleepy", 3)) EXPECT_TRUE(said.starts_with("voice_vesper_talk"));
    // Vesper's last clip must go first, or Say could return it as Nobody's.
    Global::Live2DAudioSource->Clear();
    EXPECT_EQ(Say("Nobody", "Talk", 1), std::vector<std::string>{""});
    EXPECT_THAT(Faults::Missing(), testing::IsEmpty()) << "silence is no missing asset";
}

}  // namespace
}  // namespace Tolva

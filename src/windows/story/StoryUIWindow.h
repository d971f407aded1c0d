// Plays one episode of a card's story: backgrounds behind covers, title cards, up to three characters, and the
// speaker's lines typed out. Taps advance; auto runs on; the interface can hide; skip and the log go to the owner.
#pragma once

#include <optional>
#include <vector>

#include "core/ui/UserControl.h"
#include "data/tables/CardStoryData.h"

namespace Tolva {

class Live2DAniManager;
class NewTypewriterEffect;
class Picture;

enum class StoryEvent { Ended = 0, Skip = 1, Log = 2 };

class StoryUIWindow final : public UserControl {
public:
    // Nothing when the script could not be read: taps, auto and the log then do nothing.
    void InitWindow(std::optional<std::vector<CardStoryData>> lists);

    void Update() override;
    // Auto holds while that window is open over the story, so that the episode does not end out of sight.
    void WaitFor(Ref<UserControl> window);

    std::vector<CardStoryData> cardStoryLists;
    std::vector<CardStoryData> carsStoryHistoryLists;
    int Index = 0;
    CardStoryData CurCardStroyData;
    bool isHide = false;
    bool isAuto = false;
    bool canNextTalk = false;
    bool canNextBg = false;
    bool isBgName = false;
    bool isBgNameFinish = false;
    bool canNext = false;
    bool loaded = false;  // The episode's lines were read.
    float _time = 0;

private:
    static constexpr float LeftModelPos = -270, RightModelPos = 270;
    static constexpr int DefaultFontSize = 46;
    static constexpr float CoverSeconds = 1, TitleSeconds = 1, TickSeconds = 1;

    std::vector<Ref<UserControl>> covers_;  // The windows over the story that auto waits for.

    void InitializeComponent() override;
    void ShowNextConfig();
    void TrsBak();
    void CheckBak();
    void ShowStoryNameBg();
    void ShowStoryTalk();
    void ChangeLive2d();
    // The speaker babbles in their own voice while the line is typed.
    void SpeakLine();
    void PlaceModel(Live2DAniManager& slot, const std::string& model, const std::string& mood, int say, float x);
    void ClearModels();
    bool Covered();
    void OnTap();
    void SetHideLists(bool show);
    void ShowPicture(const Ref<Picture>& picture, const std::string& name);

    Controls<Node> HideLists{this, "HideLists"};
    Control<Button> HidBtn{this, "HidBtn"};
    Control<Button> SkipBtn{this, "SkipBtn"};
    Control<Button> AutoBtn{this, "AutoBtn"};
    Control<Sprite> autoBtnBg{this, "AutoBtn"};  // The button's own background.
    Control<Button> LogBtn{this, "LogBtn"};
    Control<Button> OnClick{this, "OnClick"};
    Control<Picture> Bak{this, "Bak"};
    Control<Picture> TraBak{this, "TraBak"};
    Control<Label> StoryNameLabel{this, "StoryNameLabel"};
    Control<Sprite> StoryNameBg{this, "StoryNameBg"};
    Control<Label> StoryDesLabel{this, "StoryDesLabel"};
    Control<NewTypewriterEffect> typerWriterEffect{this, "StoryDesLabel"};
    Control<Label> MapName{this, "MapName"};
    Control<Widget> MapNameBg{this, "MapNameBg"};
    Control<Live2DAniManager> LeftModel{this, "LeftModel"};
    Control<Live2DAniManager> RightModel{this, "RightModel"};
    Control<Live2DAniManager> MidModel{this, "MidModel"};
};

}  // namespace Tolva

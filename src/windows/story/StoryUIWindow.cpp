/*
 * Runs a story script line by line. For each line ShowNextConfig, TrsBak, CheckBak,
 * ShowStoryNameBg and ShowStoryTalk follow one another: music and cover, background, title card,
 * then characters and typed words. The chain pauses at a cover until its fade ends, and at a title
 * card until a tap or auto goes on. OnTap and Update share the flags that say what may happen
 * next: canNextBg after the cover, isBgName once the title is past, canNextTalk once the words are
 * out.
 */
#include "windows/story/StoryUIWindow.h"

#include <tuple>

#include "core/GameLog.h"
#include "core/audio/AudioSeWavManager.h"
#include "core/audio/CharacterVoice.h"
#include "core/audio/Music.h"
#include "core/character/Live2DAniManager.h"
#include "core/ui/Pictures.h"
#include "core/widgets/NewTypewriterEffect.h"
#include "data/player/RoleData.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {
namespace {

// In the script's text fields "0" means nothing is set; as a RoleName it means the player.
constexpr std::string_view None = "0";
constexpr std::string_view Backgrounds = "Texture/MapBg/";
constexpr int BlackCover = 1, WhiteCover = 2;
constexpr float SpeakerZ = -5, ListenerZ = -2;
const Color Listener{0.35f, 0.35f, 0.35f, 1};
const Color AutoOn{0.5f, 0.5f, 0.5f, 1};

// Without a loaded player the "0" itself is returned.
std::string SpeakerName(const std::string& roleName) {
    return roleName == None && HasPlayer() ? Player().RoleName : roleName;
}

}  // namespace

TOLVA_COMPONENT(StoryUIWindow);

void StoryUIWindow::InitializeComponent() {
    OnClick->SetOnClick(WhileAlive([this] { OnTap(); }));
    HidBtn->SetOnClick(WhileAlive([this] {
        isHide = !isHide;
        SetHideLists(!isHide);
        // The button goes away with the rest, so the way back is a tap on the screen, which OnTap
        // takes first.
        HidBtn->GetNode().SetActive(!isHide);
    }));
    AutoBtn->SetOnClick(WhileAlive([this] {
        isAuto = !isAuto;
        GameLog::Log(isAuto ? "开启自动" : "停止自动");
        autoBtnBg->SetColor(isAuto ? AutoOn : Color(1, 1, 1, 1));
    }));
    // Skip is raised even when no script was read; isTrue tells the owner which case it is.
    SkipBtn->SetOnClick(WhileAlive([this] { Raise(StoryEvent::Skip, {.isTrue = loaded}); }));
    LogBtn->SetOnClick(WhileAlive([this] {
        if (loaded) Raise(StoryEvent::Log, {.obj = carsStoryHistoryLists});
    }));
    typerWriterEffect->ReportTo(*this, [this](const DPSelectedItemEventArgs& args) {
        if (args.As<TypewriterEvent>() == TypewriterEvent::Finished) canNextTalk = true;
    });
    MapNameBg->GetNode().SetActive(false);
    TraBak->GetNode().SetActive(false);
    StoryDesLabel->SetText("");
    StoryNameLabel->SetText("");
}

void StoryUIWindow::InitWindow(std::optional<std::vector<CardStoryData>> lists) {
    // loaded stays false on a new window here, and that flag is what holds back taps, auto and the
    // log. An empty list is different: it counts as loaded and raises Ended at once.
    if (!lists) return;
    loaded = true;
    cardStoryLists = std::move(*lists);
    MapNameBg->GetNode().SetActive(false);
    Index = 0;
    carsStoryHistoryLists.clear();
    ShowNextConfig();
}

// Index points at the next line to show, not the current one. In a script of three lines it is 3
// while the last is on screen, so the following call raises Ended.
void StoryUIWindow::ShowNextConfig() {
    if (Index >= std::ssize(cardStoryLists)) {
        GameLog::Log("剧情对话结束");
        Raise(StoryEvent::Ended);
        return;
    }
    // The line being left is done with; the new one earns both again.
    canNextTalk = false;
    canNextBg = false;
    StoryDesLabel->SetText("");
    CurCardStroyData = cardStoryLists[Index];
    // The line joins the log as it starts, before its words are typed. A talk of "0" is left out,
    // an empty one is kept.
    if (CurCardStroyData.RoleTalk != None) carsStoryHistoryLists.push_back(CurCardStroyData);
    ++Index;
    TrsBak();
}

void StoryUIWindow::TrsBak() {
    if (CurCardStroyData.Bgm != None) Global::CommonBgmPlay(CurCardStroyData.Bgm);
    const int cover = CurCardStroyData.MapType;
    // Any other value means no cover, and the background changes at once.
    if (cover != BlackCover && cover != WhiteCover) return CheckBak();
    ShowPicture(TraBak, cover == BlackCover ? "black" : "white");
    // The cover starts clear and turns opaque over CoverSeconds. The new background is set only
    // when the fade completes, and canNextBg stays false until then, so taps and auto cannot start
    // another line meanwhile.
    TraBak->SetColor(Color(1, 1, 1, 0));
    TraBak->GetNode().SetActive(true);
    Tweens().Tint(TraBak, Color(1, 1, 1, 1), CoverSeconds).OnComplete(WhileAlive([this] {
        TraBak->GetNode().SetActive(false);
        CheckBak();
    }));
}

void StoryUIWindow::CheckBak() {
    // A line with no background of its own keeps the last one, and the characters with it; a new
    // background removes them.
    if (CurCardStroyData.MapBg != None) {
        ClearModels();
        ShowPicture(Bak, CurCardStroyData.MapBg);
    }
    canNextBg = true;
    ShowStoryNameBg();
}

void StoryUIWindow::ShowStoryNameBg() {
    if (CurCardStroyData.MapName == None) {
        // With no title card both flags are set as if one had been shown, and the words follow
        // directly.
        isBgName = true;
        isBgNameFinish = true;
        return ShowStoryTalk();
    }
    ClearModels();
    isBgName = false;
    isBgNameFinish = false;
    MapName->SetText(CurCardStroyData.MapName);
    SetHideLists(false);
    HidBtn->GetNode().SetActive(false);
    // Switched on after the lists are hidden, so that a tap can leave the title card whatever
    // HideLists contains.
    OnClick->GetNode().SetActive(true);
    MapNameBg->SetColor(Color(1, 1, 1, 0));
    MapNameBg->GetNode().SetActive(true);
    // The end of the fade matters to auto alone; a tap may leave the card earlier.
    Tweens().Tint(MapNameBg, Color(1, 1, 1, 1), TitleSeconds).OnComplete(WhileAlive([this] { isBgNameFinish = true; }));
}

void StoryUIWindow::ShowStoryTalk() {
    // Taps on the words count again at the next tick of the clock in Update, which is not
    // restarted here. If _time stands at 0.7, the wait is 0.3 seconds; it is never meant to exceed
    // TickSeconds by more than a frame.
    canNext = false;
    isBgName = true;
    MapNameBg->GetNode().SetActive(false);
    SetHideLists(true);
    HidBtn->GetNode().SetActive(true);

    ChangeLive2d();
    SpeakLine();
    if (CurCardStroyData.SeVoice != None && AudioSeWavManager::Instance) {
        AudioSeWavManager::Instance->PlaySysAudioSe(CurCardStroyData.SeVoice);
    }
    if (CurCardStroyData.RoleColorBg != None) StoryNameBg->SetSpriteName(CurCardStroyData.RoleColorBg);
    StoryNameLabel->SetText(SpeakerName(CurCardStroyData.RoleName));
    StoryDesLabel->SetFontSize(CurCardStroyData.FontSize == 0 ? DefaultFontSize : CurCardStroyData.FontSize);
    if (CurCardStroyData.RoleTalk.empty()) {
        StoryDesLabel->SetText("");
        // Nothing is typed, so no Finished event will come to set this flag.
        canNextTalk = true;
    } else {
        canNextTalk = false;
        typerWriterEffect->StartChat(CurCardStroyData.RoleTalk);
    }
    if (CurCardStroyData.MapShake == 1) {
        Tweens().Shake(Bak->GetNode(), 0.6f,
                       {.strength = {20, 20}, .vibrato = 50, .randomness = 180, .snapping = true, .fadeOut = true});
    }
}

void StoryUIWindow::ChangeLive2d() {
    const CardStoryData& line = CurCardStroyData;
    PlaceModel(*LeftModel, line.Live2DLeftAID, line.LeftMood, line.LeftSay, LeftModelPos);
    PlaceModel(*RightModel, line.Live2DRightAID, line.RightMood, line.RightSay, RightModelPos);
    PlaceModel(*MidModel, line.Live2DMidAID, line.MidMood, line.MidSay, 0);
}

void StoryUIWindow::SpeakLine() {
    const CardStoryData& line = CurCardStroyData;
    // The player's own lines are silent, and so is a line with nothing to type.
    if (line.RoleName == None || line.RoleTalk.empty()) return;
    const std::tuple<const std::string&, const std::string&, int> slots[] = {
        {line.Live2DLeftAID, line.LeftMood, line.LeftSay},
        {line.Live2DRightAID, line.RightMood, line.RightSay},
        {line.Live2DMidAID, line.MidMood, line.MidSay}};
    for (const auto& [model, mood, say] : slots) {
        // Slots are tried left, right, middle, and the first one speaking with a model present
        // gives the voice, so a line has one voice at most.
        if (say == 1 && model != None) return CharacterVoice::Speak(model, mood);
    }
}

// Shows a model in its slot or clears the slot when the line names none. A speaker gets normal
// speed, full colour and z -5; a listener gets the held speed, a dark tint and z -2, which sets
// the two apart.
void StoryUIWindow::PlaceModel(Live2DAniManager& slot, const std::string& model, const std::string& mood, int say,
                               float x) {
    if (model == None) return slot.Clear();
    slot.SetAssetBundleName(model);
    // Without a mood no state is requested for the model.
    if (mood != None) slot.PlayState(mood);
    const bool speaking = say == 1;
    slot.SetSpeed(speaking ? 1 : Live2DAniManager::HeldSpeed);
    slot.SetLive2DColor(speaking ? Color(1, 1, 1, 1) : Listener);
    slot.GetNode().SetLocalPosition({x, 0});
    slot.GetNode().SetZ(speaking ? SpeakerZ : ListenerZ);
}

void StoryUIWindow::ClearModels() {
    LeftModel->Clear();
    RightModel->Clear();
    MidModel->Clear();
}

void StoryUIWindow::Update() {
    _time += Time::Delta();
    if (_time >= TickSeconds) {
        canNext = true;
        _time = 0;
    }
    // Covered comes last, so the list of windows is tidied only while auto is on and a script is
    // loaded.
    if (isAuto && loaded && !Covered()) {
        if (!isBgName) {
            if (isBgNameFinish) {
                // Cleared before the words start, so one finished fade moves auto on once.
                isBgNameFinish = false;
                ShowStoryTalk();
            }
        } else if (canNextTalk && canNextBg) {
            ShowNextConfig();
        }
    }
    // Hiding the interface switches off the words' box with the typewriter in it; the line goes on typing all the
    // same, so that auto can finish it and move on.
    if (!typerWriterEffect->GetNode().IsActiveInHierarchy()) typerWriterEffect->Update();
}

void StoryUIWindow::WaitFor(Ref<UserControl> window) {
    if (window) covers_.push_back(window);
}

bool StoryUIWindow::Covered() {
    // Windows that are gone or being destroyed are dropped at the moment of asking, so nobody has
    // to report that one has closed.
    std::erase_if(covers_,
                  [](const Ref<UserControl>& window) { return !window || window->GetNode().IsBeingDestroyed(); });
    return !covers_.empty();
}

// The order of the checks gives each tap one meaning: bring the interface back, leave the title
// card, move to the next line, or finish the typing. A tap that brings the interface back does not
// advance the story.
void StoryUIWindow::OnTap() {
    if (isHide) {
        SetHideLists(true);
        isHide = false;
        return;
    }
    // Until the line's cover has lifted there is nothing to advance.
    if (!loaded || !canNextBg) return;
    if (!isBgName) return ShowStoryTalk();
    if (!canNext) return;
    if (canNextTalk) return ShowNextConfig();
    // The words are still being typed: this tap ends the typing and does not change the line.
    typerWriterEffect->OnFinish();
}

void StoryUIWindow::SetHideLists(bool show) {
    for (const auto& node : HideLists) node->SetActive(show);
}

void StoryUIWindow::ShowPicture(const Ref<Picture>& picture, const std::string& name) {
    Global::ShowPictureByName(picture, name, Backgrounds);
}

}  // namespace Tolva

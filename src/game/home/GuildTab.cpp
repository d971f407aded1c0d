/*
 * Switches the guild tab between its list, search, create and own-guild views, checks what the
 * player types, and turns taps into home events. No request is sent from here: an event is raised,
 * and the answer comes back through methods such as GetRandomList, GetSearchList and
 * SelectGuildUIWindow, which fill pooled rows. ShowFrame and ShowOwnGuild choose the view and put
 * the home into its guild state. StaminaList is the model behind the stamina rows: a change is
 * made there first, and then the rows are drawn again from a copy of it.
 */
#include "game/home/GuildTab.h"

#include <algorithm>

#include "core/Super.h"
#include "core/text/Languages.h"
#include "core/ui/Rows.h"
#include "core/widgets/SlideItems.h"
#include "core/widgets/WidgetRefreshPanel.h"
#include "data/player/RoleData.h"
#include "data/settings/WordFilter.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/home/GameMainUI.h"
#include "net/records/Requests.h"
#include "windows/guild/GuildGetTiLiItem.h"
#include "windows/guild/GuildInputFilter.h"
#include "windows/guild/GuildListRows.h"
#include "windows/guild/GuildSendTiLiControl.h"
#include "windows/guild/GuildState.h"

namespace Tolva {
namespace {

constexpr int RelaxedText = 107, KeenText = 106;
constexpr int NoResultText = 6246, SearchHintText = 6253;
constexpr int InvalidNameText = 2000, ForbiddenNameText = 6187, NoGoldText = 6186;
constexpr std::string_view NoResultSprite = "GuildUIAtlas/check(2)", SearchSprite = "GuildUIAtlas/fdj";
constexpr std::string_view HelpKey = "GetGuild";  // Set once the guild's help pages have been seen.
constexpr int GuildHelpPages = 2;
constexpr int SlideFrom = 1000;
constexpr size_t ScrollFrom = 5;  // Search results beyond which the list scrolls.
constexpr std::string_view CreateCostParam = "GuildCreateCost";

}  // namespace

TOLVA_COMPONENT(GuildTab);

void GuildTab::Awake() {
    GuildListBtn->SetOnClick(WhileAlive([this] { SelectGuildWindow(); }));
    GuildSearchGuildListBtn->SetOnClick(WhileAlive([this] { SelectGuildSearchWindow(); }));
    GuildCreateGuildListBtn->SetOnClick(WhileAlive([this] { SelectCreateGuildSearchWindow(); }));
    SearchInput->SetOnChange(WhileAlive([this] { CheckSearchInputText(); }));
    SearchBtn->SetOnClick(WhileAlive([this] {
        if (CheckSearchName()) Raise(HomeEvent::SearchGuilds, {.Text = SearchInput->GetValue()});
    }));
    C_InputGuildName->SetOnChange(WhileAlive([this] { CheckCeateInputText(); }));
    // With only two guild types, left and right do the same thing, so one handler that flips the
    // flag serves both arrows.
    for (const Ref<Button> arrow : {Ref<Button>(C_LeftGuildTypeBtn), Ref<Button>(C_RightGuildTypeBtn)}) {
        arrow->SetOnClick(WhileAlive([this] {
            C_GuildType = !C_GuildType;
            Global::GetLanguagesStr(C_GuildTypeLabel, C_GuildType ? RelaxedText : KeenText);
        }));
    }
    needLevel_.Connect(*this, C_LeftGuildNeedLevelBtn, C_RightGuildNeedLevelBtn);
    RaiseOnClick(C_ChangeTeamBtn, HomeEvent::ChooseGuildIcon);
    C_GuildCreateBtn->SetOnClick(WhileAlive([this] { Create(); }));
    C_GuildCreateBtnTxt->SetText(Global::GetGuildSystemParamsData(CreateCostParam));
    RaiseOnClick(TeamInfoBtn, HomeEvent::GuildDetail);
    RaiseOnClick(ToSendBtn, HomeEvent::AskStamina);
    // Rows already in the two pools stay hidden until an answer fills them.
    for (auto* pool : {&listTeamMiniPrefab, &S_listTeamMiniPrefab}) {
        for (const Ref<TeamMiniPrefab>& row : *pool) row->SetActive(false);
    }
    InitGuildHelpItem();
}

void GuildTab::Update() {
    needLevel_.Update();
}

// Shows the views for choosing or founding a guild and hides the own-guild view. Callers pass true
// for exactly one flag, which drives both a panel and the selected mark of its button.
void GuildTab::ShowFrame(bool list, bool search, bool create) {
    Home().ShowView(HomeView::Guild);
    GuildAllObj->SetActive(true);
    GuildMainUIObj->SetActive(false);
    GuildObj->SetActive(list);
    GuildSearchObj->SetActive(search);
    GuildCreateObj->SetActive(create);
    GuildListBtnSelect->SetActive(list);
    GuildSearchGuildListBtnSelect->SetActive(search);
    GuildCreateGuildListBtnSelect->SetActive(create);
    Home().EnterState(GameMainType::GuidUI);
}

void GuildTab::SelectGuildWindow() {
    Super::OpenHelpUIWindow(HelpKey, GuildHelpPages);
    ShowFrame(true, false, false);
    // The rows of the last list go before the new one is asked for, so they cannot be taken for
    // the answer while it is on its way.
    for (const Ref<TeamMiniPrefab>& row : listTeamMiniPrefab) row->SetActive(false);
    Raise(HomeEvent::ListGuilds);
    Raise(HomeEvent::GuildShown);
}

// Serves both the random list and the search results. ShowRows has to leave at least `list.size()`
// rows in the pool, because the loop takes rows by list position. The grid is laid out last, once
// it is settled which rows show.
void GuildTab::FillList(Controls<TeamMiniPrefab>& rows, const Ref<Grid>& grid, const std::vector<GuildMiniData>& list,
                        bool search) {
    ShowRows(rows, list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        rows[i]->ReportTo(*this, [this, search](const DPSelectedItemEventArgs& args) {
            if (search) Log::Error("点击了：" + std::to_string(args.IDType));
            Raise(HomeEvent::ViewGuild, {.IDType = args.IDType});
        });
        rows[i]->SetData(static_cast<int>(i), list[i]);
    }
    grid->Reposition();
}

void GuildTab::GetRandomList(const std::optional<std::vector<GuildMiniData>>& answer) {
    const std::vector<GuildMiniData> list = answer.value_or(std::vector<GuildMiniData>{});
    FillList(listTeamMiniPrefab, listTeamMiniPrefabGrid, list, false);
    for (size_t i = 0; i < list.size(); ++i) {
        if (const auto slide = listTeamMiniPrefab[i]->GetComponent<UIMoveItem>()) {
            // The second argument grows by 0.05 per row and stops growing at row 6: 0.3 for row 0,
            // 0.4 for row 2, 0.6 for row 6 and every row after it.
            slide->SetXShow(SlideFrom, 0.3f + 0.05f * static_cast<float>(std::min<size_t>(i, 6)));
        }
    }
}

// Used both for the hint before a search and for a search without results. It also hides the rows
// of an earlier search, which would otherwise stay beside the message.
void GuildTab::ShowNoResult(std::string_view sprite, int text) {
    SearchNoOneObj->SetActive(true);
    SearchNoOneSprite->SetSprite(sprite);
    // The natural size is read after the sprite is set, so it belongs to the new picture and not
    // to the one before.
    SearchNoOneSprite->SetSize(SearchNoOneSprite->GetNaturalSize());
    Global::GetLanguagesStr(SearchNoOneLabel, text);
    SearchVerticalObj->SetActive(false);
    for (const Ref<TeamMiniPrefab>& row : S_listTeamMiniPrefab) row->SetActive(false);
}

void GuildTab::SelectGuildSearchWindow() {
    ShowFrame(false, true, false);
    ShowNoResult(SearchSprite, SearchHintText);
    GuildSearchRefreshPanel->SetRongJie();
    Raise(HomeEvent::GuildShown);
}

void GuildTab::GetSearchList(const std::optional<std::vector<GuildMiniData>>& list) {
    if (!list || list->empty()) return ShowNoResult(NoResultSprite, NoResultText);
    SearchNoOneObj->SetActive(false);
    // Five results leave this node hidden; the sixth brings it up.
    SearchVerticalObj->SetActive(list->size() > ScrollFrom);
    FillList(S_listTeamMiniPrefab, S_listTeamMiniPrefabGrid, *list, true);
    // A list scrolled down during the last search starts at its top again, after the new rows are
    // in place.
    GuildSearchScrollView->ResetPosition();
}

void GuildTab::CheckSearchInputText() {
    // The text is cut first, counted in UTF-16 units, then filtered and written back, so the box
    // shows the text that a search will use.
    const std::string cut = Utf16Cut(SearchInput->GetValue(), MaxGuildSearchLength);
    SearchInput->SetValue(FilterGuildText(cut, true));
}

// Counts length in the same units as the cut in CheckSearchInputText. When this fails, the search
// button raises nothing and shows no tip.
bool GuildTab::CheckSearchName() const {
    const std::string& text = SearchInput->GetValue();
    const int length = Utf16Length(text);
    return length >= 1 && length <= MaxGuildSearchLength && Global::FilterFiledsBool(text);
}

// Puts type and level back to their defaults on each opening, but does not touch the name or the
// icon. The level is set before the stepper shows it.
void GuildTab::SelectCreateGuildSearchWindow() {
    ShowFrame(false, false, true);
    C_GuildType = true;
    C_GuildNeedLevel = GuildNeedLevel::Lowest;
    needLevel_.Show();
    Global::GetLanguagesStr(C_GuildTypeLabel, RelaxedText);
    GuildCreateRefreshPanel->SetRongJie();
    Raise(HomeEvent::GuildShown);
}

void GuildTab::CheckCeateInputText() {
    C_InputGuildName->SetValue(FilterGuildText(C_InputGuildName->GetValue(), true));
}

void GuildTab::CheckInputText() {
    needLevel_.Check();
}

// Counts bytes, not characters: in UTF-8 a common Chinese character takes three, so four of them
// count as 12. A text of exactly MaxGuildNameBytes passes.
bool GuildTab::CheckStringForUnits(std::string_view text) {
    Log::Info("字符长:" + std::to_string(text.size()));
    return text.size() <= MaxGuildNameBytes;
}

// The first test that fails decides, so a name that is both too long and forbidden gives TooLong.
GuildNameCheck GuildTab::CheckGuildName() const {
    const std::string& name = C_InputGuildName->GetValue();
    if (name.empty()) return GuildNameCheck::Empty;
    if (!CheckStringForUnits(name)) return GuildNameCheck::TooLong;
    if (!Global::FilterFiledsBool(name)) return GuildNameCheck::Forbidden;
    return GuildNameCheck::Valid;
}

// Checks the name, then the gold, and raises the request only when both pass. Gold equal to the
// cost is enough, and none is taken here.
void GuildTab::Create() {
    switch (CheckGuildName()) {
    case GuildNameCheck::Empty:
    case GuildNameCheck::TooLong: return Super::ShowTips(InvalidNameText);
    case GuildNameCheck::Forbidden: Log::Error("非法字符"); return Super::ShowTips(ForbiddenNameText);
    case GuildNameCheck::Valid: break;
    }
    if (Player().Gold < Global::GetGuildSystemParamsInt(CreateCostParam)) return Super::ShowTips(NoGoldText);
    Log::Error("创建公会");
    // An emptied level box means the lowest level, not the number that the field held last.
    if (C_GuildNeedLevelLabel->GetValue().empty()) C_GuildNeedLevel = GuildNeedLevel::Lowest;
    ToCreateGuildRequest request;
    request.guildName = C_InputGuildName->GetValue();
    request.guildNeedLeve = C_GuildNeedLevel;
    request.guildIcon = C_GuildTeamSprite->GetSpriteName();
    // Relaxed travels as 1 and keen as 0, matching the label that C_GuildType chooses.
    request.guildType = C_GuildType ? 1 : 0;
    Raise(HomeEvent::CreateGuild, {.obj = request});
}

// A missing answer counts as no messages. Without CurGuildData the name and icon keep what they
// showed before.
void GuildTab::SelectGuildUIWindow(const std::optional<std::vector<GuildStaminaMsgData>>& messages) {
    ShowOwnGuild();
    StaminaList = messages.value_or(std::vector<GuildStaminaMsgData>{});
    sendConrtrol->RefreshWindow();
    if (Global::CurGuildData) {
        GuildMainTxt->SetText(Global::CurGuildData->guildName);
        GuildMainIcon->SetSpriteName(Global::CurGuildData->guildIcon);
    }
    RefreshGetTiLiMessage(StaminaList);
    Raise(HomeEvent::GuildShown);
}

// Leaves the message rows hidden but keeps StaminaList; the rows return when the list overload of
// RefreshGetTiLiMessage next runs.
void GuildTab::ShowOwnGuild() {
    Home().ShowView(HomeView::Guild);
    GuildAllObj->SetActive(false);
    GuildMainUIObj->SetActive(true);
    Home().EnterState(GameMainType::GuidUI);
    InitGuildHelpItem();
}

void GuildTab::InitGuildHelpItem() {
    for (const Ref<GuildGetTiLiItem>& row : GuildGetTiLiItemLists) row->SetActive(false);
}

// The pointer leads into StaminaList, so it must not be kept across a call that adds to the list
// or replaces it.
const GuildStaminaMsgData* GuildTab::FindMessage(int staminaId) const {
    const auto message = std::ranges::find(StaminaList, staminaId, &GuildStaminaMsgData::staminaId);
    return message == StaminaList.end() ? nullptr : &*message;
}

// Appends without looking for the id. Lookups stop at the first match, so a second message with
// the same id would never be found.
void GuildTab::AddGetTiLiMessage(const GuildStaminaMsgData& message) {
    StaminaList.push_back(message);
    RefreshGetTiLiMessage(StaminaList);
}

// Takes over just the help counts, the helpers and the player's collected total; the other stored
// fields stay. An unknown id changes nothing.
void GuildTab::RefreshGetTiLiMessage(const GuildStaminaMsgData& message) {
    const auto stored = std::ranges::find(StaminaList, message.staminaId, &GuildStaminaMsgData::staminaId);
    if (stored == StaminaList.end()) return;
    stored->helpCount = message.helpCount;
    stored->helpMaxCount = message.helpMaxCount;
    stored->helpUserIdList = message.helpUserIdList;
    stored->hasGetMySelf = message.hasGetMySelf;
    RefreshGetTiLiMessage(StaminaList);
}

void GuildTab::RefreshGetTiLiMessage(int staminaId, int amount) {
    const auto stored = std::ranges::find(StaminaList, staminaId, &GuildStaminaMsgData::staminaId);
    if (stored == StaminaList.end()) return;
    if (stored->MsgType == StaminaMsgType::Gift) {
        // A gift ignores `amount`: the player's id is struck from the list, if there is one, and
        // the gold raised is the message's helpCount.
        std::optional<std::vector<int64_t>>& takers = stored->helpUserIdList;
        if (HasPlayer() && takers) std::erase(*takers, Player().UserID);
        Raise(HomeEvent::GiftGold, {.IDType = stored->helpCount});
    } else if (stored->MsgType == StaminaMsgType::Ask) {
        std::vector<Ref<Node>> icons;
        for (const Ref<GuildGetTiLiItem>& row : GuildGetTiLiItemLists) {
            // Hidden pool rows can still hold the data of an older message, so only a row that is
            // showing may match.
            if (row->IsActiveSelf() && row->Data.staminaId == staminaId) {
                // Needs the old total beside the new one, so it has to run before hasGetMySelf is
                // overwritten below. With 2 collected before and 5 now, it is called with 2 and 5.
                icons = row->CellsBetween(stored->hasGetMySelf, amount);
                break;
            }
        }
        Raise(HomeEvent::FlyStamina, {.obj = icons});
        stored->hasGetMySelf = amount;
    }
    RefreshGetTiLiMessage(StaminaList);
}

// The list comes by value: gifts dropped here vanish from the rows, while StaminaList keeps them
// and can still find them by id.
void GuildTab::RefreshGetTiLiMessage(std::vector<GuildStaminaMsgData> list) {
    sendConrtrol->RefreshWindow();
    // Gifts sent before the player joined are not the player's to take.
    std::erase_if(list, [](const GuildStaminaMsgData& message) {
        // A gift sent at the join time itself stays, and asks stay whatever their age.
        return message.MsgType == StaminaMsgType::Gift && message.sendTime < Global::CurGuildJoinTime;
    });
    InitGuildHelpItem();
    ShowRows(GuildGetTiLiItemLists, list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        GuildGetTiLiItem& row = *GuildGetTiLiItemLists[i];
        row.InitData(list[i]);
        row.ReportTo(*this, [this](const DPSelectedItemEventArgs& args) {
            switch (args.As<StaminaRowEvent>()) {
            case StaminaRowEvent::Help: Raise(HomeEvent::HelpStamina, {.IDType = args.IDType}); break;
            case StaminaRowEvent::Collect:
                Raise(HomeEvent::CollectStamina, {.IDType = args.IDType, .GoodsID = args.GoodsID});
                break;
            case StaminaRowEvent::TakeGift: Raise(HomeEvent::CollectGift, {.IDType = args.IDType}); break;
            }
        });
    }
    getTiLiGrid->Reposition();
}

void GuildTab::HideGuild() {
    Home().ShowView(HomeView::Bare);
}

// Unlike SelectGuildWindow, this neither hides the rows nor raises ListGuilds, so it waits for no
// answer.
void GuildTab::ShowGuild() {
    // The list as it was before the guild's page hid it.
    ShowFrame(true, false, false);
    Raise(HomeEvent::GuildShown);
}

}  // namespace Tolva

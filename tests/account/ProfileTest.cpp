// The profile: renaming free and then for gold, the signature, the head icon and copying the id.
#include "core/text/Languages.h"
#include "core/ui/WindowStack.h"
#include "data/storage/StorageManager.h"
#include "engine/device/RecordingDevice.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/TextInput.h"
#include "game/home/CardPage.h"
#include "game/home/GameMainUI.h"
#include "tests/account/AccountTest.h"
#include "windows/profile/HeadFrameItem.h"
#include "windows/profile/PlayerInfoWindow.h"

namespace Tolva {
namespace {

// The tests set the player's fields directly, then act through the windows and read the result
// back from both the player and the labels.
class ProfileTest : public AccountTest {
protected:
    // Needs the profile on top. A refused name leaves the rename window open, so the caller closes
    // it before renaming again; an accepted one returns to the profile.
    void Rename(std::string_view name) {
        Do({"tap PlayerInfoWindow.ChanegBtn", "wait 0.5", "tap ChangePlayerNameWindow.changeInputLabel"});
        // The field starts with the present name, so it is emptied first and the typed text
        // becomes the whole new name.
        FindControl("ChangePlayerNameWindow.changeInputLabel")->GetComponent<TextInput>()->SetValue("");
        Do({fmt::format("type {}", name), "key return", "tap ChangePlayerNameWindow.OkBtn", "wait 0.3"});
    }
};

TEST_F(ProfileTest, TheFirstRenameIsFreeThenItCostsGoldAndForbiddenOrUnchangedNamesAreRefused) {
    Home(12);
    Player().ChangeRoleCount = 1;
    // The amount is chosen for the three renames below: the first is free and leaves 150, the
    // second costs 100 and leaves 50, and the third cannot be paid.
    Player().Gold = 150;
    const std::string first = Player().RoleName;
    OpenProfile();
    Do({"tap PlayerInfoWindow.ChanegBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("ChangePlayerNameWindow.ui_mainLabel2"));
    // OK is tapped without typing, so the field still holds the present name. The refusal comes
    // before the free rename is used up.
    Do({"tap ChangePlayerNameWindow.OkBtn", "wait 0.3"});
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(6375)) << "the unchanged name, even with a free rename left";
    Do({"tap ChangePlayerNameWindow.CloseBtn1", "wait 0.5"});

    // A forbidden word is refused with its own text and does not spend the free rename either: the
    // next accepted name is still free and only then brings the count to 0.
    Rename("Shitty");
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(6187));
    EXPECT_EQ(Player().RoleName, first);
    Do({"tap ChangePlayerNameWindow.CloseBtn1", "wait 0.5"});

    Rename("Mira");
    EXPECT_EQ(Player().RoleName, "Mira");
    EXPECT_EQ(Player().Gold, 150) << "a free rename";
    EXPECT_EQ(Player().ChangeRoleCount, 0);
    EXPECT_TRUE(FindOpen("PlayerInfoWindow"));
    EXPECT_EQ(TextOf("PlayerInfoWindow.ui_playerName"), "Mira");

    Do({"tap PlayerInfoWindow.ChanegBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("ChangePlayerNameWindow.ui_mainLabel2")) << "no free renames line at 0";
    Do({"tap ChangePlayerNameWindow.CloseBtn1", "wait 0.5"});
    Rename("Nilo");
    EXPECT_EQ(Player().RoleName, "Nilo");
    // With no free rename left the price is taken: 150 less 100 is 50.
    EXPECT_EQ(Player().Gold, 50);

    // 50 is less than the price of 100, so neither name nor gold changes, and the window stays
    // open.
    Rename("Suzu");
    EXPECT_EQ(Player().RoleName, "Nilo") << "too little gold keeps the name";
    EXPECT_EQ(Player().Gold, 50);
    EXPECT_TRUE(FindOpen("ChangePlayerNameWindow"));
}

TEST_F(ProfileTest, ASignatureOfOnlySpacesOrEmojiIsEmptyAndAGoodOneIsStored) {
    Home(12);
    OpenProfile();
    Do({"tap PlayerInfoWindow.ChanegDetailBtn", "wait 0.5", "tap ChangePlayerDetailWindow.PlayerInputLabel"});
    FindControl("ChangePlayerDetailWindow.PlayerInputLabel")->GetComponent<TextInput>()->SetValue("");
    // The input is made of spaces and emoji alone. Once the emoji are dropped only spaces remain,
    // and these count as nothing, so the field ends up empty rather than blank.
    Do({"type  🙂 🙂 ", "key return"});
    EXPECT_EQ(FindControl("ChangePlayerDetailWindow.PlayerInputLabel")->GetComponent<TextInput>()->GetValue(), "");
    Do({"tap ChangePlayerDetailWindow.OkBtn", "wait 0.3"});
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(6188));
    // The refused signature left the window open, so typing goes on in the same field. Both the
    // emoji and the space disappear, and the words run together in what is stored.
    Do({"tap ChangePlayerDetailWindow.PlayerInputLabel", "type Matching🙂all day", "key return",
        "tap ChangePlayerDetailWindow.OkBtn", "wait 0.5"});
    EXPECT_EQ(Player().RoleSignature, "Matchingallday");
    EXPECT_TRUE(FindOpen("PlayerInfoWindow"));
    EXPECT_EQ(TextOf("PlayerInfoWindow.ui_playerDetail"), "Matchingallday");
}

TEST_F(ProfileTest, CopyingTheIdPutsOnlyItsDigitsOnTheClipboard) {
    Home(12);
    OpenProfile();
    Do({"tap PlayerInfoWindow.IDCopyBtn", "wait 0.2"});
    // The clipboard must hold the bare number, without any label shown beside it, so that it can
    // be pasted as it is.
    EXPECT_EQ(RecordingDevice::Current().clipboard, std::to_string(Player().UserID));
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(3054));
}

TEST_F(ProfileTest, TheIconInUseComesFirstLockedOnesExplainThemselvesAndTheChoiceIsStored) {
    Home(12);
    // A second icon, just gained and so new.
    Player().HeadGoodsListStr = R"([{"GoodsID":810001,"number":1,"Using":1},{"GoodsID":810003,"number":1,"Using":0}])";
    // The badge depends on this stored mark, not on the list of owned icons, so the mark is set by
    // hand, and before the profile is opened and draws its red dot.
    Preferences::SetInt(HeadFrameItem::NewKey(810003), 1);
    OpenProfile();
    EXPECT_TRUE(IsShown("PlayerInfoWindow.RedObj"));
    Do({"tap PlayerInfoWindow.ChangeHeadBtn", "wait 0.5"});
    // The order is the icon in use, then the other owned ones, then the locked ones. So 810003
    // stands at 1 and the locked 810002 at 2, although its id is lower.
    EXPECT_TRUE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[0]/SelectObj"));
    EXPECT_EQ(TextOf("PlayerHeadFrameWindow.HeadFrameItem[1]/Name"), Global::GetGoodsDataVO(810003)->Name);
    EXPECT_TRUE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[1]/RedObj"));
    EXPECT_TRUE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[2]/LuckObj"));
    EXPECT_EQ(
        FindControl("PlayerHeadFrameWindow.HeadFrameItem[2]/HeadbgSprite")->GetComponent<Sprite>()->GetSpriteName(),
        "head_nilo_gray");

    // Tapping a locked icon opens a box with its unlock text and must leave the selection where it
    // was.
    Do({"tap PlayerHeadFrameWindow.HeadFrameItem[2]/OnClick", "wait 0.5"});
    EXPECT_EQ(TextOf("BoxMessageWindow.ui_mainLabel"), Global::GetGoodsDataVO(810002)->UnlockTxt);
    Do({"tap BoxMessageWindow.CloseOneBtn", "wait 0.3"});
    EXPECT_TRUE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[0]/SelectObj")) << "a locked icon changes nothing";

    // A tap only previews: it moves the mark, shows the name and clears the badge. Nothing is worn
    // until SelectBtn is tapped.
    Do({"tap PlayerHeadFrameWindow.HeadFrameItem[1]/OnClick", "wait 0.2"});
    EXPECT_FALSE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[1]/RedObj")) << "the badge goes at once";
    EXPECT_FALSE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[0]/SelectObj"));
    EXPECT_EQ(TextOf("PlayerHeadFrameWindow.HaedName"), Global::GetGoodsDataVO(810003)->Name);
    Do({"tap PlayerHeadFrameWindow.SelectBtn", "wait 0.5"});
    EXPECT_EQ(Player().CurPlayerHeadIcon, "head_suzu");
    // The stored list keeps its own order, so entry 0 is still 810001 and entry 1 is 810003. The
    // Using flag has to move from one to the other, or two icons would be in use at once.
    const auto heads = Player().GetHeadGoodsList();
    EXPECT_EQ(heads[0].Using, 0);
    EXPECT_EQ(heads[1].Using, 1);
    EXPECT_TRUE(FindOpen("PlayerInfoWindow"));
    EXPECT_FALSE(IsShown("PlayerInfoWindow.RedObj")) << "no new icon is left";
    Game().Restart();
    Do({"until UserLogin 20", "tap UserLogin.NextBtn", "until GameMainUI 20"});
    EXPECT_EQ(Player().CurPlayerHeadIcon, "head_suzu") << "the choice survives a restart";
}

TEST_F(ProfileTest, AnIconGainedWhileTheWindowIsOpenIsUnlockedAtTheNextRedraw) {
    Home(12);
    OpenProfile();
    Do({"tap PlayerInfoWindow.ChangeHeadBtn", "wait 0.5"});
    // A new player owns one icon, so the first locked one, 810002, comes at index 1. The assertion
    // makes sure it starts locked, or the change below would show nothing.
    ASSERT_TRUE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[1]/LuckObj"));
    // The icon is granted behind the open window's back, and the refresh then redraws it. The item
    // must take its new state from the player's data and not from what it was first drawn with.
    StorageManager::ToGetGoods(810002, 1, false);
    Zone().RefreshPanel(false);
    EXPECT_EQ(TextOf("PlayerHeadFrameWindow.HeadFrameItem[1]/Name"), Global::GetGoodsDataVO(810002)->Name);
    EXPECT_FALSE(IsShown("PlayerHeadFrameWindow.HeadFrameItem[1]/LuckObj"));
    // The tap has to follow the new state as well as the picture: an item that still thought
    // itself locked would open the box with the unlock text.
    Do({"tap PlayerHeadFrameWindow.HeadFrameItem[1]/OnClick", "wait 0.3"});
    EXPECT_FALSE(FindOpen("BoxMessageWindow")) << "no unlock text for an icon the player owns";
    EXPECT_EQ(TextOf("PlayerHeadFrameWindow.HaedName"), Global::GetGoodsDataVO(810002)->Name);
}

TEST_F(ProfileTest, TheBackKeyClosesEachProfileWindowAndTheProfileKnowsTheHomesCard) {
    Home(12);
    OpenProfile();
    const Ref<PlayerInfoWindow> info = FindOpen<PlayerInfoWindow>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->cd);
    // The profile and the home must refer to the same card, not to two cards that merely look
    // alike.
    EXPECT_EQ(info->cd, Zone().gameMainUI->cardPage->cd);
    // The callback is what the back key runs. It is asserted first, because an empty one cannot be
    // called.
    ASSERT_TRUE(Global::ReturnCallBack);
    Global::ReturnCallBack();
    Do("wait 0.3");
    EXPECT_FALSE(FindOpen("PlayerInfoWindow"));
    EXPECT_FALSE(FindOpen("ExitWindow")) << "the home's back step is not run behind the profile";

    for (const std::string_view button : {"ChanegBtn", "ChangeHeadBtn", "ChanegDetailBtn"}) {
        SCOPED_TRACE(button);
        OpenProfile();
        Do({fmt::format("tap PlayerInfoWindow.{}", button), "wait 0.5"});
        // The list is taken with the second window already open, so one step back must shorten it
        // by exactly one, for example from three windows to two. Closing too many would show here
        // even if the home remained.
        const std::vector<std::string> before = OpenWindows();
        Global::DelLastWindow();
        Do("wait 0.3");
        EXPECT_EQ(OpenWindows().size(), before.size() - 1) << "the window on top, and nothing else, goes";
        EXPECT_FALSE(FindOpen("ExitWindow"));
        EXPECT_TRUE(FindOpen("GameMainUI"));
    }
}

}  // namespace
}  // namespace Tolva

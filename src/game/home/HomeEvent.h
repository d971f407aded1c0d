// What the home screen and its pages raise to the controller.
#pragma once

namespace Tolva {

enum class HomeEvent {
    Play = 0,
    Expedition = 1,
    TabChanging = 2,  // IDType: 1 when it changes to the guild tab.
    Menu = 4,
    BuyStamina = 5,
    CardProfile = 6,  // IDType: the card.
    PlayerInfo = 7,
    Contact = 10,
    CollectRewardGranted = 11,
    Mail = 12,
    CardStories = 14,  // IDType: the card.
    Reward = 15,       // Text: a reward text.
    TrustLevel = 16,   // IDType: the card.
    Tip = 17,          // Text.
    Shop = 18,
    BattlePass = 20,
    DailyMissions = 21,
    CollectEvent = 22,

    GuildTab = 23,
    ViewGuild = 24,    // IDType: the guild.
    CreateGuild = 25,  // obj: a ToCreateGuildRequest.
    ListGuilds = 26,
    SearchGuilds = 27,  // Text.
    ChooseGuildIcon = 28,
    GuildDetail = 29,
    AskStamina = 30,
    HelpStamina = 31,     // IDType: the request.
    CollectStamina = 32,  // IDType: the request. GoodsID: how many.
    CollectGift = 33,     // IDType: the message.

    PlayerRanking = 60,
    GuildRanking = 61,

    AlreadyPartner = 78,
    CardIsAway = 79,
    AskPartner = 80,    // Callback: makes the card the partner.
    AskTransform = 81,  // Callback: switches its form.

    StorePage = 100,
    TeamEvent = 101,
    GiftGold = 998,    // IDType: the amount.
    FlyStamina = 999,  // obj: a std::vector<Ref<Node>> to fly from.

    PlayerStateChanged = 1000,
    MainShown = 1001,
    CardsShown = 1002,
    GuildShown = 1003,
    RankingShown = 1004,
    HideTitleBar = 1005,
    ShowTitleBar = 1006,
};

}  // namespace Tolva

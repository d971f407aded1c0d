// The rows of the board item table that code refers to by id.
#pragma once

namespace Tolva::ItemId {

// CreateEmptyItem puts this placeholder on a cell. It sits one below FirstColor, so IsColor is
// false for it.
constexpr int Empty = 10000;
constexpr int FirstColor = 10001;
constexpr int LastColor = 10008;

constexpr int Gold = 11001;
constexpr int Chicken = 11004;
constexpr int Owl = 11005;
constexpr int Flower = 11030;
constexpr int Tortoise = 11050;
constexpr int TortoiseShell = 11051;
constexpr int SmallDog = 11109;
constexpr int FirstSmallBox = 11010;
constexpr int LastSmallBox = 11017;

// Laid along a path of cells that the level lists.
constexpr int Belt = 11200;
constexpr int Strip = 11301;
constexpr int Magnet = 11306;

constexpr int ThickGrass = 12002;
constexpr int CollectPoint = 12010;

constexpr int Ice = 14001;
constexpr int SpriteCover = 14002;
constexpr int CurtainGoal = 15001;

constexpr int Plane = 20000;
constexpr int RowRocket = 20001;
constexpr int ColumnRocket = 20002;
constexpr int Tnt = 20003;
constexpr int LightBall = 20004;
constexpr int ConvertedPlane = 20005;
constexpr int ConvertedTnt = 20006;
constexpr int FirstSkillBall = 20012;
constexpr int LastSkillBall = 20018;

// Both ends belong to the range: 10001 and 10008 are colours, 10000 and 10009 are not.
constexpr bool IsColor(int id) {
    return id >= FirstColor && id <= LastColor;
}

constexpr bool IsRocket(int id) {
    return id == RowRocket || id == ColumnRocket;
}

// Both ends count. BoardBuilder::TemplateOf picks another template for these ids while the partner
// is in its animal form.
constexpr bool IsSkillBall(int id) {
    return id >= FirstSkillBall && id <= LastSkillBall;
}

// LayCells skips these ids and LayPaths lays them instead, so an id added here appears only where
// the level lists a path for it.
constexpr bool IsPathShaped(int id) {
    return id == Belt || id == Strip || id == Magnet;
}

}  // namespace Tolva::ItemId

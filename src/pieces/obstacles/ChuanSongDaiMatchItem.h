// The conveyor belt: boxes that ride a path of cells and advance one cell after each counted move. A closed belt
// turns its boxes round; an open one sends its last box out upward while a hidden box slides in at its entry with
// the leaving box's hit points. A hit on a cell hits the box there; once no visible box holds hit points the belt
// opens its cells and is gone.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "board/piece/IChanSongDai.h"
#include "board/piece/MatchItem.h"
#include "board/tiles/MatchAutoTileManager.h"
#include "pieces/obstacles/SpecialEmptyMatchItem.h"

namespace Tolva {

class ChuanSongDaiMatchItem;

enum class ChuanSongDaiItemDir { Left = 0, Up = 1, Right = 2, Down = 3 };
enum class ChuanSongDaiItemType { First = 0, Mid = 1, End = 2 };

// The direction from a cell to the next one of a path; Up when they are no neighbours.
ChuanSongDaiItemDir DirectionOf(Cell from, Cell to);

// One box, and the stretch of belt under it.
class ChuanSongDaiItem final : public Component {
public:
    static constexpr float MoveTime = 0.2f;
    static constexpr float FillTime = 0.14f;
    static constexpr float HurtTime = 0.3f;

    Control<Animator> ani{this, "ani"};
    Control<Animator> IconAni{this, "IconAni"};
    Control<Animator> JianTouAni{this, "JianTouAni"};
    Controls<Sprite> MatchSprite{this, "MatchSprite"};

    int X = 0;
    int Y = 0;
    ChuanSongDaiItemType Type = ChuanSongDaiItemType::Mid;
    ChuanSongDaiItemDir Dir = ChuanSongDaiItemDir::Up;
    MatchState stableState = MatchState::NONE;

    void InitItem(int x, int y, int hp, ChuanSongDaiItemType type, ChuanSongDaiItemDir dir,
                  ChuanSongDaiMatchItem& belt);
    int GetHp() const { return hp; }
    // Shows the damage, and breaks the box at 0.
    void SetHp(int value);

    void FirstMove(const ChuanSongDaiItem& next, int newHp);
    void NextMove(const ChuanSongDaiItem& next);
    void NextMove(int x, int y, ChuanSongDaiItemType type, ChuanSongDaiItemDir dir, Vec2 position);
    void EndMove(ChuanSongDaiItemDir dir, Vec2 position);
    void SetAnimation(std::string_view name);

    void Update() override;

private:
    void MoveTo(Vec2 position, std::function<void()> then = {});
    void SetFill(float amount);

    ChuanSongDaiMatchItem* Parent = nullptr;
    int hp = 0;
    bool CanFirstFillSprite = false;
    bool CanEndFillSprite = false;
    double startTime = 0;
    float _hurttime = 0;
};

class ChuanSongDaiMatchItem final : public MatchItem, public IChanSongDai, public PathHead {
public:
    static constexpr int BoxHp = 2;

    // Template: FirstDir="Down" and FirstPosition="0,64", where a box that has left an open belt waits.
    void Configure(const Attributes& attributes) override;
    void InitMatchItem() override;
    void InitMatchItemHandler() override;

    void NextLoop() override;
    std::optional<Cell> FindLiveBox() override;
    bool CheckClear() const;
    void ClearItem(int x, int y, int id);
    ChuanSongDaiItem* ToFindItem();
    bool CanToFind(int x, int y) const override;
    bool ToFindBarrierSelf() override { return true; }
    void SetTileGrid(MatchAutoItem& tile);

    void NorClear(int /*ClearColor*/) override { ClearItem(X, Y, 0); }
    void BombClear(int id) override { ClearItem(X, Y, id); }
    void NorClear(int /*ClearColor*/, int x, int y) override { ClearItem(x, y, 0); }
    void BombClear(int x, int y, int id) override { ClearItem(x, y, id); }
    void SetClearState() override;
    // Opens its cells and goes for good: a belt is not pooled.
    void DestoryItem() override;
    void UpdateItem() override;
    void OnClick() override;
    void OnClick(int x, int y) override;

    const std::vector<Ref<ChuanSongDaiItem>>& Boxes() const { return ChuanSongDaiItemLists; }
    bool IsLoop() const { return isLoop; }

private:
    // The box whose cell this is; the hidden box of an open belt is on no cell.
    ChuanSongDaiItem* BoxAt(int x, int y) const;
    ChuanSongDaiItem& TakeBox(size_t index);
    MatchAutoItem& TakeTile(size_t index, Cell cell);
    Vec2 LocalOf(Cell cell) const;
    void PressFeedback();

    Control<Node> Parent{this, "Parent"};
    Control<ChuanSongDaiItem> firstBox_{this, "Parent/Box"};
    Control<MatchAutoItem> firstTile_{this, "Parent/Tile"};
    std::vector<Ref<ChuanSongDaiItem>> ChuanSongDaiItemLists;
    std::vector<Ref<MatchAutoItem>> AutoLists;
    TileSet AutoGridItemDict;
    ChuanSongDaiItemDir FirstDir = ChuanSongDaiItemDir::Down;
    Vec2 FirstPosition{0, 64};
    bool isMoving = false;
    bool isLoop = false;
    bool isClear = false;
    bool destroyed_ = false;
    float movingtime = 0;
};

}  // namespace Tolva

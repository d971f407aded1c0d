// The light ball at work. It picks a colour and sends a ray to each piece of it, one every tenth of a second; then
// either every piece it reached takes a colour clear together, or, when the ball was swapped with another bomb, each
// reached piece has become a bomb of that kind, and these go off one after another in reading order.
#pragma once

#include <vector>

#include "board/piece/PieceRef.h"
#include "pieces/effects/BoardEffect.h"

namespace Tolva {

class AudioSource;

class ToFindSameBomb final : public BoardEffect, public IBanControl {
public:
    // `type` is the bomb it was swapped with, 0 for none; `random` the colour it was swapped with, 0 to pick one.
    void InitBomb(MatchManager& board, int type, int x, int y, int random);
    void CreateRayToTarget(MatchItem& piece);
    // The start clip is far enough on: the rays may go.
    void SetUnLuck() { toLuck = true; }

    void AddIBanControlList() override;
    void RemoveIBanControlList() override;
    void OnDisable() override;

    bool IsRunning() const { return hasToFind; }
    int Colour() const { return RandomID; }

private:
    bool OnEffectEvent(const AnimationEvent& event) override;
    Routine ToFindBomb();
    Routine ToFindBomb1();
    // Ends with no colour to seek: only the cover of its cell and its neighbours take the hit.
    void EndWithoutColour();
    void ReleaseColour();
    void StopOwnSound();
    void Finish();

    Control<AudioSource> audioSource{this, {}, Optional};
    std::vector<PieceRef> CanClearLists;
    bool toLuck = false;
    int ChangeType = 0;  // 0 clears; else the item id each reached piece becomes.
    int RandomID = 0;
    int ChangeRandom = 0;  // Of rockets: the kind that the next arriving ray gives.
    int X = 0;
    int Y = 0;
    bool hasToFind = false;
    bool reserved_ = false;  // RandomID is its own reservation.
    bool banning_ = false;
};

}  // namespace Tolva

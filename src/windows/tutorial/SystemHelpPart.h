// The tutorial overlay: darkens the board but for the cells of a step, shows the move with a hand and a hint, and
// lets touches through only on the guided cells.
#pragma once

#include <optional>
#include <vector>

#include "board/BoardEvent.h"
#include "core/ui/UserControl.h"

namespace Tolva {

class SystemHelpPart final : public UserControl {
public:
    // `xy` holds x, y pairs of the open cells; `id` is the hint's text. The mask takes the board's place and scale.
    void SetMatchMask(const std::vector<int>& xy, const std::vector<ControlMatchItem>& lists, int id,
                      NodeRef boardSpace = {});
    void ClearFirstMatchItem();
    void SetMatchDesLabel(int id);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    bool CanMatMask = false;

private:
    void InitializeComponent() override;
    void OnPieceEvent(const DPSelectedItemEventArgs& args);
    Ref<Node> AddPiece(const Ref<Node>& prefab, Vec2 position);
    void PointHand(const ControlMatchItem& move);

    Control<Node> MatchObj{this, "MatchObj"};
    Control<Node> MatchVerPrefab{this, "MatchVerPrefab"};
    Control<Node> MatchCroPrefab{this, "MatchCroPrefab"};
    Control<Node> MatchPrefab{this, "MatchPrefab"};
    Control<Node> MatchMaskHandIcon{this, "MatchMaskHandIcon"};
    Control<Node> MatchDesObj{this, "MatchDesObj"};
    Control<Label> MatchDesLabel{this, "MatchDesLabel"};
    Control<Node> _BakObj{this, "_BakObj"};

    std::vector<Ref<Node>> matchlists;
    std::optional<ControlMatchItem> LastMoveItem;
};

}  // namespace Tolva

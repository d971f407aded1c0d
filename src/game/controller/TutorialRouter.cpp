/*
 * Passes match masks to the tutorial overlay and sends touches on the overlay back to the board's
 * pieces. CreateSystemHelpPart has to come first, since it opens the slot and binds OnRelay; until
 * then mask requests are dropped. Both directions look the board up at each call, so no reference
 * to an earlier board is kept.
 */
#include "game/controller/TutorialRouter.h"

#include <any>

#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"
#include "game/controller/LevelFlow.h"
#include "windows/tutorial/MatchMaskIcon.h"
#include "windows/tutorial/SystemHelpPart.h"

namespace Tolva {

void TutorialRouter::CreateSystemHelpPart() {
    systemHelpPart.Open([this](const DPSelectedItemEventArgs& args) { OnRelay(args); });
}

void TutorialRouter::SetMatchMask(const DPSelectedItemEventArgs& args) {
    if (!systemHelpPart) return;
    // The pointer form of any_cast gives null for an empty or differently typed value, which
    // becomes an empty list below instead of an exception.
    const auto* cells = std::any_cast<std::vector<int>>(&args.obj);
    const auto* moves = std::any_cast<std::vector<ControlMatchItem>>(&args.obj1);
    // The mask takes the place and scale of the layer that the board's pieces stand in.
    Ref<Node> boardSpace;
    // The first two numbers locate one piece, whose parent is the layer.
    if (const Ref<MatchManager> board = Zone().levels.matchManager; board && cells && cells->size() >= 2) {
        if (const Ref<MatchItem> piece = board->PieceAt((*cells)[0], (*cells)[1]))
            boardSpace = piece->GetNode().GetParent();
    }
    systemHelpPart->SetMatchMask(cells ? *cells : std::vector<int>(), moves ? *moves : std::vector<ControlMatchItem>(),
                                 args.IDType, boardSpace);
}

void TutorialRouter::CloseMatchMaskGrid() {
    if (systemHelpPart) systemHelpPart->ClearFirstMatchItem();
}

void TutorialRouter::OnRelay(const DPSelectedItemEventArgs& args) {
    const Ref<MatchManager> board = Zone().levels.matchManager;
    const auto* move = std::any_cast<ControlMatchItem>(&args.obj);
    if (!board || !move) return;
    const Ref<MatchItem> piece = board->PieceAt(move->X, move->Y);
    if (!piece) return;
    switch (args.As<MaskRelay>()) {
    case MaskRelay::Press: piece->OnPress(args.isTrue); break;
    case MaskRelay::DragOver: piece->OnDragOver(); break;
    case MaskRelay::Click: piece->OnClick(); break;
    }
}

}  // namespace Tolva

/*
 * Throws new pieces along a curve onto chosen board pieces and puts them in place on landing. The
 * public calls differ in form and starting point, but all go through Throw, which reserves a
 * target and starts a tween, and Land, which swaps the target for the newcomer. Flights of the
 * Piece form also halt falling, spawning and control. FlyPointLists holds those flights, and
 * Resume lifts the halt when the last has landed.
 */
#include "board/play/FlyInLauncher.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/MatchManager.h"
#include "board/build/BoardBuilder.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/TargetFinder.h"
#include "core/audio/AudioSeWavManager.h"
#include "data/levels/GMatchItemData.h"

namespace Tolva {
namespace {

// A flying piece draws over the board.
constexpr int FlyingDepth = 100;
// How far the middle of the curve is raised.
constexpr float CurveLift = 10;

}  // namespace

TOLVA_COMPONENT(ContinueAni);

// Returns true for the names it handles, even when no audio manager exists to play the sound, and
// false for others.
bool ContinueAni::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "InitMatchItem") {
        InitMatchItem();
    } else if (event.name == "PlayAudiolanding" || event.name == "PlayAudioinflate" || event.name == "PlayAudioEnd") {
        const std::string_view sound = event.name == "PlayAudiolanding"   ? "SE_sheep_landing_01"
                                       : event.name == "PlayAudioinflate" ? "SE_sheep_inflate_01"
                                                                          : "SE_sheep_end_01";
        if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe(sound);
    } else {
        return false;
    }
    return true;
}

void FlyInLauncher::CreateBoardMatchItem(MatchItem& start, int id, int count) {
    BoardFlow& flow = board_.Flow;
    flow.StopBoardFull = true;
    flow.StopCreate = true;
    flow.IsControl = false;
    Throw(Form::Piece, start.GetPosition(), start.GetCell(), id, count);
    // If nothing took off, for want of a row, a count or a target, no landing will ever lift the
    // halt, so it is lifted here.
    if (FlyPointLists.empty()) Resume();
}

void FlyInLauncher::CreateBoardMatchItem(NodeRef start, int id, int count) {
    // The start cell stays blank because Throw reads it for the Piece form only. These flights do
    // not halt the board.
    if (start) Throw(Form::Object, start->GetPosition(), {}, id, count);
}

void FlyInLauncher::CreateBoardMatchItemSheep(NodeRef start, int id, int count) {
    if (start) Throw(Form::Sheep, start->GetPosition(), {}, id, count);
}

void FlyInLauncher::Resume() {
    BoardFlow& flow = board_.Flow;
    flow.IsControl = true;
    flow.StopBoardFull = false;
    flow.StopCreate = false;
}

// Makes up to `count` flights; a try that finds no target or gets no piece is passed over, so
// fewer may start.
void FlyInLauncher::Throw(Form form, Vec2 startWorld, Cell startCell, int id, int count) {
    const RowPtr<GMatchItemData> row = Global::GetGMatchItemData(id);
    if (!row || count < 1) return;
    BoardStage& stage = board_.Stage();
    std::vector<MatchItem*> chosen;
    for (int i = 0; i < count; ++i) {
        MatchItem* target = board_.Finder().FindBaseMatchItem(chosen, id);
        if (!target) continue;
        // The sweep leaves a reserved piece alone, so the target neither falls nor matches while
        // the flight is on its way.
        target->UnLock = true;
        // The steady test frees every reservation, so the board must not count as steady from the throw on, not only
        // from the flight's first step: a throw in the next frame would take the same cell again.
        board_.Flow.Disturb();
        const Cell cell = target->GetCell();
        BoardBuilder builder = board_.Builder();
        const Ref<MatchItem> flying =
            builder.TakePiece(builder.TemplateOf(*row), form == Form::Piece ? startCell : cell);
        if (!flying) continue;
        if (form != Form::Piece) {
            // The piece was taken at the target's cell, so it is moved to the start before the
            // curve reads its position.
            flying->SetPosition(startWorld);
            flying->GetNode().SetDepth(FlyingDepth);
        }
        flying->SetMidMatchItemAni("FlyPoint");
        flying->UnLock = true;
        if (form == Form::Piece) FlyPointLists.emplace_back(flying.Get());
        // GridNumber lists offsets in pairs. With 0,0,1,0 and a target at (3, 4), the cells (3, 4)
        // and (4, 4) are held for the landing.
        for (size_t k = 0; k + 1 < row->GridNumber.size(); k += 2) {
            MatchItem* part = stage.ItemAll[cell + Cell{row->GridNumber[k], row->GridNumber[k + 1]}];
            if (!part) continue;
            part->SetStableState(MatchState::NONE);
            part->CheckState = MatchCheckState::NONE;
            part->UnLock = true;
        }
        flying->GetNode().SetName(fmt::format("{}_{}", cell.x, cell.y));
        chosen.push_back(target);
        const Vec2 p0 = flying->GetLocalPosition();
        const Vec2 p2 = stage.CalcPosition(cell);
        // The middle point is halfway plus the lift: from (0, 0) to (100, 40) it is (50, 30). A
        // Catmull-Rom curve passes through it.
        const Vec2 p1 = p0 + (p2 - p0) * 0.5f + Vec2(0, CurveLift);
        // Either piece may vanish during the flight, so the callback keeps references that Land
        // can test instead of bare pointers.
        const PieceRef flyingRef(flying.Get()), targetRef(target);
        flying->Tweens()
            .PathLocal(flying->GetNode(), {p0, p1, p2}, FlightSeconds, PathType::CatmullRom)
            .SetEase(Ease::OutQuad)
            .OnUpdate([this] { board_.Flow.Disturb(); })
            .OnComplete([this, form, flyingRef, targetRef, cell, id] { Land(form, flyingRef, targetRef, cell, id); });
    }
}

void FlyInLauncher::Land(Form form, PieceRef flying, PieceRef target, Cell cell, int id) {
    // Every way out of Land must go through this, or a Piece flight would stay listed and the
    // board halted. Lost references are removed along with the one that landed.
    const auto done = [&] {
        if (form != Form::Piece) return;
        std::erase_if(FlyPointLists, [&](const PieceRef& piece) { return !piece || piece.Get() == flying.Get(); });
        if (FlyPointLists.empty()) Resume();
    };
    const RowPtr<GMatchItemData> row = Global::GetAllGMatchItemData().Find(id);
    // Without the flying piece or its row only the bookkeeping is done, and the target is not
    // replaced.
    if (!flying || !row) return done();
    BoardStage& stage = board_.Stage();
    if (form != Form::Piece) flying->GetNode().SetDepth(0);
    if (target) target->DestoryItem();
    flying->InitializeItem(cell.x, cell.y, row, board_);
    flying->SpLists.clear();
    stage.ItemAll.Put(cell, flying.Get());
    // More than one pair means a piece of several cells. The head takes the first pair's place, so
    // the loop starts at 2. Offsets 0,0,1,0,0,1,1,1 at (3, 4) add (4, 4), (3, 5) and (4, 5).
    if (row->GridNumber.size() > 2) {
        // Counting up before use gives this group its own number, which the head shares with its
        // proxies.
        flying->SpecialGroup = ++board_.Flow.specialIndex;
        flying->SpecialGroupHead = flying.Get();
        flying->isSpecialHead = true;
        for (size_t k = 2; k + 1 < row->GridNumber.size(); k += 2) {
            const Cell further = cell + Cell{row->GridNumber[k], row->GridNumber[k + 1]};
            // Offsets that fall outside the board or on a cell without grid get no proxy, so a
            // group can be smaller than its row describes.
            if (!stage.Contains(further) || !stage.GridAll[further]) continue;
            if (MatchItem* old = stage.ItemAll[further]) old->DestoryItem();
            const Ref<MatchItem> proxy = board_.Builder().TakePiece("SpecialEmptyMatchItem", further);
            if (!proxy) continue;
            proxy->SpecialGroup = flying->SpecialGroup;
            proxy->SpecialGroupHead = flying.Get();
            proxy->isSpecialHead = false;
            flying->SpLists.emplace_back(proxy);
            flying->InitSpecialItem(*proxy);
            proxy->SetMidMatchItemAni("Idle");
            proxy->InitializeItem(further.x, further.y, row, board_);
            stage.ItemAll.Put(further, proxy.Get());
        }
    } else {
        flying->SetMidMatchItemAni("Idle");
    }
    // Only the head joins the base list here; the proxies are reached through its SpLists.
    stage.AddBaseMatchItem(*flying);
    if (form == Form::Sheep && AudioSeWavManager::Instance) {
        AudioSeWavManager::Instance->PlaySysAudioSe("SE_sheep_arrangement_01");
    }
    done();
}

}  // namespace Tolva

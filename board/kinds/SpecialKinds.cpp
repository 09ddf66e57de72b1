/*
 * Works out which special bubbles a shot sets off and starts their effects. ActivateSpecialChain
 * walks outward from the bubbles it is given, letting specials take further bubbles that may be
 * specials themselves, and returns those to be handled; RunSpecialHandler picks the handler for
 * one special by its kind. ActiveSpecialBubble sets off a single cell without a chain. The bubbles
 * carry the shared state: visited keeps a flash from taking one twice, idHandle holds its wave,
 * and inFlashList marks one taken by a flash. TakeFlyer and ReturnFlyer borrow pooled objects and
 * give them back.
 */
#include "board/kinds/SpecialKinds.h"

#include <cstddef>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/ArtistKind.h"
#include "board/kinds/BlastKinds.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/FlashKind.h"
#include "board/kinds/MeteorKind.h"
#include "board/kinds/VolcanoKind.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleEffect.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "foundation/GameDefine.h"
#include "presentation/PoolObj.h"

namespace hexpop::special_kind {

namespace {

void Append(std::vector<Bubble*>& queue, const std::vector<Bubble*>& taken) {
    queue.insert(queue.end(), taken.begin(), taken.end());
}

bool Stands(const BoardContext& board, const Bubble& b) { return board.At(b.row, b.col) == &b; }

}  // namespace

// A special above the visible top row stays inert, in the chain as well as in ActiveSpecialBubble.
bool CanAct(const BoardContext& board, const Bubble& special) { return special.row >= board.VisibleTopRow(); }

std::vector<Bubble*> GetListFlashBubble(BoardContext& board, int r, int idHandle) {
    std::vector<Bubble*> taken;
    if (r < 0 || r >= board.Rows()) return taken;
    for (int c = 0; c < board.Columns(); ++c) {
        Bubble* b = board.At(r, c);
        if (!b || b->visited) continue;
        b->visited = true;
        b->idHandle = idHandle;
        b->inFlashList = true;
        taken.push_back(b);
    }
    return taken;
}

std::vector<Bubble*> ActivateSpecialChain(BoardContext& board, const std::vector<Bubble*>& listNear,
                                          BubbleColor bulletColor, bool& shootSuccess) {
    GameController& g = board.Board();
    std::vector<Bubble*> handles;
    // Every entry was taken (marked visited) once, so the queue is never longer than the
    // board and the chain always ends, even when it reaches every bubble.
    std::vector<Bubble*> queue(listNear.begin(), listNear.end());
    // Indexed rather than iterated, because Append grows the queue inside the loop and may move
    // its storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (GameDefine::NUMBER_SUCCESS == 0) GameDefine::NUMBER_SUCCESS = 1;
        Bubble* b = queue[next];
        if (!b || !Stands(board, *b) || !MathUtils::IsSpecialBubble(b->type) || !CanAct(board, *b)) continue;
        // A Bomb in wave 1 passes on wave 2 for what it takes, and a Fire among those passes on
        // wave 3.
        const int wave = b->idHandle + 1;
        const Vec2 cell(b->row, b->col);
        std::vector<Bubble*> taken;
        switch (b->type) {
            case BubbleType::Flash:
                // The continue goes to the next queue entry: a switched-off flash takes nothing,
                // is not handled and does not count as a success.
                if (Item::IsSwitchOff(b->staticItem)) continue;
                shootSuccess = true;
                taken = GetListFlashBubble(board, b->row, wave);
                handles.push_back(b);
                board.AddExclamation(static_cast<int>(taken.size()));
                break;
            case BubbleType::Volcano:
                shootSuccess = true;
                taken = BubbleEffect::GetListStarBubbles(g, bulletColor, wave);
                b->listPreCacheBubbles = taken;
                // A volcano that finds nothing still counts as a success but is not returned for
                // handling.
                if (!taken.empty()) handles.push_back(b);
                board.AddExclamation(static_cast<int>(taken.size()));
                break;
            case BubbleType::Fire:
                shootSuccess = true;
                handles.push_back(b);
                taken = BubbleEffect::GetListNear2Round(g, b->row, b->col, wave);
                board.AddExclamation(static_cast<int>(taken.size()));
                break;
            case BubbleType::Bomb:
                shootSuccess = true;
                handles.push_back(b);
                taken = g.GetListBubblesNearCell(cell, wave);
                board.AddExclamation(static_cast<int>(taken.size()));
                break;
            case BubbleType::Artist:
                shootSuccess = true;
                // The success is already noted, but an artist swept up by a flash is not handled
                // and takes no neighbours.
                if (b->inFlashList) continue;
                handles.push_back(b);
                taken = BubbleEffect::GetListNear1Round(g, cell, wave);
                break;
            case BubbleType::Meteor:
                shootSuccess = true;
                handles.push_back(b);
                taken = BubbleEffect::GetRandomBubbles(g, 3, wave);
                // Kept on the bubble because the choice is random and a second draw could name
                // other bubbles.
                b->listPreCacheBubbles = taken;
                board.AddExclamation(static_cast<int>(taken.size()));
                break;
            default: break;
        }
        Append(queue, taken);
    }
    return handles;
}

void RunSpecialHandler(BoardContext& board, Bubble& special, BubbleColor bulletColor) {
    const int r = special.row;
    const int c = special.col;
    // The switched-off flash and the artist in a flash list are passed over here as in the chain;
    // the shot's colour is handed to the volcano alone.
    switch (special.type) {
        case BubbleType::Flash:
            if (!Item::IsSwitchOff(special.staticItem)) FlashBubbleHandle(board, r, c);
            break;
        case BubbleType::Volcano: VolcanoBubbleHandle(board, r, c, bulletColor); break;
        case BubbleType::Fire: FireBubbleHandle(board, r, c); break;
        case BubbleType::Bomb: BombBubbleHandle(board, r, c); break;
        case BubbleType::Artist:
            if (!special.inFlashList) ArtistBubbleHandle(board, r, c);
            break;
        case BubbleType::Meteor: MeteorBubbleHandle(board, r, c); break;
        default: break;
    }
}

void ActiveSpecialBubble(BoardContext& board, BubbleType bubbleType, int r, int c) {
    Bubble* b = board.At(r, c);
    if (!b || !CanAct(board, *b)) return;
    // The kind passed in decides, not the type of the bubble in the cell. Flash and Artist simply
    // burst here, without their handlers.
    switch (bubbleType) {
        case BubbleType::Flash:
        case BubbleType::Artist: board.BurstAndRemove(*b); break;
        case BubbleType::Volcano: VolcanoBubbleHandle(board, r, c, BubbleColor::None); break;
        case BubbleType::Fire: FireBubbleHandle(board, r, c); break;
        case BubbleType::Bomb: BombBubbleHandle(board, r, c); break;
        case BubbleType::Meteor: MeteorBubbleHandle(board, r, c); break;
        default: break;  // a Star among them: it stays
    }
}

// Returns null when the pool, the kind or a free object is absent, so callers must test the
// result.
engine::Object* TakeFlyer(BoardContext& board, PoolItem kind, engine::Vector3 at) {
    PoolObj* pool = board.Pool();
    if (!pool || !pool->HasPool(kind)) return nullptr;
    engine::Object* flyer = pool->GetObj(kind);
    if (!flyer) return nullptr;
    flyer->transform().SetParent(&board.BoardRoot(), true);
    flyer->transform().SetPosition(at);
    flyer->transform().SetLocalRotation(0.0f);
    flyer->transform().SetLocalScale({1, 1, 1});
    flyer->SetActive(true);
    return flyer;
}

void ReturnFlyer(engine::Object* flyer) {
    if (!flyer) return;
    // A tween still running could go on moving the object after the pool lends it out again.
    engine::TweenManager::Kill(&flyer->transform());
    if (PoolObj::instance) {
        PoolObj::instance->SetObj(flyer);
    } else {
        flyer->SetActive(false);
    }
}

}  // namespace hexpop::special_kind

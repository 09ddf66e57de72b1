/*
 * Keeps the per-kind bubble lists in step with what each bubble is and carries. Reindex sets the
 * lists that ListsOf derives from the type and the two item slots against the lists now holding
 * the bubble, and adds or erases pointers; Forget goes by the pointer alone. The lists own
 * nothing, so a bubble has to be forgotten before it is destroyed.
 */
#include "board/kinds/KindIndex.h"

#include <algorithm>

#include "board/Item.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"

namespace hexpop {

std::array<KindList, 3> KindIndex::ListsOf(const Bubble& bubble) {
    auto itemList = [](const Item* item) { return item ? ItemKindOf(item->type).list : KindList::None; };
    return {KindOf(bubble.type).list, itemList(bubble.staticItem), itemList(bubble.movingItem)};
}

bool KindIndex::Contains(KindList list, const Bubble* bubble) const {
    const auto& entries = Of(list);
    return std::find(entries.begin(), entries.end(), bubble) != entries.end();
}

void KindIndex::Reindex(Bubble& bubble) {
    const std::array<KindList, 3> wanted = ListsOf(bubble);
    // Slot 0 is KindList::None, so a None in `wanted` puts the bubble in no list. A bubble already
    // listed keeps its place in the order.
    for (std::size_t slot = 1; slot < lists_.size(); ++slot) {
        const auto list = static_cast<KindList>(slot);
        const bool wants = std::find(wanted.begin(), wanted.end(), list) != wanted.end();
        auto& entries = lists_[slot];
        auto it = std::find(entries.begin(), entries.end(), &bubble);
        if (wants && it == entries.end()) {
            entries.push_back(&bubble);
        } else if (!wants && it != entries.end()) {
            entries.erase(it);
        }
    }
}

void KindIndex::Forget(const Bubble& bubble) {
    for (std::size_t slot = 1; slot < lists_.size(); ++slot) {
        auto& entries = lists_[slot];
        auto it = std::find(entries.begin(), entries.end(), &bubble);
        if (it != entries.end()) entries.erase(it);
    }
}

void KindIndex::Clear() {
    for (auto& entries : lists_) entries.clear();
}

}  // namespace hexpop

#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop {

class Bubble;

// The bubbles on the board by kind list, each list in the order its bubbles arrived (so
// play is the same every run). Only the ways into and out of the grid change it (Insert,
// RemoveBubble, SwitchItem): a bubble is in exactly the lists its kind and items name,
// so a converted bubble leaves its old kind's list by construction.
class KindIndex {
public:
    // The lists `bubble` belongs to now, from its kind and its two item slots.
    static std::array<KindList, 3> ListsOf(const Bubble& bubble);

    // Brings the bubble's entries in line with its kind and items: it leaves the lists it
    // no longer belongs to and joins the end of those it newly belongs to.
    void Reindex(Bubble& bubble);
    // The bubble leaves every list.
    void Forget(const Bubble& bubble);
    void Clear();

    const std::vector<Bubble*>& Of(KindList list) const { return lists_[Slot(list)]; }
    // A copy to walk while the rules change the list.
    std::vector<Bubble*> Snapshot(KindList list) const { return Of(list); }
    bool Contains(KindList list, const Bubble* bubble) const;

private:
    static std::size_t Slot(KindList list) { return static_cast<std::size_t>(list); }
    std::array<std::vector<Bubble*>, static_cast<std::size_t>(KindList::Count)> lists_;
};

}  // namespace hexpop

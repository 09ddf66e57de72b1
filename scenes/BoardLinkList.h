#pragma once
#include <string_view>
#include <vector>

namespace hexpop {

struct BoardLinks;

// Every link of BoardLinks by name, and whether it is connected. The list is checked
// against the struct's size at build time, so a new link cannot be left out of it.
struct BoardLinkState {
    std::string_view name;
    bool connected = false;
};

std::vector<BoardLinkState> BoardLinkStates(const BoardLinks& links);

}  // namespace hexpop

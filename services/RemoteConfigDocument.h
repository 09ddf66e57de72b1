#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/RemoteConfigKey.h"

namespace hexpop {

using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

// A remote-configuration document read into checked values. A document that is not a
// JSON object is refused whole; inside a good one, each value of the wrong type or out
// of its key's range is refused alone and the rest are kept. Keys the game does not
// know are ignored, so the document may carry values for newer versions.
struct RemoteConfigDocument {
    bool usable = false;
    std::string error;                 // why the document was refused whole
    RemoteValues values;               // the accepted values, by key
    std::vector<std::string> refused;  // "key (reason)" for every refused value

    static RemoteConfigDocument Parse(std::string_view text);

    // Deepest nesting a document may have; the game's document is one flat object.
    static constexpr int kMaxDepth = 8;
};

}  // namespace hexpop

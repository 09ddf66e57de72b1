#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/TutorialData.h"

namespace hexpop {

// Reads the authored tutorials. A file holds {"tutorials": [record, ...]}; a record that
// cannot be used (no level, an unknown type or action, an image tutorial without pages,
// a second record for a level) is left out with a message naming it, and the others
// stay: a slip in one tutorial never takes the rest, nor the level, with it.
class TutorialDataFile {
public:
    TutorialDataFile() = delete;

    struct Result {
        std::vector<TutorialData> tutorials;
        std::vector<std::string> faults;
    };

    static Result Parse(std::string_view text, const std::string& source);
    // Every tutorial of the game: resources/Tutorials/tutorials.json. Faults are logged.
    static std::vector<TutorialData> LoadShipped();

    static constexpr const char* kResource = "Tutorials/tutorials";
};

}  // namespace hexpop

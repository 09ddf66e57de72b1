// Child process for the editor's save test: saves the same level over and over with
// the move count i, and prints i once the save has returned, so the parent can kill it
// at any moment and check that the file on disk is always one whole level.
//
// usage: level_saver_main <level file> <count>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/LevelDocument.h"
#include "engine/storage/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <level file> <count>\n", argv[0]);
        return 2;
    }
    hexpop::LevelDocument doc = hexpop::LevelDocument::Empty(7);
    // A large level, so that a save takes long enough to be caught in the middle.
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 10; ++c) doc.Paint(r, c, (r + c) % 7);
    }
    long count = std::strtol(argv[2], nullptr, 10);
    for (long i = 1; i <= count; ++i) {
        doc.steps = static_cast<int>(i);
        if (!engine::WriteFileAtomically(argv[1], doc.ToText()).empty()) return 1;
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}

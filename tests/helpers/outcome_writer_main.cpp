// Child process for the win-outcome test: wins level 1, 2, 3, ... on one store, printing
// the number of each win whose outcome has been saved, until it is killed.
//
// usage: outcome_writer_main <store file>
#include <cstdio>

#include "engine/storage/Prefs.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "foundation/PlayerData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <store file>\n", argv[0]);
        return 2;
    }
    auto store = engine::SqlitePrefsStore::Open(argv[1]);
    if (!store) return 1;
    engine::Prefs::Use(std::move(store));
    for (int level = 1;; ++level) {
        hexpop::PlayerData::RecordWin(level, level % 9);
        std::printf("%d\n", level);
        std::fflush(stdout);
    }
}

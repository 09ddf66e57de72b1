// Child process for the settings-store durability test: writes keys one by one and
// prints the number of each write that has returned, so the parent knows exactly
// which writes were acknowledged before it kills this process.
//
// usage: prefs_writer_main <store file> <count>
//   key "k<i>": int i, or the string "v<i>" for every third i
//   key "last": int i, rewritten after every key (an int and a string alternate
//   under "mixed" to keep replacing each other)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/storage/SqlitePrefsStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <store file> <count>\n", argv[0]);
        return 2;
    }
    auto store = engine::SqlitePrefsStore::Open(argv[1]);
    if (!store) return 1;
    long count = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < count; ++i) {
        std::string key = "k" + std::to_string(i);
        int value = static_cast<int>(i);
        if (i % 3 == 2) store->SetString(key, "v" + std::to_string(i));
        else store->SetInt(key, value);
        if (i % 2 == 0) store->SetInt("mixed", value);
        else store->SetString("mixed", "m" + std::to_string(i));
        store->SetInt("last", value);
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}

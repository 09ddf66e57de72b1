#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "autoplay/ReplayFormat.h"

namespace app {

// Replay files on disk.
class ReplayFile {
public:
    ReplayFile() = delete;

    // Larger files are refused unread: a level never needs that many actions.
    static constexpr std::uintmax_t kMaxBytes = 8u << 20;

    // Reads and checks a replay; the error names the one fault found.
    static autoplay::ReplayFormat::Result Load(const std::filesystem::path& file);
    // Writes the whole text to a temporary file beside `file`, flushes it to the disk and
    // only then renames it over `file`: a crash leaves the old file or the new one, never
    // a part. Returns "" on success, otherwise what went wrong.
    static std::string WriteAtomically(const std::filesystem::path& file, std::string_view text);
};

}  // namespace app

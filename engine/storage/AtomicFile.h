#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole text to a temporary file beside `file`, flushes it to the disk and
// only then renames it over `file`: a crash leaves the old file or the new one, never
// a part. Returns "" on success, otherwise what went wrong.
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace engine

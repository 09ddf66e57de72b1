/*
 * Reads replay files into memory and hands their text to the parser, and writes replay text
 * through the engine's atomic writer.
 */
#include "app/ReplayFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/storage/AtomicFile.h"

namespace app {

autoplay::ReplayFormat::Result ReplayFile::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {std::nullopt, "there is no such file"};
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return {std::nullopt, "the file cannot be read"};
    // The shift turns bytes into the megabytes of the message: 8388608 >> 20 is 8. A file of
    // exactly that size is still accepted.
    if (size > kMaxBytes) return {std::nullopt, "the file is larger than " + std::to_string(kMaxBytes >> 20) + " MB"};
    // Binary mode, so the parser gets the bytes without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "the file cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return autoplay::ReplayFormat::Parse(text.str());
}

std::string ReplayFile::WriteAtomically(const std::filesystem::path& file, std::string_view text) {
    return engine::WriteFileAtomically(file, text);
}

}  // namespace app

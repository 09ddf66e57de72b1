#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

std::filesystem::path DefaultRoot() {
    std::error_code ec;
    const auto exeDir = ExecutableDir();
    // A build keeps the resources beside the program; an installed game keeps them
    // under <prefix>/share/hexpop, found from the program's own place so that the
    // prefix can be moved. The source tree is the last resort of tests and tools.
    for (const auto& candidate : {exeDir / "resources", exeDir.parent_path() / "share" / "hexpop" / "resources"}) {
        if (!exeDir.empty() && std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return std::filesystem::path(HEXPOP_SOURCE_RESOURCES);
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& Resources::Root() {
    if (RootPath().empty()) RootPath() = DefaultRoot();
    return RootPath();
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    // Resource paths are relative and never climb out of the root.
    std::filesystem::path relative{std::string(path)};
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    std::error_code ec;
    auto base = Root() / relative;
    if (relative.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (auto ext : extensions) {
        auto candidate = base;
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return Find(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Find(path, {".json", ".txt"});
    if (!file) {
        Log::Error("Resource not found: " + (Root() / std::string(path)).string());
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Resource unreadable: " + file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Resource read failed: " + file->string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine

/*
 * Resolves resource paths to sprites, loading a whole folder at the first request for something in
 * it. Load calls Find, which looks in the shared map and, on a miss, has LoadFolder read the PNG
 * headers, take pivots and borders from the manifest and place the pictures in an atlas or in
 * textures of their own. Later requests use the same state until Clear replaces it. That state has
 * no lock, so calls must not overlap on different threads.
 */
#include "engine/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/TextureAtlas.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// Authoring data of one picture, from a manifest.
struct SpriteInfo {
    Vector2 pivot{0.5f, 0.5f};
    bool pivotInPixels = false;
    bool pivotFromTop = false;  // measured down from the top edge
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
};

struct LibraryState {
    std::map<std::string, SpritePtr, std::less<>> sprites;
    // A folder stays here even when it is absent or empty, so repeated misses don't scan the disk
    // again.
    std::set<std::string, std::less<>> loadedFolders;
    std::set<std::string, std::less<>> missingLogged;
    std::map<std::string, std::map<std::string, SpriteInfo>, std::less<>> manifests;  // top folder -> path -> info
};
LibraryState& State() {
    static LibraryState state;
    return state;
}

// Only a dot after the last slash counts, so Sprites/v1.2/red keeps its folder name whole.
std::string WithoutExtension(std::string path) {
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path;
}

// Accepts an array or an object with x and y. The outputs are written only on success, so a
// caller's defaults survive bad input.
bool ReadPair(const Json& j, float& x, float& y) {
    if (j.is_array() && j.size() >= 2 && j[0].is_number() && j[1].is_number()) {
        x = j[0].get<float>();
        y = j[1].get<float>();
        return true;
    }
    if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
        x = j["x"].get<float>();
        y = j["y"].get<float>();
        return true;
    }
    return false;
}

SpriteInfo ReadInfo(const Json& entry, bool pivotFromTop) {
    SpriteInfo info;
    if (entry.contains("pivot") && ReadPair(entry["pivot"], info.pivot.x, info.pivot.y)) {
        // One coordinate above 1 makes both pixels: [32, 16] is pixels, while [0.5, 1] is
        // fractions.
        info.pivotInPixels = info.pivot.x > 1.0f || info.pivot.y > 1.0f;
        info.pivotFromTop = pivotFromTop;
    }
    // Both spellings are tried in turn, so ppu wins when both hold a positive number.
    for (const char* key : {"pixelsPerUnit", "ppu"}) {
        if (entry.contains(key) && entry[key].is_number() && entry[key].get<float>() > 0) {
            info.pixelsPerUnit = entry[key].get<float>();
        }
    }
    if (entry.contains("border")) {
        const Json& b = entry["border"];
        auto number = [](const Json& v) { return v.is_number() ? v.get<float>() : 0.0f; };
        if (b.is_array() && b.size() == 4) {
            // The array order is left, bottom, right, top, as in the named form below; an array of
            // another length leaves the border at its default.
            info.border = {number(b[0]), number(b[1]), number(b[2]), number(b[3])};
        } else if (b.is_object()) {
            info.border = {number(b.value("left", Json())), number(b.value("bottom", Json())),
                           number(b.value("right", Json())), number(b.value("top", Json()))};
        }
    }
    return info;
}

// The manifest of a top folder: "file" (or "name") of each entry is relative to that folder.
const std::map<std::string, SpriteInfo>& Manifest(const std::string& top) {
    auto& manifests = State().manifests;
    auto found = manifests.find(top);
    if (found != manifests.end()) return found->second;
    // The empty map goes in before the file is read, so a missing or broken manifest is tried once
    // and then counts as listing nothing. References into a std::map survive later inserts, which
    // lets callers hold the result.
    auto& infos = manifests[top];
    fs::path file = Resources::Root() / top / "manifest.json";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return infos;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    Json doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Sprite manifest is not valid JSON: " + file.string());
        return infos;
    }
    const Json* list = &doc;
    if (doc.is_object() && doc.contains("sprites")) list = &doc["sprites"];
    if (!list->is_array()) {
        Log::Error("Sprite manifest has no sprite list: " + file.string());
        return infos;
    }
    // Pivots are measured up from the bottom-left corner unless the manifest says otherwise.
    bool pivotFromTop = doc.is_object() && doc.contains("pivotOrigin") && doc["pivotOrigin"].is_string() &&
                        doc["pivotOrigin"].get<std::string>() == "top-left";
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        std::string relative;
        if (entry.contains("file") && entry["file"].is_string()) {
            relative = entry["file"].get<std::string>();
        } else if (entry.contains("name") && entry["name"].is_string()) {
            relative = entry["name"].get<std::string>();
        }
        if (relative.empty()) continue;
        // File Bubbles/red.png under top folder Sprites becomes Sprites/Bubbles/red, the key
        // LoadFolder builds; for a repeated file the last entry wins.
        infos[top + "/" + WithoutExtension(relative)] = ReadInfo(entry, pivotFromTop);
    }
    return infos;
}

// Width and height from a PNG's header, without decoding it.
std::optional<TextureAtlas::Size> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, header) || std::string_view(reinterpret_cast<char*>(header) + 12, 4) != "IHDR") {
        return std::nullopt;
    }
    // PNG stores big-endian numbers: bytes 0, 0, 1, 0 give 256.
    auto big = [&](int at) {
        return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
               header[at + 3];
    };
    uint32_t w = big(16), h = big(20);
    // Sides must lie in 1 to 32768, so the casts to int cannot overflow.
    if (w == 0 || h == 0 || w > (1u << 15) || h > (1u << 15)) return std::nullopt;
    return TextureAtlas::Size{static_cast<int>(w), static_cast<int>(h)};
}

SDL_Surface* Decode(const fs::path& file) {
    SDL_Surface* image = IMG_Load(file.string().c_str());
    if (!image) Log::Error("Image could not be loaded: " + file.string() + " (" + IMG_GetError() + ")");
    return image;
}

// Lists a folder's pictures by their headers; the pixels are decoded when a page or a
// picture of its own is first drawn (never, in a run that draws nothing).
void LoadFolder(const std::string& folder) {
    auto& state = State();
    if (!state.loadedFolders.insert(folder).second) return;
    fs::path dir = Resources::Root() / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the packer a repeatable sequence.
    std::sort(found.begin(), found.end());

    std::string top = folder.substr(0, folder.find('/'));
    const auto& manifest = Manifest(top);
    // files, sizes and paths grow together, so one index names the same picture in all three. The
    // list is shared because the decode callback, which captures it, may run after this function
    // has returned.
    auto files = std::make_shared<std::vector<fs::path>>();
    std::vector<TextureAtlas::Size> sizes;
    std::vector<std::string> paths;
    for (const fs::path& file : found) {
        std::optional<TextureAtlas::Size> size = PngSize(file);
        if (!size) {
            Log::Error("Image could not be loaded: " + file.string() + " (not a readable PNG)");
            continue;
        }
        files->push_back(file);
        sizes.push_back(*size);
        paths.push_back(folder + "/" + file.stem().string());
    }
    auto source = [files](size_t i) { return Decode((*files)[i]); };
    auto placements = TextureAtlas::PackLazily(sizes, source, folder);
    for (size_t i = 0; i < sizes.size(); ++i) {
        auto infoIt = manifest.find(paths[i]);
        SpriteInfo info = infoIt == manifest.end() ? SpriteInfo{} : infoIt->second;
        std::shared_ptr<Texture> texture = placements[i].texture;
        PixelRect rect = placements[i].rect;
        if (!texture) {  // too big for the atlas: a texture of its own
            fs::path file = (*files)[i];
            texture = Texture::Lazy(sizes[i].width, sizes[i].height, paths[i], [file] { return Decode(file); });
            if (!texture) continue;
            rect = {0, 0, texture->width(), texture->height()};
        }
        Vector2 pivot = info.pivot;
        // Pixels become fractions before the flip: a pivot 16 down from the top of a 64 pixel
        // picture is 0.25, then 0.75 up from the bottom.
        if (info.pivotInPixels) pivot = {pivot.x / rect.width, pivot.y / rect.height};
        if (info.pivotFromTop) pivot.y = 1.0f - pivot.y;
        state.sprites[paths[i]] =
            std::make_shared<const Sprite>(texture, rect, pivot, info.pixelsPerUnit, paths[i], info.border);
    }
}

std::string Normalise(std::string_view path) {
    std::string p = WithoutExtension(std::string(path));
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}
}  // namespace

SpritePtr SpriteLibrary::Find(std::string_view path) {
    std::string key = Normalise(path);
    auto& sprites = State().sprites;
    auto it = sprites.find(key);
    // Registered sprites are found here too, without the path checks below.
    if (it != sprites.end()) return it->second;
    // Resource paths never climb out of the root.
    if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos) return nullptr;
    // The folder part is what gets loaded, so a bare name with no slash finds nothing unless it
    // was registered.
    auto slash = key.rfind('/');
    if (slash == std::string::npos) return nullptr;
    LoadFolder(key.substr(0, slash));
    it = sprites.find(key);
    return it == sprites.end() ? nullptr : it->second;
}

SpritePtr SpriteLibrary::Load(std::string_view path) {
    if (SpritePtr sprite = Find(path)) return sprite;
    std::string key = Normalise(path);
    // insert reports true only for a new key, which limits the log to one line per path until
    // Clear.
    if (State().missingLogged.insert(key).second) {
        Log::Error("Sprite not found: " + (Resources::Root() / (key + ".png")).string() + " (drawn as placeholder)");
    }
    return Sprite::Placeholder();
}

void SpriteLibrary::Register(std::string path, SpritePtr sprite) {
    // A null sprite is stored as the placeholder, so the path counts as found from then on.
    State().sprites[Normalise(path)] = sprite ? std::move(sprite) : Sprite::Placeholder();
}

// Folders, manifests and logged misses go as well, so the next request reads the disk afresh;
// sprites still held elsewhere stay alive.
void SpriteLibrary::Clear() { State() = LibraryState{}; }

}  // namespace engine

#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// Pixels in memory (32-bit ARGB, straight alpha). Backends upload them on first use and
// keep their own copy until the texture dies or its pixels change (version()).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of the surface (converted to ARGB8888 if needed). Colours of fully
    // transparent pixels are bled from their neighbours so linear filtering leaves no dark fringe.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // PNG (or any SDL_image format). Failure logs the path and returns nullptr.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
    // A blank (transparent) texture to draw into.
    static std::shared_ptr<Texture> Create(int width, int height, std::string name);
    // The visible stand-in for anything missing: a magenta square with a dark cross.
    static std::shared_ptr<Texture> Placeholder();
    // Plain white, for shapes drawn in a colour.
    static std::shared_ptr<Texture> White();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }
    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    // Every pixel has alpha 255: drawn without blending, much faster in software.
    bool opaque() const { return opaque_; }

    // Call after changing the surface's pixels.
    void MarkChanged();
    uint32_t version() const { return version_; }

private:
    Texture(SDL_Surface* surface, std::string name);
    void ScanOpacity();

    SDL_Surface* surface_;
    std::string name_;
    uint64_t id_;
    int width_, height_;
    bool opaque_ = false;
    uint32_t version_ = 1;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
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
    // A texture whose pixels are made when they are first needed (first drawn): `decode`
    // returns a surface of exactly width x height (nullptr: a logged failure, drawn
    // transparent). Size and name are known at once, so sprites can be laid out without it.
    static std::shared_ptr<Texture> Lazy(int width, int height, std::string name, std::function<SDL_Surface*()> decode);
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
    // The pixels (decoded now if they were not yet).
    SDL_Surface* surface() const;
    bool decoded() const { return surface_ != nullptr; }
    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    // Every pixel has alpha 255: drawn without blending, much faster in software.
    bool opaque() const;

    // Call after changing the surface's pixels.
    void MarkChanged();
    uint32_t version() const { return version_; }

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(int width, int height, std::string name, std::function<SDL_Surface*()> decode);
    void ScanOpacity() const;
    // ARGB8888 with colours bled into the transparent pixels; takes the surface.
    static SDL_Surface* PrepareSurface(SDL_Surface* surface, const std::string& name);
    void Decode() const;

    mutable SDL_Surface* surface_;
    mutable std::function<SDL_Surface*()> decode_;
    std::string name_;
    uint64_t id_;
    int width_, height_;
    mutable bool opaque_ = false;
    uint32_t version_ = 1;
};

}  // namespace engine

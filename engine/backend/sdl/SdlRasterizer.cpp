/*
 * Draws indexed triangles through an SDL renderer, turning quads into texture copies where it can.
 * Draw finds or uploads the texture, sets the clip, then walks the indices: TryCopy takes the
 * quads that are plain rectangles, and everything else goes through AddTriangle into a shared
 * batch. FlushTriangles empties that batch before each copy and at the end of Draw, which
 * preserves the drawing order. SetMapping has to be called before drawing and again whenever the
 * output or screen size changes.
 */
#include "engine/backend/sdl/SdlRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Out-of-range values are clamped, and a NaN becomes 0 because fmax returns its other argument.
// 0.5 gives 127.5, rounded to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }
}  // namespace

SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer) : renderer_(renderer) {}

// Destroying an SDL renderer also frees its textures, so this object must go before the renderer,
// which it borrows and doesn't destroy.
SdlRasterizer::~SdlRasterizer() {
    for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
}

void SdlRasterizer::SetMapping(float scale, float offsetX, float offsetY, float screenHeight) {
    scale_ = scale;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    screenHeight_ = screenHeight;
}

void SdlRasterizer::ApplyClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Screen rect (y up) -> output pixels (y down), rounded to whole pixels at the edges.
    int x0 = static_cast<int>(std::lround(offsetX_ + clip->xMin() * scale_));
    int x1 = static_cast<int>(std::lround(offsetX_ + clip->xMax() * scale_));
    // The y flip makes yMax the top edge: with height 1280, scale 0.5 and no offset, y from 1000
    // to 1280 becomes rows 0 to 140. Edges are rounded rather than sizes, so clips that share an
    // edge meet without a gap.
    int y0 = static_cast<int>(std::lround(offsetY_ + (screenHeight_ - clip->yMax()) * scale_));
    int y1 = static_cast<int>(std::lround(offsetY_ + (screenHeight_ - clip->yMin()) * scale_));
    // An inverted rect becomes empty instead of getting a negative size.
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRasterizer::Clear(Color color, const Rect& area) {
    ApplyClip(&area);
    // Without blending the colour replaces what was there, alpha included. The fill covers the
    // whole target and the clip confines it to the area.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Returns the upload for a texture, replacing it when the version has changed. A failed upload
// isn't remembered, so the next draw tries again.
SDL_Texture* SdlRasterizer::Find(const Texture& texture) {
    auto it = uploads_.find(texture.id());
    if (it != uploads_.end() && it->second.version == texture.version()) return it->second.texture;
    if (it != uploads_.end()) {
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, texture.surface());
    if (!uploaded) {
        Log::Error("Texture upload failed for " + texture.name() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    // The weak pointer lets ReleaseUnused notice the texture's end without keeping it alive. It
    // works only for textures owned by a shared_ptr; otherwise it counts as expired at once.
    uploads_[texture.id()] = {texture.weak_from_this(), uploaded, texture.version()};
    return uploaded;
}

SDL_Vertex SdlRasterizer::ToOutput(const DrawVertex& v) const {
    return {{offsetX_ + v.x * scale_, offsetY_ + (screenHeight_ - v.y) * scale_}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
}

namespace {
float Dot(SDL_FPoint a, SDL_FPoint b) { return a.x * b.x + a.y * b.y; }
float Length(SDL_FPoint a) { return std::sqrt(Dot(a, a)); }
SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
bool SameColor(const DrawVertex& a, const DrawVertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Close(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Largest triangle edge (output pixels) times texture size, squared edge, that the software
// rasteriser's fixed-point maths still handles with room to spare.
constexpr double kTriangleLimit = 64.0 * 1024 * 1024;
}  // namespace

// The corners go round the quad, so c[1] and c[3] are the neighbours of c[0]. True means the quad
// is dealt with, even if nothing was drawn; false makes Draw fall back to triangles.
bool SdlRasterizer::TryCopy(const Texture& texture, SDL_Texture* sdlTexture, const DrawVertex* c[4]) {
    SDL_Vertex p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToOutput(*c[i]);
    SDL_FPoint e1 = Sub(p[1].position, p[0].position), e2 = Sub(p[3].position, p[0].position);
    float l1 = Length(e1), l2 = Length(e2);
    if (l1 < 1e-4f || l2 < 1e-4f) return true;  // nothing to see
    SDL_FPoint far{p[0].position.x + e1.x + e2.x, p[0].position.y + e1.y + e2.y};
    if (!Close(far.x, p[2].position.x, 0.01f) || !Close(far.y, p[2].position.y, 0.01f)) return false;
    // Compared relative to the edge lengths, this allows the corner to be about 0.06 degrees off a
    // right angle at any size.
    if (std::fabs(Dot(e1, e2)) > 1e-3f * l1 * l2) return false;  // a slanted parallelogram
    // u runs along the first edge, v along the second.
    const DrawVertex &a = *c[0], &b = *c[1], &d = *c[3], &f = *c[2];
    if (!Close(a.v, b.v, 1e-6f) || !Close(a.u, d.u, 1e-6f) || !Close(f.u, b.u, 1e-6f) || !Close(f.v, d.v, 1e-6f)) {
        return false;
    }
    // A copy has one tint for the whole picture, so corner gradients need triangles.
    if (!SameColor(a, b) || !SameColor(a, d) || !SameColor(a, f)) return false;

    float du = b.u - a.u, dv = d.v - a.v;
    // uDir and vDir point the way u and v grow on the output, whichever way the corners run. An
    // upright sprite mirrored left to right has uDir (-1, 0) and vDir (0, 1): a half turn, after
    // which the picture's down would be (0, -1), so flip is set. Half turn plus vertical flip is
    // the mirror image.
    SDL_FPoint uDir = du >= 0 ? SDL_FPoint{e1.x / l1, e1.y / l1} : SDL_FPoint{-e1.x / l1, -e1.y / l1};
    SDL_FPoint vDir = dv >= 0 ? SDL_FPoint{e2.x / l2, e2.y / l2} : SDL_FPoint{-e2.x / l2, -e2.y / l2};
    double angle = std::atan2(uDir.y, uDir.x) * 180.0 / M_PI;
    SDL_FPoint unflippedV{-uDir.y, uDir.x};  // the picture's down, turned with its right
    bool flip = Dot(vDir, unflippedV) < 0;

    SDL_FPoint centre{p[0].position.x + (e1.x + e2.x) * 0.5f, p[0].position.y + (e1.y + e2.y) * 0.5f};
    // SDL turns the copy about the centre of dst, so dst is the unrotated rectangle around the
    // same centre.
    SDL_FRect dst{centre.x - l1 * 0.5f, centre.y - l2 * 0.5f, l1, l2};
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // Taking the smaller coordinate keeps the source size positive for mirrored quads: u from 0.75
    // to 0.25 on a 64-pixel texture gives x = 16, width 32.
    int sx = static_cast<int>(std::lround(std::min(a.u, b.u) * tw));
    int sy = static_cast<int>(std::lround(std::min(a.v, d.v) * th));
    SDL_Rect src{sx, sy, static_cast<int>(std::lround(std::max(a.u, b.u) * tw)) - sx,
                 static_cast<int>(std::lround(std::max(a.v, d.v) * th)) - sy};
    if (src.w <= 0 || src.h <= 0) return true;

    // This also has to precede the settings below, because flushing resets the tint and blend mode
    // of the same texture.
    FlushTriangles(&texture, sdlTexture);  // keep the drawing order
    SDL_SetTextureColorMod(sdlTexture, a.r, a.g, a.b);
    SDL_SetTextureAlphaMod(sdlTexture, a.a);
    // Opaque pictures drawn at full alpha need no blending, which the software renderer
    // turns into a plain copy.
    SDL_SetTextureBlendMode(sdlTexture, texture.opaque() && a.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (std::fabs(angle) < 1e-3 && !flip) {
        SDL_RenderCopyF(renderer_, sdlTexture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, angle, nullptr, flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    return true;
}

void SdlRasterizer::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureSize,
                                int depth) {
    float longest = std::max({Length(Sub(a.position, b.position)), Length(Sub(b.position, c.position)),
                              Length(Sub(c.position, a.position))});
    // Each cut halves the edges and makes four triangles. With a 2048 texture the limit is an edge
    // of about 181 pixels, so 1000 goes to 500, 250 and 125: three rounds, 64 triangles.
    // Untextured triangles (size 0) are never cut, and the depth bounds the recursion.
    if (textureSize > 0 && depth < 8 && static_cast<double>(longest) * longest * textureSize > kTriangleLimit) {
        auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            // Rounding up keeps the midpoint of two 255 alphas at 255, so cutting never makes an
            // opaque triangle count as translucent.
            auto avg = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
            return SDL_Vertex{{(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
                              {avg(p.color.r, q.color.r), avg(p.color.g, q.color.g), avg(p.color.b, q.color.b),
                               avg(p.color.a, q.color.a)},
                              {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f}};
        };
        SDL_Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
        AddTriangle(a, ab, ca, textureSize, depth + 1);
        AddTriangle(ab, b, bc, textureSize, depth + 1);
        AddTriangle(ca, bc, c, textureSize, depth + 1);
        AddTriangle(ab, bc, ca, textureSize, depth + 1);
        return;
    }
    for (const SDL_Vertex* v : {&a, &b, &c}) {
        triangles_.push_back(*v);
        trianglesTranslucent_ |= v->color.a != 255;
    }
}

void SdlRasterizer::FlushTriangles(const Texture* texture, SDL_Texture* sdlTexture) {
    if (triangles_.empty()) return;
    SDL_BlendMode blend =
        (texture && texture->opaque() && !trianglesTranslucent_) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (sdlTexture) {
        // Colours are already in the vertices, and TryCopy may have left its tint on this texture.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
        SDL_SetTextureBlendMode(sdlTexture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, triangles_.data(), static_cast<int>(triangles_.size()), nullptr,
                           0) != 0) {
        // Logged once per run, since a failure would probably repeat every frame. The batch is
        // cleared even then, so it can't leak into the next call.
        static bool logged = false;
        if (!logged) Log::Error(std::string("Drawing failed: ") + SDL_GetError());
        logged = true;
    }
    triangles_.clear();
    trianglesTranslucent_ = false;
}

void SdlRasterizer::Draw(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                         int indexCount, const Rect* clip) {
    SDL_Texture* sdlTexture = texture ? Find(*texture) : nullptr;
    if (texture && !sdlTexture) return;
    ApplyClip(clip);
    int textureSize = texture ? std::max(texture->width(), texture->height()) : 0;
    auto valid = [&](int i) { return i >= 0 && i < vertexCount; };
    for (int i = 0; i + 2 < indexCount;) {
        const int* q = indices + i;
        // A quad as the draw list writes it: b, b+1, b+2, b, b+2, b+3.
        bool quad = texture && i + 5 < indexCount && q[3] == q[0] && q[4] == q[2] && q[1] == q[0] + 1 &&
                    q[2] == q[0] + 2 && q[5] == q[0] + 3 && valid(q[0]) && valid(q[0] + 3);
        // Checking the first and last corner is enough, as the other two lie between. When the
        // copy is refused, only three indices are consumed; the second half doesn't match the
        // pattern and follows as a triangle.
        if (quad) {
            const DrawVertex* corners[4] = {&vertices[q[0]], &vertices[q[0] + 1], &vertices[q[0] + 2],
                                            &vertices[q[0] + 3]};
            if (TryCopy(*texture, sdlTexture, corners)) {
                i += 6;
                continue;
            }
        }
        // A triangle with an index out of range is dropped and the rest of the mesh is still
        // drawn.
        if (valid(q[0]) && valid(q[1]) && valid(q[2])) {
            AddTriangle(ToOutput(vertices[q[0]]), ToOutput(vertices[q[1]]), ToOutput(vertices[q[2]]), textureSize);
        }
        i += 3;
    }
    // The batch must not outlive the call, because its texture and clip belong to this call alone.
    FlushTriangles(texture, sdlTexture);
}

void SdlRasterizer::ReleaseUnused() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            // The map holds a plain pointer, so the SDL texture is destroyed before its entry is
            // erased; erase then returns the next entry to visit.
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

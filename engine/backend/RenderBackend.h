#pragma once
#include <cstdint>
#include <filesystem>

#include "engine/core/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

// One corner of a triangle: screen pixels (y up, origin bottom-left), texture coordinates
// (v down the image) and a tint.
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Where frames go: a window, a picture in memory, or nowhere. The render system hands it
// sorted triangle lists; a backend only knows how to rasterise them.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual const char* name() const = 0;
    // Starts a frame. False means nothing is drawn this frame (headless, a minimised window),
    // and the render system skips the work.
    virtual bool BeginFrame() = 0;
    // Fills a screen area with a colour (a camera's background).
    virtual void Clear(Color color, const Rect& area) = 0;
    // Triangles with a texture (nullptr: plain colour), optionally clipped to a screen rect.
    virtual void DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                               int indexCount, const Rect* clip) = 0;
    // Ends the frame (shows it, if there is a window).
    virtual void EndFrame() = 0;
    // Writes the last finished frame as PNG. False (and a log line) if there is none.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // A window keeps a copy of a frame only when asked before it is drawn (reading the
    // picture back costs time); memory backends always have it.
    virtual void KeepNextFrame() {}
    // Window events -> input queue; quit requests -> Device. Nothing for memory backends.
    virtual void PumpEvents() {}
    // A window that nobody can see or use (minimised, hidden, unfocused): the game waits.
    virtual bool Paused() const { return false; }
    // Sleeps until an event arrives or the time is up; the event stays queued for PumpEvents.
    virtual void WaitForEvents(int /*milliseconds*/) {}
    // The display's refresh rate when the last frame's present waited for it (vsync); 0 when
    // nothing held the frame back.
    virtual int DisplayPacedRate() const { return 0; }
    // Seconds since the player last touched anything; 0 where there is no player.
    virtual double SecondsSinceInput() const { return 0; }
};

}  // namespace engine

#pragma once
#include "engine/backend/RenderBackend.h"

namespace engine {

// Draws nothing: headless runs skip the whole render pass.
class HeadlessBackend : public RenderBackend {
public:
    const char* name() const override { return "headless"; }
    bool BeginFrame() override { return false; }
    void Clear(Color, const Rect&) override {}
    void DrawTriangles(const Texture*, const DrawVertex*, int, const int*, int, const Rect*) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::filesystem::path& file) override;
};

}  // namespace engine

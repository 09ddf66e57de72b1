#pragma once

namespace hexpop {

// How the level view fits a screen of a given shape (height / width). Pure numbers, so
// the camera controller and its tests share one computation.
struct ScreenFit {
    enum class Shape { Wide, Standard, VeryThin };

    Shape shape = Shape::Standard;
    bool showSideWalls = false;       // wide screens see past the board's sides
    bool matchInterfaceHeight = false;  // the interface scales by height (match 1)
    // Very thin screens only: the camera shows exactly `boardWidth` units across.
    float orthographicSize = 0;
    float cameraY = 0;
    float yMainCamera = 0;  // how far the main camera holder is lowered
    float offsetCam = 0;    // how far the board lowers its top line

    static constexpr float kWideLimit = 1.67f;
    static constexpr float kStandardLimit = 1.78f;
    static constexpr float kThinCameraY = 5.6f;
    // Interface units across the reference width, and pixels per unit of the lowering.
    static constexpr int kReferenceWidth = 750;
    static constexpr float kUnitsPerPixel = 128.0f;

    // width and height in pixels; topBarHeight in interface units; screenTopBase the
    // board's top line before any lowering.
    static ScreenFit Compute(int width, int height, float boardWidth, float topBarHeight, float screenTopBase);
};

}  // namespace hexpop

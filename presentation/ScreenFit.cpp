#include "presentation/ScreenFit.h"

namespace hexpop {

ScreenFit ScreenFit::Compute(int width, int height, float boardWidth, float topBarHeight, float screenTopBase) {
    ScreenFit fit;
    if (width <= 0 || height <= 0) return fit;  // no screen yet: keep the authored view
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    if (ratio <= kWideLimit) {
        fit.shape = Shape::Wide;
        fit.showSideWalls = true;
        fit.matchInterfaceHeight = true;
        return fit;
    }
    if (ratio <= kStandardLimit) return fit;

    fit.shape = Shape::VeryThin;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float o = boardWidth / (2.0f * aspect);
    fit.orthographicSize = o;
    fit.cameraY = kThinCameraY;
    // Interface units of the screen height at the reference width (whole units, as the
    // interface lays them out), and world units per interface unit.
    const long long uiHeight = (static_cast<long long>(kReferenceWidth) * height) / width;
    const float p = 2.0f * o / static_cast<float>(uiHeight);
    fit.yMainCamera = (o - (screenTopBase - kThinCameraY) - 0.5f - p * topBarHeight * 0.5f) / p / kUnitsPerPixel;
    fit.offsetCam = 2.75f * fit.yMainCamera;
    return fit;
}

}  // namespace hexpop

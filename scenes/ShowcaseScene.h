#pragma once
#include "engine/core/Vector.h"

// The engine's showcase: sprites on every sorting layer, world and interface text, a button,
// fills, masks, fades and a tween of each kind, on a 720 x 1280 portrait screen. Tests and
// screenshots use it to see that what is drawn is what was asked for.
namespace showcase {

constexpr const char* kSceneName = "showcase";

// The camera: centred on the board, 20 units tall, so the 720 x 1280 background fills it.
constexpr engine::Vector3 kCameraPosition{5.5f, 0, -10};
constexpr float kCameraSize = 10.0f;

// Three bubbles stacked at one point: red on Default (nearest), blue on Effect, yellow on UI
// (farthest). Sorting layers beat depth, so yellow shows in the middle, ringed by blue, then red.
constexpr engine::Vector3 kLayerStack{2.5f, 1.5f, 0};
constexpr float kStackRedScale = 2.6f, kStackBlueScale = 1.7f, kStackYellowScale = 0.8f;

// The row of the seven bubble colours (blue, red, yellow, green, pink, purple, brown).
constexpr engine::Vector3 kColourRowStart{2.5f, 6.0f, 0};

// A red bubble dropped from kFallStart onto a floor (a static box collider) that it bounces on.
constexpr engine::Vector3 kFallStart{9.7f, -0.2f, 0};
constexpr engine::Vector3 kFloorPosition{9.7f, -4.2f, 0};
constexpr engine::Vector2 kFloorSize{2.0f, 0.3f};
constexpr const char* kFallingBubbleName = "falling bubble";
// The skeleton character standing bottom-left.
constexpr const char* kCharacterName = "cat";

// World text, on the UI sorting layer.
constexpr engine::Vector3 kTitlePosition{5.5f, 3.9f, 0};

// The interface, in canvas units of the 720 x 1280 reference: a button anchored to the
// bottom-right corner, and the indicator anchored bottom-left that it turns green when clicked.
constexpr engine::Vector2 kButtonCenter{-170, 140};
constexpr engine::Vector2 kButtonSize{280, 104};
constexpr engine::Vector2 kIndicatorCenter{80, 140};
constexpr engine::Vector2 kIndicatorSize{80, 80};


// Registers the scene under kSceneName.
void RegisterShowcaseScene();

}  // namespace showcase

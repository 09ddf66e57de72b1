/*
 * Gives the animation tests one small skeleton with numbers easy to follow by hand: at rest the
 * hand lies 1 + 1 = 2 units to the right of the root.
 */
#pragma once
#include <memory>

#include "engine/anim/SkeletonData.h"

namespace animtest {

// A small arm: a shoulder with an upper arm and a hand, and four animations.
inline const char* kArmJson = R"({
  "parts": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "sprite": "Test/arm", "position": [1, 0], "spriteOffset": [0.5, 0], "drawOrder": 2},
    {"name": "hand", "parent": "arm", "sprite": "Test/hand", "position": [1, 0], "drawOrder": 1}
  ],
  "skins": {"gloved": {"hand": "Test/glove"}},
  "animations": {
    "wave": {"duration": 1.0, "parts": {
      "hand": {"position": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [2, 0]}]}}},
    "swing": {"duration": 1.0, "parts": {
      "arm": {"rotation": [{"time": 0, "value": 0, "curve": "smooth"}, {"time": 1, "value": 90}]}}},
    "fade": {"parts": {
      "hand": {"alpha": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0.5}],
               "scale": [{"time": 0, "value": [1, 1], "curve": "stepped"}, {"time": 0.25, "value": [2, 3]}]}}},
    "blink": {"duration": 0.25}
  }
})";

// Parts keep the order of the text, so a pose holds root at 0, arm at 1 and hand at 2. Renaming or
// reordering them breaks tests that index poses directly.
inline std::shared_ptr<const engine::SkeletonData> Arm() { return engine::SkeletonData::Parse(kArmJson, "arm"); }

}  // namespace animtest

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "shooter/TaughtAction.h"

namespace hexpop {

// One page of a tutorial's popup: a picture under "Tutorials/" and a localised text.
struct TutorialPage {
    std::string imageName;
    std::string tutorialText;  // a localisation term; "\n" in its text breaks the line
    bool useAnim = false;      // the animated page instead of the picture
};

// An authored tutorial of one level (resources/Tutorials/*.json).
struct TutorialData {
    enum class TutorialType : int { Image = 0, Highlight = 1 };

    std::string id;  // names the profile key that remembers it was shown
    int level = 0;
    TutorialType tutorialType = TutorialType::Image;
    std::vector<TutorialPage> pages;  // the popup's pages (an image tutorial has at least one)
    std::string highlightPoint;       // a named point of the scene; empty: no highlight
    float highlightSize = 40.0f;      // the spotlight's hole per unit of its scale, interface units
    engine::Vector3 fingerStartPos;   // world; all zero: no finger after the popup
    engine::Vector3 fingerEndPos;     // world; all zero: the finger stays where it starts
    std::string fingerAnim = "press";
    // Where the finger points from during the highlight: its tip is the point minus this
    // offset (world units), and it is turned by the angle (degrees, counter-clockwise; 0
    // hangs below the tip). Unset, it hangs below the point as far as the tutorial's
    // start asks.
    std::optional<engine::Vector3> fingerOffset;
    float fingerAngle = 0.0f;
    TaughtAction taughtAction = TaughtAction::Tap;

    bool HasHighlight() const { return !highlightPoint.empty(); }
};

}  // namespace hexpop

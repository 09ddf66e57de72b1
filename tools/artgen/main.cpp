// artgen: draws every sprite of the game from code.
//   artgen <resources dir>
// writes <dir>/Sprites/<folder>/<name>.png with <dir>/Sprites/manifest.json, and the chapter
// backgrounds <dir>/Themes/BG/BG_<Theme>/BG_<mood>.png with <dir>/Themes/manifest.json.
// The output depends on nothing but this program, so every run writes the same bytes.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tools/artgen/AdvertArt.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BoosterArt.h"
#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/CatArt.h"
#include "tools/artgen/ChestArt.h"
#include "tools/artgen/ColourKindArt.h"
#include "tools/artgen/CritterBubbleArt.h"
#include "tools/artgen/ElementBubbleArt.h"
#include "tools/artgen/FlyingTargetArt.h"
#include "tools/artgen/GoalArt.h"
#include "tools/artgen/HomeArt.h"
#include "tools/artgen/GoldBubbleArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/ItemArt.h"
#include "tools/artgen/KindPartArt.h"
#include "tools/artgen/MagicBubbleArt.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/ObstacleBubbleArt.h"
#include "tools/artgen/QueenCageArt.h"
#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/FlyerArt.h"
#include "tools/artgen/SpecialEffectArt.h"
#include "tools/artgen/LauncherArt.h"
#include "tools/artgen/MapPopupArt.h"
#include "tools/artgen/OverlayArt.h"
#include "tools/artgen/OwlArt.h"
#include "tools/artgen/SpecialBubbleArt.h"
#include "tools/artgen/SpriteOutput.h"
#include "tools/artgen/SquirrelArt.h"
#include "tools/artgen/SymbolArt.h"
#include "tools/artgen/ThemeBackgroundArt.h"
#include "tools/artgen/PopupArt.h"
#include "tools/artgen/TutorialArt.h"
#include "tools/artgen/UiArt.h"
#include "tools/artgen/VictoryArt.h"

// Prepares the output folder, runs the generators one after another and writes the manifests last.
// Returns 2 for a wrong command line, 1 when the folder cannot be used or an output failed, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        engine::Log::Error("usage: artgen <resources dir>");
        return 2;
    }
    std::filesystem::path root = argv[1];
    std::error_code ec;
    // A folder that already exists is no error here. With ec passed in, a failure comes back as a
    // value to report instead of an exception.
    std::filesystem::create_directories(root, ec);
    if (ec || !std::filesystem::is_directory(root)) {
        engine::Log::Error("artgen: cannot use the output folder " + root.string());
        return 1;
    }

    // One output takes the sprites of all the generators below, so they share a single manifest,
    // and one failure check at the end covers them.
    artgen::SpriteOutput out(root);
    artgen::BubbleArt::Generate(out);
    artgen::SpecialBubbleArt::Generate(out);
    artgen::CreatureArt::Generate(out);
    artgen::ColourKindArt::Generate(out);
    artgen::ElementBubbleArt::Generate(out);
    artgen::ObstacleBubbleArt::Generate(out);
    artgen::CritterBubbleArt::Generate(out);
    artgen::GoldBubbleArt::Generate(out);
    artgen::MagicBubbleArt::Generate(out);
    artgen::ItemArt::Generate(out);
    artgen::GoalArt::Generate(out);
    artgen::FlyingTargetArt::Generate(out);
    artgen::QueenCageArt::Generate(out);
    artgen::CatArt::Generate(out);
    artgen::OwlArt::Generate(out);
    artgen::SquirrelArt::Generate(out);
    artgen::KindPartArt::Generate(out);
    artgen::OverlayArt::Generate(out);
    artgen::LauncherArt::Generate(out);
    artgen::UiArt::Generate(out);
    artgen::AdvertArt::Generate(out);
    artgen::PopupArt::Generate(out);
    artgen::HomeArt::Generate(out);
    artgen::MapPopupArt::Generate(out);
    artgen::BackgroundArt::Generate(out);
    artgen::EffectArt::Generate(out);
    artgen::BoosterArt::Generate(out);
    artgen::ChestArt::Generate(out);
    artgen::FlyerArt::Generate(out);
    artgen::SpecialEffectArt::Generate(out);
    artgen::IconArt::Generate(out);
    artgen::SymbolArt::Generate(out);
    artgen::VictoryArt::Generate(out);
    artgen::MapArt::Generate(out);

    // A separate output with its own subfolder, manifest and count, which keeps the chapter
    // backgrounds out of the sprite manifest.
    artgen::SpriteOutput themes(root, "Themes");
    artgen::ThemeBackgroundArt::Generate(themes);
    artgen::SpriteOutput tutorials(root, "Tutorials");
    // This generator is handed the sprite output as well as its own, so the call has to stay ahead
    // of out.WriteManifest().
    artgen::TutorialArt::Generate(out, tutorials);

    // The chain stops at the first false. If a sprite failed, none of the three manifests is
    // written; if only a theme failed, the sprite manifest has already been written but those for
    // themes and tutorials are not. A sprite added after this point would come too late for its
    // manifest.
    bool ok = !out.Failed() && out.WriteManifest() && !themes.Failed() && themes.WriteManifest() &&
              !tutorials.Failed() && tutorials.WriteManifest();
    // Logged after a failure as well; the exit status is what tells a caller whether the run
    // succeeded.
    engine::Log::Info("artgen: " + std::to_string(out.Count()) + " sprites written to " + (root / "Sprites").string() + ", " +
                      std::to_string(themes.Count()) + " to " + (root / "Themes").string());
    SDL_Quit();
    return ok ? 0 : 1;
}

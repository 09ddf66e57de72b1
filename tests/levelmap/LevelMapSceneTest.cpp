#include <gtest/gtest.h>

#include "tests/levelmap/MapSceneSupport.h"

namespace {

using maptest::MapScene;

TEST(LevelMapScene, OpensWithACameraAndButtons) {
    MapScene map;
    map.Load();
    std::cerr << "CAMS " << engine::Camera::AllCameras().size() << std::endl;
}

}  // namespace

#pragma once

namespace hexpop {

// The developer scene "TestLevel" (hexpop --scene TestLevel): a level picker that goes
// straight into any shipped level. Players never reach it.
class TestLevelScene {
public:
    TestLevelScene() = delete;

    static constexpr const char* kName = "TestLevel";
    static void Register();
};

}  // namespace hexpop

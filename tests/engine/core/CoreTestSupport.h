#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace coretest {

// Every core test starts from an empty runtime and leaves one behind.
struct RuntimeReset {
    RuntimeReset() { engine::Runtime::Reset(); }
    ~RuntimeReset() { engine::Runtime::Reset(); }
};

// Records entry-point calls as "name:Entry" into a shared log.
class Recorder : public engine::Cloneable<Recorder> {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

    std::vector<std::string>* log_ = nullptr;
    std::string label_;

private:
    void Add(const char* entry) {
        if (log_) log_->push_back(label_ + ":" + entry);
    }
};

}  // namespace coretest

/*
 * These tests pin down the order in which the runtime calls component entry points while objects
 * are created, activated, destroyed, cloned and carried across scenes. Recorder components append
 * to the fixture's log, and the tests compare that log before and after running frames. Creation
 * and scene loading trigger Awake and OnEnable at once, whereas Start and the updates need a frame
 * from Runtime::RunFrames. Scenes are registered as builder callbacks first and loaded by name
 * afterwards. The runtime is global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/CloneMap.h"
#include "engine/core/Singleton.h"
#include "tests/engine/core/CoreTestSupport.h"

using coretest::Recorder;
using engine::Object;
using engine::Runtime;
using engine::Scene;
using engine::SceneManager;

namespace {

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> log;  // declared first: outlives the scene teardown that logs into it
    coretest::RuntimeReset reset;

    // Matches by substring, so "Update" also picks up "LateUpdate" lines, while "goes:OnDestroy"
    // narrows the result to one object.
    std::vector<std::string> Only(const std::string& entry) const {
        std::vector<std::string> out;
        for (auto& line : log)
            if (line.find(entry) != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(LifecycleTest, AllAwakesOfASceneRunBeforeAnyStartInCreationOrder) {
    SceneManager::Register("Order", [this](Scene&) {
        Object::Create("a")->AddComponent<Recorder>(&log, "a");
        Object::Create("b")->AddComponent<Recorder>(&log, "b");
    });
    SceneManager::LoadScene("Order");
    // Loading alone wakes and enables the objects; no Start may appear until a frame runs.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    Runtime::RunFrames(1);
    std::vector<std::string> expected{"a:Awake", "a:OnEnable", "b:Awake",  "b:OnEnable", "a:Start",
                                      "b:Start", "a:Update",   "b:Update", "a:LateUpdate", "b:LateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenActivatedAndThenStarts) {
    SceneManager::Register("Lazy", [this](Scene&) {
        Object* o = Object::Create("lazy");
        o->AddComponent<Recorder>(&log, "lazy");
        // The object is switched off inside the builder, after its component was added. The log
        // stays empty because a loading scene holds back Awake until the builder has returned.
        o->SetActive(false);
    });
    SceneManager::LoadScene("Lazy");
    Runtime::RunFrames(2);
    EXPECT_TRUE(log.empty());
    Object::Find("lazy");  // inactive objects are not found
    EXPECT_EQ(Object::Find("lazy"), nullptr);
    // The second argument makes the search include inactive objects, which Object::Find passes
    // over.
    Object* o = SceneManager::ActiveScene()->FindObject("lazy", true);
    ASSERT_NE(o, nullptr);
    o->SetActive(true);
    Runtime::RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"lazy:Awake", "lazy:OnEnable", "lazy:Start", "lazy:Update",
                                             "lazy:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsUpdates) {
    Object* parent = Object::Create("parent");
    Object* child = Object::Create("child", &parent->transform());
    child->AddComponent<Recorder>(&log, "child");
    Runtime::RunFrames(1);
    log.clear();
    parent->SetActive(false);
    // Deactivating the parent changes only the child's effective state. Its own flag stays true,
    // so the two queries must differ here.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Runtime::RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyRemovesObjectAndChildrenAtEndOfFrame) {
    Object* parent = Object::Create("parent");
    Object* child = Object::Create("child", &parent->transform());
    parent->AddComponent<Recorder>(&log, "parent");
    child->AddComponent<Recorder>(&log, "child");
    Runtime::RunFrames(1);
    log.clear();
    // The watch is a weak handle: it reports when the child's memory is released without keeping
    // the child alive.
    auto watch = child->Watch();
    Object::Destroy(parent);
    // Destruction is marked at once and reaches the children, although the objects are removed
    // only when the next frame ends.
    EXPECT_TRUE(child->isDestroyed());
    EXPECT_FALSE(watch.expired());  // memory lives until the end of the frame
    Runtime::RunFrames(1);
    EXPECT_TRUE(watch.expired());
    // Covers Update and LateUpdate alike: an object already marked destroyed gets neither in the
    // frame that removes it.
    EXPECT_TRUE(Only("Update").empty());
    EXPECT_EQ(Only("OnDestroy").size(), 2u);
    EXPECT_EQ(SceneManager::ActiveScene()->objectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoEnableOrUpdate) {
    Object* o = Object::Create("o");
    auto* rec = o->AddComponent<Recorder>(&log, "o");
    // Outside a scene load, AddComponent has already run Awake and OnEnable, so disabling here
    // logs OnDisable. Start has not run yet and stays owed until a frame finds the component
    // enabled, which the second half shows.
    rec->SetEnabled(false);
    Runtime::RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"o:Awake", "o:OnEnable", "o:OnDisable"}));
    log.clear();
    rec->SetEnabled(true);
    Runtime::RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"o:OnEnable", "o:Start", "o:Update", "o:LateUpdate"}));
}

TEST_F(LifecycleTest, SceneChangeUnloadsOldObjectsButKeepsPersistentOnes) {
    SceneManager::Register("First", [this](Scene&) {
        Object::Create("stays")->AddComponent<Recorder>(&log, "stays");
        Object::Create("goes")->AddComponent<Recorder>(&log, "goes");
    });
    SceneManager::Register("Second", [](Scene&) { Object::Create("new"); });
    SceneManager::LoadScene("First");
    // Must come before the next load, because that load destroys whatever has not been marked
    // persistent.
    Object::DontDestroyOnLoad(Object::Find("stays"));
    Runtime::RunFrames(1);
    log.clear();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_NE(Object::Find("stays"), nullptr);
    EXPECT_EQ(Object::Find("goes"), nullptr);
    EXPECT_EQ(Only("goes:OnDestroy").size(), 1u);
    // A persistent object is carried over untouched, without a disable and enable cycle around the
    // scene change.
    EXPECT_TRUE(Only("stays:OnDisable").empty());
}

TEST_F(LifecycleTest, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::Register("Next", [](Scene&) { Object::Create("marker"); });
    Object::Create("old");
    auto op = SceneManager::LoadSceneAsync("Next");
    // Has to be cleared before any frame runs, or the load could activate the new scene on its
    // own.
    op->allowSceneActivation = false;
    Runtime::RunFrames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // While activation is held back, the old scene remains the active one and its objects can
    // still be found.
    EXPECT_NE(Object::Find("old"), nullptr);
    EXPECT_EQ(Object::Find("marker"), nullptr);  // built but not running yet
    op->allowSceneActivation = true;
    // Allowing activation does not switch scenes by itself; the swap happens inside the next
    // frame.
    Runtime::RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_NE(Object::Find("marker"), nullptr);
    EXPECT_EQ(Object::Find("old"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneIsRefused) { EXPECT_FALSE(SceneManager::LoadScene("Nowhere")); }

// Gives the clone test a plain value, which is copied as it is, and a pointer that needs fixing
// afterwards. Without the remap, a clone's sibling would still point at the template's component.
class Counter : public engine::Cloneable<Counter> {
public:
    int value = 0;
    Counter* sibling = nullptr;  // points into the same hierarchy
    void RemapReferences(const engine::CloneMap& map) override { sibling = map.Map(sibling); }
};

TEST_F(LifecycleTest, InstantiateClonesHierarchyValuesAndRemapsInnerReferences) {
    // Objects created under the template scene stay dormant, which lets a hierarchy be assembled
    // without any entry point running.
    Object* tpl = Object::Create("tpl", &SceneManager::TemplateScene());
    Object* part = Object::Create("part", &tpl->transform());
    part->transform().SetLocalPosition({1, 2, 3});
    auto* c = tpl->AddComponent<Counter>();
    c->value = 7;
    c->sibling = part->AddComponent<Counter>();
    tpl->AddComponent<Recorder>(&log, "clone");
    EXPECT_TRUE(log.empty());  // templates never run

    Object* copy = Object::Instantiate(*tpl);
    ASSERT_NE(copy, tpl);
    // The copy goes to the active scene even though its source belongs to the template scene, and
    // that is why its components wake.
    EXPECT_EQ(copy->scene(), SceneManager::ActiveScene());
    auto* cc = copy->GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->value, 7);
    engine::Transform* copiedPart = copy->transform().Find("part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_EQ(copiedPart->localPosition(), (engine::Vector3{1, 2, 3}));
    // Compares addresses: the pointer must lead to the Counter on the copied part, not to the one
    // on the template's part.
    EXPECT_EQ(cc->sibling, copiedPart->gameObject().GetComponent<Counter>());
    EXPECT_EQ(log, (std::vector<std::string>{"clone:Awake", "clone:OnEnable"}));
}

// The static pointer outlives any single scene, so it is claimed in Awake and given back in
// OnDestroy.
class Solo : public engine::Cloneable<Solo> {
public:
    static inline Solo* instance = nullptr;
    void Awake() override { engine::ClaimSingleton(this, instance); }
    void OnDestroy() override { engine::ReleaseSingleton(this, instance); }
};

TEST_F(LifecycleTest, SecondSingletonDestroysItselfAndFirstSurvivesSceneChange) {
    SceneManager::Register("WithSolo", [](Scene&) { Object::Create("solo")->AddComponent<Solo>(); });
    SceneManager::LoadScene("WithSolo");
    Solo* first = Solo::instance;
    ASSERT_NE(first, nullptr);
    // Loading the scene again builds a second object, whose Awake finds the slot taken. The first
    // one outlives this load although the test never marks it persistent itself.
    SceneManager::LoadScene("WithSolo");
    // The rejected duplicate is only gone once a frame has ended, so the count below needs this
    // frame.
    Runtime::RunFrames(1);
    EXPECT_EQ(Solo::instance, first);
    // Neither object was given a tag, so this counts the survivors: one, not two.
    EXPECT_EQ(Object::FindGameObjectsWithTag("Untagged").size(), 1u);
    // The reset destroys the persistent object as well, and its OnDestroy must clear the static
    // pointer so that no later test sees a dangling one.
    Runtime::Reset();
    EXPECT_EQ(Solo::instance, nullptr);
}

}  // namespace

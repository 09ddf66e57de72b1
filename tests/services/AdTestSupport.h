/*
 * Runs the real advert manager against a scripted network, so tests can decide when an advert
 * loads, fails, opens or closes. The manager gets its provider from a factory, and the provider
 * keeps all its state in the fixture's FakeNetwork, where a test sets the outcome beforehand and
 * reads the calls afterwards. Load results are reported inside the load call itself, while
 * closing, earning and clicking wait for the test. Set the load switches before Start, because the
 * first requests are made while it runs.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "services/AdProvider.h"
#include "services/FireBaseController.h"
#include "services/GoogleAdsManager.h"
#include "services/Orvo_AdManager.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/helpers/LogCapture.h"

namespace adtest {

// The remote values the advert tests change, put back as they were.
struct RemoteAdValues {
    using F = hexpop::FireBaseController;
    // The values are copied when the object is built, so it has to exist before a test changes any
    // of them.
    bool interstitials = F::display_intertitial_ads_value;
    bool videos = F::display_video_ads_value;
    bool banners = F::display_banner_ads_value;
    bool focus = F::display_focus_ads_value;
    bool boosterVideo = F::rewarded_ad_booster_click_value;
    ~RemoteAdValues() {
        F::display_intertitial_ads_value = interstitials;
        F::display_video_ads_value = videos;
        F::display_banner_ads_value = banners;
        F::display_focus_ads_value = focus;
        F::rewarded_ad_booster_click_value = boosterVideo;
    }
};

// An ad network under the test's control: loads succeed unless told otherwise, a shown
// unit stays open until the test closes it, and every call is recorded.
struct FakeNetwork {
    bool interstitialLoads = true;
    bool rewardedLoads = true;
    bool bannerLoads = true;
    bool showThrows = false;
    float bannerHeight = 100.0f;
    std::vector<std::string> calls;

    // The callbacks given with the latest load of each unit; a new load replaces them.
    hexpop::AdUnitEvents banner, interstitial, rewarded;
    std::function<void()> earn;  // of the video on screen
    bool interstitialOpen = false;
    bool videoOpen = false;

    // Counts calls by exact name, including shows that went on to throw.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    void CloseInterstitial() {
        // The flag goes down before the callback runs, so code reacting to the close already sees
        // the advert as gone.
        interstitialOpen = false;
        if (interstitial.onClosed) interstitial.onClosed();
    }
    // Earning is separate from closing, so a test can also close a video that was never watched to
    // the end.
    void FinishVideo() {
        if (earn) earn();
    }
    void CloseVideo() {
        videoOpen = false;
        // Dropped before the close is reported, so a video that is off the screen can no longer
        // pay out.
        earn = nullptr;
        if (rewarded.onClosed) rewarded.onClosed();
    }
    void ClickBanner() {
        if (banner.onClicked) banner.onClicked();
    }
};

class FakeProvider : public hexpop::AdProvider {
public:
    // Holds only a reference, so the network must outlive the provider.
    explicit FakeProvider(FakeNetwork& net) : net_(net) {}
    std::string NetworkName() const override { return "fake"; }
    std::string Initialise() override { return "ready"; }

    void LoadBanner(const std::string&, float, hexpop::AdUnitEvents events) override {
        net_.calls.push_back("LoadBanner");
        // The callbacks are stored before the report, because Report calls them straight away,
        // before the load returns.
        net_.banner = std::move(events);
        Report(net_.banner, net_.bannerLoads);
    }
    void ShowBanner() override { net_.calls.push_back("ShowBanner"); }
    void HideBanner() override { net_.calls.push_back("HideBanner"); }
    void DestroyBanner() override { net_.calls.push_back("DestroyBanner"); }
    float BannerHeightInPixels() const override { return net_.bannerHeight; }

    void LoadInterstitial(const std::string&, hexpop::AdUnitEvents events) override {
        net_.calls.push_back("LoadInterstitial");
        net_.interstitial = std::move(events);
        Report(net_.interstitial, net_.interstitialLoads);
    }
    void ShowInterstitial() override {
        // Recorded before the possible throw, so a failed attempt is counted although
        // interstitialOpen stays false.
        net_.calls.push_back("ShowInterstitial");
        if (net_.showThrows) throw std::runtime_error("network hiccup");
        net_.interstitialOpen = true;
    }
    void LoadRewarded(const std::string&, hexpop::AdUnitEvents events) override {
        net_.calls.push_back("LoadRewarded");
        net_.rewarded = std::move(events);
        Report(net_.rewarded, net_.rewardedLoads);
    }
    void ShowRewarded(std::function<void()> onEarned) override {
        net_.calls.push_back("ShowRewarded");
        if (net_.showThrows) throw std::runtime_error("network hiccup");
        net_.videoOpen = true;
        // Kept until the test finishes or closes the video; when the show throws, this is never
        // reached and there is nothing to earn.
        net_.earn = std::move(onEarned);
    }

private:
    // Calls one of the two callbacks, according to the switch, and does nothing if that one was
    // not set.
    static void Report(const hexpop::AdUnitEvents& unit, bool loads) {
        if (loads && unit.onLoaded) unit.onLoaded();
        if (!loads && unit.onFailedToLoad) unit.onFailedToLoad("no fill");
    }
    FakeNetwork& net_;
};

// The real manager, alone in the persistent scene, over the fake network, with the
// spacing measured on a clock the test sets.
struct AdManagerFixture {
    // Members are built in this order and destroyed in reverse, so the runtime reset is there
    // before the rest and goes last.
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    RemoteAdValues remote;
    FakeNetwork net;
    double now = 1000.0;
    test::LogCapture log;

    AdManagerFixture() {
        engine::InstallEngineModules();  // focus changes reach the scenes' components
        // Each provider made here is a new object over the same net, so the recorded calls do not
        // depend on which provider made them.
        hexpop::GoogleAdsManager::SetProviderFactory([this] { return std::make_unique<FakeProvider>(net); });
        hexpop::Orvo_AdManager::SetClock([this] { return now; });
    }
    ~AdManagerFixture() {
        // This body runs before the members are destroyed, so net is still there while the runtime
        // is torn down. The factory is then removed because it captures this fixture.
        engine::Runtime::Reset();
        hexpop::GoogleAdsManager::SetProviderFactory(nullptr);
    }

    // Call once the network and its switches are set. The manager is returned so that a test can
    // read or set its timeStamp.
    hexpop::Orvo_AdManager* Start() {
        engine::Object* o = engine::Object::Create("AdManager", &engine::SceneManager::PersistentScene());
        auto* manager = o->AddComponent<hexpop::Orvo_AdManager>();
        // Start, then the short wait before the first interstitial request.
        engine::Runtime::RunFrames(12);
        return manager;
    }

    // Analytics lines of one event, as logged.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> out;
        const std::string prefix = "Analytics: " + name;
        for (const std::string& line : log.infos) {
            // The name must end the line or be followed by a space, so an event whose name merely
            // begins with it is not counted.
            if (line == prefix || line.rfind(prefix + " ", 0) == 0) out.push_back(line);
        }
        return out;
    }
};

}  // namespace adtest

// When an interstitial shows: the remote switch, the level threshold on the best level
// finished, the spacing since the last decision on unscaled time, the just-shown flag,
// and what a forced request skips.
#include <gtest/gtest.h>

#include "foundation/PlayerData.h"
#include "services/AdPlacement.h"
#include "services/FireBaseController.h"
#include "tests/services/AdTestSupport.h"

namespace {

using hexpop::FireBaseController;
using hexpop::Orvo_AdManager;
using hexpop::PlayerData;

// One row of the table: the state before the request, then whether an advert should show. The name
// becomes the test's name, so it must be unique and made of letters, digits or underscores.
struct PacingCase {
    const char* name;
    int bestLevelFinish;
    double secondsSinceLast;
    bool switchOn;
    bool loaded;
    bool forced;
    bool justShown;
    bool shown;
};

// gtest finds this by argument type and prints the row's name instead of its raw bytes.
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

// After the name come the best level, the seconds since the last decision, the switch, loaded,
// forced, just shown and the expected result. The rows at 15.9 and 16 seconds close in on the
// spacing from both sides. Each refused row that is not forced breaks a single rule, so no other
// rule can hide a mistake in it.
const PacingCase kCases[] = {
    {"FromLevelFourWithSpacingItShows", 4, 16, true, true, false, false, true},
    {"BelowLevelFourItDoesNot", 3, 60, true, true, false, false, false},
    {"TenSecondsAfterTheLastItDoesNot", 9, 10, true, true, false, false, false},
    {"JustUnderTheSpacingItDoesNot", 9, 15.9, true, true, false, false, false},
    {"WhileOneWasJustShownItDoesNot", 9, 60, true, true, false, true, false},
    {"WithTheRemoteSwitchOffItDoesNot", 9, 60, false, true, false, false, false},
    {"WithNoneLoadedItDoesNot", 9, 60, true, false, false, false, false},
    {"ForcedItIgnoresTheSpacing", 9, 1, true, true, true, false, true},
    {"ForcedItIgnoresTheJustShownFlag", 9, 1, true, true, true, true, true},
    {"ForcedItStillNeedsTheSwitch", 9, 60, false, true, true, false, false},
    {"ForcedItStillNeedsTheLevel", 3, 60, true, true, true, false, false},
    {"ForcedItStillNeedsOneLoaded", 9, 60, true, false, true, false, false},
};

// The advert fixture is not itself a gtest Test, so TestWithParam can supply both that base and
// the parameter.
struct AdPacingTest : adtest::AdManagerFixture, ::testing::TestWithParam<PacingCase> {};

TEST_P(AdPacingTest, InterstitialIsShownOnlyWhenEveryRuleAllows) {
    const PacingCase& c = GetParam();
    // Must be set before Start, which runs the frames in which the first load is requested.
    net.interstitialLoads = c.loaded;
    Orvo_AdManager* manager = Start();
    PlayerData::SetBestLevelFinish(c.bestLevelFinish);
    FireBaseController::display_intertitial_ads_value = c.switchOn;
    // Stamping the current time and then moving the clock makes the gap exactly the row's value,
    // whatever Start did to the stamp.
    manager->timeStamp = now;
    now += c.secondsSinceLast;
    Orvo_AdManager::justShowInters = c.justShown;

    int closed = 0;
    Orvo_AdManager::ShowIntertitial(c.forced, [&] { ++closed; }, hexpop::AdPlacement::GameWin_Continue);

    // A refused request has already run its callback by now, inside the call; a shown one holds it
    // until the advert closes.
    EXPECT_EQ(net.interstitialOpen, c.shown);
    EXPECT_EQ(Events("ShowInterstitials").size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_EQ(Events("ShowInterstitials")[0], "Analytics: ShowInterstitials placement_name=GameWin_Continue");
        EXPECT_EQ(closed, 0) << "the flow goes on when the advert closes";
        net.CloseInterstitial();
    }
    EXPECT_EQ(closed, 1) << "shown or refused, the flow goes on exactly once";
}

INSTANTIATE_TEST_SUITE_P(Table, AdPacingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AdSpacingTest : adtest::AdManagerFixture, ::testing::Test {};

TEST_F(AdSpacingTest, TwoWinsTenSecondsApartShowAtMostOneInterstitial) {
    Start();
    PlayerData::SetBestLevelFinish(6);
    now += 30;
    Orvo_AdManager::ShowIntertitial(false, nullptr, hexpop::AdPlacement::GameWin_Continue);
    ASSERT_TRUE(net.interstitialOpen);
    net.CloseInterstitial();
    // The first load came from Start and the second from the close.
    EXPECT_EQ(net.Count("LoadInterstitial"), 2) << "the next one is asked for as one closes";
    engine::Runtime::RunFrames(130);  // the just-shown flag is cleared 2 s after the close
    EXPECT_FALSE(Orvo_AdManager::justShowInters);
    now += 10;
    Orvo_AdManager::ShowIntertitial(false, nullptr, hexpop::AdPlacement::GameWin_Continue);
    EXPECT_FALSE(net.interstitialOpen);
    // It is now 26 s since the advert was shown and 16 s since the refusal, so the spacing is met
    // from either moment.
    now += 16;
    Orvo_AdManager::ShowIntertitial(false, nullptr, hexpop::AdPlacement::GameWin_Continue);
    EXPECT_TRUE(net.interstitialOpen);
    EXPECT_EQ(Events("ShowInterstitials").size(), 2u);
}

TEST_F(AdSpacingTest, ARefusalAfterTheSpacingCheckStillRestartsTheSpacing) {
    Orvo_AdManager* manager = Start();
    PlayerData::SetBestLevelFinish(2);  // below the threshold: refused after the spacing check
    now += 30;
    Orvo_AdManager::ShowIntertitial(false, nullptr, hexpop::AdPlacement::BtnQuitLevel);
    // The decision was no, yet the stamp has moved to the present.
    EXPECT_EQ(manager->timeStamp, now);
    // The level now passes, which leaves the spacing as the reason to refuse. Counted from the
    // stamp Start left, at least 30 s would have gone by; counted from the refusal it is only 5.
    PlayerData::SetBestLevelFinish(4);
    now += 5;
    Orvo_AdManager::ShowIntertitial(false, nullptr, hexpop::AdPlacement::BtnQuitLevel);
    EXPECT_FALSE(net.interstitialOpen) << "5 s after the refused decision";
}

TEST_F(AdSpacingTest, TheJustShownFlagWaitsTwoSecondsAfterTheClose) {
    Start();
    PlayerData::SetBestLevelFinish(4);
    now += 30;
    Orvo_AdManager::ShowIntertitial(false, nullptr, hexpop::AdPlacement::GameWin_Continue);
    EXPECT_TRUE(Orvo_AdManager::justShowInters);
    // About five seconds, well over the two-second wait, so the flag would be down by now if the
    // wait ran from the showing.
    engine::Runtime::RunFrames(300);
    EXPECT_TRUE(Orvo_AdManager::justShowInters) << "held while the advert is open";
    net.CloseInterstitial();
    // At 60 frames a second, 100 frames are about 1.7 s, still inside the wait; the 30 that follow
    // bring it to about 2.2 s.
    engine::Runtime::RunFrames(100);
    EXPECT_TRUE(Orvo_AdManager::justShowInters);
    engine::Runtime::RunFrames(30);
    EXPECT_FALSE(Orvo_AdManager::justShowInters);
}

TEST_F(AdSpacingTest, AFailingNetworkIsLoggedAndTheFlowGoesOn) {
    // Only showing fails; the load still succeeds, so the request passes its checks and reaches
    // the network.
    net.showThrows = true;
    Start();
    PlayerData::SetBestLevelFinish(4);
    now += 30;
    int closed = 0;
    Orvo_AdManager::ShowIntertitial(false, [&] { ++closed; }, hexpop::AdPlacement::GameWin_Continue);
    // Nothing closes an advert here, so the callback can only have come from the handling of the
    // failure. The flag is down and no show event is logged either.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Orvo_AdManager::justShowInters);
    EXPECT_TRUE(Events("ShowInterstitials").empty());
    ASSERT_FALSE(log.problems.empty());
    EXPECT_NE(log.problems.back().find("network hiccup"), std::string::npos);
}

}  // namespace

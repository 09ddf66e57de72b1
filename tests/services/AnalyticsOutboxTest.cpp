/*
 * Checks the stored queue of analytics events on real files in a temporary folder: its order, its
 * size limit, and what opening does with a file it cannot read. The outbox tests append bodies and
 * read them back oldest first, reopening the file where survival on disk is the point. The last
 * test goes in through Analytics instead, and then opens the same file to see what was stored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/Analytics.h"
#include "services/AnalyticsOutbox.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/helpers/TempDir.h"
#include "tests/services/ServicesTestSupport.h"

using hexpop::AnalyticsOutbox;

namespace {

// Oldest is asked for at most 100 entries, far more than these tests store, so the result is the
// whole outbox in order.
std::vector<std::string> Bodies(const AnalyticsOutbox& outbox) {
    std::vector<std::string> bodies;
    for (const auto& entry : outbox.Oldest(100)) bodies.push_back(entry.body);
    return bodies;
}

TEST(AnalyticsOutbox, EventsStayInOrderAcrossReopeningUntilRemoved) {
    test::TempDir dir;
    const auto file = dir / AnalyticsOutbox::kFileName;
    {
        // This first outbox lives only inside the block, so the one opened after it has to get the
        // events from the file.
        auto outbox = AnalyticsOutbox::Open(file, true);
        ASSERT_TRUE(outbox);
        for (const char* body : {"{\"n\":1}", "{\"n\":2}", "{\"n\":3}"}) EXPECT_TRUE(outbox->Append(body));
    }
    auto outbox = AnalyticsOutbox::Open(file, true);
    ASSERT_TRUE(outbox);
    EXPECT_EQ(Bodies(*outbox), (std::vector<std::string>{"{\"n\":1}", "{\"n\":2}", "{\"n\":3}"}));
    // Removal goes by the ids the outbox gave out, so the entries are read before they can be
    // removed.
    auto oldest = outbox->Oldest(2);
    ASSERT_EQ(oldest.size(), 2u);
    EXPECT_TRUE(outbox->Remove({oldest[0].id, oldest[1].id}));
    EXPECT_EQ(Bodies(*outbox), (std::vector<std::string>{"{\"n\":3}"}));
    // Removing what is already gone (another connection was first) is no error.
    EXPECT_TRUE(outbox->Remove({oldest[0].id}));
    EXPECT_EQ(outbox->Count(), 1u);
}

TEST(AnalyticsOutbox, AFullOutboxDropsTheOldestAndSaysSoOnce) {
    test::TempDir dir;
    foundationtest::LogCapture log;
    auto outbox = AnalyticsOutbox::Open(dir / AnalyticsOutbox::kFileName, true, 3);
    ASSERT_TRUE(outbox);
    // With room for three, the fourth, fifth and sixth events each push out the oldest, leaving 4,
    // 5 and 6. That is three drops but a single log line.
    for (int i = 1; i <= 6; ++i) outbox->Append("{\"n\":" + std::to_string(i) + "}");
    EXPECT_EQ(Bodies(*outbox), (std::vector<std::string>{"{\"n\":4}", "{\"n\":5}", "{\"n\":6}"}));
    EXPECT_EQ(log.Count("Analytics outbox is full"), 1);
}

TEST(AnalyticsOutbox, AnUnreadableFileIsMovedAsideAndAFreshOutboxTakesItsPlace) {
    test::TempDir dir;
    foundationtest::LogCapture log;
    const auto file = dir / AnalyticsOutbox::kFileName;
    // A run of x's has no valid database header, so the file exists but cannot be opened as an
    // outbox.
    servicestest::WriteFile(file, std::string(8192, 'x'));
    // Without leave to replace it, opening gives nothing. This has to come first, as the next call
    // moves the bad file away.
    EXPECT_FALSE(AnalyticsOutbox::Open(file, /*replaceBadFile=*/false));
    auto outbox = AnalyticsOutbox::Open(file, /*replaceBadFile=*/true);
    ASSERT_TRUE(outbox);
    EXPECT_TRUE(outbox->Append("{}"));
    EXPECT_TRUE(std::filesystem::exists(dir / "analytics.sqlite.corrupt-1"));
    EXPECT_TRUE(log.Contains("moved aside"));
}

TEST(AnalyticsOutbox, AFolderThatCannotHoldTheFileGivesNoOutbox) {
    test::TempDir dir;
    foundationtest::LogCapture log;
    // The parent folders do not exist, and permission to replace a bad file does not help: the
    // result is still null, with a log line.
    EXPECT_FALSE(AnalyticsOutbox::Open(dir / "missing" / "folder" / AnalyticsOutbox::kFileName, true));
    EXPECT_TRUE(log.Contains("cannot be used"));
}

}  // namespace

namespace {

TEST(AnalyticsEvent, AnEventMayCarrySeveralParametersOfEachType) {
    servicestest::ServicesWorld world;
    const auto file = world.dir / AnalyticsOutbox::kFileName;
    // No endpoint is given, so the event stays in the file for the check below.
    ASSERT_TRUE(hexpop::Analytics::Connect(file, std::nullopt));
    hexpop::Analytics::LogEvent("paid_ad_impression",
                                {{"valuemicros", 1250}, {"currency", std::string("EUR")}, {"precision", std::string("Estimated")}});
    EXPECT_TRUE(world.log.Contains("Analytics: paid_ad_impression valuemicros=1250 currency=EUR precision=Estimated"));
    // The connection is closed before the test opens the same file for itself.
    hexpop::Analytics::Disconnect();

    auto outbox = AnalyticsOutbox::Open(file, false);
    auto entries = outbox->Oldest(10);
    ASSERT_EQ(entries.size(), 1u);
    nlohmann::json event = nlohmann::json::parse(entries[0].body);
    // The number must come back as a number and not as text. The order of the keys plays no part
    // in this comparison, whereas the log line above keeps the order given.
    EXPECT_EQ(event["params"], nlohmann::json({{"valuemicros", 1250}, {"currency", "EUR"}, {"precision", "Estimated"}}));
}

}  // namespace

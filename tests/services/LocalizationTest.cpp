/*
 * Checks that looking up a term never fails outright: a term without a text, or a language without
 * a file, gives back the term's own name.
 */
#include <gtest/gtest.h>

#include "services/Localization.h"
#include "tests/foundation/FoundationTestSupport.h"

using hexpop::Localization;

namespace {

TEST(LocalizationTest, MissingTermsShowTheirNameAndAreLoggedOnce) {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
    EXPECT_EQ(Localization::Get("txt_level"), "Level");
    EXPECT_EQ(Localization::Get("txt_no_such_term"), "txt_no_such_term");
    EXPECT_EQ(Localization::Get("txt_no_such_term"), "txt_no_such_term");
    // Two lookups, one line: a term shown in every frame must not fill the log.
    EXPECT_EQ(log.Count("txt_no_such_term"), 1);
}

TEST(LocalizationTest, AMissingLanguageFileLeavesTermNames) {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
    Localization::SetLanguage("xx");
    EXPECT_EQ(Localization::Get("txt_full"), "txt_full");
    EXPECT_TRUE(log.Contains("Localization/xx"));
    Localization::SetLanguage("../../etc/passwd");
    EXPECT_EQ(Localization::Get("txt_full"), "txt_full");
}

TEST(LocalizationTest, EveryTermTheGameUsesHasAnEnglishText) {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
    for (const char* term : {"txt_full", "txt_level", "txt_start_mode_1", "txt_start_mode_2", "txt_start_mode_3",
                             "txt_lose_popup", "txt_buy_bubble"}) {
        EXPECT_NE(Localization::Get(term), term);
    }
    // Lookups that miss are logged, so an empty log confirms that the language file and all seven
    // terms were found.
    EXPECT_TRUE(log.Empty());
}

}  // namespace

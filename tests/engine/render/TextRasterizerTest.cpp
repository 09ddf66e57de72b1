/*
 * Checks how a text request is broken into lines and how it becomes a texture. Line breaking is
 * tried with no limit (a wrap width of 0) and with two real ones, and rendering is checked for
 * texture reuse, height and transparency. Both go through static calls that share one cache, so
 * the test that fills it with labels clears it before and after itself.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/TextRasterizer.h"

using namespace engine;

namespace {

TEST(TextRasterizerTest, BreaksAtNewlinesAndWrapsWholeWordsAtTheWidth) {
    TextRequest r{Fonts::kDefault, 20, "one two three\nfour", HorizontalAlignment::Left, 0};
    EXPECT_EQ(TextRasterizer::BreakLines(r), (std::vector<std::string>{"one two three", "four"}));
    TextImage wide = TextRasterizer::Render(r);
    // Half the measured width keeps the limit tied to the font's real metrics rather than to a
    // guessed pixel count.
    r.wrapWidth = wide.width / 2;  // "one two three" no longer fits
    auto lines = TextRasterizer::BreakLines(r);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "four");
    for (const auto& line : lines) {
        TextImage one = TextRasterizer::Render({Fonts::kDefault, 20, line, HorizontalAlignment::Left, 0});
        // Words are not split, so a line holding one word may exceed the limit.
        bool singleWord = line.find(' ') == std::string::npos;
        EXPECT_TRUE(singleWord || one.width <= r.wrapWidth) << line;
    }
    r.wrapWidth = 1;  // narrower than any word: one word per line, none lost
    EXPECT_EQ(TextRasterizer::BreakLines(r), (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST(TextRasterizerTest, RendersWhiteGlyphsCachedAndSizedByLines) {
    TextRequest r{Fonts::kDefault, 30, "Ag\nAg", HorizontalAlignment::Center, 0};
    TextImage a = TextRasterizer::Render(r);
    TextImage b = TextRasterizer::Render(r);
    ASSERT_TRUE(a.texture);
    EXPECT_EQ(a.texture, b.texture);  // the same string is rendered once
    TextImage single = TextRasterizer::Render({Fonts::kDefault, 30, "Ag", HorizontalAlignment::Center, 0});
    EXPECT_EQ(a.height, 2 * single.height);
    EXPECT_FALSE(a.texture->opaque());
}

TEST(TextRasterizerTest, EveryLevelLabelOfTheMapStaysCached) {
    TextRasterizer::ClearCache();
    auto label = [](int level) { return TextRequest{Fonts::kDefault, 28, std::to_string(level), HorizontalAlignment::Center, 0}; };
    TextImage first = TextRasterizer::Render(label(1));
    // Adds 3299 more labels after level 1, so a cache that dropped its oldest entry would lose
    // exactly the one checked next.
    for (int level = 2; level <= 3300; ++level) TextRasterizer::Render(label(level));
    EXPECT_EQ(TextRasterizer::Render(label(1)).texture, first.texture);  // still the cached one

    TextRasterizer::ClearCache();
}

}  // namespace

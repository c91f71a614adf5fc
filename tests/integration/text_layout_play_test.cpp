// Scripted play lays text out with the real fonts, as the window does, so that a screenshot in a bug report
// wraps where the player's window wraps, in every script.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "creekside_run.h"
#include "platform/sdl/sdl_text.h"

namespace {

using namespace creek::test;
using nlohmann::json;

class TextLayoutPlay : public CreeksidePlay {
  protected:
    TextLayoutPlay() : CreeksidePlay("creekside_text_", "--size 1440x960") {}
};

// The lost-cat sign's long caption, in a Latin, a Cyrillic and a Japanese game: the text band's lines are the
// ones the real fonts break it into, and the band is as high as they are.
TEST_F(TextLayoutPlay, CaptionsBreakAsTheWindowBreaksThem) {
    platform::SdlTextMetrics fonts;
    ASSERT_FALSE(fonts.faceFileFor(U'A', "A", "default").empty()) << "the fonts are not installed";
    for (const std::string code : {"en", "ru", "ja"}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(play("wait 100\nlanguage " + code +
                       "\ngoto kv_closeup_lostcatsign\nwait 1500\ntap 300 200\nwait 100\ntree OUT/" + code +
                       ".json\nscreenshot OUT/" + code + ".png\n"),
                  0)
            << read("errors.txt");
        const json tree = load(code + ".json");
        const json* caption =
            findNode(named(tree, "textBand"), [](const json& n) { return n.contains("lines"); });
        ASSERT_NE(caption, nullptr);
        fonts.setLanguage(code);
        const auto layout = fonts.layout((*caption)["text"], (*caption)["font"], (*caption)["fontSize"],
                                         (*caption)["wrapWidth"]);
        EXPECT_EQ((*caption)["lines"].get<std::vector<std::string>>(), layout.lines);
        const auto& bounds = (*caption)["bounds"];
        EXPECT_NEAR(bounds["yMax"].get<float>() - bounds["yMin"].get<float>(), layout.height, 0.5f);
        EXPECT_GT(layout.lines.size(), 1u);  // a caption long enough to wrap
    }
}

}  // namespace

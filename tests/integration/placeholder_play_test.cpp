// The game played without its art, read back from screenshots: the placeholders must serve a newcomer, the
// buttons whose art carries words saying them, and text drawn over a placeholder standing out from it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "creekside_run.h"
#include "platform/sdl/placeholder_plan.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using namespace creek::test;
using nlohmann::json;

class PlaceholderPlay : public CreeksidePlay {
  protected:
    PlaceholderPlay() : CreeksidePlay("creekside_placeholders_", fullHd) {}

    platform::SurfacePtr screenshot(const std::string& name) const {
        platform::SurfacePtr loaded(IMG_Load((dir / name).string().c_str()));
        if (!loaded) return nullptr;
        return platform::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
};

struct Box {
    int x0, y0, x1, y1;
};

Box boxOf(const json& node, int inset = 0) {
    const auto& b = node["bounds"];
    return {static_cast<int>(std::ceil(b["xMin"].get<float>())) + inset,
            static_cast<int>(std::ceil(b["yMin"].get<float>())) + inset,
            static_cast<int>(std::floor(b["xMax"].get<float>())) - inset,
            static_cast<int>(std::floor(b["yMax"].get<float>())) - inset};
}

// The pixels of a box that stand out from its fill (sampled just inside its top-left corner) by more than
// half as much as the most distinct one: the label's letters, as a mask over the box, whatever their colours.
std::vector<bool> inkIn(const SDL_Surface& picture, Box box) {
    const platform::Color fill = platform::pixelAt(picture, box.x0 + 2, box.y0 + 2);
    std::vector<float> distance;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const platform::Color c = platform::pixelAt(picture, x, y);
            distance.push_back(std::fabs(c.r - fill.r) + std::fabs(c.g - fill.g) + std::fabs(c.b - fill.b));
        }
    const float most = distance.empty() ? 0 : *std::max_element(distance.begin(), distance.end());
    std::vector<bool> ink;
    for (float d : distance) ink.push_back(most > 0.1f && d > most / 2);
    return ink;
}

// How much of two masks' ink finds no ink of the other within a pixel, as a share of all their ink.
float mismatch(const std::vector<bool>& a, const std::vector<bool>& b, int width) {
    auto near = [width](const std::vector<bool>& mask, int i) {
        const int x = i % width, y = i / width, height = static_cast<int>(mask.size()) / width;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < width && ny < height && mask[ny * width + nx]) return true;
            }
        return false;
    };
    int unmatched = 0, ink = 0;
    for (int i = 0; i < static_cast<int>(std::min(a.size(), b.size())); ++i) {
        ink += a[i] + b[i];
        unmatched += (a[i] && !near(b, i)) + (b[i] && !near(a, i));
    }
    return ink == 0 ? 1.f : static_cast<float>(unmatched) / static_cast<float>(ink);
}

// The English main menu with no art: each button's placeholder is written with the button's word, as a
// placeholder of its file and size labelled with that word is, and not with the file's name.
TEST_F(PlaceholderPlay, TheMainMenuButtonsSayTheirWords) {
    ASSERT_EQ(play("wait 100\ngoto mainmenu\nwait 4000\ntree OUT/menu.json\nscreenshot OUT/menu.png\n"), 0)
        << read("errors.txt");
    const json tree = load("menu.json");
    const auto menu = screenshot("menu.png");
    ASSERT_TRUE(menu);

    platform::ImageLibrary noArt("no-assets");
    platform::OffscreenRenderer alone(noArt, {1920, 1080});
    ASSERT_TRUE(alone.ok());
    platform::Display display(noArt, alone.text());
    for (const auto& [file, word] :
         std::map<std::string, std::string>{{"images/start_btn_up.png", "Start"},
                                            {"images/instructions_btn_up.png", "Instructions"},
                                            {"images/og_btn_up.png", "Other Games"},
                                            {"images/options_btn_up.png", "Options"}}) {
        SCOPED_TRACE(file);
        const json* button = findNode(tree, [&](const json& n) { return n.value("file", "") == file; });
        ASSERT_NE(button, nullptr);
        const Box box = boxOf(*button, 4);  // inside the frame
        auto drawnAlone = [&](const std::string& label) {
            auto root = platform::Group::create();
            const auto& b = (*button)["bounds"];
            const float xMin = b["xMin"], yMin = b["yMin"], xMax = b["xMax"], yMax = b["yMax"];
            auto image = display.newImageRect(root.get(), file, xMax - xMin, yMax - yMin);
            image->x = (xMin + xMax) / 2;
            image->y = (yMin + yMax) / 2;
            image->placeholderLabel = label;
            auto picture = alone.render(*root);
            return inkIn(*picture, box);
        };
        const auto drawn = inkIn(*menu, box);
        const int width = box.x1 - box.x0;
        EXPECT_LT(mismatch(drawn, drawnAlone(word), width), 0.05f);
        EXPECT_GT(mismatch(drawn, drawnAlone(std::filesystem::path(file).filename().string()), width), 0.2f);
    }
}

// Black text over the placeholders of the hint screen and the options: each line stands out from what lies
// around its letters by at least 4.5:1.
TEST_F(PlaceholderPlay, TextOverPlaceholdersReads) {
    for (const std::string screen : {"hints", "options"}) {
        SCOPED_TRACE(screen);
        ASSERT_EQ(play("wait 100\ngoto " + screen + "\nwait 2000\ntree OUT/" + screen +
                       ".json\nscreenshot OUT/" + screen + ".png\n"),
                  0)
            << read("errors.txt");
        const json tree = load(screen + ".json");
        const auto picture = screenshot(screen + ".png");
        ASSERT_TRUE(picture);
        int lines = 0;
        std::function<void(const json&)> visit = [&](const json& node) {
            if (node.value("alpha", 1.f) <= 0 || !node.value("isVisible", true)) return;
            if (node.contains("children"))
                for (const auto& child : node["children"]) visit(child);
            if (!node.contains("lines") || node.value("alpha", 1.f) < 1) return;
            const Box box = boxOf(node);
            // The commonest colour in its box is what lies around the letters; the darkest pixel is their
            // ink.
            std::map<std::tuple<int, int, int>, int> counts;
            platform::Color ink{1, 1, 1, 1};
            for (int y = std::max(0, box.y0); y < std::min(picture->h, box.y1); ++y)
                for (int x = std::max(0, box.x0); x < std::min(picture->w, box.x1); ++x) {
                    const platform::Color c = platform::pixelAt(*picture, x, y);
                    ++counts[{std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)}];
                    if (platform::relativeLuminance(c) < platform::relativeLuminance(ink)) ink = c;
                }
            if (counts.empty()) return;
            const auto around =
                std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            const auto [r, g, b] = around->first;
            const platform::Color ground{r / 255.f, g / 255.f, b / 255.f, 1};
            EXPECT_GE(platform::contrastRatio(ground, ink), 4.5f) << node.value("text", "");
            ++lines;
        };
        visit(tree);
        EXPECT_GE(lines, 3);
    }
}

}  // namespace

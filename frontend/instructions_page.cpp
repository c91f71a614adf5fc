// The seven instruction pages, `instructions_page1` to `instructions_page7`: one picture of the game's
// controls with a one-line caption each. They have no controls of their own: the heads-up display pages
// through them with its arrows and its close button leads back to the main menu.
#include <array>

#include "frontend/front_screen.h"

namespace creek::frontend {

namespace {

struct PageContent {
    int picture;       // "images/instructions_page<picture>.jpg"
    int touchCaption;  // uitext index on touch builds
    int mouseCaption;  // ... and on desktop builds, which say "Click"
};

// Picture 6 and its captions belong to no page.
constexpr std::array<PageContent, 7> pages = {{
    {1, 32, 41},
    {2, 33, 42},
    {3, 34, 43},
    {4, 35, 44},
    {5, 36, 45},
    {7, 38, 47},
    {8, 39, 48},
}};

template <int Page>
class InstructionsPage : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

    void build() override {
        const auto& content = pages[Page - 1];
        sizedArt(root(), "images/instructions_page" + std::to_string(content.picture) + ".jpg", sceneCentre,
                 sceneArtSize);

        auto captionGroup = display().newGroup(root());
        display().setMask(*captionGroup, "images/instructions_mask.jpg");
        captionGroup->mask->x = sceneCentre.x;
        captionGroup->mask->y = sceneCentre.y;
        auto band = display().newRect(captionGroup.get(), 480, 34, 1440, 0);
        const int ui = game.isDesktop() ? content.mouseCaption : content.touchCaption;
        auto caption = fittedLabel(captionGroup.get(), std::string(game.uitext[ui]), {480, 39},
                                   rooms::instructionCaption, cyan, {0.5f, 0});
        // The band grows with the caption, 10 units above and below it.
        band->anchorY = 0;
        band->height = caption->height + 20;
        band->tint = black;
        band->alpha = 0.6f;
    }
};

}  // namespace

CREEK_SCENE("instructions_page1", InstructionsPage<1>);
CREEK_SCENE("instructions_page2", InstructionsPage<2>);
CREEK_SCENE("instructions_page3", InstructionsPage<3>);
CREEK_SCENE("instructions_page4", InstructionsPage<4>);
CREEK_SCENE("instructions_page5", InstructionsPage<5>);
CREEK_SCENE("instructions_page6", InstructionsPage<6>);
CREEK_SCENE("instructions_page7", InstructionsPage<7>);

}  // namespace creek::frontend

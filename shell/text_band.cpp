/*
 * Shows one message at a time as a label over a dark backing, both in one group that is held,
 * faded out and then emptied. popText clears the band first, so a new message replaces the old one
 * together with its pending fade. Two special line numbers rotate through three lines each, by
 * counters kept between calls.
 */
#include "shell/text_band.h"

#include "shell/game.h"
#include "shell/inventory_entry.h"

namespace creek {

namespace {

constexpr int wrongItemLine = 0;
constexpr int waterSourceLine = 139;

}  // namespace

double textDisplayMs(float textHeight, float rm) {
    if (textHeight < 50 * rm) return 4000;
    if (textHeight > 50 * rm && textHeight < 80 * rm) return 4500;
    return 5000;
}

std::string wrongItemSentence(int line, std::string_view itemName) {
    const std::string name(itemName);
    return line == 1 ? "The " + name + " seems to have no effect." : "The " + name + " won\u2019t work here.";
}

TextBand::TextBand(Game& game, const HudLayout& layout, platform::Group& parent, std::function<bool()> narrow)
    : group(game.engine.display.newGroup(&parent)), game_(game), layout_(layout), narrow_(std::move(narrow)) {
    group->name = "textBand";
}

void TextBand::clearText() {
    if (group->numChildren() == 0) return;
    // Left running, the old fade would go on to dim and empty the band under the next message.
    game_.engine.motion.cancel(fade_);
    fade_ = 0;
    group->clear();
}

void TextBand::popText(int n) {
    clearText();
    // A finished fade leaves the group at alpha 0, a cancelled one possibly partway.
    group->alpha = 1;

    if (n == wrongItemLine) {
        // The stored number is used first and then moved on: 1, 2, 3, then 1 again.
        n = game_.currentIncorrectItemTextNumber;
        game_.currentIncorrectItemTextNumber = n % 3 + 1;
    }
    if (n == waterSourceLine) {
        n += waterSourceOffset_;
        waterSourceOffset_ = (waterSourceOffset_ + 1) % 3;
    }
    const auto& message = game_.gametext[n];
    std::string text(message.text);
    // Only the English text is rebuilt to name the item; the colour still comes from the table's
    // entry.
    if (game_.userSettings[languageCode] == "en" && (n == 1 || n == 2))
        text = wrongItemSentence(n, displayName(game_.currentInv));

    auto& display = game_.engine.display;
    const float rm = layout_.screen.rm;
    const float width = narrow_() ? layout_.textWidthNarrow : layout_.textWidthWide;
    auto label = display.newText(group.get(), text, layout_.screen.width / 2, layout_.textBandY, game_.myFont,
                                 layout_.textSize, width, platform::TextAlign::center);
    label->anchorX = 0.5f;
    label->anchorY = 0;
    label->tint = message.number == 1 ? platform::Color{0, 1, 1, 1} : platform::Color{1, 0.8f, 0, 1};
    const float height = label->height;

    // The backing needs the label's height, so it is made second and must then be moved behind the
    // text.
    auto backing = display.newRect(group.get(), layout_.screen.width / 2, (height + 20) / 2,
                                   layout_.screen.width, height + 20);
    backing->tint = {0, 0, 0, 1};
    backing->alpha = 0.85f;
    backing->toBack();

    fade_ = game_.engine.motion.to(
        group, {{platform::Prop::alpha, 0}},
        {.time = 1000, .delay = textDisplayMs(height, rm), .onComplete = game_.guarded([this] {
             fade_ = 0;
             group->clear();
         })});
}

std::optional<std::string> TextBand::shownText() const {
    for (const auto& child : group->children()) {
        // The type test passes over the backing, which shares the group.
        if (const auto* text = dynamic_cast<const platform::Text*>(child.get())) return text->text();
    }
    return std::nullopt;
}

}  // namespace creek

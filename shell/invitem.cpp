/*
 * Builds the satchel icon of an entry and passes its touches to the heads-up display. newItemIcon
 * reads the entry's code and picks a stateful or a plain icon. The icon's constructor then adds
 * the art, the highlight and badge, and the hit area in that order, because the accessors find
 * them by child position.
 */
#include "shell/invitem.h"

#include "shell/game.h"
#include "shell/hud_layout.h"
#include "shell/inventory_entry.h"
#include "shell/invitem_special.h"

namespace creek {

ItemIcon::ItemIcon(Game& game, std::string entry)
    : group(game.engine.display.newGroup()), game_(game), entry_(std::move(entry)) {}

ItemIcon::~ItemIcon() = default;

void ItemIcon::addHighlightAndBadge() {
    auto& display = game_.engine.display;
    const float rm = game_.retinaMultiplier;
    // Only scaleFactor is filled in, as hudArt reads nothing else of the screen.
    const HudScreen screen{.scaleFactor = game_.scaleFactor};
    auto highlight = newAnchoredImage(display, group.get(), hudArt(screen, "images/invitem_hl", ".png"),
                                      scaled(hudArtSize::icon, rm), {0, 0});
    highlight->alpha = 0;
    auto badge = newAnchoredImage(display, group.get(), hudArt(screen, "images/invitem_badge", ".png"),
                                  scaled(hudArtSize::iconBadge, rm), {18 * rm, -19 * rm});
    badge->alpha = 0;
}

void ItemIcon::addHitArea() {
    const float rm = game_.retinaMultiplier;
    auto hit = game_.engine.display.newRect(group.get(), 0, 0, hudArtSize::icon.width * rm,
                                            hudArtSize::icon.height * rm);
    hit->alpha = 0;
    hit->isHitTestable = true;
    hit->name = entry_;
    // Captures the game and not the icon, so no pointer to a discarded icon can linger here; the
    // game must outlive the listener.
    hit->setTouchListener([&game = game_](const platform::TouchEvent& event) {
        game.hud.selectItem(event);
        return true;
    });
}

PlainItemIcon::PlainItemIcon(Game& game, std::string entry) : ItemIcon(game, std::move(entry)) {
    auto sprite = game.engine.display.newSprite(group.get(), game.inv_sheet, game.inv_sequenceData);
    sprite->setSequence("normal");
    // With no name table bound there is nothing to look up, so frame 1 is used, as for an unknown
    // entry.
    sprite->setFrame(game.invnames.isBound() ? plainIconFrame(*game.invnames.get(), entry_) : 1);
    // Without the icon art the item is told by its name.
    sprite->placeholderLabel = std::string(displayName(entry_));
    addHighlightAndBadge();
    addHitArea();
}

int plainIconFrame(const text::ItemNameTable& invnames, std::string_view entry) {
    return itemIndexOf(entry, invnames).value_or(1);
}

std::unique_ptr<ItemIcon> newItemIcon(Game& game, const std::string& entry) {
    const auto code = readItemCode(entry);
    // A "$" code without an icon class of its own, such as "*5$", gets nullptr and falls through
    // to the plain icon.
    if (code && code->hasStatefulIcon()) {
        if (auto icon = newStatefulIcon(game, entry, code->number)) return icon;
    }
    return std::make_unique<PlainItemIcon>(game, entry);
}

}  // namespace creek

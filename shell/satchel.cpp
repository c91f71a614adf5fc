/*
 * Draws the satchel button and its sliding item bar, and keeps the bar's icons in step with the
 * item list in game_.inv. A tap on the button raises or lowers the bar, and raising rebuilds the
 * icons from that list in the same order. Paging moves the icons sideways while the bar stays put;
 * applyWindow then settles which icons show and take taps, so it has to follow each shift.
 * updateInventory changes and saves the list at once but redraws on a timer, so in between the
 * icons can lag behind the list.
 */
#include "shell/satchel.h"

#include <cmath>

#include "shell/game.h"
#include "shell/inventory_entry.h"

namespace creek {

namespace {

using platform::Ease;
using platform::Prop;
using platform::TouchPhase;

constexpr int slotsPerPage = 6;
constexpr platform::Color cyan{0, 1, 1, 1};

// Slots count from 1 and pages from 0: slots 1 to 6 give page 0, slot 7 gives (7 - 1) / 6 = 1.
// Callers rule out slot 0 (no such entry) first, as it would also come out as page 0.
int pageOfSlot(int slot) { return (slot - 1) / slotsPerPage; }

}  // namespace

// Game and layout are held by reference and must outlive the satchel. The touch listeners and
// delayed redraws capture `this`, so the object must also stay at its address while they can still
// run.
Satchel::Satchel(Game& game, const HudLayout& layout, platform::Group& parent,
                 platform::Ptr<platform::DisplayObject> mapButton,
                 platform::Ptr<platform::DisplayObject> hintButton)
    : game_(game), layout_(layout), map_(std::move(mapButton)), hint_(std::move(hintButton)) {
    buildButton(parent);
    buildBar(parent);
}

void Satchel::buildButton(platform::Group& parent) {
    auto& display = game_.engine.display;
    const float rm = layout_.screen.rm;
    const int frame = static_cast<int>(hudArtSize::satchelFrame.width * rm) - 2;
    auto sheet =
        display.newImageSheet(hudArt(layout_.screen, "images/imagesheet_satchel", ".png"), frame, frame, 2);
    sheet->columns = 2;
    button = display.newSprite(&parent, sheet, {{.name = "normal", .start = 1, .count = 2}});
    button->name = "satchel";
    button->setSequence("normal");
    button->setFrame(1);
    button->anchorX = 0;
    button->anchorY = 1;
    button->x = layout_.satchelXBuilt;
    button->y = layout_.satchelY;
    button->setTouchListener([this](const platform::TouchEvent& event) {
        // During a super-item tutorial the open satchel stays open and the tap goes on to the tutorial.
        if (isOpen() && game_.superItemTutorialIsActive) return false;
        // Other phases, and taps while the game is busy, are swallowed here rather than passed to
        // what lies behind the button.
        if (event.phase != TouchPhase::began || game_.busy != 0) return true;
        if (!isOpen()) {
            game_.playSFX("sfx_inv_open");
            raiseInventory();
        } else {
            game_.playSFX("sfx_inv_close");
            lowerInventory();
            if (!game_.currentInventoryPop.empty()) {
                game_.hud.closeInventoryPop();
                game_.hud.changeHUDAfterInventoryPop();
            }
        }
        return true;
    });
}

void Satchel::buildBar(platform::Group& parent) {
    auto& display = game_.engine.display;
    const auto& screen = layout_.screen;
    const float rm = screen.rm;
    inventoryGroup = display.newGroup(&parent);
    inventoryGroup->name = "inventoryGroup";
    inventoryGroup->y = layout_.barYLowered;

    background =
        newAnchoredImage(display, inventoryGroup.get(), hudArt(screen, "images/inventory_bg", ".jpg"),
                         scaled(hudArtSize::barBackground, rm), layout_.barBackground, 0.5f, 1);
    display.setMask(*background, hudArt(screen, "images/inventory_bg", "_mask.jpg"));
    // Flipped, it hangs down from the bar's bottom edge and fills the bottom inset while the bar is up.
    insetFill =
        newAnchoredImage(display, inventoryGroup.get(), hudArt(screen, "images/inventory_bg_safefix", ".png"),
                         scaled(hudArtSize::barInsetFill, rm), layout_.barBackground, 0.5f, 1);
    insetFill->yScale = -1;
    // Both parts share one listener, so a tap on the bar beside the icons clears the selection, on
    // the inset strip as well.
    for (const auto& part : {background, insetFill}) {
        part->name = "the satchel bar";
        part->setTouchListener([this](const platform::TouchEvent& event) {
            if (game_.superItemTutorialIsActive) return false;
            if (event.phase == TouchPhase::began && game_.busy == 0) deselect();
            return true;
        });
    }

    iconsGroup = display.newGroup(inventoryGroup.get());
    iconsGroup->y = layout_.iconRowY;
    nameLabel = display.newGroup(inventoryGroup.get());

    const auto arrowArt = hudArt(screen, "images/invarrow_on", ".png");
    nextArrow = newAnchoredImage(display, inventoryGroup.get(), arrowArt, scaled(hudArtSize::barArrow, rm),
                                 layout_.barNextArrow);
    prevArrow = newAnchoredImage(display, inventoryGroup.get(), arrowArt, scaled(hudArtSize::barArrow, rm),
                                 layout_.barPrevArrow);
    // Both arrows use the same picture; the negative scale mirrors this one to point the other
    // way.
    prevArrow->xScale = -1;
    for (const auto& [arrow, towardsNext] : {std::pair{nextArrow, true}, std::pair{prevArrow, false}}) {
        arrow->alpha = 0;
        arrow->name = towardsNext ? "more items" : "earlier items";
        arrow->setTouchListener(
            [this, arrow = arrow.get(), towardsNext = towardsNext](const platform::TouchEvent& event) {
                // applyWindow sets an arrow's alpha to exactly 1 or 0, so this test makes a hidden
                // arrow ignore taps.
                if (event.phase == TouchPhase::began && game_.busy == 0 && arrow->alpha == 1) {
                    game_.playSFX("sfx_button");
                    pageStep(1, towardsNext);
                }
                return false;
            });
    }
}

ItemIcon* Satchel::iconOfHitArea(const platform::DisplayObject* hitArea) const {
    for (const auto& icon : icons_) {
        if (&icon->hitArea() == hitArea) return icon.get();
    }
    return nullptr;
}

// The button's frame is the open flag that isOpen reads, so the satchel counts as open from the
// first line, before the bar has finished moving. The icons are rebuilt before the move, so the
// bar comes up with current items.
void Satchel::raiseInventory() {
    button->setFrame(2);
    setInventoryItems();
    auto& motion = game_.engine.motion;
    motion.to(inventoryGroup, {{Prop::y, layout_.barYRaised}},
              {.time = layout_.barMoveMs, .ease = Ease::outQuad});
    // With a pop-up or close-up showing, the map and hint buttons are hidden instead of raised,
    // and hintRaised_ is left as it was.
    if (!game_.currentInventoryPop.empty() || game_.isCloseUp) {
        map_->alpha = 0;
        hint_->alpha = 0;
    } else {
        motion.to(map_, {{Prop::y, layout_.mapYRaised}}, {.time = 300, .ease = Ease::outQuad});
        motion.to(hint_, {{Prop::y, layout_.hintYRaised}}, {.time = 300, .ease = Ease::outQuad});
        hintRaised_ = true;
    }
}

void Satchel::lowerInventory() {
    // Stateful icons are cleaned up while they still exist; closing does not destroy the icons,
    // the next rebuild does.
    if (!icons_.empty()) cleanUpStatefulIcons();
    deselect();
    button->setFrame(1);
    // Undoes the hiding raiseInventory does over a pop-up or close-up.
    map_->alpha = 1;
    hint_->alpha = 1;
    game_.engine.motion.to(inventoryGroup, {{Prop::y, layout_.barYLowered}},
                           {.time = layout_.barMoveMs, .ease = Ease::inQuad});
    tuckAidButtons();
}

void Satchel::tuckAidButtons() {
    auto& motion = game_.engine.motion;
    motion.to(map_, {{Prop::y, layout_.mapYTucked}}, {.time = 300, .ease = Ease::inOutQuad});
    motion.to(hint_, {{Prop::y, layout_.hintYTucked}}, {.time = 300, .ease = Ease::inOutQuad});
    hintRaised_ = false;
}

// Destroys the old icons and makes one per entry, so any ItemIcon pointer taken earlier is dead
// afterwards. The icon of slot n ends up at icons_[n - 1], and the row is back at page 0, whatever
// page was shown before.
void Satchel::setInventoryItems() {
    iconsGroup->clear();
    icons_.clear();
    int slot = 0;
    for (const auto& entry : game_.inv) {
        auto icon = newItemIcon(game_, entry);
        icon->group->x = layout_.iconX(++slot);
        icon->group->y = layout_.iconY;
        icon->badge().alpha = showsSuperItemBadge(entry) ? 1.f : 0.f;
        iconsGroup->insert(icon->group);
        icons_.push_back(std::move(icon));
    }
    applyWindow();
}

void Satchel::applyWindow() {
    for (const auto& icon : icons_) {
        const bool shown = layout_.inWindow(icon->group->x);
        icon->group->alpha = shown ? 1.f : 0.f;
        // Icons of other pages stand beside the window, under the page arrows: they must not take taps.
        icon->hitArea().isHitTestable = shown;
    }
    if (icons_.empty()) return;
    // An arrow shows only while icons remain on its side: the last icon beyond the right edge, or
    // the first beyond the left.
    nextArrow->alpha = icons_.back()->group->x > layout_.windowMax ? 1.f : 0.f;
    prevArrow->alpha = icons_.front()->group->x < layout_.windowMin ? 1.f : 0.f;
}

// Works the page out from how far the first icon has moved left of its starting place, as no page
// number is stored. An offset of two page widths gives 2; rounding absorbs float error from
// repeated shifts.
int Satchel::shownPage() const {
    if (icons_.empty()) return 0;
    const float shifted = layout_.iconX(1) - icons_.front()->group->x;
    return static_cast<int>(std::lround(shifted / layout_.pageWidth));
}

void Satchel::shiftIcons(float dx) {
    for (const auto& icon : icons_) icon->group->x += dx;
}

// The limit is tested once, before the move, so the row shifts by all `count` pages or not at all.
// A count of 0 moves nothing but still deselects and refreshes the window.
void Satchel::pageStep(int count, bool towardsNext) {
    if (!icons_.empty()) {
        const float shift = layout_.pageWidth * static_cast<float>(count);
        if (towardsNext && icons_.back()->group->x > layout_.nextPageLimit) shiftIcons(-shift);
        if (!towardsNext && icons_.front()->group->x < layout_.prevPageLimit) shiftIcons(shift);
    }
    deselect();
    applyWindow();
}

void Satchel::deselect() {
    game_.currentInv.clear();
    highlightOnly(nullptr);
    if (nameLabel->numChildren() > 0) {
        // Drops a fade already under way, so two never run on the label together.
        game_.engine.motion.cancel(labelFade_);
        labelFade_ = game_.engine.motion.to(nameLabel, {{Prop::alpha, 0}}, {.time = 200});
    }
}

void Satchel::highlightOnly(const ItemIcon* lit) {
    for (const auto& icon : icons_) icon->highlight().alpha = icon.get() == lit ? 1.f : 0.f;
}

void Satchel::setInventoryName(const std::string& entry) {
    auto& display = game_.engine.display;
    const float rm = layout_.screen.rm;
    // A fade started by deselect would otherwise go on and hide the new name.
    game_.engine.motion.cancel(labelFade_);
    labelFade_ = 0;
    nameLabel->clear();
    nameLabel->alpha = 1;
    const auto at = layout_.nameLabel;
    auto text = display.newText(nameLabel.get(), std::string(displayName(entry)), at.x, at.y, game_.myFont,
                                15 * rm, 0, platform::TextAlign::center);
    text->tint = cyan;
    // Made after the text because its width depends on it, then sent behind it. With rm 1, a name
    // 80 wide gets a band 130 by 20.
    auto band = display.newRoundedRect(nameLabel.get(), at.x, at.y, text->width + 50 * rm, 20 * rm, 10 * rm);
    band->tint = {0, 0, 0, 1};
    band->alpha = 0.7f;
    band->toBack();
}

void Satchel::cleanUpStatefulIcons() {
    for (const auto& icon : icons_) {
        if (icon->isStateful()) icon->cleanUp();
    }
}

// The list is changed and saved before the delay starts, so a save never waits for the redraw.
// Each mode only picks what to change and which redraw to run; the redraw reads game_.inv when it
// fires.
void Satchel::updateInventory(const InventoryItem& item, const InventoryMode& mode, double delay) {
    deselect();
    auto& inv = game_.inv;
    std::function<void()> redraw;
    using Kind = InventoryMode::Kind;
    if (mode.kind == Kind::append) {
        // An item given by index is stored as its name in the current language's table; otherwise
        // the entry is stored as given.
        inv.push_back(item.isIndex() ? std::string(game_.invnames[item.index]) : item.entry);
        redraw = [this] { redrawAfterAdd(); };
    } else {
        // 1-based place of the entry, or 0 when the satchel lacks it; the list is then left
        // unchanged, yet the save and redraw still happen.
        const int slot = inv.find(item.entry);
        if (mode.kind == Kind::remove) {
            if (slot) inv.erase(slot);
            redraw = [this] {
                setInventoryItems();
                lowerInventory();
            };
        } else if (mode.kind == Kind::removeKeepPage) {
            if (slot) inv.erase(slot);
            // Removing an entry the satchel does not hold changes nothing: the bar keeps the page it shows.
            redraw = [this, page = slot ? pageOfSlot(slot) : shownPage()] { redrawKeepingPage(page); };
        } else {
            // Replaced in place, so the slot number stays right for the redraw and the other items
            // keep their order.
            if (slot) inv[slot] = mode.replacement;
            redraw = [this, slot] {
                if (slot)
                    redrawChanged(slot);
                else
                    setInventoryItems();
            };
        }
    }
    game_.saveInventory();
    game_.engine.timers.after(delay, game_.guarded(std::move(redraw)));
}

// Opens the bar if it was closed, then jumps from page 0 to the last page: with 13 icons that is
// page 2, a shift of two page widths. popIn comes last because applyWindow would set the new
// icon's alpha back to 1.
void Satchel::redrawAfterAdd() {
    raiseInventory();
    if (icons_.empty()) return;
    const int lastPage = pageOfSlot(static_cast<int>(icons_.size()));
    shiftIcons(-layout_.pageWidth * static_cast<float>(lastPage));
    applyWindow();
    popIn(*icons_.back());
}

void Satchel::redrawKeepingPage(int page) {
    // Must come before the rebuild, which destroys these icons.
    cleanUpStatefulIcons();
    setInventoryItems();
    pageStep(page, true);
}

void Satchel::redrawChanged(int slot) {
    setInventoryItems();
    pageStep(pageOfSlot(slot), true);
    // The list may have shrunk during the delay, so the slot is checked before it is used as an
    // index.
    if (slot <= static_cast<int>(icons_.size())) popIn(*icons_[static_cast<std::size_t>(slot - 1)]);
}

// Starts the icon invisible at half size; after 200 ms it fades in quickly while the scale springs
// to full size over a longer time.
void Satchel::popIn(ItemIcon& icon) {
    auto& motion = game_.engine.motion;
    icon.group->alpha = 0;
    icon.group->xScale = icon.group->yScale = 0.5f;
    motion.to(icon.group, {{Prop::alpha, 1}}, {.time = 200, .delay = 200});
    motion.to(icon.group, {{Prop::xScale, 1}, {Prop::yScale, 1}},
              {.time = 1500, .delay = 200, .ease = Ease::outElastic});
}

void Satchel::updateInventoryItemIcon(const std::string& entry) {
    if (icons_.empty()) return;
    ItemIcon* icon = icons_.front().get();  // as the game has always done for an entry the bar lacks
    for (const auto& candidate : icons_) {
        if (candidate->entry() == entry) {
            icon = candidate.get();
            break;
        }
    }
    // Only icons that offer an update are asked for one; for the rest the call does nothing.
    if (icon->offersUpdateIcon()) icon->updateIcon();
}

}  // namespace creek

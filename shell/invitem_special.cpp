/*
 * Draws the satchel icons whose look depends on saved game state. newStatefulIcon picks a class by
 * the code's number, and that class's constructor lays down the art, the highlight and badge, any
 * further layers and the hit area, then sets the first look from gameData where there is one to
 * read. The vase, wing, photograph stack and old photograph can be redrawn later through
 * updateIcon, the plaster cast keeps the look it was built with, and the geocache canister runs a
 * repeating glow that needs no saved state.
 */
#include "shell/invitem_special.h"

#include <algorithm>
#include <string_view>

#include "shell/game.h"
#include "shell/inventory_entry.h"
#include "shell/slots.h"

namespace creek {

namespace {

using platform::Prop;

// A piece of stateful icon art, centred on the icon and scaled to the multiplier. Without the art every piece
// is told by the item's name, as a plain icon is, not by its layer's file.
platform::Ptr<platform::Image> newStatefulArt(Game& game, std::string_view entry, platform::Group* parent,
                                              const std::string& file) {
    auto image =
        game.engine.display.newImageRect(parent, file, statefulIconArt.width, statefulIconArt.height);
    image->placeholderLabel = std::string(displayName(entry));
    // The art is drawn for multiplier 4, so at multiplier 2 it is shown at half its size. The
    // image is created at full art size and shrunk only by this scale.
    image->xScale = image->yScale = game.retinaMultiplier / 4;
    return image;
}

std::string numbered(const std::string& stem, int number) { return stem + std::to_string(number) + ".png"; }

}  // namespace

std::unique_ptr<ItemIcon> newStatefulIcon(Game& game, const std::string& entry, int number) {
    switch (number) {
        case 3:
            return std::make_unique<GeocacheIcon>(game, entry);
        case 4:
            return std::make_unique<VaseIcon>(game, entry);
        case 11:
            return std::make_unique<GoldenWingIcon>(game, entry);
        case 12:
            return std::make_unique<PhotographsIcon>(game, entry);
        case 14:
            return std::make_unique<PlasterCastIcon>(game, entry);
        case 18:
            return std::make_unique<OldPhotographIcon>(game, entry);
        default:
            // Tells newItemIcon to fall back to the plain icon, so an unlisted number still gets a
            // picture.
            return nullptr;
    }
}

// Layer 0 is the vase with nothing fitted and excludes the others. Once a shard is fitted, layer 1
// is shown, and shard n adds layer n + 1 to both base and top: shards 1 and 3 give layers 1, 2 and
// 4.
VaseLayers vaseLayersFor(const std::array<bool, 4>& placed) {
    VaseLayers layers;
    if (std::none_of(placed.begin(), placed.end(), [](bool fitted) { return fitted; })) {
        layers.base[0] = true;
        return layers;
    }
    layers.base[1] = layers.top[1] = true;
    for (int shard = 1; shard <= 4; ++shard) {
        if (placed[static_cast<std::size_t>(shard - 1)]) {
            layers.base[static_cast<std::size_t>(shard + 1)] = true;
            layers.top[static_cast<std::size_t>(shard + 1)] = true;
        }
    }
    return layers;
}

std::optional<platform::Color> wingColour(int colour) {
    switch (colour) {
        case 1:
            return platform::Color{0.72f, 0.9f, 0.16f, 1};
        case 2:
            return platform::Color{0.9f, 0.72f, 0.16f, 1};
        case 3:
            return platform::Color{0.9f, 0.36f, 0.32f, 1};
        case 4:
            return platform::Color{0.3f, 0.4f, 0.72f, 1};
        default:
            return std::nullopt;
    }
}

// Moves the last number, the top photograph, to the front until the wanted one is last. From 1 2 3
// 4 5 6 with top 4, two moves give 5 6 1 2 3 4. The limit of six ends the search when the number
// is absent, by which time a stack of six is back in its first order.
std::vector<int> photoStackTurnedTo(std::vector<int> stack, int top) {
    for (int move = 0; move < 6 && !stack.empty() && stack.back() != top; ++move) {
        stack.insert(stack.begin(), stack.back());
        stack.pop_back();
    }
    return stack;
}

// ---- Geocache canister: the glow chases round in a 2 s cycle until cleanUp() or removal. ----

GeocacheIcon::GeocacheIcon(Game& game, std::string entry) : StatefulIcon(game, std::move(entry)) {
    newStatefulArt(game, this->entry(), group.get(), "images/kv_invitem_special_geocache_bg.png");
    // Comes before the glows so that the highlight and badge remain children 2 and 3; the glows
    // follow from child 4.
    addHighlightAndBadge();
    for (int glow = 1; glow <= 4; ++glow) {
        auto image = newStatefulArt(game, this->entry(), group.get(),
                                    numbered("images/kv_invitem_special_geocache_glow", glow));
        image->alpha = 0;
        glows_.push_back(image);
    }
    addHitArea();
    startCycle();
}

// Queues one whole cycle at once. The glows start to rise at 200, 600, 1000 and 1400 ms, the last
// being fully lit at 1600 ms, when all four begin a 400 ms fade that ends at 2000 ms. The fades
// must not start earlier, or they would overlap the last rise on the same alpha.
void GeocacheIcon::startCycle() {
    auto& motion = game_.engine.motion;
    for (std::size_t i = 0; i < glows_.size(); ++i) {
        motion.to(glows_[i], {{Prop::alpha, 1}}, {.time = 200, .delay = 200 + 400 * static_cast<double>(i)});
    }
    for (std::size_t i = 0; i < glows_.size(); ++i) {
        platform::TweenOptions fade{.time = 400, .delay = 1600};
        // Only the last glow restarts the cycle; a callback on each would start four cycles at a
        // time.
        if (i + 1 == glows_.size()) {
            fade.onComplete = [this, alive = std::weak_ptr<bool>(alive_)] {
                // The order of the tests matters: running_ belongs to the icon and may be read
                // only once the weak pointer shows that the icon still exists.
                if (alive.lock() && running_) startCycle();
            };
        }
        motion.to(glows_[i], {{Prop::alpha, 0}}, std::move(fade));
    }
}

void GeocacheIcon::cleanUp() {
    // Cleared before the motions are cancelled, so a completion that still runs cannot start
    // another cycle.
    running_ = false;
    for (const auto& glow : glows_) game_.engine.motion.cancel(glow.get());
}

// ---- Broken vase: the fitted shards. Layers once shown stay shown. ----

VaseIcon::VaseIcon(Game& game, std::string entry) : RedrawnIcon(game, std::move(entry)) {
    // Base 0 alone goes in before the highlight, as the icon's art child. The other bases and then
    // the tops follow the badge, which puts every top in front of every base.
    bases_.push_back(
        newStatefulArt(game, this->entry(), group.get(), "images/kv_invitem_special_vase_base0.png"));
    addHighlightAndBadge();
    for (int layer = 1; layer <= 5; ++layer)
        bases_.push_back(newStatefulArt(game, this->entry(), group.get(),
                                        numbered("images/kv_invitem_special_vase_base", layer)));
    // The empty place keeps tops_ indexed by layer number, like bases_ and the VaseLayers arrays.
    // Loops over tops_ must therefore start at 1.
    tops_.push_back(nullptr);  // there is no top 0
    for (int layer = 1; layer <= 5; ++layer)
        tops_.push_back(newStatefulArt(game, this->entry(), group.get(),
                                       numbered("images/kv_invitem_special_vase_top", layer)));
    for (const auto& image : bases_) image->alpha = 0;
    for (std::size_t layer = 1; layer < tops_.size(); ++layer) tops_[layer]->alpha = 0;
    addHitArea();
    // Has to come after all layers exist, since the redraw indexes both lists. During construction
    // the call reaches this class's own updateIcon.
    updateIcon();
}

void VaseIcon::updateIcon() {
    std::array<bool, 4> placed{};
    // The array holds four shards, so vaseShardPlacedCount must not exceed 4.
    for (int shard = 1; shard <= vaseShardPlacedCount; ++shard)
        placed[static_cast<std::size_t>(shard - 1)] = game_.gameData[vaseShardPlaced(shard)].boolean();
    const auto layers = vaseLayersFor(placed);
    if (layers.base[0]) {
        bases_[0]->alpha = 1;
        return;
    }
    bases_[0]->alpha = 0;
    for (std::size_t layer = 1; layer < 6; ++layer) {
        // Layers are only switched on here, so fitting another shard adds to what is already
        // visible.
        if (layers.base[layer]) bases_[layer]->alpha = 1;
        if (layers.top[layer]) tops_[layer]->alpha = 1;
    }
}

// ---- Golden wing: four feathers tinted by their colour slots. ----

GoldenWingIcon::GoldenWingIcon(Game& game, std::string entry) : RedrawnIcon(game, std::move(entry)) {
    newStatefulArt(game, this->entry(), group.get(), "images/kv_invitem_special_goldwing_bg.png");
    addHighlightAndBadge();
    for (int feather = 1; feather <= wingFeatherColourCount; ++feather)
        feathers_.push_back(newStatefulArt(game, this->entry(), group.get(),
                                           numbered("images/kv_invitem_special_goldwing_feather", feather)));
    addHitArea();
    updateIcon();
}

void GoldenWingIcon::updateIcon() {
    for (int feather = 1; feather <= wingFeatherColourCount; ++feather) {
        // A colour number outside the table (a damaged save) leaves the feather as it was.
        if (const auto tint = wingColour(game_.gameData[wingFeatherColour(feather)].integer()))
            feathers_[static_cast<std::size_t>(feather - 1)]->tint = *tint;
    }
}

// ---- High speed photographs: a stack turned until the slot's photograph is on top. ----

PhotographsIcon::PhotographsIcon(Game& game, std::string entry) : RedrawnIcon(game, std::move(entry)) {
    // The photographs get a group of their own so that together they count as the single art
    // child, and so that turning the stack never disturbs the order of the highlight, badge and
    // hit area.
    stack_ = game.engine.display.newGroup(group.get());
    for (int photo = 1; photo <= 6; ++photo) {
        auto image = newStatefulArt(game, this->entry(), stack_.get(),
                                    numbered("images/kv_invitem_special_photo", photo));
        // Remembers the photograph's number, since its place among the children changes as the
        // stack turns.
        image->index = photo;
    }
    addHighlightAndBadge();
    addHitArea();
    updateIcon();
}

// Turns the live images the way photoStackTurnedTo turns a list: the last child is the top one and
// goes to the back until the wanted number is on top. If no photograph has that number, six moves
// bring the stack round to where it began.
void PhotographsIcon::updateIcon() {
    const int wanted = game_.gameData[topPhotoNumber].integer();
    for (int move = 0; move < 6 && stack_->numChildren() > 0; ++move) {
        const auto top = stack_->children().back();
        if (top->index == wanted) break;
        top->toBack();
    }
}

std::vector<int> PhotographsIcon::stackOrder() const {
    std::vector<int> order;
    for (const auto& photo : stack_->children()) order.push_back(photo->index);
    return order;
}

// ---- Plaster cast: the imprints as they were when the bar was built. ----

PlasterCastIcon::PlasterCastIcon(Game& game, std::string entry) : StatefulIcon(game, std::move(entry)) {
    newStatefulArt(game, this->entry(), group.get(), "images/kv_invitem_special_plaster.png");
    addHighlightAndBadge();
    auto& display = game.engine.display;
    const auto sheet = display.newImageSheet("images/kv_imagesheet_plastercasts.png",
                                             static_cast<int>(statefulIconArt.width),
                                             static_cast<int>(statefulIconArt.height), plasterImprintCount);
    sheet->columns = 10;
    const std::vector<platform::SpriteSequence> sequence{
        {.name = "normal", .start = 1, .count = plasterImprintCount}};
    // Adds one imprint sprite over the plaster; the object number doubles as the sheet frame,
    // counted from 1. The sprites go in before the hit area, which has to stay the last child.
    auto imprint = [&](int object, float angle) {
        // Object numbers come from the save; one outside the caster's list has no imprint to show.
        if (object < 1 || object > plasterImprintCount) return;
        auto sprite = display.newSprite(group.get(), sheet, sequence);
        sprite->setSequence("normal");
        sprite->setFrame(object);
        sprite->placeholderLabel = std::string(displayName(this->entry()));
        sprite->rotation = angle;
        sprite->xScale = sprite->yScale = game.retinaMultiplier / 4;
    };
    // The first imprint is upright; the second is turned by its saved angle.
    imprint(game.gameData[castImprint1].integer(), 0);
    imprint(game.gameData[castImprint2].integer(),
            static_cast<float>(game.gameData[castImprint2Angle].number()));
    addHitArea();
}

// ---- Old photograph: plain until it has been looked at through the magnifying glass. ----

OldPhotographIcon::OldPhotographIcon(Game& game, std::string entry) : RedrawnIcon(game, std::move(entry)) {
    // Both pictures share one group so that they take up only the art's place and the highlight
    // stays child 2.
    auto pictures = game.engine.display.newGroup(group.get());
    plain_ =
        newStatefulArt(game, this->entry(), pictures.get(), "images/kv_invitem_special_grizzlyphoto_bg.png");
    magnified_ =
        newStatefulArt(game, this->entry(), pictures.get(), "images/kv_invitem_special_grizzlyphoto_mag.png");
    // Built from the slot: the redraw below always shows the magnified picture, so running it here would show
    // the photograph magnified before anyone has looked at it.
    const bool seen = game.gameData[photoMagnified].boolean();
    plain_->isVisible = !seen;
    magnified_->isVisible = seen;
    addHighlightAndBadge();
    addHitArea();
}

// Works one way and does not read the slot, so call it only once the photograph has been looked
// at. An icon built afterwards takes its picture from photoMagnified instead.
void OldPhotographIcon::updateIcon() {
    plain_->isVisible = false;
    magnified_->isVisible = true;
}

}  // namespace creek

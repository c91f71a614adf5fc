// The small toolchest from the workbench. Its back carries four brass pegs joined by wires, each in one of
// three rows; its front carries four keys marked with a star, a moon, a diamond and a heart. With the pegs
// in the right rows the keys are in tune, and once the folded paper lies on the code stone the tune written
// there opens the chest: vase shard 3 first, then the rock hammer, which takes the toolchest's place.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "superitems/flip_view.h"

namespace creek::superitems {

namespace {

constexpr int pegCount = toolchestWireCount;
constexpr std::array<int, pegCount> rightRows{1, 3, 2, 3};
constexpr std::array<int, 6> tune{3, 1, 2, 4, 2, 4};

struct PegPlace {
    float x, y, scale;
};
// By peg, then row (top, middle, bottom).
constexpr PegPlace pegPlaces[pegCount][3] = {
    {{-300, -125, 1}, {-290, -8, 0.9f}, {-280, 102, 0.8f}},
    {{-160, -127, 1}, {-158, -8, 0.9f}, {-156, 102, 0.8f}},
    {{-20, -129, 1}, {-23, -8, 0.9f}, {-28, 102, 0.8f}},
    {{120, -131, 1}, {108, -8, 0.9f}, {99, 102, 0.8f}},
};
constexpr float pegAreaX[pegCount] = {-300, -160, -20, 120};

struct Key {
    const char* image;
    const char* symbol;
    float restX;
    Point pressed;
};
constexpr float keyRestY = 10;
constexpr Key keys[4] = {
    {"images/kv_superitem_toolchest_key1.png", "images/kv_superitem_toolchest_star.png", -264, {-262, 40}},
    {"images/kv_superitem_toolchest_key2.png", "images/kv_superitem_toolchest_moon.png", -147, {-147, 40}},
    {"images/kv_superitem_toolchest_key3.png", "images/kv_superitem_toolchest_diamond.png", -28, {-28, 40}},
    {"images/kv_superitem_toolchest_key4.png", "images/kv_superitem_toolchest_heart.png", 82, {80, 40}},
};
constexpr float keyAreaX[4] = {-270, -150, -30, 90};
constexpr float areaHeight = 350;

}  // namespace

class Inventorypop13 : public TwoSidedPopUp {
  public:
    using TwoSidedPopUp::TwoSidedPopUp;

    void build() override {
        flip = std::make_unique<FlipView>(*this);
        buildFront();
        buildBack();
        // The key areas lie over the peg areas and let touches through to them; each acts only while its
        // side is in view.
        for (int peg = 1; peg <= pegCount; ++peg) {
            tapArea(flip->art(), {140, areaHeight}, {pegAreaX[peg - 1], 0}, [this, peg] {
                if (flip->isLive(Side::back)) movePeg(peg);
            });
        }
        for (int key = 1; key <= 4; ++key) {
            tapArea(flip->art(), {120, areaHeight}, {keyAreaX[key - 1], 0}, [this, key] {
                if (!flip->isLive(Side::front)) return;
                if (is(toolchestOpened))
                    take();
                else
                    press(key);
            });
        }
        flip->finish(!is(toolchestOpened));
        for (int wire = 1; wire < pegCount; ++wire) layOutWire(wire);
    }

  private:
    void buildFront() {
        auto& front = flip->side(Side::front);
        image(front, "images/kv_superitem_toolchest_front.png", {});
        for (const auto& key : keys) keys_.push_back(image(front, key.image, {key.restX, keyRestY}));
        for (const auto& key : keys)
            symbols_.push_back(overlay(front, key.symbol, {key.restX, keyRestY}, false));
        const bool opened = is(toolchestOpened);
        openChest_ = overlay(front, "images/kv_superitem_toolchest_front2.jpg", {}, opened, {},
                             "images/kv_superitem_toolchest_front2mask.jpg");
        shardGone_ =
            overlay(front, "images/kv_superitem_toolchest_shard.jpg", {}, opened && is(vaseShard3Taken));
        hammerGone_ =
            overlay(front, "images/kv_superitem_toolchest_hammer.jpg", {}, opened && is(rockHammerTaken));
    }

    void buildBack() {
        auto& back = flip->side(Side::back);
        image(back, "images/kv_superitem_toolchest_back.png", {});
        for (int wire = 1; wire < pegCount; ++wire)
            wireShadows_.push_back(wireImage(back, "images/kv_superitem_toolchest_wireshadow.png"));
        for (int wire = 1; wire < pegCount; ++wire)
            wires_.push_back(wireImage(back, "images/kv_superitem_toolchest_wire.png"));
        for (int peg = 1; peg <= pegCount; ++peg) {
            const int row = rowOf(peg);
            directions_[peg - 1] = row == 3 ? -1 : 1;
            const auto place = placeOf(peg, row);
            auto pegGroup = group(back, {place.x, place.y});
            pegGroup->xScale = pegGroup->yScale = place.scale;
            image(*pegGroup, "images/kv_superitem_toolchest_shadow.png", {peg <= 2 ? -1.f : 1.f, 15});
            image(*pegGroup, "images/kv_superitem_toolchest_brassbtn.png", {});
            pegs_.push_back(pegGroup);
        }
    }

    Ptr<Image> wireImage(Group& parent, const std::string& file) {
        auto wire = image(parent, file, {});
        if (wire->missing) wire->height = 10;  // a placeholder as thin as a wire
        return wire;
    }

    // ---- The pegs

    int rowOf(int peg) const { return game.gameData[toolchestWire(peg)].integer(); }
    static PegPlace placeOf(int peg, int row) { return pegPlaces[peg - 1][std::clamp(row, 1, 3) - 1]; }
    bool pegsRight() const {
        for (int peg = 1; peg <= pegCount; ++peg)
            if (rowOf(peg) != rightRows[static_cast<std::size_t>(peg - 1)]) return false;
        return true;
    }

    // A peg steps down a row at a time, turning back at the top and the bottom row: 1, 2, 3, 2, 1, 2, ...
    void movePeg(int peg) {
        hold([this, peg](Done done) {
            game.playSFX("kv_sfx_movebrasswire");
            int& direction = directions_[peg - 1];
            const int row = rowOf(peg) + direction;
            if (row <= 1 || row >= 3) direction = -direction;
            game.gameData[toolchestWire(peg)] = row;

            flip->drawLive(Side::back);
            const auto follow = game.engine.frames.add([this, peg](double) { layOutWiresOf(peg); }, owner);
            const auto place = placeOf(peg, row);
            to(pegs_[static_cast<std::size_t>(peg - 1)],
               {{Prop::x, place.x},
                {Prop::y, place.y},
                {Prop::xScale, place.scale},
                {Prop::yScale, place.scale}},
               {.time = 250, .ease = Ease::inOutQuad, .onComplete = [this, peg, follow, done] {
                    done();
                    if (pegsRight() && game.removedHints[hintSetToolchestWires] == 1)
                        solveHint(hintSetToolchestWires);
                    game.engine.frames.remove(follow);
                    layOutWiresOf(peg);
                    flip->refreshBoth();
                }});
            game.saveGameData();
        });
    }

    void layOutWiresOf(int peg) {
        if (peg > 1) layOutWire(peg - 1);
        if (peg < pegCount) layOutWire(peg);
    }

    // Wire k runs from peg k to peg k + 1, stretched between their centres; its shadow lies 10 below.
    void layOutWire(int wire) {
        const auto& a = *pegs_[static_cast<std::size_t>(wire - 1)];
        const auto& b = *pegs_[static_cast<std::size_t>(wire)];
        // Its turn follows the line from the right peg to the left one, the last wire's the other way.
        const float dx = wire < 3 ? a.x - b.x : b.x - a.x;
        const float dy = wire < 3 ? a.y - b.y : b.y - a.y;
        const float angle = std::atan2(dy, dx) * 180.f / 3.14159265358979f;
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        auto& shadow = *wireShadows_[static_cast<std::size_t>(wire - 1)];
        auto& line = *wires_[static_cast<std::size_t>(wire - 1)];
        for (auto* part : {&line, &shadow}) {
            part->x = middle.x;
            part->y = middle.y;
            part->width = length;
            part->rotation = angle;
        }
        shadow.y += 10;
    }

    // ---- The keys

    void press(int key) {
        hold([this, key](Done done) {
            const bool inTune = pegsRight();
            game.playSFX("kv_sfx_pianokey" + std::to_string(key) + (inTune ? "b" : "a"));
            if (key == 3 && !inTune) game.popText(198);
            flip->drawLive(Side::front);

            const auto& symbol = symbols_[static_cast<std::size_t>(key - 1)];
            symbol->xScale = symbol->yScale = 1;
            to(symbol, {{Prop::alpha, 1}}, {.time = 200});
            to(symbol, {{Prop::xScale, 2}, {Prop::yScale, 2}}, {.time = 700});
            to(symbol, {{Prop::alpha, 0}}, {.time = 400, .delay = 300});
            const auto& keyArt = keys[key - 1];
            const auto& keyImage = keys_[static_cast<std::size_t>(key - 1)];
            to(keyImage, {{Prop::x, keyArt.pressed.x}, {Prop::y, keyArt.pressed.y}},
               {.time = 200, .ease = Ease::inQuad});
            to(keyImage, {{Prop::x, keyArt.restX}, {Prop::y, keyRestY}},
               {.time = 500, .delay = 200, .ease = Ease::outBounce});

            played_.push_back(key);
            if (tuneComplete(key)) open(done);
            at(700, [this, done] {
                if (is(toolchestOpened)) return;  // the opening keeps the hold
                done();
                flip->refreshBoth();
            });
        });
    }

    // Keys played while the tune cannot open the chest stay in the list and count from its first entry on.
    bool tuneComplete(int key) {
        if (!is(paperOnCodeStone) || !pegsRight()) return false;
        const std::size_t compared = std::min(played_.size(), tune.size());
        for (std::size_t i = 0; i < compared; ++i) {
            if (played_[i] != tune[i]) {
                played_ = key == tune[0] ? std::vector<int>{key} : std::vector<int>{};
                return false;
            }
        }
        return played_.size() >= tune.size();
    }

    void open(const Done& done) {
        solveHint(hintPlayToolchestTune);
        set(toolchestOpened);
        at(720, [this, done] {
            game.playSFX("kv_sfx_open_birdbox");
            flip->retireButton(200);
            flip->drawLive(Side::front);
            to(openChest_, {{Prop::alpha, 1}}, {.time = 200, .onComplete = done});
            game.updateInventory(entry(pieceOfWood), 1);
        });
    }

    // The open chest: the shard first, then the hammer.
    void take() {
        flip->drawLive(Side::front);
        if (!is(vaseShard3Taken)) {
            set(vaseShard3Taken);
            game.updateInventory(vaseShard3);
            shardGone_->alpha = 1;
            takeItemSound();
            game.popText(61);
        } else if (!is(rockHammerTaken)) {
            set(rockHammerTaken);
            game.updateInventory(entry(toolchest), entry(rockHammer));
            hammerGone_->alpha = 1;
            takeItemSound();
            game.popText(93);
        }
    }

    std::vector<Ptr<Image>> keys_, symbols_, wires_, wireShadows_;
    std::vector<Ptr<Group>> pegs_;
    Ptr<Image> openChest_, shardGone_, hammerGone_;
    std::array<int, pegCount> directions_{};  // per opening: +1 downwards, -1 upwards
    std::vector<int> played_;                 // keys pressed this opening while the chest is shut
};

CREEK_SCENE("inventorypop_13", Inventorypop13);

}  // namespace creek::superitems

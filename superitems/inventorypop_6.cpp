// The newspaper boat: the brush covered in melted wax seals its four unwaxed patches, so it will float.
#include <array>

#include "superitems/popup_frame.h"

namespace creek::superitems {

// Lays four patches over the picture of the boat and seals it by fading them out while a brush
// passes. The slot boatSealed decides both whether build() shows the patches and whether a tap
// still has work to do. A tap with the wax brush reaches seal() through answer(); seal() passes
// the change to combine() and then plays one timeline of 6400 ms. Each brush move there starts
// when the one before it ends, so changing one duration means shifting the delays after it.
class Inventorypop6 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto art = artGroup();
        image(*art, "images/kv_superitem_boat.jpg", {}, Size{848, 372}, "images/kv_superitem_boatmask.jpg");
        strokes_ = group(*art);
        const bool sealed = is(boatSealed);
        for (int n = 1; n <= 4; ++n) {
            // Image names count from 1, the array from 0: boatblock1 is patches_[0].
            const std::string patch = "images/kv_superitem_boatblock" + std::to_string(n);
            patches_[n - 1] = overlay(*strokes_, patch + ".jpg", {}, !sealed, {}, patch + "mask.jpg");
        }
        // Added after the patches, so the brush starts out on top of them in the group.
        brush_ = overlay(*strokes_, "images/kv_superitem_waxbrush.png", {0, -80}, false, Size{142, 530});
        tapArea(*view, narrowArea, {}, [this] {
            // Read inside the tap handler, so a boat sealed while the pop-up is open counts as
            // done at the next tap.
            answer({.done = is(boatSealed),
                    .own = newspaperBoat,
                    .ownLine = line(40),
                    .accepts = waxBrush,
                    .combine = [this] { seal(); }});
        });
    }

  private:
    void seal() {
        // The delay of 6400 equals the moment the hold ends below; keep the two equal.
        combine({.used = waxBrush,
                 .own = newspaperBoat,
                 .product = sealedBoat,
                 .delay = 6400,
                 .slots = {{boatSealed, true}},
                 .hint = hintSealPaperBoat});
        hold([this](Done done) {
            // The brush passes over the patches in turn, now behind some of them, now in front.
            auto brushUnder = [this](std::size_t index) {
                // Captures the index by value, since the returned function runs from a timer after
                // seal() has returned.
                return [this, index] { strokes_->insertAt(index, brush_); };
            };
            to(brush_, {{Prop::alpha, 1}}, {.time = 200});
            to(brush_, {{Prop::x, -200}, {Prop::y, -350}, {Prop::rotation, 20}},
               {.time = 600, .ease = Ease::inOutQuad});
            at(600, [this, under = brushUnder(2)] {
                game.playSFX("kv_sfx_sealboat");
                under();
            });
            to(brush_, {{Prop::x, -160}, {Prop::y, -280}}, {.time = 400, .delay = 600, .ease = Ease::inQuad});
            to(brush_, {{Prop::x, 60}, {Prop::y, -230}, {Prop::rotation, 0}},
               {.time = 700, .delay = 1000, .ease = Ease::inQuad});
            to(brush_, {{Prop::x, 260}, {Prop::y, -350}, {Prop::rotation, -30}},
               {.time = 700, .delay = 1700, .ease = Ease::outQuad});
            // Each of the first three patches fades during a single 700 ms stroke: this one from
            // 1000 to 1700, the second from 1700 to 2400, the third from 3100 to 3800.
            to(patches_[0], {{Prop::alpha, 0}}, {.time = 700, .delay = 1000});
            to(patches_[1], {{Prop::alpha, 0}}, {.time = 700, .delay = 1700});
            at(2400, brushUnder(3));
            to(brush_, {{Prop::x, 60}, {Prop::y, -230}, {Prop::rotation, 0}},
               {.time = 700, .delay = 2400, .ease = Ease::inOutQuad});
            to(brush_, {{Prop::x, 40}, {Prop::y, -500}, {Prop::rotation, 10}}, {.time = 700, .delay = 3100});
            to(patches_[2], {{Prop::alpha, 0}}, {.time = 700, .delay = 3100});
            // Undoes the restacking, so the last strokes pass in front of all the patches.
            at(3800, [this] { brush_->toFront(); });
            to(brush_, {{Prop::x, -250}, {Prop::y, -280}},
               {.time = 600, .delay = 3800, .ease = Ease::inOutQuad});
            to(brush_, {{Prop::x, -20}, {Prop::y, -150}, {Prop::rotation, -10}},
               {.time = 800, .delay = 4400, .ease = Ease::inQuad});
            to(brush_, {{Prop::x, 120}, {Prop::y, -190}, {Prop::rotation, -30}},
               {.time = 400, .delay = 5200});
            to(brush_, {{Prop::x, 150}, {Prop::y, -270}, {Prop::rotation, -60}},
               {.time = 600, .delay = 5600, .ease = Ease::outQuad});
            // The last patch fades across three strokes: 800 + 400 + 600 = 1800 ms, from 4400 to
            // 6200, where the brush itself starts to fade.
            to(patches_[3], {{Prop::alpha, 0}}, {.time = 1800, .delay = 4400});
            to(brush_, {{Prop::alpha, 0}}, {.time = 200, .delay = 6200});
            at(6400, [this, done] {
                done();
                takeItemSound();
            });
        });
    }

    Ptr<Group> strokes_;  // the patches and the brush, whose stacking changes as it strokes
    std::array<Ptr<Image>, 4> patches_;
    Ptr<Image> brush_;
};

CREEK_SCENE("inventorypop_6", Inventorypop6);

}  // namespace creek::superitems

// The old photograph from the blown safe; under the magnifying glass it shows what the hermit fears.
#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop18 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        image(*view, "images/kv_superitem_grizzlyphoto.jpg", {0, -80}, Size{484, 536},
              "images/kv_superitem_grizzlyphoto_mask.jpg");
        // The enlarged view shows only through the lens, which moves as the glass does.
        const bool magnified = is(photoMagnified);
        const Point lensAt = magnified ? rest : Point{-800, -800};
        const float lensTurn = magnified ? 0.f : -60.f;
        lens_ = maskedGroup(*view, "images/kv_superitem_grizzlyphoto_magmask.jpg", lensAt);
        lens_->mask->rotation = lensTurn;
        image(*lens_, "images/kv_superitem_grizzlyphoto_enlarged.jpg", {-110, -30}, Size{484, 536},
              "images/kv_superitem_grizzlyphoto_enlarged_mask.jpg");
        glass_ = overlay(*view, "images/kv_superitem_grizzlyphoto_mag.png", lensAt, magnified, wideArea);
        glass_->rotation = lensTurn;

        tapArea(*view, wideArea, {}, [this] {
            answer({.done = is(photoMagnified),
                    .whenDone = line(150),
                    .own = oldPhotograph,
                    .ownLine = line(149),
                    .accepts = magnifyingGlass,
                    .combine = [this] { magnify(); }});
        });
    }

  private:
    static constexpr Point rest{-160, -80};

    void magnify() {
        // The glass is used up: the photograph comes out of the safe, and the safe is reached only past the
        // hornets' nest, so the rocket's fuse and the fire pit have had the glass by then.
        combine({.used = magnifyingGlass, .slots = {{photoMagnified, true}}, .hint = hintExamineSafePhoto});
        hold([this](Done done) {
            to(lens_, {{Prop::maskX, -140}, {Prop::maskY, -60}, {Prop::maskRotation, 20}},
               {.time = 1500, .ease = Ease::inQuad});
            to(glass_, {{Prop::alpha, 1}}, {.time = 300});
            to(glass_, {{Prop::x, -140}, {Prop::y, -60}, {Prop::rotation, 10}},
               {.time = 1500, .ease = Ease::inQuad});
            to(lens_, {{Prop::maskX, rest.x}, {Prop::maskY, rest.y}, {Prop::maskRotation, 0}},
               {.time = 2000, .delay = 1500, .ease = Ease::outElastic});
            to(glass_, {{Prop::x, rest.x}, {Prop::y, rest.y}, {Prop::rotation, 0}},
               {.time = 2000, .delay = 1500, .ease = Ease::outElastic, .onComplete = [this, done] {
                    done();
                    game.updateInventoryItemIcon(entry(oldPhotograph));
                }});
        });
    }

    Ptr<Group> lens_;
    Ptr<Image> glass_;
};

CREEK_SCENE("inventorypop_18", Inventorypop18);

}  // namespace creek::superitems

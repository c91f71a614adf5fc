// The 35mm camera from the blown safe. Its back opens on an empty film chamber; loaded with the high speed
// film it takes the hummingbird's photographs at the bird feeder, and opened once more it gives up the
// exposed film.
#include "superitems/flip_view.h"

namespace creek::superitems {

class Inventorypop7 : public TwoSidedPopUp {
  public:
    using TwoSidedPopUp::TwoSidedPopUp;

    void build() override {
        flip = std::make_unique<FlipView>(*this, FlipLayout{.button = {250, 70}, .bubble = {14, -120}});
        image(flip->side(Side::front), "images/kv_superitem_camera_front.jpg", {}, narrowArea,
              "images/kv_superitem_camera_frontmask.jpg");
        auto& back = flip->side(Side::back);
        shut_ = image(back, "images/kv_superitem_camera_back1.jpg", {}, narrowArea,
                      "images/kv_superitem_camera_back1mask.jpg");
        open_ = image(back, "images/kv_superitem_camera_back2.jpg", {}, narrowArea,
                      "images/kv_superitem_camera_back2mask.jpg");
        film_ = image(back, "images/kv_superitem_camera_film.jpg", {});
        showBack();
        tapArea(*view, narrowArea, {0, -40}, [this] { tapped(); });
        flip->finish();
    }

  private:
    // The back as the slots say.
    void showBack() {
        const bool open = is(cameraBackOpen);
        shut_->alpha = open ? 0.f : 1.f;
        open_->alpha = open ? 1.f : 0.f;
        film_->alpha = open && is(filmLoaded) && !is(exposedFilmTaken) ? 1.f : 0.f;
    }

    void tapped() {
        if (flip->isLive(Side::front)) return game.popText(47);
        if (!is(filmLoaded)) {
            if (!is(cameraBackOpen)) return openBack();  // whatever is selected
            return answer({.own = camera, .ownLine = line(48), .accepts = highSpeedFilm, .combine = [this] {
                               loadFilm();
                           }});
        }
        // Loaded: only the photographs at the bird feeder make the film worth taking out.
        if (!is(hummingbirdPhotographed)) return game.popText(197);
        if (!is(cameraBackOpen)) return openBack();
        if (!is(exposedFilmTaken)) takeFilm();
    }

    void openBack() {
        set(cameraBackOpen);
        game.playSFX("kv_sfx_open_camera");
        showBack();
        flip->refresh(Side::back);
    }

    void loadFilm() {
        combine({.used = highSpeedFilm,
                 .own = camera,
                 .product = loadedCamera,
                 .slots = {{cameraBackOpen, false}, {filmLoaded, true}}});
        hold([this](Done done) {
            film_->alpha = 1;
            flip->refresh(Side::back);
            game.playSFX("kv_sfx_place_film");
            // The back shuts over the film; drawn live so that the fade shows.
            at(1600, [this] {
                flip->drawLive(Side::back);
                to(film_, {{Prop::alpha, 0}}, {.time = 200});
                to(open_, {{Prop::alpha, 0}}, {.time = 200});
                to(shut_, {{Prop::alpha, 1}}, {.time = 200});
            });
            at(1800, [this, done] {
                flip->refreshBoth();
                done();
            });
        });
    }

    void takeFilm() {
        set(exposedFilmTaken);
        game.updateInventory(entry(camera), entry(undevelopedFilm), 1);
        film_->alpha = 0;
        flip->refresh(Side::back);
        takeItemSound();
        game.popText(74);
    }

    Ptr<Image> shut_, open_, film_;
};

CREEK_SCENE("inventorypop_7", Inventorypop7);

}  // namespace creek::superitems

// The high speed photographs of the hummingbird, a stack of six to leaf through: a tap on the right half
// sends the top one to the bottom, a tap on the left half brings the bottom one to the top. Whatever is
// selected, a tap leafs; the photograph on top is remembered, and the satchel icon shows it too.
#include <array>
#include <vector>

#include "shell/invitem_special.h"
#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop12 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        stack_ = artGroup(0.9f, -80);
        // Each photograph lies a little askew, afresh at each opening, and keeps its angle as it moves.
        for (int number = photoCount; number >= 1; --number) {
            auto photo = image(*stack_, "images/kv_superitem_hsphoto" + std::to_string(number) + ".png", {},
                               Size{552, 374});
            photo->index = number;
            photo->rotation = static_cast<float>(game.engine.random.uniform(-5, 5));
            photos_[static_cast<std::size_t>(number - 1)] = photo;
        }
        for (int number : photoStackTurnedTo(stackOrder(), game.gameData[topPhotoNumber].integer()))
            photos_[static_cast<std::size_t>(number - 1)]->toFront();

        tapArea(*view, {720, 726}, {-360, 0}, [this] { leaf(false); });
        tapArea(*view, {720, 726}, {360, 0}, [this] { leaf(true); });
    }

  private:
    static constexpr int photoCount = 6;

    // The photographs' numbers, bottom to top.
    std::vector<int> stackOrder() const {
        std::vector<int> order;
        for (const auto& child : stack_->children()) order.push_back(child->index);
        return order;
    }

    // Forwards: the top photograph slides out to the right and back in under the others. Backwards: the
    // bottom one slides out to the left and back in on top.
    void leaf(bool forwards) {
        hold([this, forwards](Done done) {
            game.playSFX("kv_sfx_sortphotos");
            auto photo = forwards ? stack_->children().back() : stack_->children().front();
            const TweenOptions slide{.time = 500, .ease = Ease::inOutQuad};
            auto out = slide;
            out.onComplete = [this, photo, forwards, slide, done] {
                forwards ? photo->toBack() : photo->toFront();
                set(topPhotoNumber, stack_->children().back()->index);
                auto back = slide;
                back.onComplete = [this, done] {
                    done();
                    game.updateInventoryItemIcon(entry(photographs));
                };
                to(photo, {{Prop::x, 0}}, back);
            };
            to(photo, {{Prop::x, forwards ? 600.f : -600.f}}, out);
        });
    }

    Ptr<Group> stack_;
    std::array<Ptr<Image>, photoCount> photos_;
};

CREEK_SCENE("inventorypop_12", Inventorypop12);

}  // namespace creek::superitems

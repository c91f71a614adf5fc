// Geneva's hands holding out what she gives the player after a conversation (the gate key, the cookie): the
// caption band of the story sequences alone, and one take anywhere on the picture, whose second caption is
// its message.
#pragma once

#include <optional>

#include "world/kit/story_sequence.h"

namespace creek {

class GenevasHands : public KitScene {
  public:
    struct Offer {
        const char* background;
        const char* emptied;  // her hands once the item is taken
        Size emptiedSize;
        int caption, takenCaption;
        int slot, item;
    };

    GenevasHands(Game& game, const Offer& offer) : KitScene(game), offer_(offer) {}

  private:
    void build(SceneKit& kit) override;

    Offer offer_;
    std::optional<CaptionBand> band_;
};

}  // namespace creek

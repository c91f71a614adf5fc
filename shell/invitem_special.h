// The stateful satchel icons `invitem_special_N`: items whose icon shows their state in gameData.
//   3  geocache canister     a glow that chases round the canister, a 2 s cycle
//   4  broken vase           the shards fitted so far (vaseShardPlaced 1 to 4)
//   11 golden wing           each feather tinted by its wingFeatherColour
//   12 high speed photos     the stack turned until topPhotoNumber is on top
//   14 plaster cast          the imprints pressed into it (castImprint1, castImprint2 and its angle)
//   18 old photograph        plain, or seen through the magnifying glass (photoMagnified)
// Their art has no scale suffix: it is drawn for multiplier 4 and scaled by rm / 4 to match the plain icons.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "shell/invitem.h"

namespace creek {

class Game;

// The size the stateful icons' art is drawn at (for multiplier 4), and the plaster imprint sheet's frames.
inline constexpr platform::Size statefulIconArt{182, 190};
inline constexpr int plasterImprintCount = 38;

// The stateful icon module of code number N, or nullptr when no module has that number.
std::unique_ptr<ItemIcon> newStatefulIcon(Game& game, const std::string& entry, int number);

// The vase layers shown for the shards fitted (placed[i] for shard i + 1): base 0 alone while none is fitted,
// else base 1 and top 1 and, per fitted shard i, base i + 1 and top i + 1. Index 0 to 5 of each array.
struct VaseLayers {
    std::array<bool, 6> base{}, top{};
};
VaseLayers vaseLayersFor(const std::array<bool, 4>& placed);

// The tint of wing feather colour 1 to 4; nothing for any other value.
std::optional<platform::Color> wingColour(int colour);

// The stack of photographs (numbers, bottom to top) after sending the top one to the bottom until `top` is
// on top, at most six times.
std::vector<int> photoStackTurnedTo(std::vector<int> stack, int top);

// Every stateful icon; the ones that are redrawn in place when their slots change also offer updateIcon().
class StatefulIcon : public ItemIcon {
  public:
    bool isStateful() const override { return true; }

  protected:
    using ItemIcon::ItemIcon;
};

class RedrawnIcon : public StatefulIcon {
  public:
    bool offersUpdateIcon() const override { return true; }
    void updateIcon() override = 0;

  protected:
    using StatefulIcon::StatefulIcon;
};

class GeocacheIcon : public StatefulIcon {
  public:
    GeocacheIcon(Game& game, std::string entry);
    void cleanUp() override;
    const std::vector<platform::Ptr<platform::Image>>& glows() const { return glows_; }

  private:
    void startCycle();
    std::vector<platform::Ptr<platform::Image>> glows_;
    bool running_ = true;
};

class VaseIcon : public RedrawnIcon {
  public:
    VaseIcon(Game& game, std::string entry);
    void updateIcon() override;

  private:
    std::vector<platform::Ptr<platform::Image>> bases_, tops_;  // base 0 to 5, top 1 to 5
};

class GoldenWingIcon : public RedrawnIcon {
  public:
    GoldenWingIcon(Game& game, std::string entry);
    void updateIcon() override;
    const std::vector<platform::Ptr<platform::Image>>& feathers() const { return feathers_; }

  private:
    std::vector<platform::Ptr<platform::Image>> feathers_;
};

class PhotographsIcon : public RedrawnIcon {
  public:
    PhotographsIcon(Game& game, std::string entry);
    void updateIcon() override;
    // The photographs' numbers, bottom to top.
    std::vector<int> stackOrder() const;

  private:
    platform::Ptr<platform::Group> stack_;
};

class PlasterCastIcon : public StatefulIcon {
  public:
    PlasterCastIcon(Game& game, std::string entry);
};

class OldPhotographIcon : public RedrawnIcon {
  public:
    OldPhotographIcon(Game& game, std::string entry);
    void updateIcon() override;

  private:
    platform::Ptr<platform::Image> plain_, magnified_;
};

}  // namespace creek

// What the home scenes share: whether the neighbour's cat is up the tree, and its meowing there.
#pragma once

#include "world/kit/scene_kit.h"

namespace creek {

// The cat is up the tree from the start until it is lured down, and again from the swan's chasing off until
// the love letters are given.
bool catInTree(const Game& game);

// The meowing heard from the house while the cat is up the tree. `clock` is an object that the loop's clock
// transition may move without changing it (its alpha stays as it is).
void meowFromTheTree(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& clock);

}  // namespace creek

#!/usr/bin/env bash
# A long round of the random player over every scene: scripts/random_play.sh SEED TOUCHES [build-dir]
# (TOUCHES a scene, at the start of a game and with a satchel of every item). A failure names the scene and
# the seed; the same command replays it exactly. Use the sanitizer build (build-asan) to catch memory faults.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seed="${1:?usage: scripts/random_play.sh SEED TOUCHES [build-dir]}"
touches="${2:?usage: scripts/random_play.sh SEED TOUCHES [build-dir]}"
build="${3:-$root/build}"
cmake --build "$build" -j8 --target world_test
CREEK_RANDOM_SEED="$seed" CREEK_RANDOM_TOUCHES="$touches" \
  "$build/tests/world/world_test" --gtest_filter='*RandomPlay*' --gtest_brief=1 ||
  { echo "replay: CREEK_RANDOM_SEED=$seed CREEK_RANDOM_TOUCHES=$touches $build/tests/world/world_test --gtest_filter='*RandomPlay*'"; exit 1; }

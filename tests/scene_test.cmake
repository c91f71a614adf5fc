# A test program of the game's scenes on the headless backend: the shell with every scene linked in, and its
# tests found under `prefix` (listing them starts the whole game, so it is given more time).
include_guard(GLOBAL)
include(GoogleTest)

function(creek_scene_test target prefix)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE creek_shell GTest::gtest_main)
  creek_link_scenes(${target})
  gtest_discover_tests(${target} TEST_PREFIX "${prefix}" DISCOVERY_TIMEOUT 60)
endfunction()

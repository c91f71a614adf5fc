# Precompiled standard headers for every target of the build. A scene file of thirty lines used to
# preprocess to over a hundred thousand, nearly all of them the standard library, parsed again for each file.
#
# GCC takes a precompiled header only in code built with the same position-independence and the same macros
# that its headers look at. The shared libraries reuse one, made by a small target of its own, and the test
# programs another with GoogleTest and nlohmann-json in it; what reaches SDL (its flags define _REENTRANT) and
# the few other programs make their own.
include_guard(GLOBAL)

set(CREEK_PRECOMPILED_STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <condition_variable> <cstdint> <deque> <filesystem> <fstream>
    <functional> <limits> <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view>
    <thread> <unordered_map> <utility> <variant> <vector>)
set(CREEK_PRECOMPILED_TEST_HEADERS ${CREEK_PRECOMPILED_STANDARD_HEADERS} <gtest/gtest.h> <nlohmann/json.hpp>)

function(creek_precompiled_header_target name position_independent)
  set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers are made with this file.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ${position_independent})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Every target of `directory` and the folders below it.
function(creek_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    creek_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Run once every folder has been read, so that every target and its link libraries are known.
function(creek_use_precompiled_headers)
  creek_precompiled_header_target(creek_precompiled_library ON ${CREEK_PRECOMPILED_STANDARD_HEADERS})
  creek_precompiled_header_target(creek_precompiled_test OFF ${CREEK_PRECOMPILED_TEST_HEADERS})
  target_link_libraries(creek_precompiled_test PRIVATE GTest::gtest nlohmann_json::nlohmann_json)
  creek_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|(SHARED|STATIC|MODULE|OBJECT)_LIBRARY)$" OR target MATCHES "^creek_precompiled_")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    set(test OFF)
    if(links MATCHES "GTest::")
      set(test ON)
    endif()
    if(links MATCHES "creek_sdl|SDL2")
      if(test)
        target_precompile_headers(${target} PRIVATE ${CREEK_PRECOMPILED_TEST_HEADERS})
      else()
        target_precompile_headers(${target} PRIVATE ${CREEK_PRECOMPILED_STANDARD_HEADERS})
      endif()
    elseif(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      target_precompile_headers(${target} REUSE_FROM creek_precompiled_library)
    elseif(test)
      target_precompile_headers(${target} REUSE_FROM creek_precompiled_test)
    else()
      target_precompile_headers(${target} PRIVATE ${CREEK_PRECOMPILED_STANDARD_HEADERS})
    endif()
  endforeach()
endfunction()

// Companion libraries the game loads when it first needs them, not with the game: each one named here is
// several libraries more that would otherwise be loaded before the game's first line runs.
#pragma once

#include <initializer_list>

namespace platform {

// A function to take from a library, and where its address goes.
struct LibraryFunction {
    const char* name;
    void** address;
};

// Opens the library by its file name (its soname) and finds each function. False when the library or one
// of its functions is missing, after a line in the log naming what is missing and `without`, what the game
// does then.
bool loadLibraryFunctions(const char* file, std::initializer_list<LibraryFunction> functions,
                          const char* without);

}  // namespace platform

// The entry for a function in a table of pointers named after the functions (`table.Mix_Init`).
// clang-format off
#define CREEK_LIBRARY_FUNCTION(table, name) \
    ::platform::LibraryFunction { #name, reinterpret_cast<void**>(&(table).name) }
// clang-format on

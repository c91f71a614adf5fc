/*
 * Opens a shared library at run time and fills the caller's function pointers from it by name.
 */
#include "platform/sdl/loaded_library.h"

#include <SDL.h>
#include <dlfcn.h>

namespace platform {

bool loadLibraryFunctions(const char* file, std::initializer_list<LibraryFunction> functions,
                          const char* without) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        SDL_Log("no %s, %s: %s", file, without, dlerror());
        return false;
    }
    for (const LibraryFunction& function : functions) {
        *function.address = dlsym(handle, function.name);
        if (!*function.address) {
            SDL_Log("%s lacks %s, %s", file, function.name, without);
            // Pointers found before the missing one stay set, so callers must go by the result and
            // not by the pointers.
            return false;
        }
    }
    return true;  // the library stays loaded for the rest of the run
}

}  // namespace platform

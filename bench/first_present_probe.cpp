// Preloaded into a program (LD_PRELOAD) by startup_bench: when the program's first frame has been shown,
// the monotonic clock's reading (nanoseconds) is written to the file descriptor named by
// CREEK_FIRST_PRESENT_FD and the program ends there, its start-up measured and nothing after it. A frame is
// shown by SDL_RenderPresent, or, by a program that draws straight into the window's back buffer, by
// copying part of it to the screen with glXCopySubBufferMESA (looked up through SDL_GL_GetProcAddress).
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void reportAndEnd() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd = std::getenv("CREEK_FIRST_PRESENT_FD");
    if (!fd) return;
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (write(std::atoi(fd), line, static_cast<std::size_t>(length)) != length) _exit(3);
    _exit(0);
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Display*, GLXDrawable, x, y, width, height.
using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer copySubBuffer = nullptr;

void copySubBufferAndReport(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copySubBuffer(display, drawable, x, y, width, height);
    reportAndEnd();
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    if (real) real(renderer);
    reportAndEnd();
}

extern "C" void* SDL_GL_GetProcAddress(const char* proc) {
    static const auto real = next<void* (*)(const char*)>("SDL_GL_GetProcAddress");
    void* found = real ? real(proc) : nullptr;
    if (!found || std::strcmp(proc, "glXCopySubBufferMESA") != 0) return found;
    copySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<void*>(&copySubBufferAndReport);
}

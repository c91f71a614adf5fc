// Preloaded into a program (LD_PRELOAD) by startup_bench: when the program's first SDL_RenderPresent
// returns, the monotonic clock's reading (nanoseconds) is written to the file descriptor named by
// CREEK_FIRST_PRESENT_FD and the program ends there, its start-up measured and nothing after it.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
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

// The least an SDL program does to show a window: SDL's video started, the game's window opened (the same
// size, flags and renderer), one cleared frame presented. The yardstick of the game's start-up
// (startup_bench runs both); linked with SDL alone, as such a program would be.
//
//   bare_first_frame [WxH]      (1920x1080 by default, as the game's --size)
#include <SDL.h>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    int w = 1920, h = 1080;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
        std::fprintf(stderr, "usage: bare_first_frame [WxH]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    // As the game does, a window larger than the screen's usable area opens as large as it allows.
    SDL_Rect usable{0, 0, w, h};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const float scale = std::min({1.f, static_cast<float>(usable.w) / w, static_cast<float>(usable.h) / h});
    SDL_Window* window = SDL_CreateWindow(
        "Creekside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(w * scale),
        static_cast<int>(h * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!window) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

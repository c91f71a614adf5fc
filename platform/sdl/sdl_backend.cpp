#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace platform {

Size defaultDeviceSize(Size usable) {
    float width = std::floor(usable.width);
    float height = std::min(std::floor(usable.height), std::floor(width / 1.5f));
    return {width, height};
}

SDL_FRect fitRect(Size output, Size picture) {
    if (picture.width <= 0 || picture.height <= 0) return {0, 0, output.width, output.height};
    float scale = std::min(output.width / picture.width, output.height / picture.height);
    float w = picture.width * scale, h = picture.height * scale;
    return {(output.width - w) / 2, (output.height - h) / 2, w, h};
}

SdlBackend::SdlBackend(SdlBackendOptions options)
    : options_(std::move(options)), images_(options_.assetsDir), audio_(options_.assetsDir, false) {
    // SDL_mixer loads while SDL starts its video; the sound card opens once that is done.
    std::jthread mixerLoading;
    if (options_.audio) mixerLoading = std::jthread([] { SdlAudioDevice::loadLibrary(); });
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Touch screens send finger events; the mouse events SDL would make up from them would touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    videoStarted_ = true;
    // The sound card opens beside the window and its renderer, which take most of the start-up; it is
    // ready (or silent) when the constructor returns, on every path out of it.
    std::jthread audioOpening;
    if (options_.audio)
        audioOpening = std::jthread([this] {
            audio_.openDevice();
            SDL_TLSCleanup();  // SDL's per-thread data (its error text) goes with the thread
        });
    // Without a display SDL falls back to drivers that draw nowhere: a window no one can see or play.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                                 "--headless --script FILE plays without one");

    SDL_Rect usable{0, 0, 1920, 1080};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    Size area{static_cast<float>(std::max(usable.w, usable.h)),
              static_cast<float>(std::min(usable.w, usable.h))};
    deviceSize_ = options_.deviceSize.value_or(defaultDeviceSize(area));

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = static_cast<int>(deviceSize_.width), h = static_cast<int>(deviceSize_.height);
    // A --size larger than the screen opens as large as the screen allows; the picture keeps its size.
    if (!options_.fullscreen && (w > usable.w || h > usable.h)) {
        SDL_FRect fit = fitRect({static_cast<float>(usable.w), static_cast<float>(usable.h)}, deviceSize_);
        w = static_cast<int>(fit.w);
        h = static_cast<int>(fit.h);
    }
    // SDL's first choice of renderer draws with OpenGL: the window is made for it now, else SDL would make
    // it again for the renderer (the window vanishing and coming back).
    const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool openGl = !renderDriver || SDL_strcasecmp(renderDriver, "opengl") == 0;
    auto open = [&](Uint32 more) {
        return SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                flags | more);
    };
    window_ = openGl ? open(SDL_WINDOW_OPENGL) : nullptr;
    if (!window_) window_ = open(0);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // With its frame the window may not fit the usable area: shrink it, the picture keeps its size. A window
    // manager that tells no frame size has none counted.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    if (!options_.fullscreen && (w + left + right > usable.w || h + top + bottom > usable.h)) {
        SDL_FRect fit = fitRect(
            {static_cast<float>(usable.w - left - right), static_cast<float>(usable.h - top - bottom)},
            deviceSize_);
        SDL_SetWindowSize(window_, static_cast<int>(fit.w), static_cast<int>(fit.h));
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    startCounter_ = SDL_GetPerformanceCounter();
}

void SdlBackend::openRenderer(const Group* firstFrame) {
    // Making the renderer is the longest part of the start: the first frame's pictures are decoded
    // meanwhile.
    auto decoding = firstFrame ? SdlRenderer::decodeBeforeStart(*firstFrame, images_) : nullptr;
    sdlRenderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer_)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, images_, text_);
    renderer_->showHotspots = options_.showHotspots;
    renderer_->collectDecoded(std::move(decoding));
}

SdlRenderer& SdlBackend::renderer() {
    if (!renderer_) openRenderer(nullptr);
    return *renderer_;
}

SdlBackend::~SdlBackend() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::advanceClock(double ms) {
    nextFrame_ += ms;
    double t = now();
    if (t >= nextFrame_) {
        if (t - nextFrame_ > 100) nextFrame_ = t;  // fell far behind (a long load): do not rush to catch up
        return;
    }
    // Vsync has usually waited already; this holds 60 frames a second on faster screens and without it.
    SDL_Delay(static_cast<Uint32>(nextFrame_ - t));
    while (now() < nextFrame_) {
    }
}

Point SdlBackend::toDevice(float windowX, float windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (sdlRenderer_)
        SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
    else
        SDL_GetWindowSizeInPixels(window_, &ow, &oh);  // before the first frame
    float px = windowX * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    float py = windowY * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    SDL_FRect fit = fitRect({static_cast<float>(ow), static_cast<float>(oh)}, deviceSize_);
    return {(px - fit.x) * deviceSize_.width / fit.w, (py - fit.y) * deviceSize_.height / fit.h};
}

int SdlBackend::fingerId(SDL_FingerID finger, bool release) {
    auto it = fingers_.find(finger);
    int id = 0;
    if (it != fingers_.end()) {
        id = it->second;
    } else {
        // The mouse is touch 0; fingers take the lowest free number from 1.
        for (id = 1;; ++id)
            if (std::none_of(fingers_.begin(), fingers_.end(),
                             [id](const auto& f) { return f.second == id; }))
                break;
        fingers_[finger] = id;
    }
    if (release) fingers_.erase(finger);
    return id;
}

void SdlBackend::pollEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    redrawNeeded_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    Point p = toDevice(static_cast<float>(x), static_cast<float>(y));
                    engine.queueTouch(TouchPhase::cancelled, p.x, p.y);
                    mouseDown_ = false;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The driver dropped what the targets held: kept layers are drawn again.
                if (renderer_) renderer_->targetsLost();
                redrawNeeded_ = true;
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode key = e.key.keysym.sym;
                bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
                if (!e.key.repeat && (key == SDLK_F11 || altEnter)) toggleFullscreen();
                if (!e.key.repeat && key == SDLK_F2) {
                    bool& shown = renderer_ ? renderer_->showHotspots : options_.showHotspots;
                    shown = !shown;
                    redrawNeeded_ = true;
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) break;
                float wx = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x);
                float wy = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y);
                Point p = toDevice(wx, wy);
                if (e.type == SDL_MOUSEMOTION) {
                    engine.queueMouseMove(p.x, p.y);
                    if (mouseDown_) engine.queueTouch(TouchPhase::moved, p.x, p.y);
                } else if (e.button.button == SDL_BUTTON_LEFT) {
                    if (e.type == SDL_MOUSEBUTTONDOWN) {
                        engine.queueMouseMove(p.x, p.y);
                        engine.queueTouch(TouchPhase::began, p.x, p.y);
                        mouseDown_ = true;
                    } else if (mouseDown_) {
                        engine.queueTouch(TouchPhase::ended, p.x, p.y);
                        mouseDown_ = false;
                    }
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                Point p =
                    toDevice(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began
                                   : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                            : TouchPhase::moved;
                engine.queueTouch(phase, p.x, p.y, fingerId(e.tfinger.fingerId, e.type == SDL_FINGERUP));
                break;
            }
            default:
                break;
        }
    }
}

void SdlBackend::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redrawNeeded_ = true;
}

// Opens the renderer for the first frame and, when the window is the picture's size, draws that frame
// straight into the window: the full-screen frame that later frames are kept in would make the first frame
// cost half as much again (its making and first use, on a software GL). False when the frame is still to be
// drawn.
bool SdlBackend::presentFirstFrame(Group& root) {
    openRenderer(&root);
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
    if (static_cast<float>(ow) != deviceSize_.width || static_cast<float>(oh) != deviceSize_.height)
        return false;
    const double t = now();
    shownFingerprint_ = renderer_->fingerprint(root, deviceSize_, t);
    redrawNeeded_ = false;
    ++framesDrawn_;
    SDL_SetRenderTarget(sdlRenderer_, nullptr);
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    renderer_->renderIntoWindow(root, deviceSize_, t);
    SDL_RenderPresent(sdlRenderer_);
    return true;
}

void SdlBackend::present(Group& root) {
    if (!renderer_ && presentFirstFrame(root)) return;
    const double t = now();
    // Nothing new on screen: the last picture stays presented, and the frame costs no drawing.
    const std::uint64_t shown = renderer_->fingerprint(root, deviceSize_, t);
    // The hotspot view reads what the fingerprint leaves out (listeners, names): it is drawn every frame.
    if (!redrawNeeded_ && !renderer_->showHotspots && shown == shownFingerprint_) return;
    redrawNeeded_ = false;
    shownFingerprint_ = shown;
    ++framesDrawn_;
    SDL_Texture* frame = renderer_->renderFrame(root, deviceSize_, t);
    SDL_SetRenderTarget(sdlRenderer_, nullptr);
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    if (frame) {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
        SDL_FRect fit = fitRect({static_cast<float>(ow), static_cast<float>(oh)}, deviceSize_);
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(sdlRenderer_, frame, nullptr, &fit);
    }
    SDL_RenderPresent(sdlRenderer_);
    renderer_->prepareForEffects();
}

bool SdlBackend::screenshot(Group& root, const std::filesystem::path& file) {
    if (!renderer().renderFrame(root, deviceSize_, now())) return false;
    return renderer_->saveFrame(file);
}

void SdlBackend::run(Engine& engine, std::uint64_t frames) {
    nextFrame_ = now() - frameMs;  // the first frame is due now
    for (std::uint64_t n = 0; !quit_ && (frames == 0 || n < frames); ++n) {
        advanceClock(frameMs);
        engine.runFrame();
    }
}

}  // namespace platform

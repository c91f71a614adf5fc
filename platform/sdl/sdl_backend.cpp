#include "platform/sdl/sdl_backend.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <limits.h>
#include <poll.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace platform {

Size comfortableArea(Size usable) {
    return {std::floor(usable.width * comfortableShare), std::floor(usable.height * comfortableShare)};
}

Size defaultDeviceSize(Size usable) {
    float width = std::floor(usable.width);
    float height = std::min(std::floor(usable.height), std::floor(width / 1.5f));
    return {width, height};
}

namespace {
std::string sizeText(Size size) {
    return std::to_string(static_cast<long long>(size.width)) + "x" +
           std::to_string(static_cast<long long>(size.height));
}

// Whether the window will be made for OpenGL: SDL's first choice of renderer draws with it unless a hint
// names another.
bool rendersWithOpenGl() {
    const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return !renderDriver || SDL_strcasecmp(renderDriver, "opengl") == 0;
}

// Mesa's OpenGL driver, with the LLVM it is linked to, takes some forty milliseconds to load, nearly all of
// it under the dynamic loader's lock, while SDL's video start spends as long waiting on the display server
// and the session bus: loaded beside it, the driver is there when the window's OpenGL asks for it. Mesa's
// drivers are one file under many names, swrast_dri.so among them, in the "dri" folder beside its GLX
// library; a driver folder the user names (LIBGL_DRIVERS_PATH) is left to Mesa. Both stay loaded for the
// window's OpenGL; where they are missing, nothing is loaded and SDL finds its own.
void preloadOpenGlDriver() {
    if (SDL_getenv("LIBGL_DRIVERS_PATH")) return;
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    char folder[PATH_MAX] = "";
    if (!glx || dlinfo(glx, RTLD_DI_ORIGIN, folder) != 0) return;
    dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
}

// X11 is SDL's first choice wherever an X display is named.
bool opensOnX11() {
    const char* video = SDL_getenv("SDL_VIDEODRIVER");
    return SDL_getenv("DISPLAY") && (!video || SDL_strcasecmp(video, "x11") == 0);
}
}  // namespace

PictureTooLarge::PictureTooLarge(Size asked, Size largest)
    : std::runtime_error("a picture of " + sizeText(asked) +
                         " is larger than this renderer can draw: at most " + sizeText(largest)),
      largest(largest) {}

SDL_FRect fitRect(Size output, Size picture) {
    if (picture.width <= 0 || picture.height <= 0) return {0, 0, output.width, output.height};
    float scale = std::min(output.width / picture.width, output.height / picture.height);
    float w = picture.width * scale, h = picture.height * scale;
    return {(output.width - w) / 2, (output.height - h) / 2, w, h};
}

SdlBackend::SdlBackend(SdlBackendOptions options)
    : options_(std::move(options)), images_(options_.assetsDir), audio_(options_.assetsDir, false) {
    // The OpenGL driver, SDL_image and SDL_mixer load while SDL starts its video; the sound card opens once
    // that is done.
    std::jthread libraryLoading([openGlDriver = opensOnX11() && rendersWithOpenGl()] {
        if (openGlDriver) preloadOpenGlDriver();
        imageCodecs();
    });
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

    if (SDL_GetDisplayUsableBounds(0, &usable_) != 0) SDL_GetDisplayBounds(0, &usable_);
    // The window leaves room for its frame and the desktop's panels, which a window manager may tell only
    // once the window is shown: the default picture, and the window of any larger one asked for, take at
    // most a comfortable share of the usable area.
    const Size roomy = comfortableArea({static_cast<float>(usable_.w), static_cast<float>(usable_.h)});
    deviceSize_ = options_.deviceSize.value_or(
        defaultDeviceSize({std::max(roomy.width, roomy.height), std::min(roomy.width, roomy.height)}));

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = static_cast<int>(deviceSize_.width), h = static_cast<int>(deviceSize_.height);
    // A larger --size opens as large as that share allows; the picture keeps its size, scaled to fit.
    if (!options_.fullscreen && (w > roomy.width || h > roomy.height)) {
        SDL_FRect fit = fitRect(roomy, deviceSize_);
        w = static_cast<int>(fit.w);
        h = static_cast<int>(fit.h);
    }
    // Where the renderer draws with OpenGL, the window is made for it now, else SDL would make it again for
    // the renderer (the window vanishing and coming back).
    const bool openGl = rendersWithOpenGl();
    auto open = [&](Uint32 more) {
        return SDL_CreateWindow(options_.title.c_str(), usable_.x + (usable_.w - w) / 2,
                                usable_.y + (usable_.h - h) / 2, w, h, flags | more);
    };
    window_ = openGl ? open(SDL_WINDOW_OPENGL) : nullptr;
    if (!window_) window_ = open(0);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    framePending_ = !options_.fullscreen;
    keepFrameOnScreen();
    findDisplayConnection();

    startCounter_ = SDL_GetPerformanceCounter();
}

void SdlBackend::keepFrameOnScreen() {
    if (!framePending_) return;
    // A window manager tells the frame's size some frames after the window is shown, or never (none is
    // then counted): the first answer is acted on, and after five seconds no more is waited for. Each ask
    // is a round trip to the display server: it is asked at the 1st, 2nd, 4th, 8th... frame.
    if (++framePolls_ > 300) framePending_ = false;
    if (!framePending_ || !std::has_single_bit(static_cast<unsigned>(framePolls_))) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool known = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
                       (top > 0 || left > 0 || bottom > 0 || right > 0);
    if (!known) return;
    framePending_ = false;
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    const int roomW = usable_.w - left - right, roomH = usable_.h - top - bottom;
    if (w > roomW || h > roomH) {
        SDL_FRect fit = fitRect({static_cast<float>(roomW), static_cast<float>(roomH)},
                                {static_cast<float>(w), static_cast<float>(h)});
        w = static_cast<int>(fit.w);
        h = static_cast<int>(fit.h);
        SDL_SetWindowSize(window_, w, h);
    }
    const bool inside = x - left >= usable_.x && y - top >= usable_.y &&
                        x + w + right <= usable_.x + usable_.w && y + h + bottom <= usable_.y + usable_.h;
    if (!inside)
        SDL_SetWindowPosition(window_, usable_.x + left + (roomW - w) / 2, usable_.y + top + (roomH - h) / 2);
}

void SdlBackend::openRenderer(const Group* firstFrame) {
    // Making the renderer is the longest part of the start: the first frame's pictures are decoded
    // meanwhile, and the face of the labels of those that are missing is opened.
    auto decoding = firstFrame ? SdlRenderer::decodeBeforeStart(*firstFrame, images_) : nullptr;
    std::jthread labelFace([this] { SdlRenderer::openLabelFace(text_); });
    sdlRenderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    labelFace.join();
    if (!sdlRenderer_)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    // The picture is drawn into one texture of its size: one larger than the renderer's textures would give
    // no picture at all.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0 &&
        (deviceSize_.width > static_cast<float>(info.max_texture_width) ||
         deviceSize_.height > static_cast<float>(info.max_texture_height)))
        throw PictureTooLarge(deviceSize_, {static_cast<float>(info.max_texture_width),
                                            static_cast<float>(info.max_texture_height)});
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, images_, text_);
    renderer_->showHotspots = options_.showHotspots;
    renderer_->collectDecoded(std::move(decoding));
    findSubBufferCopy();
}

// On a software rasteriser every pass over the window costs each of its pixels: copying a full-screen
// texture into it for every frame costs more than most frames' drawing. Where OpenGL can show part of the
// back buffer without swapping it (X11's GLX_MESA_copy_sub_buffer), the back buffer keeps its picture, so
// frames are drawn straight into it and only what changed is drawn and shown. On a GPU the copy is cheap and
// a swap is what keeps to vsync: frames go through the texture there.
void SdlBackend::findSubBufferCopy() {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || SDL_strcmp(info.name, "opengl") != 0 || !video ||
        SDL_strcmp(video, "x11") != 0)
        return;
    using GetString = const unsigned char* (*)(unsigned);
    using QueryExtensions = const char* (*)(void*, int);
    using QueryContext = int (*)(void*, void*, int, int*);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto queryExtensions =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto queryContext = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    auto currentContext = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    currentDisplay_ = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    currentDrawable_ = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    if (!getString || !queryExtensions || !queryContext || !currentContext || !currentDisplay_ ||
        !currentDrawable_)
        return;
    SDL_RenderFlush(sdlRenderer_);  // the renderer's context is current
    constexpr unsigned glRenderer = 0x1F01;
    constexpr int glxScreen = 0x800C;
    const char* rasteriser = reinterpret_cast<const char*>(getString(glRenderer));
    void* display = currentDisplay_();
    int screen = 0;
    if (!rasteriser || !display || !currentContext() ||
        queryContext(display, currentContext(), glxScreen, &screen) != 0)
        return;
    const std::string_view name = rasteriser;
    const bool software = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
                          name.find("Software Rasterizer") != name.npos;
    const char* extensions = queryExtensions(display, screen);
    if (!software || !extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
    copySubBuffer_ =
        reinterpret_cast<decltype(copySubBuffer_)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

bool SdlBackend::drawsStraightIntoWindow() const {
    if (!copySubBuffer_) return false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
    return static_cast<float>(ow) == deviceSize_.width && static_cast<float>(oh) == deviceSize_.height;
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
    if (const double t = now(); t >= nextFrame_) {
        if (t - nextFrame_ > 100) nextFrame_ = t;  // fell far behind (a long load): do not rush to catch up
        lastFrame_ = t;
        return;
    }
    // Vsync has usually waited already; this holds 60 frames a second on faster screens and without it. The
    // wait sleeps, so a scene at rest costs next to nothing, and input ends it: a click is answered at once,
    // though no sooner than half a frame after the last frame, so that a stream of mouse moves cannot run
    // frames faster than the screen shows them.
    auto sleepUntil = [this](double deadline) {
        if (const double t = now(); t < deadline)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(deadline - t));
    };
    const double left = nextFrame_ - now();
    if (left > 0 && waitForEvents(left)) {
        sleepUntil(std::min(lastFrame_ + ms / 2, nextFrame_));
        nextFrame_ = std::min(nextFrame_, now());  // the frames go on from this one
    }
    sleepUntil(nextFrame_);  // what is left of the wait (SDL counts it in whole milliseconds)
    lastFrame_ = now();
}

// SDL's own wait reads and sorts what the display server sent on the way in and out, on top of the frame's
// own reading of its events: at rest, that was the greater part of a frame's cost. On X11 the wait is one
// poll of the server's connection, once nothing waits in SDL's queue or in the X library's.
void SdlBackend::findDisplayConnection() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    void* x11 = SDL_LoadObject("libX11.so.6");  // SDL's own, already loaded
    if (!x11) return;
    auto connectionNumber = reinterpret_cast<int (*)(void*)>(SDL_LoadFunction(x11, "XConnectionNumber"));
    eventsQueued_ = reinterpret_cast<int (*)(void*, int)>(SDL_LoadFunction(x11, "XEventsQueued"));
    flush_ = reinterpret_cast<int (*)(void*)>(SDL_LoadFunction(x11, "XFlush"));
    if (!connectionNumber || !eventsQueued_ || !flush_) return;
    xDisplay_ = info.info.x11.display;
    displayFd_ = connectionNumber(xDisplay_);
}

bool SdlBackend::waitForEvents(double ms) {
    if (displayFd_ < 0) return ms >= 1 && SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1;
    return eventsWaiting(ms);
}

bool SdlBackend::eventsWaiting(double ms) {
    constexpr int queuedAlready = 0;  // the X library's count of what it has read, asking nothing more
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || eventsQueued_(xDisplay_, queuedAlready) > 0)
        return true;
    // To the deadline itself, so that a frame at rest wakes once. A signal counts as something: SDL makes
    // its quit event of it when it next reads its events.
    pollfd connection{displayFd_, POLLIN, 0};
    const auto wait = static_cast<long long>(ms * 1e6);
    const timespec until{static_cast<time_t>(wait / 1000000000), static_cast<long>(wait % 1000000000)};
    return ppoll(&connection, 1, &until, nullptr) != 0;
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
    keepFrameOnScreen();
    // On X11, while the server sends nothing, SDL reads its events every sixth frame, for what comes by other
    // ways (signals, the session bus of input methods); the frame's requests are sent all the same.
    if (displayFd_ >= 0 && ++framesUnread_ < 6 && !eventsWaiting(0)) {
        flush_(xDisplay_);
        return;
    }
    framesUnread_ = 0;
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

void SdlBackend::present(Group& root) {
    if (!renderer_) openRenderer(&root);
    const double t = now();
    // Nothing new on screen: the last picture stays presented, and the frame costs no drawing.
    const std::uint64_t shown = renderer_->fingerprint(root, deviceSize_, t);
    // The hotspot view reads what the fingerprint leaves out (listeners, names): it is drawn every frame.
    if (!redrawNeeded_ && !renderer_->showHotspots && shown == shownFingerprint_ && renderer_->settled())
        return;
    const bool windowLost = redrawNeeded_;
    redrawNeeded_ = false;
    shownFingerprint_ = shown;
    ++framesDrawn_;
    if (drawsStraightIntoWindow()) {
        if (auto drawn = renderer_->renderToWindow(root, deviceSize_, t, windowLost)) {
            SDL_RenderFlush(sdlRenderer_);
            showPartOfBackBuffer(*drawn, static_cast<int>(deviceSize_.height));
        }
        windowHoldsFrame_ = false;
        outputShown_ = {0, 0};
        renderer_->prepareForEffects();
        return;
    }
    SDL_Texture* frame = renderer_->renderFrame(root, deviceSize_, t);
    const auto changed = renderer_->takeFrameChange();
    SDL_SetRenderTarget(sdlRenderer_, nullptr);
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
    const SDL_FRect fit = fitRect({static_cast<float>(ow), static_cast<float>(oh)}, deviceSize_);
    // Where the back buffer keeps its picture, a window smaller than the picture is copied again only where
    // the frame changed, and only that part is shown. Until the window has kept one size for a frame, frames
    // are swapped in whole: the window may have another size by now than the one its buffer was made for.
    const bool sizeKept = ow == outputShown_.x && oh == outputShown_.y;
    outputShown_ = {ow, oh};
    const bool showsParts = copySubBuffer_ && frame && sizeKept;
    std::optional<SDL_Rect> part;
    if (showsParts && !windowLost && windowHoldsFrame_) {
        if (!changed) {
            renderer_->prepareForEffects();
            return;
        }
        part = windowAreaShowing(*changed, fit, deviceSize_, ow, oh);
    } else if (showsParts) {
        part = SDL_Rect{0, 0, ow, oh};
    }
    // Each pass over the window costs its every pixel: the bars are cleared only when there are bars, and a
    // picture shown at its own size is copied pixel for pixel rather than filtered.
    const bool bars =
        !frame || fit.x > 0 || fit.y > 0 || fit.w < static_cast<float>(ow) || fit.h < static_cast<float>(oh);
    const bool whole = !part || (part->w == ow && part->h == oh);
    const auto copyFrame = [&] {
        if (bars && whole) {
            SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
            SDL_RenderClear(sdlRenderer_);
        }
        if (!frame) return;
        const bool ownSize = fit.w == deviceSize_.width && fit.h == deviceSize_.height &&
                             fit.x == std::floor(fit.x) && fit.y == std::floor(fit.y);
        SDL_SetTextureScaleMode(frame, ownSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        if (!whole) SDL_RenderSetClipRect(sdlRenderer_, &*part);
        SDL_RenderCopyF(sdlRenderer_, frame, nullptr, &fit);
        if (!whole) SDL_RenderSetClipRect(sdlRenderer_, nullptr);
    };
    copyFrame();
    if (part) {
        SDL_RenderFlush(sdlRenderer_);
        showPartOfBackBuffer(*part, oh);
    } else {
        SDL_RenderPresent(sdlRenderer_);  // which leaves the back buffer undefined
    }
    windowHoldsFrame_ = part.has_value();
    renderer_->prepareForEffects();
}

void SdlBackend::showPartOfBackBuffer(const SDL_Rect& part, int outputHeight) {
    // OpenGL counts rows from the bottom.
    copySubBuffer_(currentDisplay_(), currentDrawable_(), part.x, outputHeight - part.y - part.h, part.w,
                   part.h);
}

SDL_Rect windowAreaShowing(const SDL_Rect& part, const SDL_FRect& fit, Size picture, int outputWidth,
                           int outputHeight) {
    // A window pixel blends the two picture pixels nearest its centre on either axis: the part grows by one
    // picture pixel on each side before it is scaled, and then out to whole window pixels.
    const float sx = fit.w / picture.width, sy = fit.h / picture.height;
    const int x0 = std::max(0, static_cast<int>(std::floor(fit.x + static_cast<float>(part.x - 1) * sx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(fit.y + static_cast<float>(part.y - 1) * sy)));
    const int x1 = std::min(
        outputWidth, static_cast<int>(std::ceil(fit.x + static_cast<float>(part.x + part.w + 1) * sx)));
    const int y1 = std::min(
        outputHeight, static_cast<int>(std::ceil(fit.y + static_cast<float>(part.y + part.h + 1) * sy)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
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

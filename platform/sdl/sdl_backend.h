// The desktop backend: a landscape window showing the device-sized picture scaled to fit (with bars),
// the mouse and touch screens as touches, sound through SDL_mixer, a 60 fps real-time clock.
//
// The game's loop:  while (!backend.quitRequested()) { backend.advanceClock(frameMs); engine.runFrame(); }
// (run() does exactly this).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_text.h"

namespace platform {

struct SdlBackendOptions {
    std::filesystem::path assetsDir = "assets";
    std::optional<Size> deviceSize;  // default: the largest 3:2-or-wider size in the comfortable area
    bool fullscreen = false;
    bool audio = true;
    bool showHotspots = false;  // the hotspot view from the start (F2 turns it on and off)
    std::string title = "Creekside";
};

// The share of the desktop's usable area (panels left out) a window takes at most in each direction, leaving
// room for its frame.
inline constexpr float comfortableShare = 0.9f;
Size comfortableArea(Size usable);
// The largest landscape size at least 3:2 wide that fits an area: the area itself when it is that wide,
// else its whole width and two thirds of that in height.
Size defaultDeviceSize(Size usable);
// Where a picture of the given size sits when scaled to fit the output, centred with bars.
SDL_FRect fitRect(Size output, Size picture);
// The window pixels, within the output, that show a part of the picture drawn at `fit`: all whose filtered
// colour reads any of its pixels.
SDL_Rect windowAreaShowing(const SDL_Rect& part, const SDL_FRect& fit, Size picture, int outputWidth,
                           int outputHeight);

// The picture's size is beyond the renderer's largest texture.
struct PictureTooLarge : std::runtime_error {
    PictureTooLarge(Size asked, Size largest);
    Size largest;
};

class SdlBackend : public Backend {
  public:
    // Opens the window; throws std::runtime_error when no window, or later no renderer, can be made, and
    // PictureTooLarge when the renderer cannot draw a picture of the device size.
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Fixed for the whole run: make the Engine with it.
    Size deviceSize() const { return deviceSize_; }

    ImageLibrary& images() override { return images_; }
    TextMetrics& textMetrics() override { return text_; }
    AudioDevice& audioDevice() override { return audio_; }
    void pollEvents(Engine& engine) override;
    double now() const override;
    void advanceClock(double ms) override;
    void present(Group& root) override;
    bool screenshot(Group& root, const std::filesystem::path& file) override;
    bool quitRequested() const override { return quit_; }

    SdlTextMetrics& text() { return text_; }
    // Made for the first frame (its pictures decoded meanwhile), or here when asked for earlier.
    SdlRenderer& renderer();
    SDL_Window* window() const { return window_; }
    void toggleFullscreen();
    // A window position (SDL's mouse coordinates) in device pixels.
    Point toDevice(float windowX, float windowY) const;
    // Runs frames until the window closes, or for the given number of frames. The first is drawn at once.
    void run(Engine& engine, std::uint64_t frames = 0);
    // Pictures drawn and presented so far: present() skips a frame showing nothing new.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Frames are drawn straight into the window, only where they changed (see findSubBufferCopy()), rather
    // than through a full-screen texture.
    bool drawsStraightIntoWindow() const;

  private:
    void openRenderer(const Group* firstFrame);
    // Once the window manager tells the frame's size: the window shrunk and centred where its frame would
    // reach off the usable area.
    void keepFrameOnScreen();
    void findSubBufferCopy();
    void findDisplayConnection();
    // Waits up to `ms` for the display server to send something; true when it did.
    bool waitForEvents(double ms);
    // On X11: whether anything waits to be read, after waiting up to `ms` for it.
    bool eventsWaiting(double ms);
    int fingerId(SDL_FingerID finger, bool release);

    SdlBackendOptions options_;
    bool videoStarted_ = false;
    Size deviceSize_;
    SdlImageLibrary images_;
    SdlTextMetrics text_;
    SdlAudioDevice audio_;
    SDL_Window* window_ = nullptr;
    SDL_Rect usable_{0, 0, 1920, 1080};
    bool framePending_ = false;
    int framePolls_ = 0;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    // Shows a part of the window's back buffer without swapping it, so that it keeps its picture
    // (GLX_MESA_copy_sub_buffer); null where frames go through a full-screen texture.
    void (*copySubBuffer_)(void* display, unsigned long drawable, int x, int y, int width,
                           int height) = nullptr;
    void* (*currentDisplay_)() = nullptr;
    unsigned long (*currentDrawable_)() = nullptr;
    // The X display's connection, where the wait between frames listens; -1 elsewhere.
    int displayFd_ = -1;
    void* xDisplay_ = nullptr;
    int (*eventsQueued_)(void* display, int mode) = nullptr;
    int (*flush_)(void* display) = nullptr;
    int framesUnread_ = 0;  // frames since SDL last read its events
    std::uint64_t startCounter_ = 0;
    double nextFrame_ = 0;
    double lastFrame_ = 0;  // when the last frame began
    bool quit_ = false;
    void showPartOfBackBuffer(const SDL_Rect& part, int outputHeight);
    bool redrawNeeded_ = true;  // the window lost or changed its picture (expose, resize, fullscreen)
    bool windowHoldsFrame_ = false;  // the back buffer holds the last frame, scaled, and is shown
    SDL_Point outputShown_{0, 0};    // the window's size in pixels at the last frame copied into it
    std::uint64_t shownFingerprint_ = 0;
    std::uint64_t framesDrawn_ = 0;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace platform

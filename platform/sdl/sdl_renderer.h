// Draws the display tree with an SDL_Renderer into a picture of the device's size: images and sheets as
// textured meshes, shapes as triangles, masks, group opacity and snapshots through render targets.
// Every texture holds premultiplied colour, so layers compose exactly and screen blending is one blend mode.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/services.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/placeholder_plan.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_text.h"

namespace platform {

class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, ImageLibrary& images, SdlTextMetrics& text);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the tree over black into the frame (a target of the device's size, kept) and returns it.
    SDL_Texture* renderFrame(Group& root, Size deviceSize, double nowMs);
    // The part of the frame drawn again since the last call (all of it once the frame is made anew);
    // nothing when none was.
    std::optional<SDL_Rect> takeFrameChange() { return std::exchange(frameChange_, std::nullopt); }
    // Draws the tree straight into the window, whose picture is of the device's size and holds what was
    // drawn there last unless windowLost. Returns the part drawn again; nothing when nothing changed.
    std::optional<SDL_Rect> renderToWindow(Group& root, Size deviceSize, double nowMs, bool windowLost);
    // A digest of everything the tree would draw at this size and time: equal digests, equal pictures.
    // Cheap next to drawing (one walk over the tree, no SDL calls).
    std::uint64_t fingerprint(const Group& root, Size deviceSize, double nowMs) const;
    // False when the last picture put moving layers down near their place (by whole pixels): the next frame
    // is to be drawn even if nothing changes, to put them exactly where they came to rest.
    bool settled() const;
    // Drops the kept layers: they are drawn afresh.
    void forgetLayers();
    // The next frame draws the whole picture, not only what changed, with the kept layers (benchmarks of a
    // whole frame).
    void drawWholeNextFrame() { framePicture_.kept = windowPicture_.kept = false; }
    // Between frames, once the picture is shown: makes the full-screen layer that fades and slides draw
    // into when the frame's size has changed, so that neither the first frame nor the first fade waits on it.
    void prepareForEffects();
    // The driver lost what its targets held (SDL_RENDER_TARGETS_RESET): layers and snapshots are redrawn.
    void targetsLost();
    // Layers drawn (not taken from the cache) since the renderer was made; for tests and benchmarks.
    std::uint64_t layersDrawn() const { return layersDrawn_; }
    SDL_Texture* frame() const { return frame_; }
    // The last frame read back, RGBA32, opaque.
    SurfacePtr readFrame();
    bool saveFrame(const std::filesystem::path& file);

    // False on a renderer without custom blend modes (the software one): masks and screen blending are
    // then left out rather than drawn wrong.
    bool fullBlending() const { return fullBlending_; }
    SDL_Renderer* sdl() const { return renderer_; }

    // Pictures being decoded side by side on worker threads, so that a new scene's pictures cost about
    // the longest of them, not their sum; their textures are made when the work is collected.
    struct Decoding {
        struct Picture {
            std::string file;
            std::filesystem::path path;
            SurfacePtr pixels;
            bool opaque = false;
        };
        std::vector<Picture> pictures;
        std::atomic<std::size_t> next{0};   // the next picture a worker takes
        std::vector<std::jthread> workers;  // last, so that they end before the pictures go
    };
    // Starts decoding every picture the tree will draw, before any renderer exists (the first frame's,
    // while the renderer is being made); null when it has none.
    static std::unique_ptr<Decoding> decodeBeforeStart(const Group& root, ImageLibrary& images);
    // Finds and opens the face that labels placeholders, at its size (a few milliseconds the first time):
    // on a thread while the renderer is made, which uses no text meanwhile.
    static void openLabelFace(SdlTextMetrics& text);
    // Waits for the decoding and makes the textures of its pictures.
    void collectDecoded(std::unique_ptr<Decoding> decoding);

    // The hotspot view for maintainers: every object that takes touches outlined over the picture, with its
    // name. Only the frame shows it; the tree is not touched.
    bool showHotspots = false;

  private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
        bool opaque = false;  // no transparent pixel: drawn whole, it can replace what lies beneath
    };
    struct Canvas {
        SDL_Texture* target = nullptr;
        int x = 0, y = 0, width = 0, height = 0;  // its place in the root's pixels
    };
    // A picture the frame puts down: a digest of what it is drawn from (the object and every group it is in)
    // and where it lies on screen.
    struct DrawnPiece {
        const DisplayObject* object = nullptr;
        std::uint64_t digest = 0;
        Bounds bounds;
        int part = 0;  // of an object drawn as two pieces (a placeholder's body and its label): 0 or 1
    };
    struct PooledTarget {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool inUse = false;
        std::uint64_t lastUsed = 0;
    };
    // A masked or see-through object's finished layer, kept while nothing drawn in it changes.
    struct CachedLayer {
        Ref<DisplayObject> owner;
        SDL_Texture* texture = nullptr;  // a pooled target, held while the entry lives
        Canvas canvas;
        std::uint64_t fingerprint = 0;
        std::uint64_t lastUsed = 0;
        Point drawnAt, lastAt;  // the translation it was drawn at, and the one of its last frame
    };
    struct SnapshotPicture {
        Ref<DisplayObject> owner;
        CachedTexture picture;
        unsigned version = 0;
    };

    void drawObject(DisplayObject& obj, const Affine& parent, float parentAlpha);
    void drawContent(DisplayObject& obj, const Affine& m, float alpha, BlendMode blend);
    void drawImage(Image& image, const Affine& m, float alpha, BlendMode blend);
    void drawSprite(Sprite& sprite, const Affine& m, float alpha, BlendMode blend);
    void drawText(Text& text, const Affine& m, float alpha, BlendMode blend);
    void drawShape(DisplayObject& obj, const Affine& m, float alpha, BlendMode blend);
    void drawSnapshot(Snapshot& snapshot, const Affine& m, float alpha, BlendMode blend);
    std::optional<PlaceholderArt> placeholderArt(const DisplayObject& obj);
    void drawPlaceholder(const DisplayObject& obj, const PlaceholderArt& art, const Affine& m, float alpha,
                         BlendMode blend);
    void drawQuad(SDL_Texture* texture, const QuadSpec& quad, const Affine& m, SDL_BlendMode mode);
    void drawHotspots(Group& root);
    void drawWaiting(Image& image, const Affine& parent, float parentAlpha);
    void submit(SDL_Texture* texture, SDL_BlendMode mode);

    // Off-screen layers: drawing goes into a cleared target covering region until endLayer.
    bool beginLayer(Bounds region);
    Canvas endLayer();
    void composite(const Canvas& layer, float alpha, SDL_BlendMode mode);
    void applyMask(const Affine& maskTransform, const Mask& mask, const CachedTexture& picture,
                   bool coversLayer);
    bool cachedLayer(DisplayObject& obj, const Affine& m, Bounds region, const Affine& maskTransform,
                     const CachedTexture* mask, bool maskCoversLayer, Canvas& out);
    void clearCanvas(const Canvas& canvas);
    SDL_Texture* pooledTarget(int width, int height);
    void releaseTarget(SDL_Texture* texture);
    void pushCanvas(const Canvas& canvas);
    void popCanvas();
    void applyClip();

    // What a target holds of the last picture drawn into it.
    struct KeptPicture {
        bool kept = false;  // the whole picture, drawn without the hotspot view
        std::vector<DrawnPiece> pieces;
        Bounds provisional;  // layers put down near their place while they moved, to be drawn again
    };
    // The frame's pictures in drawing order, and the part of the screen where they differ from those shown.
    void listPieces(const DisplayObject& obj, const Affine& parent, std::uint64_t inherited,
                    std::vector<DrawnPiece>& out) const;
    bool listSheetPlaceholder(const Sprite& sprite, const Affine& m, std::uint64_t inherited,
                              std::vector<DrawnPiece>& out) const;
    static Bounds changedRegion(const std::vector<DrawnPiece>& shown, const std::vector<DrawnPiece>& pieces);
    // A frame's start: its time, the pictures to decode, its size (a new size lets the kept layers go).
    std::unique_ptr<Decoding> startFrame(const Group& root, Size deviceSize, double nowMs);
    // Draws the tree into a target (null: the window) again where it changed since it was last drawn
    // there, everywhere when the target does not keep it; returns the part drawn, nothing when none.
    std::optional<SDL_Rect> drawKept(Group& root, SDL_Texture* target, KeptPicture& picture);

    Bounds drawnBounds(const DisplayObject& obj, const Affine& m) const;
    Affine toCanvas(const Affine& m) const;
    SDL_BlendMode blendMode(BlendMode mode) const;

    const CachedTexture* imageTexture(const std::string& file);
    // Decodes the tree's pictures that have no texture yet, when there are several of them.
    std::unique_ptr<Decoding> decodeAhead(const Group& root);
    const CachedTexture* maskTexture(const std::string& file);
    const CachedTexture* labelTexture(const std::string& label);
    CachedTexture makeTexture(SDL_Surface* surface, bool opaque = false);
    void sweepCaches();

    SDL_Renderer* renderer_;
    ImageLibrary& images_;
    SdlTextMetrics& text_;
    bool fullBlending_ = true;
    SDL_BlendMode normal_, additive_, screen_, multiplyByAlpha_;

    SDL_Texture* frame_ = nullptr;
    Size frameSize_;
    KeptPicture framePicture_, windowPicture_;
    std::optional<SDL_Rect> frameChange_;  // what renderFrame drew since takeFrameChange
    Bounds provisional_;                   // of the picture being drawn
    std::optional<SDL_Rect> pictureClip_;  // the only part of the picture being drawn again
    bool effectLayerDue_ = false;  // the effects' full-screen layer is to be made for a new frame size
    double now_ = 0;
    std::uint64_t frameNumber_ = 0;
    std::vector<Canvas> canvases_;
    Mesh mesh_;
    PlaceholderPlan placeholders_;  // this frame's

    std::unordered_map<std::string, CachedTexture> imageTextures_;  // null texture: the file is missing
    std::unordered_map<std::string, CachedTexture> masks_;
    std::unordered_map<std::string, CachedTexture> labels_;
    std::unordered_map<std::string, CachedTexture> texts_;
    std::unordered_map<const Snapshot*, SnapshotPicture> snapshots_;
    std::unordered_map<const DisplayObject*, CachedLayer> layers_;
    std::uint64_t layersDrawn_ = 0;
    std::vector<PooledTarget> targets_;
};

// A renderer of its own with no window on screen (SDL's off-screen video driver when no video is running):
// for screenshots of headless play, tests and benchmarks.
class OffscreenRenderer {
  public:
    // Draws text with `text` when given (the metrics the game laid it out with), else with metrics of its
    // own.
    OffscreenRenderer(ImageLibrary& images, Size deviceSize, SdlTextMetrics* text = nullptr);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Draws the tree and reads the picture back (null when no renderer could be made).
    SurfacePtr render(Group& root, double nowMs = 0);
    bool screenshot(Group& root, const std::filesystem::path& file, double nowMs = 0);
    SdlRenderer& renderer() { return *renderer_; }
    SdlTextMetrics& text() { return *textInUse_; }
    Size deviceSize() const { return deviceSize_; }

  private:
    void start(ImageLibrary& images);

    Size deviceSize_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlTextMetrics> ownText_;
    SdlTextMetrics* textInUse_;
    std::unique_ptr<SdlRenderer> renderer_;
};

// What HeadlessBackend::screenshotter wants: the tree drawn off screen into a PNG. The renderer is made on
// the first screenshot, so headless play that takes none never starts SDL.
// With showHotspots, the screenshots show the hotspot view. With text, they draw with those metrics (the
// game's own, which laid the text out and know its language), which must outlive the screenshotter.
std::function<bool(Group&, const std::filesystem::path&)> makeOffscreenScreenshotter(
    ImageLibrary& images, Size deviceSize, bool showHotspots = false, SdlTextMetrics* text = nullptr);

// A pixel of an RGBA32 surface.
Color pixelAt(const SDL_Surface& surface, int x, int y);

}  // namespace platform

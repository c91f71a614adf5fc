#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <string_view>
#include <system_error>

#include "platform/input/hotspots.h"
#include "platform/sdl/library_leaks.h"

namespace platform {

namespace {

// Cached pictures not drawn for this many frames are let go (and made again when needed).
constexpr std::uint64_t keepImageFrames = 1800;
constexpr std::uint64_t keepTextFrames = 120;
constexpr std::uint64_t keepTargetFrames = 300;
constexpr int labelPixelSize = 15;
constexpr float labelWrapWidth = 220;
const std::string labelFont = "DejaVu Sans";

void startImageDecoders() {
    static std::once_flag decoders;
    std::call_once(decoders, [] {
        if (const ImageCodecs* codecs = imageCodecs()) codecs->IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    });
}

bool isEmpty(const Bounds& b) { return !(b.xMin < b.xMax && b.yMin < b.yMax); }

Bounds emptyBounds() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, -inf, -inf};
}

void extend(Bounds& b, Point p) {
    b.xMin = std::min(b.xMin, p.x);
    b.yMin = std::min(b.yMin, p.y);
    b.xMax = std::max(b.xMax, p.x);
    b.yMax = std::max(b.yMax, p.y);
}

Bounds unite(Bounds a, const Bounds& b) {
    if (isEmpty(b)) return a;
    extend(a, {b.xMin, b.yMin});
    extend(a, {b.xMax, b.yMax});
    return a;
}

Bounds intersect(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
            std::min(a.yMax, b.yMax)};
}

Bounds quadBounds(const std::array<Point, 4>& corners, const Affine& m, float margin) {
    Bounds b = emptyBounds();
    for (Point c : corners) extend(b, m.apply(c));
    return {b.xMin - margin, b.yMin - margin, b.xMax + margin, b.yMax + margin};
}

std::array<Point, 4> boxCorners(float x0, float y0, float w, float h) {
    return {Point{x0, y0}, Point{x0, y0 + h}, Point{x0 + w, y0 + h}, Point{x0 + w, y0}};
}

float screenScale(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

bool isGroupLike(const DisplayObject& obj) {
    return obj.kind() == ObjectKind::group || obj.kind() == ObjectKind::emitter;
}

// Whether drawing the object puts down more than one picture (then its opacity needs a layer of its own,
// else the pictures' overlaps would show through each other).
int drawnPieces(const DisplayObject& obj, int enough) {
    if (!obj.isVisible || obj.alpha <= 0) return 0;
    if (!isGroupLike(obj)) return 1;
    int n = 0;
    for (const auto& child : static_cast<const Group&>(obj).children()) {
        n += drawnPieces(*child, enough - n);
        if (n >= enough) break;
    }
    return n;
}

// How much a placeholder's fill hides of what lies beneath it.
constexpr float placeholderFillAlpha = 0.25f;

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::string fileLabel(const std::string& file) { return std::filesystem::path(file).filename().string(); }

// What a sprite's placeholder says: its sheet's name and frame, unless it is given its own words.
std::string placeholderLabelOf(const Sprite& sprite) {
    if (!sprite.placeholderLabel.empty()) return sprite.placeholderLabel;
    return fileLabel(sprite.sheet->file) + "\n#" + std::to_string(sprite.sheetFrame());
}

// ---- What an object draws, as a digest ----

struct Digest {
    std::uint64_t h = 0x84222325cbf29ce4ull;
    bool timed = false;  // something in it moves with the clock (a wobble)
    void add(std::uint64_t v) { h = (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 0x100000001b3ull; }
    void add(float f) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void add(int i) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(i))); }
    void add(bool b) { add(static_cast<std::uint64_t>(b)); }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(const std::string& s) {
        add(static_cast<std::uint64_t>(s.size()));
        add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s)));
    }
    void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(const Affine& m) { add(m.a), add(m.b), add(m.c), add(m.d), add(m.tx), add(m.ty); }
};

// How the frame's plan draws a placeholder (placeholder_plan.h): its fill, patches and label.
void digestLook(const PlaceholderLook& look, Digest& d) {
    d.add(look.labelShown), d.add(look.label.xMin), d.add(look.label.yMin), d.add(look.label.xMax);
    d.add(look.label.yMax), d.add(look.fill.has_value()), d.add(look.fill.value_or(Color{})), d.add(look.ink);
    d.add(look.patchColour);
    for (const Bounds& p : look.patches) d.add(p.xMin), d.add(p.yMin), d.add(p.xMax), d.add(p.yMax);
}

// What drawing the object reads of itself, its children left out (a group adds only how many it has). As a
// layer's root its opacity, blending and place are left out: the layer is drawn opaque and normal, and
// composited with them where the object stands (its place is in the layer's transform). False when it draws
// nothing.
bool digestOwn(const DisplayObject& obj, Digest& d, bool asLayer = false, bool withSheetFrame = true) {
    d.add(static_cast<const void*>(&obj));
    d.add(static_cast<int>(obj.kind()));
    if (!obj.isVisible || obj.alpha <= 0) {
        d.add(false);
        return false;
    }
    if (!asLayer) d.add(obj.x), d.add(obj.y), d.add(obj.alpha), d.add(static_cast<int>(obj.blendMode));
    d.add(obj.xScale), d.add(obj.yScale), d.add(obj.rotation);
    d.add(obj.anchorX), d.add(obj.anchorY), d.add(obj.width), d.add(obj.height);
    d.add(obj.tint);
    const CornerOffsets& p = obj.path;
    d.add(p.x1), d.add(p.y1), d.add(p.x2), d.add(p.y2), d.add(p.x3), d.add(p.y3), d.add(p.x4), d.add(p.y4);
    d.add(obj.mask.has_value());
    if (obj.mask) {
        const Mask& mk = *obj.mask;
        d.add(mk.file), d.add(mk.width), d.add(mk.height), d.add(mk.x), d.add(mk.y), d.add(mk.rotation);
        d.add(mk.xScale), d.add(mk.yScale);
    }
    const Filter& f = obj.filter;
    d.add(static_cast<int>(f.kind));
    if (f.kind != FilterKind::none) {
        d.add(f.intensity), d.add(f.amplitude), d.add(f.directionX), d.add(f.directionY);
        d.add(f.smoothness), d.add(f.progress);
        if (f.kind == FilterKind::wobble) d.timed = true;
    }
    switch (obj.kind()) {
        case ObjectKind::group:
        case ObjectKind::emitter:
            d.add(static_cast<std::uint64_t>(static_cast<const Group&>(obj).children().size()));
            break;
        case ObjectKind::image: {
            const auto& image = static_cast<const Image&>(obj);
            d.add(image.file), d.add(image.missing), d.add(image.placeholderLabel);
            break;
        }
        case ObjectKind::sprite: {
            const auto& sprite = static_cast<const Sprite&>(obj);
            d.add(static_cast<const void*>(sprite.sheet.get()));
            if (sprite.sheet) {
                const ImageSheet& sheet = *sprite.sheet;
                d.add(sheet.file), d.add(sheet.frameWidth), d.add(sheet.frameHeight), d.add(sheet.columns);
                d.add(sheet.missing);
                if (withSheetFrame) d.add(sprite.sheetFrame());
            }
            d.add(sprite.placeholderLabel);
            break;
        }
        case ObjectKind::text: {
            const auto& text = static_cast<const Text&>(obj);
            d.add(text.font()), d.add(text.fontSize()), d.add(static_cast<int>(text.align()));
            d.add(static_cast<std::uint64_t>(text.lines().size()));
            for (const auto& line : text.lines()) d.add(line);
            break;
        }
        case ObjectKind::roundedRect:
            d.add(static_cast<const RoundedRect&>(obj).cornerRadius);
            [[fallthrough]];
        case ObjectKind::rect: {
            const auto& rect = static_cast<const Rect&>(obj);
            d.add(rect.strokeColor), d.add(rect.strokeWidth);
            break;
        }
        case ObjectKind::circle:
            d.add(static_cast<const Circle&>(obj).radius);
            break;
        case ObjectKind::polygon:
            for (Point v : static_cast<const Polygon&>(obj).vertices) d.add(v.x), d.add(v.y);
            break;
        case ObjectKind::snapshot:
            d.add(static_cast<std::uint64_t>(static_cast<const Snapshot&>(obj).version));
            break;
    }
    return true;
}

// Everything drawing the object and its children reads.
void digestObject(const DisplayObject& obj, Digest& d, bool asLayer = false) {
    if (!digestOwn(obj, d, asLayer) || !isGroupLike(obj)) return;
    for (const auto& child : static_cast<const Group&>(obj).children()) digestObject(*child, d);
}

}  // namespace

Color pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(surface.pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface.pitch + 4 * x;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// ---- SdlRenderer ----

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, ImageLibrary& images, SdlTextMetrics& text)
    : renderer_(renderer), images_(images), text_(text) {
    // The decoders start here, on this thread, before pictures are decoded side by side.
    startImageDecoders();
    using F = SDL_BlendFactor;
    auto compose = [](F srcColor, F dstColor, F srcAlpha, F dstAlpha) {
        return SDL_ComposeCustomBlendMode(srcColor, dstColor, SDL_BLENDOPERATION_ADD, srcAlpha, dstAlpha,
                                          SDL_BLENDOPERATION_ADD);
    };
    // Premultiplied colour throughout: src + dst (1 - srcA) is plain "over".
    normal_ = compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    additive_ = compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
    // 1 - (1 - src)(1 - dst) = src + dst (1 - src).
    screen_ = compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDFACTOR_ONE,
                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    multiplyByAlpha_ = compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO,
                               SDL_BLENDFACTOR_SRC_ALPHA);
    SDL_Texture* probe =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // Every mode drawn with, on textures and on shapes: one refused would draw with whatever was set before.
    fullBlending_ = probe != nullptr;
    for (SDL_BlendMode mode : {normal_, additive_, screen_, multiplyByAlpha_})
        fullBlending_ = fullBlending_ && SDL_SetTextureBlendMode(probe, mode) == 0 &&
                        SDL_SetRenderDrawBlendMode(renderer_, mode) == 0;
    if (probe) SDL_DestroyTexture(probe);
    if (!fullBlending_) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        SDL_Log("renderer %s lacks custom blend modes: masks and screen blending are left out", info.name);
    }
}

SdlRenderer::~SdlRenderer() {
    auto destroy = [](auto& cache) {
        for (auto& [key, entry] : cache)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
    };
    destroy(imageTextures_);
    destroy(masks_);
    destroy(labels_);
    destroy(texts_);
    for (auto& t : targets_) SDL_DestroyTexture(t.texture);
    for (auto& [key, pic] : snapshots_)
        if (pic.picture.texture) SDL_DestroyTexture(pic.picture.texture);
    if (frame_) SDL_DestroyTexture(frame_);
}

void SdlRenderer::prepareForEffects() {
    if (!effectLayerDue_) return;
    effectLayerDue_ = false;
    releaseTarget(pooledTarget(static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height)));
}

SDL_Texture* SdlRenderer::renderFrame(Group& root, Size deviceSize, double nowMs) {
    auto decoding = startFrame(root, deviceSize, nowMs);  // decoding while the frame's target is made
    const int w = static_cast<int>(frameSize_.width), h = static_cast<int>(frameSize_.height);
    int fw = 0, fh = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    if (!frame_ || fw != w || fh != h) {
        if (frame_) SDL_DestroyTexture(frame_);
        framePicture_.kept = false;
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!frame_) SDL_Log("cannot make a %dx%d frame: %s", w, h, SDL_GetError());
        if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    }
    collectDecoded(std::move(decoding));
    if (!frame_) return nullptr;
    if (const auto drawn = drawKept(root, frame_, framePicture_)) {
        SDL_Rect both = *drawn;
        if (frameChange_) SDL_UnionRect(&*frameChange_, &*drawn, &both);
        frameChange_ = both;
    }
    return frame_;
}

std::optional<SDL_Rect> SdlRenderer::renderToWindow(Group& root, Size deviceSize, double nowMs,
                                                    bool windowLost) {
    collectDecoded(startFrame(root, deviceSize, nowMs));
    if (windowLost) windowPicture_.kept = false;
    return drawKept(root, nullptr, windowPicture_);
}

std::unique_ptr<SdlRenderer::Decoding> SdlRenderer::startFrame(const Group& root, Size deviceSize,
                                                               double nowMs) {
    now_ = nowMs;
    if (++frameNumber_ % 60 == 0) sweepCaches();
    auto decoding = decodeAhead(root);
    const Size size{std::max(1.f, std::ceil(deviceSize.width)), std::max(1.f, std::ceil(deviceSize.height))};
    if (size.width != frameSize_.width || size.height != frameSize_.height) {
        frameSize_ = size;
        // The kept layers and pictures were cut to the old size; the effects' full-screen layer is remade
        // after this frame.
        forgetLayers();
        std::erase_if(targets_, [](PooledTarget& t) {
            if (t.inUse) return false;
            SDL_DestroyTexture(t.texture);
            return true;
        });
        effectLayerDue_ = true;
    }
    return decoding;
}

std::optional<SDL_Rect> SdlRenderer::drawKept(Group& root, SDL_Texture* target, KeptPicture& picture) {
    const int w = static_cast<int>(frameSize_.width), h = static_cast<int>(frameSize_.height);
    // Placeholders are planned first: how one is drawn is part of what it draws.
    placeholders_.plan(
        root, [this](const DisplayObject& obj) { return placeholderArt(obj); },
        [this](const std::string& label) -> std::optional<Size> {
            const CachedTexture* t = labelTexture(label);
            if (!t) return std::nullopt;
            return Size{static_cast<float>(t->width), static_cast<float>(t->height)};
        });
    std::vector<DrawnPiece> pieces;
    listPieces(root, Affine{}, 0, pieces);
    // What was put down near its place while it moved is drawn again too.
    const Bounds changed = intersect(unite(changedRegion(picture.pieces, pieces), picture.provisional),
                                     {0, 0, frameSize_.width, frameSize_.height});
    picture.pieces = std::move(pieces);
    picture.provisional = provisional_ = emptyBounds();
    const bool whole = !picture.kept || showHotspots;
    picture.kept = !showHotspots;
    if (!whole && isEmpty(changed)) return std::nullopt;
    SDL_Rect drawn{0, 0, w, h};
    if (!whole) {
        const int x0 = static_cast<int>(std::floor(changed.xMin)),
                  y0 = static_cast<int>(std::floor(changed.yMin));
        drawn = {x0, y0, static_cast<int>(std::ceil(changed.xMax)) - x0,
                 static_cast<int>(std::ceil(changed.yMax)) - y0};
    }
    // Only what changed is drawn again, over black, clipped to it: the rest of the picture stays.
    canvases_.clear();
    pictureClip_ = whole ? std::nullopt : std::optional(drawn);
    pushCanvas({target, 0, 0, w, h});
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (pictureClip_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &drawn);
    } else {
        SDL_RenderClear(renderer_);
    }
    drawObject(root, Affine{}, 1);
    if (showHotspots) drawHotspots(root);
    popCanvas();
    picture.provisional = provisional_;
    return drawn;
}

SurfacePtr SdlRenderer::readFrame() {
    if (!frame_) return nullptr;
    int w = static_cast<int>(frameSize_.width), h = static_cast<int>(frameSize_.height);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    SDL_SetRenderTarget(renderer_, frame_);
    int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (failed) {
        SDL_Log("cannot read the frame back: %s", SDL_GetError());
        return nullptr;
    }
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch;
        for (int x = 0; x < w; ++x) row[4 * x + 3] = 255;
    }
    return out;
}

bool SdlRenderer::saveFrame(const std::filesystem::path& file) {
    SurfacePtr pixels = readFrame();
    if (!pixels) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const ImageCodecs* codecs = imageCodecs();
    if (!codecs || codecs->IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        SDL_Log("cannot write %s: %s", file.string().c_str(), IMG_GetError());
        return false;
    }
    return true;
}

// ---- The tree ----

void SdlRenderer::drawObject(DisplayObject& obj, const Affine& parent, float parentAlpha) {
    if (!obj.isVisible) return;
    if (obj.alpha <= 0) {
        if (obj.kind() == ObjectKind::image) drawWaiting(static_cast<Image&>(obj), parent, parentAlpha);
        return;
    }
    float alpha = std::min(parentAlpha * obj.alpha, 1.f);
    Affine m = parent * obj.localTransform();
    const CachedTexture* mask = obj.mask && fullBlending_ ? maskTexture(obj.mask->file) : nullptr;
    bool layered = fullBlending_ && isGroupLike(obj) && alpha < 1 && drawnPieces(obj, 2) > 1;
    if (!mask && !layered) {
        drawContent(obj, m, alpha, obj.blendMode);
        return;
    }
    Bounds region = drawnBounds(obj, m);
    Affine maskTransform;
    bool maskCoversLayer = false;
    if (mask) {
        const Mask& mk = *obj.mask;
        maskTransform = m * Affine::make(mk.x, mk.y, mk.rotation, mk.xScale, mk.yScale);
        Bounds picture =
            quadBounds(boxCorners(-mk.width / 2, -mk.height / 2, mk.width, mk.height), maskTransform, 0);
        // Upright on screen, the mask's picture covers every pixel of a layer cut to its inner whole pixels,
        // so it can be multiplied in directly; turned, it needs a layer of its own (dark around it).
        const Affine& t = maskTransform;
        maskCoversLayer = (std::fabs(t.b) < 1e-4f && std::fabs(t.c) < 1e-4f) ||
                          (std::fabs(t.a) < 1e-4f && std::fabs(t.d) < 1e-4f);
        if (maskCoversLayer)
            picture = {std::ceil(picture.xMin), std::ceil(picture.yMin), std::floor(picture.xMax),
                       std::floor(picture.yMax)};
        region = intersect(region, picture);
    }
    Canvas layer;
    if (!cachedLayer(obj, m, region, maskTransform, mask, maskCoversLayer, layer)) return;
    composite(layer, alpha, blendMode(obj.blendMode));
}

// The object's layer, drawn again only when something drawn in it changed: its content, its mask or the
// transform it is drawn at, but for its place: a layer that only moves (a slide) is moved, by whole pixels.
// Exactly so when it moved by whole pixels; otherwise to the nearest while it keeps moving, and drawn again
// where it comes to rest. Its opacity and blending are applied when it is composited, so a fading group
// keeps its layer.
bool SdlRenderer::cachedLayer(DisplayObject& obj, const Affine& m, Bounds region, const Affine& maskTransform,
                              const CachedTexture* mask, bool maskCoversLayer, Canvas& out) {
    const Canvas& current = canvases_.back();
    const Bounds canvasBounds{static_cast<float>(current.x), static_cast<float>(current.y),
                              static_cast<float>(current.x + current.width),
                              static_cast<float>(current.y + current.height)};
    if (isEmpty(intersect(region, canvasBounds))) return false;
    Digest d;
    d.add(m.a), d.add(m.b), d.add(m.c), d.add(m.d);
    // Drawn whole beyond the canvas, so that it can move in and out of it as it is; one far larger than the
    // canvas is cut to it, and then where it lies is part of what it draws.
    if (region.width() > 2.f * static_cast<float>(current.width) ||
        region.height() > 2.f * static_cast<float>(current.height)) {
        region = intersect(region, canvasBounds);
        d.add(m.tx), d.add(m.ty);
    }
    int x0 = static_cast<int>(std::floor(region.xMin)), y0 = static_cast<int>(std::floor(region.yMin));
    int x1 = static_cast<int>(std::ceil(region.xMax)), y1 = static_cast<int>(std::ceil(region.yMax));
    d.add(static_cast<const void*>(mask ? mask->texture : nullptr));
    digestObject(obj, d, true);
    // How its placeholders are drawn depends on what lies over them, outside the layer too.
    placeholders_.forEachWithin(obj, [&d](const PlaceholderLook& look) { digestLook(look, d); });
    if (d.timed) d.add(std::bit_cast<std::uint64_t>(now_));

    CachedLayer& entry = layers_[&obj];
    if (entry.owner.lock().get() != &obj) {  // a new object where an old one lived
        if (entry.texture) releaseTarget(entry.texture);
        entry = CachedLayer{obj.weak_from_this(), nullptr, {}, 0, 0, {}, {}};
    }
    entry.lastUsed = frameNumber_;
    const Point at{m.tx, m.ty}, lastAt = entry.lastAt;
    entry.lastAt = at;
    if (entry.texture && entry.fingerprint == d.h) {
        const float dx = at.x - entry.drawnAt.x, dy = at.y - entry.drawnAt.y;
        const float wholeX = std::round(dx), wholeY = std::round(dy);
        const bool byWholePixels = std::fabs(dx - wholeX) < 1e-3f && std::fabs(dy - wholeY) < 1e-3f;
        // Put down near its place only on the picture itself: a layer holding it would keep it so.
        const bool moving = (at.x != lastAt.x || at.y != lastAt.y) && canvases_.size() == 1;
        if (byWholePixels || moving) {
            out = entry.canvas;
            out.x += static_cast<int>(wholeX);
            out.y += static_cast<int>(wholeY);
            if (!byWholePixels)  // to be drawn again where it comes to rest
                provisional_ =
                    unite(provisional_, {static_cast<float>(out.x - 1), static_cast<float>(out.y - 1),
                                         static_cast<float>(out.x + out.width + 1),
                                         static_cast<float>(out.y + out.height + 1)});
            return true;
        }
    }
    const int w = x1 - x0, h = y1 - y0;
    if (entry.texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &tw, &th);
        if (tw < w || th < h || tw * th > 4 * w * h + 128 * 128) {
            releaseTarget(entry.texture);
            entry.texture = nullptr;
        }
    }
    if (!entry.texture) entry.texture = pooledTarget(w, h);
    if (!entry.texture) {
        layers_.erase(&obj);
        return false;
    }
    entry.canvas = {entry.texture, x0, y0, w, h};
    entry.drawnAt = at;
    entry.fingerprint = 0;  // unfinished until drawn
    pushCanvas(entry.canvas);
    clearCanvas(entry.canvas);
    drawContent(obj, m, 1, BlendMode::normal);
    if (mask) applyMask(maskTransform, *obj.mask, *mask, maskCoversLayer);
    popCanvas();
    ++layersDrawn_;
    // The entry may have moved while nested layers were added to the map.
    CachedLayer& done = layers_[&obj];
    done.fingerprint = d.h;
    out = done.canvas;
    return true;
}

// Clears a canvas to transparent: only its region when its target is much larger (a clear costs the
// whole texture).
void SdlRenderer::clearCanvas(const Canvas& canvas) {
    int tw = 0, th = 0;
    SDL_QueryTexture(canvas.target, nullptr, nullptr, &tw, &th);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    if (tw * th <= 2 * canvas.width * canvas.height) {
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect all{0, 0, std::min(tw, canvas.width + 1), std::min(th, canvas.height + 1)};
    SDL_RenderFillRect(renderer_, &all);
}

std::uint64_t SdlRenderer::fingerprint(const Group& root, Size deviceSize, double nowMs) const {
    Digest d;
    d.add(deviceSize.width), d.add(deviceSize.height);
    digestObject(root, d);
    if (d.timed) d.add(std::bit_cast<std::uint64_t>(nowMs));
    return d.h;
}

bool SdlRenderer::settled() const { return isEmpty(provisional_); }

void SdlRenderer::forgetLayers() {
    for (auto& [key, entry] : layers_)
        if (entry.texture) releaseTarget(entry.texture);
    layers_.clear();
    drawWholeNextFrame();
}

void SdlRenderer::listPieces(const DisplayObject& obj, const Affine& parent, std::uint64_t inherited,
                             std::vector<DrawnPiece>& out) const {
    if (!obj.isVisible) return;
    const Affine m = parent * obj.localTransform();
    Digest d;
    d.h = inherited;
    if (!digestOwn(obj, d)) {
        // Unseen, an image may still show its placeholder saying what waits at its place.
        if (obj.kind() != ObjectKind::image || static_cast<const Image&>(obj).waitingLabel.empty()) return;
        const auto& image = static_cast<const Image&>(obj);
        d.add(image.file), d.add(image.missing), d.add(image.waitingLabel), d.add(image.tint);
        d.add(obj.x), d.add(obj.y), d.add(obj.xScale), d.add(obj.yScale), d.add(obj.rotation);
        d.add(obj.anchorX), d.add(obj.anchorY), d.add(obj.width), d.add(obj.height);
        if (const PlaceholderLook* look = placeholders_.find(obj)) digestLook(*look, d);
        out.push_back({&obj, d.h, quadBounds(obj.localCorners(), m, 2)});
        return;
    }
    if (d.timed) d.add(std::bit_cast<std::uint64_t>(now_));
    if (const PlaceholderLook* look = placeholders_.find(obj)) digestLook(*look, d);
    if (obj.kind() == ObjectKind::sprite &&
        listSheetPlaceholder(static_cast<const Sprite&>(obj), m, inherited, out))
        return;
    if (!isGroupLike(obj)) {
        out.push_back({&obj, d.h, drawnBounds(obj, m)});
        return;
    }
    // A group draws only its children, each within its own bounds (its opacity, blending and mask act on
    // them there): its own state goes into theirs.
    for (const auto& child : static_cast<const Group&>(obj).children()) listPieces(*child, m, d.h, out);
}

// A missing sheet's placeholder differs from frame to frame only in its label ("#3"): its frame and fill are
// one piece and its label, within the size of its picture (drawn shrunk to fit, never larger), another.
// False when the sprite has its art, or its label's picture is not made yet.
bool SdlRenderer::listSheetPlaceholder(const Sprite& sprite, const Affine& m, std::uint64_t inherited,
                                       std::vector<DrawnPiece>& out) const {
    if (!sprite.sheet || !sprite.sheet->missing) return false;
    const std::string label = placeholderLabelOf(sprite);
    auto it = labels_.find(label);
    const float scale = screenScale(m);
    if (it == labels_.end() || !it->second.texture || scale <= 0) return false;
    // Where the frame's plan moves the label, its place is part of the body; the label's own piece lies there.
    const PlaceholderLook* look = placeholders_.find(sprite);
    Digest body;
    body.h = inherited;
    digestOwn(sprite, body, false, false);
    if (look) digestLook(*look, body);
    out.push_back({&sprite, body.h, drawnBounds(sprite, m)});
    if (look && !look->labelShown) return true;
    Digest words;
    words.h = body.h;
    words.add(label);
    // Where it is drawn (drawPlaceholder): the plan's place, else centred and shrunk to fit.
    const Bounds place =
        look ? look->label
             : centredLabel(sprite.localBox(),
                            {static_cast<float>(it->second.width), static_cast<float>(it->second.height)}, scale);
    const Bounds labelBox = quadBounds(boxCorners(place.xMin, place.yMin, place.width(), place.height()), m, 2);
    out.push_back({&sprite, words.h, labelBox, 1});
    return true;
}

// A piece changed where it differs from the last frame's, appeared, went, or is drawn in another order
// against the pieces kept: there both where it was and where it is.
Bounds SdlRenderer::changedRegion(const std::vector<DrawnPiece>& shown,
                                  const std::vector<DrawnPiece>& pieces) {
    Bounds changed = emptyBounds();
    auto key = [](const DrawnPiece& piece) {
        return reinterpret_cast<std::uintptr_t>(piece.object) * 2 + static_cast<std::uintptr_t>(piece.part);
    };
    std::unordered_map<std::uintptr_t, std::size_t> before;
    before.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) before.emplace(key(shown[i]), i);
    std::vector<bool> kept(shown.size(), false);
    std::size_t lastKept = 0;
    bool anyKept = false;
    for (const DrawnPiece& piece : pieces) {
        auto it = before.find(key(piece));
        if (it != before.end() && !kept[it->second] && shown[it->second].digest == piece.digest &&
            (!anyKept || it->second > lastKept)) {
            kept[it->second] = true;
            lastKept = it->second;
            anyKept = true;
            continue;
        }
        changed = unite(changed, piece.bounds);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!kept[i]) changed = unite(changed, shown[i].bounds);
    return changed;
}

void SdlRenderer::targetsLost() {
    forgetLayers();  // the frame too
    for (auto& [key, pic] : snapshots_) pic.version = 0;
}

void SdlRenderer::drawContent(DisplayObject& obj, const Affine& m, float alpha, BlendMode blend) {
    switch (obj.kind()) {
        case ObjectKind::group:
        case ObjectKind::emitter:
            for (const auto& child : static_cast<Group&>(obj).children()) drawObject(*child, m, alpha);
            break;
        case ObjectKind::image:
            drawImage(static_cast<Image&>(obj), m, alpha, blend);
            break;
        case ObjectKind::sprite:
            drawSprite(static_cast<Sprite&>(obj), m, alpha, blend);
            break;
        case ObjectKind::text:
            drawText(static_cast<Text&>(obj), m, alpha, blend);
            break;
        case ObjectKind::snapshot:
            drawSnapshot(static_cast<Snapshot&>(obj), m, alpha, blend);
            break;
        case ObjectKind::rect:
        case ObjectKind::roundedRect:
        case ObjectKind::circle:
        case ObjectKind::polygon:
            drawShape(obj, m, alpha, blend);
            break;
    }
}

void SdlRenderer::drawImage(Image& image, const Affine& m, float alpha, BlendMode blend) {
    if (auto art = placeholderArt(image)) {
        drawPlaceholder(image, *art, m, alpha, blend);
        return;
    }
    const CachedTexture* t = imageTexture(image.file);
    QuadSpec q{image.localCorners(), 0, 0, 1, 1, image.tint, alpha, &image.filter, now_};
    // An opaque picture drawn whole (a scene's background) covers what lies beneath: no blending to do.
    const bool covers = t->opaque && blend == BlendMode::normal && alpha >= 1 && image.tint.a >= 1 &&
                        image.filter.kind == FilterKind::none;
    drawQuad(t->texture, q, m, covers ? SDL_BLENDMODE_NONE : blendMode(blend));
}

void SdlRenderer::drawSprite(Sprite& sprite, const Affine& m, float alpha, BlendMode blend) {
    if (!sprite.sheet) return;
    const ImageSheet& sheet = *sprite.sheet;
    int frame = sprite.sheetFrame();
    if (auto art = placeholderArt(sprite)) {
        drawPlaceholder(sprite, *art, m, alpha, blend);
        return;
    }
    const CachedTexture* t = imageTexture(sheet.file);
    Point origin = sheet.frameOrigin(frame);
    float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    QuadSpec q{sprite.localCorners(),
               origin.x / tw,
               origin.y / th,
               (origin.x + static_cast<float>(sheet.frameWidth)) / tw,
               (origin.y + static_cast<float>(sheet.frameHeight)) / th,
               sprite.tint,
               alpha,
               &sprite.filter,
               now_};
    drawQuad(t->texture, q, m, blendMode(blend));
}

void SdlRenderer::drawText(Text& text, const Affine& m, float alpha, BlendMode blend) {
    if (text.lines().empty()) return;
    // Drawn at its size on screen, so that scaled text stays sharp.
    int pixelSize = static_cast<int>(std::lround(text.fontSize() * screenScale(m)));
    if (pixelSize < 1) return;
    pixelSize = std::min(pixelSize, 1024);
    std::string key = text.font() + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                      std::to_string(static_cast<int>(text.align()));
    for (const auto& line : text.lines()) key += '\x1f' + line;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        RenderedText rendered = text_.render(text.lines(), text.font(), pixelSize, text.align());
        it = texts_.emplace(key, makeTexture(rendered.surface.get())).first;
    }
    CachedTexture& t = it->second;
    t.lastUsed = frameNumber_;
    if (!t.texture) return;
    float k = text.fontSize() / static_cast<float>(pixelSize);
    float w = static_cast<float>(t.width) * k, h = static_cast<float>(t.height) * k;
    Bounds box = text.localBox();
    float x0 = text.align() == TextAlign::left     ? box.xMin
               : text.align() == TextAlign::center ? (box.xMin + box.xMax - w) / 2
                                                   : box.xMax - w;
    QuadSpec q{boxCorners(x0, box.yMin, w, h), 0, 0, 1, 1, text.tint, alpha, nullptr, now_};
    drawQuad(t.texture, q, m, blendMode(blend));
}

void SdlRenderer::drawShape(DisplayObject& obj, const Affine& m, float alpha, BlendMode blend) {
    Bounds box = obj.localBox();
    Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    float scale = screenScale(m);
    std::vector<Point> outline;
    switch (obj.kind()) {
        case ObjectKind::rect: {
            auto corners = obj.localCorners();
            outline.assign(corners.begin(), corners.end());
            break;
        }
        case ObjectKind::roundedRect: {
            float r = static_cast<RoundedRect&>(obj).cornerRadius;
            outline = roundedRectOutline(box, r, std::clamp(static_cast<int>(r * scale / 3), 3, 16));
            break;
        }
        case ObjectKind::circle: {
            float r = static_cast<Circle&>(obj).radius;
            outline = circleOutline(r, circleSegments(r * scale));
            for (Point& p : outline) p = {p.x + centre.x, p.y + centre.y};
            break;
        }
        case ObjectKind::polygon:
            outline = static_cast<Polygon&>(obj).vertices;
            for (Point& p : outline) p = {p.x + centre.x, p.y + centre.y};
            break;
        default:
            return;
    }
    Affine cm = toCanvas(m);
    mesh_.clear();
    appendPolygon(mesh_, outline, premultiplied(obj.tint, alpha), cm);
    if (obj.kind() == ObjectKind::rect || obj.kind() == ObjectKind::roundedRect) {
        const Rect& r = static_cast<Rect&>(obj);
        if (r.strokeWidth > 0 && r.strokeColor.a > 0)
            appendStroke(mesh_, outline, r.strokeWidth, premultiplied(r.strokeColor, alpha), cm);
    }
    submit(nullptr, blendMode(blend));
}

void SdlRenderer::drawSnapshot(Snapshot& snapshot, const Affine& m, float alpha, BlendMode blend) {
    SnapshotPicture& pic = snapshots_[&snapshot];
    if (pic.owner.lock().get() != &snapshot) {  // a new snapshot where an old one lived
        if (pic.picture.texture) SDL_DestroyTexture(pic.picture.texture);
        pic = SnapshotPicture{snapshot.weak_from_this(), {}, 0};
    }
    int w = std::clamp(static_cast<int>(std::lround(snapshot.width)), 1, 8192);
    int h = std::clamp(static_cast<int>(std::lround(snapshot.height)), 1, 8192);
    if (pic.picture.width != w || pic.picture.height != h) {
        if (pic.picture.texture) SDL_DestroyTexture(pic.picture.texture);
        pic.picture = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h),
                       w, h};
        if (pic.picture.texture) SDL_SetTextureScaleMode(pic.picture.texture, SDL_ScaleModeLinear);
        pic.version = 0;
    }
    if (!pic.picture.texture) return;
    if (pic.version != snapshot.version) {
        // Its own root: the group drawn about the picture's centre.
        pushCanvas({pic.picture.texture, 0, 0, w, h});
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        drawObject(*snapshot.group, Affine{1, 0, 0, 1, static_cast<float>(w) / 2, static_cast<float>(h) / 2},
                   1);
        popCanvas();
        pic.version = snapshot.version;
    }
    pic.picture.lastUsed = frameNumber_;
    QuadSpec q{snapshot.localCorners(), 0, 0, 1, 1, snapshot.tint, alpha, &snapshot.filter, now_};
    drawQuad(pic.picture.texture, q, m, blendMode(blend));
}

// What a drawn object shows while its picture is missing: the file that names its colour and its label (the
// words its art carries where the game gives them, else the file's name, and a sheet's frame number).
std::optional<PlaceholderArt> SdlRenderer::placeholderArt(const DisplayObject& obj) {
    if (obj.kind() == ObjectKind::image) {
        const auto& image = static_cast<const Image&>(obj);
        if (!image.missing && imageTexture(image.file)) return std::nullopt;
        return PlaceholderArt{
            image.file, image.placeholderLabel.empty() ? fileLabel(image.file) : image.placeholderLabel};
    }
    if (obj.kind() == ObjectKind::sprite) {
        const auto& sprite = static_cast<const Sprite&>(obj);
        if (!sprite.sheet || (!sprite.sheet->missing && imageTexture(sprite.sheet->file)))
            return std::nullopt;
        return PlaceholderArt{sprite.sheet->file, placeholderLabelOf(sprite)};
    }
    return std::nullopt;
}

// A missing picture is drawn as a labelled diagram of itself: its frame, a light see-through fill and its
// name, so that what lies beneath still shows. An additive or screen-blended one is its frame and name only:
// any fill would wash out the screen beneath. Where the frame's plan says so, the fill is opaque (text lies
// on it, or it stands for a JPEG) and the label moves aside or is left out (placeholder_plan.h).
void SdlRenderer::drawPlaceholder(const DisplayObject& obj, const PlaceholderArt& art, const Affine& m,
                                  float alpha, BlendMode blend) {
    // Wholly off the canvas (a control parked off screen) it shows nothing, and its label is not even made:
    // the first frame would otherwise lay out and draw the name of every parked control.
    const Canvas& canvas = canvases_.back();
    const Bounds onCanvas{static_cast<float>(canvas.x), static_cast<float>(canvas.y),
                          static_cast<float>(canvas.x + canvas.width),
                          static_cast<float>(canvas.y + canvas.height)};
    if (isEmpty(intersect(quadBounds(obj.localCorners(), m, 2 + filterMargin(obj.filter) * screenScale(m)),
                          onCanvas)))
        return;
    const PlaceholderLook* look = placeholders_.find(obj);
    Color colour = times(placeholderColor(art.file), obj.tint);
    const auto corners = obj.localCorners();
    if (blend == BlendMode::normal) {
        Color fill = colour;
        if (look && look->fill)
            fill = {look->fill->r, look->fill->g, look->fill->b, colour.a};
        else
            fill.a *= placeholderFillAlpha;
        QuadSpec q{corners, 0, 0, 1, 1, fill, alpha, &obj.filter, now_};
        drawQuad(nullptr, q, m, blendMode(blend));
        if (look) {
            const Color patch{look->patchColour.r, look->patchColour.g, look->patchColour.b, colour.a};
            for (const Bounds& p : look->patches)
                drawQuad(nullptr, {boxCorners(p.xMin, p.yMin, p.width(), p.height()), 0, 0, 1, 1, patch, alpha,
                                   nullptr, now_},
                         m, blendMode(blend));
        }
    }
    float scale = screenScale(m);
    if (scale <= 0) return;
    Bounds box = obj.localBox();

    // The frame, two pixels wide on screen: each edge a band between the outline and the outline drawn in.
    const float insetX = std::min(0.5f, 2 / scale / std::max(1e-3f, box.width() / 2)),
                insetY = std::min(0.5f, 2 / scale / std::max(1e-3f, box.height() / 2));
    Point centre{0, 0};
    for (const auto& c : corners) centre = {centre.x + c.x / 4, centre.y + c.y / 4};
    std::array<Point, 4> inner;
    for (int i = 0; i < 4; ++i)
        inner[i] = {corners[i].x + (centre.x - corners[i].x) * insetX,
                    corners[i].y + (centre.y - corners[i].y) * insetY};
    mesh_.clear();
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        QuadSpec edge{{corners[i], inner[i], inner[j], corners[j]}, 0, 0, 1, 1, colour, alpha, nullptr, now_};
        appendQuad(mesh_, edge, toCanvas(m));
    }
    submit(nullptr, blendMode(blend));

    // The name, at a small size on screen, shrunk to fit the rectangle.
    if (look && !look->labelShown) return;
    const CachedTexture* t = labelTexture(art.label);
    if (!t) return;
    const Bounds place =
        look ? look->label
             : centredLabel(box, {static_cast<float>(t->width), static_cast<float>(t->height)}, scale);
    if (place.width() <= 0 || place.height() <= 0) return;
    const Color ink = look ? Color{look->ink.r, look->ink.g, look->ink.b, colour.a} : lighter(colour);
    QuadSpec text{boxCorners(place.xMin, place.yMin, place.width(), place.height()),
                  0,
                  0,
                  1,
                  1,
                  ink,
                  alpha,
                  nullptr,
                  now_};
    // Mirrored or turned over, the words still read from left to right, the right way up.
    if (m.a < 0) std::swap(text.u0, text.u1);
    if (m.d < 0) std::swap(text.v0, text.v1);
    if (obj.filter.kind == FilterKind::linearWipe) {  // wiped away with its rectangle
        text.filter = &obj.filter;
        text.filterArea = {(place.xMin - box.xMin) / box.width(), (place.yMin - box.yMin) / box.height(),
                           (place.xMax - box.xMin) / box.width(), (place.yMax - box.yMin) / box.height()};
    }
    drawQuad(t->texture, text, m, blendMode(blend));
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const QuadSpec& quad, const Affine& m, SDL_BlendMode mode) {
    mesh_.clear();
    appendQuad(mesh_, quad, toCanvas(m));
    submit(texture, mode);
}

void SdlRenderer::submit(SDL_Texture* texture, SDL_BlendMode mode) {
    if (mesh_.empty()) return;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
}

// A transparent image whose art is missing but which marks what waits at its place (a take spot's item) is
// drawn as its placeholder saying so; with its art present it stays unseen, as any transparent object.
void SdlRenderer::drawWaiting(Image& image, const Affine& parent, float parentAlpha) {
    if (image.waitingLabel.empty()) return;
    if (!placeholderArt(image)) return;
    drawPlaceholder(image, {image.file, image.waitingLabel}, parent * image.localTransform(),
                    std::min(parentAlpha, 1.f), image.blendMode);
}

// ---- The hotspot view ----

// Each touchable object's outline, two pixels wide, and its name on a dark tab, drawn last over the whole
// frame: at the spot's top-left corner, or where on the spot it is not hidden by the spots above it or their
// names (placeLabels); topmost objects are drawn last.
void SdlRenderer::drawHotspots(Group& root) {
    const auto spots = listHotspots(root);
    const Color line{1, 0.85f, 0.1f, 1}, tab{0, 0, 0, 0.7f};
    const Affine canvas = toCanvas(Affine{});
    std::vector<const CachedTexture*> names(spots.size());
    std::vector<Size> tabs(spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (!spots[i].name.empty()) names[i] = labelTexture(spots[i].name);
        if (names[i])
            tabs[i] = {static_cast<float>(names[i]->width) + 4, static_cast<float>(names[i]->height) + 2};
    }
    const auto at = placeLabels(spots, tabs, frameSize_);
    for (std::size_t i = spots.size(); i-- > 0;) {
        const auto spot = spots.begin() + static_cast<std::ptrdiff_t>(i);
        // Controls parked off the picture while out of play are left out: nothing can touch them there.
        const Bounds& b = spot->bounds;
        if (b.xMax < 0 || b.yMax < 0 || b.xMin > frameSize_.width || b.yMin > frameSize_.height) continue;
        const auto& outline = spot->outline;
        mesh_.clear();
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const Point p = outline[k], q = outline[(k + 1) % outline.size()];
            const float dx = q.x - p.x, dy = q.y - p.y, length = std::sqrt(dx * dx + dy * dy);
            if (length <= 0) continue;
            const float nx = -dy / length, ny = dx / length;  // one pixel either side
            QuadSpec edge{{Point{p.x + nx, p.y + ny}, Point{p.x - nx, p.y - ny}, Point{q.x - nx, q.y - ny},
                           Point{q.x + nx, q.y + ny}},
                          0,
                          0,
                          1,
                          1,
                          line,
                          1,
                          nullptr,
                          now_};
            appendQuad(mesh_, edge, canvas);
        }
        submit(nullptr, normal_);
        const CachedTexture* t = names[i];
        if (!t || !at[i]) continue;
        const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
        const float x0 = at[i]->x, y0 = at[i]->y;
        drawQuad(nullptr, {boxCorners(x0, y0, w + 4, h + 2), 0, 0, 1, 1, tab, 1, nullptr, now_}, Affine{},
                 normal_);
        drawQuad(t->texture, {boxCorners(x0 + 2, y0 + 1, w, h), 0, 0, 1, 1, line, 1, nullptr, now_}, Affine{},
                 normal_);
    }
}

// ---- Layers ----

void SdlRenderer::pushCanvas(const Canvas& canvas) {
    canvases_.push_back(canvas);
    SDL_SetRenderTarget(renderer_, canvas.target);
    applyClip();
}

void SdlRenderer::popCanvas() {
    canvases_.pop_back();
    SDL_SetRenderTarget(renderer_, canvases_.empty() ? nullptr : canvases_.back().target);
    applyClip();
}

// The picture keeps its clip while layers are drawn into other targets (which are drawn whole).
void SdlRenderer::applyClip() {
    SDL_RenderSetClipRect(renderer_, canvases_.size() == 1 && pictureClip_ ? &*pictureClip_ : nullptr);
}

bool SdlRenderer::beginLayer(Bounds region) {
    const Canvas& current = canvases_.back();
    region = intersect(region, {static_cast<float>(current.x), static_cast<float>(current.y),
                                static_cast<float>(current.x + current.width),
                                static_cast<float>(current.y + current.height)});
    if (isEmpty(region)) return false;
    int x0 = static_cast<int>(std::floor(region.xMin)), y0 = static_cast<int>(std::floor(region.yMin));
    int x1 = static_cast<int>(std::ceil(region.xMax)), y1 = static_cast<int>(std::ceil(region.yMax));
    SDL_Texture* target = pooledTarget(x1 - x0, y1 - y0);
    if (!target) return false;
    pushCanvas({target, x0, y0, x1 - x0, y1 - y0});
    clearCanvas(canvases_.back());
    return true;
}

SdlRenderer::Canvas SdlRenderer::endLayer() {
    Canvas layer = canvases_.back();
    popCanvas();
    return layer;
}

void SdlRenderer::composite(const Canvas& layer, float alpha, SDL_BlendMode mode) {
    int tw = 0, th = 0;
    SDL_QueryTexture(layer.target, nullptr, nullptr, &tw, &th);
    const Canvas& current = canvases_.back();
    float u = static_cast<float>(layer.width) / static_cast<float>(tw);
    float v = static_cast<float>(layer.height) / static_cast<float>(th);
    QuadSpec q{boxCorners(static_cast<float>(layer.x - current.x), static_cast<float>(layer.y - current.y),
                          static_cast<float>(layer.width), static_cast<float>(layer.height)),
               0,
               0,
               u,
               v,
               Color{},
               alpha,
               nullptr,
               now_};
    mesh_.clear();
    appendQuad(mesh_, q, Affine{});
    submit(layer.target, mode);
}

void SdlRenderer::applyMask(const Affine& maskTransform, const Mask& mask, const CachedTexture& picture,
                            bool coversLayer) {
    QuadSpec q{boxCorners(-mask.width / 2, -mask.height / 2, mask.width, mask.height),
               0,
               0,
               1,
               1,
               Color{},
               1,
               nullptr,
               now_};
    if (coversLayer) {
        drawQuad(picture.texture, q, maskTransform, multiplyByAlpha_);
        return;
    }
    // The mask's light drawn into a layer of its own, dark all round it, then multiplied into the content.
    const Canvas content = canvases_.back();
    if (!beginLayer({static_cast<float>(content.x), static_cast<float>(content.y),
                     static_cast<float>(content.x + content.width),
                     static_cast<float>(content.y + content.height)}))
        return;
    drawQuad(picture.texture, q, maskTransform, normal_);
    Canvas light = endLayer();
    composite(light, 1, multiplyByAlpha_);
    releaseTarget(light.target);
}

SDL_Texture* SdlRenderer::pooledTarget(int width, int height) {
    PooledTarget* best = nullptr;
    for (auto& t : targets_) {
        if (t.inUse || t.width < width || t.height < height) continue;
        // A small layer leaves the large targets to the full-screen effects.
        if (t.width * t.height > 4 * width * height + 128 * 128) continue;
        if (!best || t.width * t.height < best->width * best->height) best = &t;
    }
    if (!best) {
        // Rounded up, so that a layer that grows a little from frame to frame keeps its texture.
        int w = (width + 127) / 128 * 128, h = (height + 127) / 128 * 128;
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) {
            SDL_Log("cannot make a %dx%d layer: %s", w, h, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        targets_.push_back({t, w, h});
        best = &targets_.back();
    }
    best->inUse = true;
    best->lastUsed = frameNumber_;
    return best->texture;
}

void SdlRenderer::releaseTarget(SDL_Texture* texture) {
    for (auto& t : targets_)
        if (t.texture == texture) t.inUse = false;
}

// ---- Helpers ----

Bounds SdlRenderer::drawnBounds(const DisplayObject& obj, const Affine& m) const {
    if (!obj.isVisible || obj.alpha <= 0) return emptyBounds();
    if (isGroupLike(obj)) {
        Bounds b = emptyBounds();
        for (const auto& child : static_cast<const Group&>(obj).children())
            b = unite(b, drawnBounds(*child, m * child->localTransform()));
        return b;
    }
    float margin = 2 + filterMargin(obj.filter) * screenScale(m);
    if (obj.kind() == ObjectKind::text) margin += static_cast<const Text&>(obj).fontSize() * screenScale(m);
    if (obj.kind() == ObjectKind::rect || obj.kind() == ObjectKind::roundedRect)
        margin += static_cast<const Rect&>(obj).strokeWidth * screenScale(m);
    return quadBounds(obj.localCorners(), m, margin);
}

Affine SdlRenderer::toCanvas(const Affine& m) const {
    const Canvas& c = canvases_.back();
    return Affine{1, 0, 0, 1, -static_cast<float>(c.x), -static_cast<float>(c.y)} * m;
}

SDL_BlendMode SdlRenderer::blendMode(BlendMode mode) const {
    if (!fullBlending_) return mode == BlendMode::normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
    switch (mode) {
        case BlendMode::additive:
            return additive_;
        case BlendMode::screen:
            return screen_;
        case BlendMode::normal:
            break;
    }
    return normal_;
}

SdlRenderer::CachedTexture SdlRenderer::makeTexture(SDL_Surface* surface, bool opaque) {
    CachedTexture t;
    t.lastUsed = frameNumber_;
    t.opaque = opaque;
    if (!surface) return t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t.texture) {
        SDL_Log("cannot make a texture: %s", SDL_GetError());
        return t;
    }
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.width = surface->w;
    t.height = surface->h;
    return t;
}

namespace {

// The pictures the tree will draw that `made` does not know yet, each once, in drawing order.
void collectPictures(const DisplayObject& obj, const std::function<bool(const std::string&)>& made,
                     std::vector<std::string>& files) {
    if (!obj.isVisible) return;
    auto want = [&](const std::string& file, bool missing) {
        if (missing || made(file) || std::find(files.begin(), files.end(), file) != files.end()) return;
        files.push_back(file);
    };
    switch (obj.kind()) {
        case ObjectKind::image:
            want(static_cast<const Image&>(obj).file, static_cast<const Image&>(obj).missing);
            break;
        case ObjectKind::sprite:
            if (const auto& sheet = static_cast<const Sprite&>(obj).sheet) want(sheet->file, sheet->missing);
            break;
        case ObjectKind::snapshot:
            collectPictures(*static_cast<const Snapshot&>(obj).group, made, files);
            break;
        default:
            if (isGroupLike(obj))
                for (const auto& child : static_cast<const Group&>(obj).children())
                    collectPictures(*child, made, files);
            break;
    }
}

std::unique_ptr<SdlRenderer::Decoding> decodeOnWorkers(const std::vector<std::string>& files,
                                                       ImageLibrary& images) {
    if (files.empty()) return nullptr;
    startImageDecoders();
    auto decoding = std::make_unique<SdlRenderer::Decoding>();
    for (const auto& file : files) {
        auto& picture = decoding->pictures.emplace_back();
        picture.file = file;
        picture.path = images.resolve(file);
    }
    const std::size_t workers =
        std::min<std::size_t>(files.size(), std::max(2u, std::thread::hardware_concurrency()));
    for (std::size_t w = 0; w < workers; ++w)
        decoding->workers.emplace_back([work = decoding.get()] {
            for (std::size_t i; (i = work->next++) < work->pictures.size();) {
                auto& picture = work->pictures[i];
                picture.pixels = loadPremultiplied(picture.path, &picture.opaque);
            }
            SDL_TLSCleanup();  // SDL's per-thread data (its error text) goes with the thread
        });
    return decoding;
}

}  // namespace

std::unique_ptr<SdlRenderer::Decoding> SdlRenderer::decodeAhead(const Group& root) {
    std::vector<std::string> files;
    collectPictures(
        root, [this](const std::string& file) { return imageTextures_.contains(file); }, files);
    if (files.size() < 2) return nullptr;  // one picture is decoded where it is drawn
    return decodeOnWorkers(files, images_);
}

std::unique_ptr<SdlRenderer::Decoding> SdlRenderer::decodeBeforeStart(const Group& root,
                                                                      ImageLibrary& images) {
    std::vector<std::string> files;
    collectPictures(
        root, [](const std::string&) { return false; }, files);
    return decodeOnWorkers(files, images);
}

void SdlRenderer::collectDecoded(std::unique_ptr<Decoding> decoding) {
    if (!decoding) return;
    for (auto& worker : decoding->workers) worker.join();
    for (auto& picture : decoding->pictures)
        imageTextures_.emplace(std::move(picture.file), makeTexture(picture.pixels.get(), picture.opaque));
}

const SdlRenderer::CachedTexture* SdlRenderer::imageTexture(const std::string& file) {
    auto it = imageTextures_.find(file);
    if (it == imageTextures_.end()) {
        bool opaque = false;
        SurfacePtr pixels = loadPremultiplied(images_.resolve(file), &opaque);
        it = imageTextures_.emplace(file, makeTexture(pixels.get(), opaque)).first;
    }
    it->second.lastUsed = frameNumber_;
    return it->second.texture ? &it->second : nullptr;
}

const SdlRenderer::CachedTexture* SdlRenderer::maskTexture(const std::string& file) {
    auto it = masks_.find(file);
    if (it == masks_.end()) {
        // The light as alpha, once per file; the library's copy for hit-testing is used when it has one.
        std::optional<LightMap> own;
        const LightMap* light = images_.lightMap(file);
        if (!light && (own = decodeLightMap(images_.resolve(file)))) light = &*own;
        SurfacePtr pixels;
        if (light && light->width > 0 && light->height > 0) {
            pixels.reset(
                SDL_CreateRGBSurfaceWithFormat(0, light->width, light->height, 32, SDL_PIXELFORMAT_RGBA32));
            for (int y = 0; pixels && y < light->height; ++y) {
                auto* row = static_cast<std::uint8_t*>(pixels->pixels) +
                            static_cast<std::ptrdiff_t>(y) * pixels->pitch;
                for (int x = 0; x < light->width; ++x) {
                    std::uint8_t l = light->at(x, y);
                    row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = row[4 * x + 3] = l;
                }
            }
        }
        it = masks_.emplace(file, makeTexture(pixels.get())).first;
    }
    it->second.lastUsed = frameNumber_;
    return it->second.texture ? &it->second : nullptr;  // none: a missing mask shows everything
}

void SdlRenderer::openLabelFace(SdlTextMetrics& text) { text.layout("a", labelFont, labelPixelSize, 0); }

const SdlRenderer::CachedTexture* SdlRenderer::labelTexture(const std::string& label) {
    auto it = labels_.find(label);
    if (it == labels_.end()) {
        TextLayout layout = text_.layout(label, labelFont, labelPixelSize, labelWrapWidth);
        RenderedText rendered = text_.render(layout.lines, labelFont, labelPixelSize, TextAlign::center);
        it = labels_.emplace(label, makeTexture(rendered.surface.get())).first;
    }
    it->second.lastUsed = frameNumber_;
    return it->second.texture ? &it->second : nullptr;
}

void SdlRenderer::sweepCaches() {
    auto sweep = [this](auto& cache, std::uint64_t keep) {
        std::erase_if(cache, [&](auto& item) {
            const auto& entry = item.second;
            if (frameNumber_ - entry.lastUsed <= keep) return false;
            if (entry.texture) SDL_DestroyTexture(entry.texture);
            return true;
        });
    };
    sweep(imageTextures_, keepImageFrames);
    sweep(masks_, keepImageFrames);
    sweep(labels_, keepImageFrames);
    sweep(texts_, keepTextFrames);
    std::erase_if(snapshots_, [&](auto& item) {
        const SnapshotPicture& pic = item.second;
        if (!pic.owner.expired() && frameNumber_ - pic.picture.lastUsed <= keepImageFrames) return false;
        if (pic.picture.texture) SDL_DestroyTexture(pic.picture.texture);
        return true;
    });
    std::erase_if(layers_, [&](auto& item) {
        const CachedLayer& layer = item.second;
        if (!layer.owner.expired() && frameNumber_ - layer.lastUsed <= keepTargetFrames) return false;
        if (layer.texture) releaseTarget(layer.texture);
        return true;
    });
    // Full-screen targets stay for the window's life: effects need them at once (made again on resize).
    const int fullW = static_cast<int>(frameSize_.width), fullH = static_cast<int>(frameSize_.height);
    std::erase_if(targets_, [&](PooledTarget& t) {
        if (t.inUse || frameNumber_ - t.lastUsed <= keepTargetFrames) return false;
        if (t.width >= fullW && t.height >= fullH) return false;
        SDL_DestroyTexture(t.texture);
        return true;
    });
}

// ---- Off screen ----

OffscreenRenderer::OffscreenRenderer(ImageLibrary& images, Size deviceSize, SdlTextMetrics* text)
    : deviceSize_(deviceSize),
      ownText_(text ? nullptr : std::make_unique<SdlTextMetrics>()),
      textInUse_(text ? text : ownText_.get()) {
    ignoringLibraryLeaks([&] {
        start(images);
        // The driver finishes starting on its first picture.
        if (renderer_) renderer_->renderFrame(*Group::create(), {1, 1}, 0);
        return 0;
    });
}

void OffscreenRenderer::start(ImageLibrary& images) {
    bool chooseDriver = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // No display is needed: SDL's off-screen driver, unless the caller chose a driver.
        const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
        chooseDriver = !chosen || !*chosen;
        if (chooseDriver) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (chooseDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!videoStarted_) {
        SDL_Log("no video for off-screen drawing: %s", SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window_) window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    if (!window_) {
        SDL_Log("no off-screen window: %s", SDL_GetError());
        return;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer_)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer_) {
        SDL_Log("no off-screen renderer: %s", SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, images, *textInUse_);
}

OffscreenRenderer::~OffscreenRenderer() {
    ignoringLibraryLeaks([this] {
        renderer_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 0;
    });
}

SurfacePtr OffscreenRenderer::render(Group& root, double nowMs) {
    return ignoringLibraryLeaks([&]() -> SurfacePtr {
        if (!renderer_ || !renderer_->renderFrame(root, deviceSize_, nowMs)) return nullptr;
        return renderer_->readFrame();
    });
}

bool OffscreenRenderer::screenshot(Group& root, const std::filesystem::path& file, double nowMs) {
    return ignoringLibraryLeaks([&] {
        return renderer_ && renderer_->renderFrame(root, deviceSize_, nowMs) && renderer_->saveFrame(file);
    });
}

std::function<bool(Group&, const std::filesystem::path&)> makeOffscreenScreenshotter(ImageLibrary& images,
                                                                                     Size deviceSize,
                                                                                     bool showHotspots,
                                                                                     SdlTextMetrics* text) {
    auto holder = std::make_shared<std::unique_ptr<OffscreenRenderer>>();
    return [holder, &images, deviceSize, showHotspots, text](Group& root, const std::filesystem::path& file) {
        if (!*holder) {
            *holder = std::make_unique<OffscreenRenderer>(images, deviceSize, text);
            if ((*holder)->ok()) (*holder)->renderer().showHotspots = showHotspots;
        }
        return (*holder)->screenshot(root, file);
    };
}

}  // namespace platform

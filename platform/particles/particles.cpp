/*
 * Creates, moves and retires short-lived images for particle effects. attach links a type to an
 * emitter by name, start arms the emitter, and each update moves the living particles before
 * emitDue creates those that have come due. Old and new particles both go through move, which also
 * decides when one is finished. Emitters and images are locked before use, so an emitter removed
 * from the display loses its entry at the next update.
 */
#include "platform/particles/particles.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double timeSlack = 1e-6;
constexpr float framesPerSecond = 60;

// Turns a unit() value into an amount either side of 0: 0.75 with variation 20 gives 10. A
// variation of 0 draws no random number.
float spread(Random& random, float variation) {
    return variation == 0 ? 0.f : static_cast<float>((random.unit() * 2 - 1) * variation);
}

bool outside(const Bounds& b, const Bounds& screen) {
    return b.xMax < screen.xMin || b.xMin > screen.xMax || b.yMax < screen.yMin || b.yMin > screen.yMax;
}
}  // namespace

// Live particles hold an index into types_, so a type is replaced in place or added at the end.
// Particles already flying take the new values at their next move.
void Particles::createType(const std::string& name, ParticleType type) {
    for (auto& [n, t] : types_) {
        if (n == name) {
            t = std::move(type);
            return;
        }
    }
    types_.emplace_back(name, std::move(type));
}

std::size_t Particles::typeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < types_.size(); ++i) {
        if (types_[i].first == name) return i;
    }
    return types_.size();
}

Particles::EmitterEntry* Particles::entry(const std::string& name) {
    for (auto& [n, e] : emitters_) {
        if (n == name) return &e;
    }
    return nullptr;
}

Ptr<Emitter> Particles::createEmitter(const std::string& name, Group* parent, float x, float y,
                                      float direction, bool loop) {
    if (EmitterEntry* old = entry(name)) {
        if (auto em = old->emitter.lock()) em->removeSelf();
        std::erase_if(emitters_, [&name](const auto& e) { return e.first == name; });
    }
    auto emitter = std::make_shared<Emitter>();
    emitter->images = &display_.images();
    emitter->x = x;
    emitter->y = y;
    emitter->direction = direction;
    emitter->loop = loop;
    emitter->emitterName = name;
    if (parent) parent->insert(emitter);
    EmitterEntry e;
    e.emitter = emitter;
    emitters_.emplace_back(name, std::move(e));
    return emitter;
}

void Particles::attach(const std::string& emitterName, const std::string& typeName, float rate,
                       double duration, double delay) {
    EmitterEntry* e = entry(emitterName);
    if (!e) return;
    Feed f;
    // The name is looked up when emitting, so the type may be created after this call.
    f.type = typeName;
    f.rate = std::max(rate, 0.f);
    f.duration = std::max(duration, 0.0);
    f.delay = std::max(delay, 0.0);
    e->feeds.push_back(std::move(f));
}

void Particles::start(const std::string& emitterName) {
    EmitterEntry* e = entry(emitterName);
    if (!e) return;
    e->running = true;
    // The next update sets the start time, so feed delays count from that frame. Particles from an
    // earlier run live on.
    e->startedAt = -1;
    for (Feed& f : e->feeds) f.emitted = 0;
}

void Particles::stop(const std::string& emitterName) {
    if (EmitterEntry* e = entry(emitterName)) e->running = false;
}

void Particles::clearAll() {
    for (auto& [name, e] : emitters_) {
        if (auto em = e.emitter.lock()) {
            em->clear();
            em->removeSelf();
        }
    }
    emitters_.clear();
    types_.clear();
}

std::size_t Particles::particleCount() const {
    std::size_t n = 0;
    for (const auto& [name, e] : emitters_) n += e.live.size();
    return n;
}

void Particles::emit(EmitterEntry& e, Emitter& emitter, std::size_t index, double bornAt, double now) {
    const ParticleType& t = types_[index].second;
    std::string file;
    if (!t.images.empty())
        file = t.images[static_cast<std::size_t>(random_.uniform(0, static_cast<int>(t.images.size()) - 1))];
    auto image = display_.newImageRect(&emitter, file, t.imageWidth, t.imageHeight);
    image->anchorX = t.imageAnchorX;
    image->anchorY = t.imageAnchorY;
    image->blendMode = t.blendMode;
    image->tint = t.colorStart;
    if (t.emitFromDisc && t.emissionRadius > 0) {
        // The square root spreads points evenly over the disc's area: half the radius holds a
        // quarter of the area, and a random 0.25 gives half the radius.
        double r = t.emissionRadius * std::sqrt(random_.unit()), a = 2 * pi * random_.unit();
        image->x = static_cast<float>(r * std::cos(a));
        image->y = static_cast<float>(r * std::sin(a));
    }
    double direction = (emitter.direction + spread(random_, t.directionVariation)) * pi / 180;
    Live p;
    p.image = image;
    p.type = index;
    p.bornAt = bornAt;
    p.dirX = static_cast<float>(std::cos(direction));
    p.dirY = static_cast<float>(std::sin(direction));
    p.speed = t.velocityStart + spread(random_, t.velocityVariation);
    p.scale = std::max(0.f, t.scaleStart + spread(random_, t.scaleVariation));
    p.rotation = spread(random_, t.rotationVariation);
    // Moves the particle by the time since its birth, so births within one frame do not clump: at
    // 120 a second, neighbours are 8.3 ms apart. This call also sets the first alpha, scale and
    // rotation.
    if (move(p, t, emitter, now, std::max(now - bornAt, 0.0))) {
        e.live.push_back(std::move(p));
    } else {
        image->removeSelf();
    }
}

void Particles::emitDue(EmitterEntry& e, Emitter& emitter, double now) {
    if (e.startedAt < 0) e.startedAt = now;
    double cycle = 0;
    bool endless = false;
    for (const Feed& f : e.feeds) {
        if (f.duration <= 0) endless = true;
        cycle = std::max(cycle, f.delay + f.duration);
    }
    // Each pass handles one cycle, so a long frame is caught up. With a cycle of 1000 ms and 2300
    // ms gone, a looping emitter runs two whole cycles, then 300 ms of the third.
    for (;;) {
        double elapsed = now - e.startedAt;
        for (Feed& f : e.feeds) {
            std::size_t index = typeIndex(f.type);
            if (index == types_.size() || f.rate <= 0) continue;
            double active = elapsed - f.delay;
            if (active + timeSlack < 0) continue;
            // Particle k leaves at k / rate seconds into the feed.
            auto due = static_cast<long long>(std::floor(f.rate * active / 1000 + 1e-9)) + 1;
            // At rate 10, 250 ms into the feed, due is 2 + 1 = 3: births at 0, 100 and 200 ms. A
            // duration of 500 caps it at 5, as a birth at 500 ms falls outside the feed.
            if (f.duration > 0) {
                due = std::min(due, static_cast<long long>(std::ceil(f.rate * f.duration / 1000 - 1e-9)));
            }
            while (f.emitted < due) {
                double bornAt = e.startedAt + f.delay + static_cast<double>(f.emitted) * 1000 / f.rate;
                ++f.emitted;
                emit(e, emitter, index, bornAt, now);
            }
        }
        if (endless || elapsed + timeSlack < cycle) return;
        // A cycle of 0 here means that no feed is attached; stopping avoids a loop that would not
        // advance.
        if (!emitter.loop || cycle <= 0) {
            e.running = false;
            return;
        }
        e.startedAt += cycle;
        for (Feed& f : e.feeds) f.emitted = 0;
    }
}

bool Particles::move(Live& p, const ParticleType& t, Emitter&, double now, double dtMs) {
    auto image = p.image.lock();
    if (!image || image->isRemoved()) return false;
    double age = now - p.bornAt;
    if (age + timeSlack >= t.lifeTime) return false;
    auto dt = static_cast<float>(dtMs / 1000);
    // Turns per-frame amounts into rates: a weight of 1 adds 60 px/s each second, which is 1 px/s
    // in a frame of 1/60 s.
    p.speed += t.velocityChange * framesPerSecond * dt;
    p.fallSpeed += t.weight * framesPerSecond * dt;
    float vx = p.dirX * p.speed, vy = p.dirY * p.speed + p.fallSpeed;
    image->x += vx * dt;
    image->y += vy * dt;

    // Alpha, scale and spin are worked out from the age, not summed up, so they do not depend on
    // the number of frames.
    auto ageS = static_cast<float>(age / 1000);
    float alpha = t.fadeInSpeed > 0 ? std::min(1.f, t.alphaStart + t.fadeInSpeed * ageS) : t.alphaStart;
    bool fadingOut = t.fadeOutSpeed != 0 && age > t.fadeOutDelay;
    if (fadingOut) alpha -= std::fabs(t.fadeOutSpeed) * static_cast<float>((age - t.fadeOutDelay) / 1000);
    // With alphaStart 1, no fade-in, fade-out speed 2 and delay 500, alpha is 0.5 at 750 ms and
    // the particle ends at 1000 ms. Without a fade-out, alpha 0 does not end it.
    if (fadingOut && alpha <= 0) return false;  // gone for good
    image->alpha = std::clamp(alpha, 0.f, 1.f);
    float scale = std::max(0.f, p.scale + t.scaleChange * ageS);
    image->xScale = image->yScale = scale;
    if (t.faceMotion && (vx != 0 || vy != 0)) {
        image->rotation = static_cast<float>(std::atan2(vy, vx) * 180 / pi);
    } else {
        image->rotation = p.rotation + t.rotationChange * ageS;
    }
    if (t.colorChange) {
        auto k = static_cast<float>(std::clamp(age / std::max(t.lifeTime, 1.0), 0.0, 1.0));
        auto mix = [k](float a, float b) { return a + (b - a) * k; };
        image->tint = {mix(t.colorStart.r, t.colorEnd.r), mix(t.colorStart.g, t.colorEnd.g),
                       mix(t.colorStart.b, t.colorEnd.b), mix(t.colorStart.a, t.colorEnd.a)};
    }
    if (t.killOutsideScreen && outside(image->contentBounds(), screen_)) return false;
    return true;
}

void Particles::update(double nowMs) {
    if (!updating_) {
        // Makes dt 0 at the first update after a stop, so living particles do not jump by the
        // distance of the whole gap.
        last_ = -1;
        return;
    }
    double dt = last_ < 0 ? 0 : nowMs - last_;
    last_ = nowMs;
    for (auto& [name, e] : emitters_) {
        auto emitter = e.emitter.lock();
        if (!emitter || emitter->isRemoved()) {
            e.live.clear();
            e.running = false;
            continue;
        }
        // Runs before emitDue, whose new particles are already brought up to nowMs by emit; the
        // other order would move them twice in one frame.
        std::erase_if(e.live, [&](Live& p) {
            if (move(p, types_[p.type].second, *emitter, nowMs, dt)) return false;
            if (auto image = p.image.lock()) image->removeSelf();
            return true;
        });
        if (e.running) emitDue(e, *emitter, nowMs);
    }
    std::erase_if(emitters_, [](const auto& e) {
        auto em = e.second.emitter.lock();
        return !em || em->isRemoved();
    });
}

}  // namespace platform

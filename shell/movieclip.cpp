/*
 * Builds frame clips and plays them through a chain of one-shot timers, each step hiding one
 * image, showing the next and scheduling the step after it. Images and weights sit in two parallel
 * lists, addressed by 1-based frame numbers. Starting a clip first stops it, which puts every
 * setting back to its default, so no option carries over from an earlier play.
 */
#include "shell/movieclip.h"

#include "shell/value.h"

namespace creek {

namespace {

const char* typeName(const std::optional<Value>& option) {
    if (!option) return "nil";
    switch (option->kind()) {
        case Value::Kind::boolean:
            return "boolean";
        case Value::Kind::number:
            return "number";
        case Value::Kind::text:
            return "string";
    }
    return "nil";
}

}  // namespace

platform::Ptr<Clip> Movieclip::newAnimation(const std::vector<ClipFrame>& frames, float width,
                                            float height) const {
    // Must be owned by a shared_ptr, because step() calls weak_from_this() for its timer.
    auto clip = std::make_shared<Clip>(engine_);
    for (const auto& entry : frames) {
        auto image = engine_.display.newImageRect(clip.get(), entry.name, width, height);
        image->isVisible = false;
        image->fields["frameWeight"] = entry.weight;
        clip->frames_.push_back(image);
        clip->frameWeight_.push_back(entry.weight);
    }
    clip->endFrame_ = clip->getFrameCount();
    return clip;
}

// Also null when the image no longer exists, since the list does not own the images. step() relies
// on null for number 0 when play starts at frame 1.
platform::Image* Clip::frame(int index) const {
    if (index < 1 || index > getFrameCount()) return nullptr;
    return frames_[static_cast<std::size_t>(index - 1)].lock().get();
}

void Clip::playWith(const ClipPlay* params) {
    stop();
    const int count = getFrameCount();
    if (params) {
        if (params->startFrame && params->startFrame->isNumber()) startFrame_ = params->startFrame->integer();
        if (startFrame_ > count || startFrame_ < 1) startFrame_ = 1;
        if (params->endFrame && params->endFrame->isNumber()) endFrame_ = params->endFrame->integer();
        if (endFrame_ > count || endFrame_ < 1) endFrame_ = count;
        if (params->loop && params->loop->isNumber()) loopLimit_ = params->loop->integer();
        if (loopLimit_ < 0) loopLimit_ = 0;
        if (params->remove && params->remove->isBoolean()) removeFlag_ = params->remove->boolean();
        // The time covers one pass, so the range must be settled first. Weights 1, 1 and 2 with
        // time 800 give 200 per weight: frames of 200, 200 and 400 ms. A sum of 0 keeps the
        // default and avoids dividing by it.
        if (params->time && params->time->isNumber()) {
            double weights = 0;
            for (int i = startFrame_; i <= endFrame_; ++i)
                weights += frameWeight_[static_cast<std::size_t>(i - 1)];
            if (weights > 0) durationPerWeight_ = params->time->number() / weights;
        }
        if (params->onComplete) onComplete_ = params->onComplete;
        engine_.system.debug(std::string("Type of time: ") + typeName(params->time));
    }
    engine_.system.debug("Starting animation with frame duration: " + formatNumber(durationPerWeight_));
    playing_ = true;
    // One before the start, because step() advances before it shows.
    currentFrame_ = startFrame_ - 1;
    step();
}

void Clip::step() {
    if (isRemoved()) return;  // a clip taken off the display steps no further
    if (auto* shown = frame(currentFrame_)) shown->isVisible = false;
    ++currentFrame_;
    if (currentFrame_ > endFrame_) {
        // With loop 2 over frames 1 to 3 the order is 1 2 3 1 2 3, then 3 stays. A limit of 0
        // repeats without end.
        if (loopLimit_ > 0) {
            ++passesDone_;
            currentFrame_ =
                passesDone_ >= loopLimit_ ? endFrame_ : startFrame_;  // the last pass holds its end
        } else {
            currentFrame_ = startFrame_;
        }
    }
    if (!playing_) return;
    auto* next = frame(currentFrame_);
    // With no image to show, no timer is set and the chain ends.
    if (!next) return;
    next->isVisible = true;
    const double ms = durationPerWeight_ * frameWeight_[static_cast<std::size_t>(currentFrame_ - 1)];
    // The weak pointer keeps a waiting timer from holding the clip alive. The id is cleared before
    // stepping because that timer has already fired.
    stepTimer_ = engine_.timers.after(ms, [weak = weak_from_this()] {
        auto self = std::static_pointer_cast<Clip>(weak.lock());
        if (!self) return;
        self->stepTimer_ = 0;
        self->step();
    });
}

void Clip::stop() {
    if (currentFrame_ > endFrame_ && onComplete_) onComplete_();
    // Must come before reset(), which clears removeFlag_.
    if (removeFlag_ && !isRemoved() && parent()) removeSelf();
    reset();
}

void Clip::reset() {
    // A timer left running would start a second chain beside the next play's.
    if (stepTimer_) engine_.timers.cancel(stepTimer_);
    stepTimer_ = 0;
    currentFrame_ = 1;
    startFrame_ = 1;
    endFrame_ = getFrameCount();
    loopLimit_ = 0;
    passesDone_ = 0;
    removeFlag_ = false;
    onComplete_ = nullptr;
    playing_ = false;
    durationPerWeight_ = 1000;
}

}  // namespace creek

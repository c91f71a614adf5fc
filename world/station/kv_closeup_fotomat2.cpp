// The photo machine at work: the film strip winds its way through the machine, around one roller after
// another, and out at the bottom.
#include <cmath>
#include <numbers>

#include "world/station/station.h"

namespace creek {

class KvCloseupFotomat2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // One leg of the film's path: a bend around a roller, in short steps along the roller's arc, turning the
    // film from one rotation to the next, then a straight run.
    struct Leg {
        float fromTurn, toTurn;
        Pos first, last;
        int steps;
        double bendMs;
        Pos runTo;
        double runMs;
    };
    static constexpr Leg legs[] = {
        {0, -90, {90, 160}, {170, 260}, 9, 190, {370, 260}, 200},
        {-90, -270, {420, 255}, {435, 72}, 14, 310, {315, 72}, 100},
        {-270, -360, {295, 74}, {188, 145}, 8, 190, {188, 355}, 250},
        {-360, -450, {188, 395}, {266, 480}, 6, 200, {475, 480}, 220},
        {-450, -540, {500, 478}, {604, 410}, 7, 210, {604, 200}, 200},
        {-540, -450, {606, 160}, {700, 78}, 8, 210, {750, 78}, 50},
        {-450, -360, {810, 80}, {888, 160}, 6, 140, {888, 240}, 60},
        {-360, -270, {886, 280}, {814, 374}, 7, 200, {450, 374}, 350},
        {-270, -360, {400, 374}, {322, 470}, 9, 210, {322, 750}, 220},
    };

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_fotomat2_bg.jpg");
        film_ = photoMachineFilm(kit, "images/kv_closeup_fotomat2_filmgroupmask.jpg", {88, -100});
        done_ = kit.hold();
        kit.after(1000, [this] {
            film_->alpha = 1;
            game.playSFX("kv_sfx_insertfilm2");
            this->kit.to(film_, {{Prop::y, 140}}, {.time = 250, .onComplete = [this] { leg(0); }});
        });
    }

    void leg(std::size_t n) {
        if (n == std::size(legs)) {
            done_();
            return kit.goTo("kv_closeup_fotomat3");
        }
        const Leg& l = legs[n];
        const auto points = arc(l);
        double at = 0;
        const double step = l.bendMs / l.steps;
        for (int k = 0; k < l.steps; ++k, at += step) {
            const float turn = l.fromTurn + (l.toTurn - l.fromTurn) * float(k + 1) / float(l.steps);
            kit.to(film_, {{Prop::x, points[k].x}, {Prop::y, points[k].y}, {Prop::rotation, turn}},
                   {.time = step, .delay = at});
        }
        kit.to(film_, {{Prop::x, l.runTo.x}, {Prop::y, l.runTo.y}},
               {.time = l.runMs, .delay = l.bendMs, .onComplete = [this, n] { leg(n + 1); }});
    }

    // The points of a bend, from its first to its last, on the circle through both that the film's turn
    // makes a chord of.
    static std::vector<Pos> arc(const Leg& l) {
        const double turn = (l.toTurn - l.fromTurn) * std::numbers::pi / 180;
        const double cx = l.last.x - l.first.x, cy = l.last.y - l.first.y;
        const double chord = std::hypot(cx, cy);
        // The centre lies off the chord's middle, on the side the film turns to.
        const double off = chord / 2 / std::tan(std::abs(turn) / 2) / chord;
        const double side = turn < 0 ? 1 : -1;
        const double mx = (l.first.x + l.last.x) / 2 + side * off * cy,
                     my = (l.first.y + l.last.y) / 2 - side * off * cx;
        const double a0 = std::atan2(l.first.y - my, l.first.x - mx);
        const double r0 = std::hypot(l.first.x - mx, l.first.y - my),
                     r1 = std::hypot(l.last.x - mx, l.last.y - my);
        std::vector<Pos> points;
        for (int k = 0; k < l.steps; ++k) {
            const double f = l.steps == 1 ? 1.0 : double(k) / (l.steps - 1);
            const double a = a0 + turn * f, r = r0 + (r1 - r0) * f;
            points.push_back({float(mx + r * std::cos(a)), float(my + r * std::sin(a))});
        }
        points.front() = l.first;
        points.back() = l.last;
        return points;
    }

    platform::Ptr<platform::Image> film_;
    Done done_;
};

CREEK_SCENE("kv_closeup_fotomat2", KvCloseupFotomat2);

}  // namespace creek

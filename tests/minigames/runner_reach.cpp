#include "minigames/runner_reach.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace course_test {

namespace {

struct box {
    float left, right, bottom, top;
    bool crash = false;
};

bool overlaps(const box& a, const box& b) {
    return a.left < b.right && a.right > b.left && a.bottom < b.top && a.top > b.bottom;
}

box of(const course_item& it) {
    return {it.at.x - it.size.x / 2, it.at.x + it.size.x / 2, it.at.y - it.size.y / 2,
            it.at.y + it.size.y / 2, it.kind == course_kind::crash};
}

// The boxes sorted into cells one unit wide, so a step looks only at what is near the hero.
struct grid {
    float origin = 0;
    std::vector<std::vector<int>> cells;

    void build(const std::vector<box>& boxes, float reach) {
        if (boxes.empty()) return;
        float lo = boxes[0].left, hi = boxes[0].right;
        for (const box& b : boxes) lo = std::min(lo, b.left), hi = std::max(hi, b.right);
        origin = lo - reach - 1;
        cells.assign(static_cast<std::size_t>(hi - origin + reach + 2), {});
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const int a = cell(boxes[i].left - reach), z = cell(boxes[i].right + reach);
            for (int c = a; c <= z; ++c) cells[static_cast<std::size_t>(c)].push_back(static_cast<int>(i));
        }
    }
    int cell(float x) const {
        const int c = static_cast<int>(std::floor(x - origin));
        return std::clamp(c, 0, std::max(0, static_cast<int>(cells.size()) - 1));
    }
    const std::vector<int>& near(float x) const {
        static const std::vector<int> none;
        return cells.empty() ? none : cells[static_cast<std::size_t>(cell(x))];
    }
};

struct stand {
    float x;
    float top;
    bool on_crash;
    int crash_steps;  // steps since the hero first touched the crumbling bridge it stands on
};

class search {
  public:
    search(const std::vector<course_item>& items, const runner_moves& m) : m_(m) {
        for (const course_item& it : items) {
            switch (it.kind) {
                case course_kind::ground:
                case course_kind::platform:
                case course_kind::wall:
                case course_kind::ceiling:
                case course_kind::crash:
                    solids_.push_back(of(it));
                    break;
                case course_kind::death:
                case course_kind::pillar:
                case course_kind::blink:
                    deadly_.push_back(of(it));
                    break;
                default:
                    break;
            }
        }
        solid_grid_.build(solids_, 1);
        deadly_grid_.build(deadly_, 1);
    }

    reach_result run(engine::vec2 from, float to) {
        reach_result out;
        const box* under = nullptr;
        for (const box& b : solids_)
            if (from.x > b.left && from.x < b.right && b.top <= from.y + 0.1f &&
                (!under || b.top > under->top))
                under = &b;
        if (!under) return out;
        std::vector<stand> open{{from.x, under->top, under->crash, 0}};
        // Every place is searched, even once the goal is reached, so the count of jumps is the whole
        // course's and not the order's.
        while (!open.empty()) {
            stand s = open.back();
            open.pop_back();
            walk(s, to, open, out);
        }
        return out;
    }

  private:
    const runner_moves m_;
    std::vector<box> solids_, deadly_;
    grid solid_grid_, deadly_grid_;
    std::set<std::pair<long, long>> seen_;

    // The body in two parts: the sole under the cut corners and the full width above them.
    box sole(float x, float bottom) const { return {x - m_.sole, x + m_.sole, bottom, bottom + m_.chamfer}; }
    box body(float x, float bottom) const {
        return {x - m_.half, x + m_.half, bottom + m_.chamfer, bottom + 2 * m_.half};
    }
    bool deadly_at(float x, float bottom) const {
        const box whole{x - m_.half, x + m_.half, bottom, bottom + 2 * m_.half};
        for (int i : deadly_grid_.near(x))
            if (overlaps(whole, deadly_[static_cast<std::size_t>(i)])) return true;
        return false;
    }
    bool hits_solid(float x, float bottom) const {
        const box a = sole(x, bottom), b = body(x, bottom);
        for (int i : solid_grid_.near(x)) {
            const box& s = solids_[static_cast<std::size_t>(i)];
            if (overlaps(a, s) || overlaps(b, s)) return true;
        }
        return false;
    }
    // The surface at height `top` under the sole at x, if any.
    const box* support(float x, float top) const {
        const box* found = nullptr;
        for (int i : solid_grid_.near(x)) {
            const box& s = solids_[static_cast<std::size_t>(i)];
            if (std::abs(s.top - top) < 0.02f && x - m_.sole < s.right && x + m_.sole > s.left) {
                if (!found || (found->crash && !s.crash)) found = &s;
            }
        }
        return found;
    }

    // Runs along the surface from s, trying every jump at every step, until it falls, is stopped or
    // comes back to a place already searched.
    void walk(stand s, float to, std::vector<stand>& open, reach_result& out) {
        const float dx = m_.speed * m_.step;
        for (;;) {
            const std::pair<long, long> key{std::lround(s.x / dx * 2),
                                            std::lround(s.top * 100) * 1000 + s.crash_steps};
            if (!seen_.insert(key).second) return;
            if (s.x >= to) {
                out.reached = true;
                return;
            }
            for (int k = 1; k <= m_.boosts; ++k) {
                ++out.take_offs;
                if (auto landing = fly(s.x, s.top, k, s.on_crash)) {
                    ++out.landed;
                    open.push_back(*landing);
                }
            }
            // One step on.
            const float x = s.x + dx;
            if (deadly_at(x, s.top)) return;
            const box* under = support(x, s.top);
            if (!under) {
                if (auto landing = fly(s.x, s.top, 0, s.on_crash)) open.push_back(*landing);
                return;
            }
            if (hits_solid(x, s.top + 0.01f)) return;  // a step up or a wall: the runner is stopped
            if (under->crash) {
                s.crash_steps = s.on_crash ? s.crash_steps + 1 : 0;
                s.on_crash = true;
                if (static_cast<float>(s.crash_steps) * m_.step > m_.crash_hold) return;  // it breaks
            } else {
                s.on_crash = false;
                s.crash_steps = 0;
            }
            s.x = x;
        }
    }

    // A jump with `boosts` boosts (0: walking off the edge) from the surface at `top`; where it comes
    // down, if it comes down safely. A crumbling bridge breaks half a second after its first touch,
    // however often it is touched again, so a hop from one onto one is not trusted.
    std::optional<stand> fly(float x, float top, int boosts, bool from_crash) const {
        float bottom = top, vy = 0;
        for (int n = 0; n < 1000; ++n) {
            if (n % m_.steps_between == 0 && n / m_.steps_between < boosts) vy = m_.boost;
            vy -= m_.gravity * m_.step;
            const float nx = x + m_.speed * m_.step, nb = bottom + vy * m_.step;
            if (deadly_at(nx, nb)) return std::nullopt;
            if (hits_solid(nx, nb)) {
                // Coming down onto a top it was above: it lands, if its sole is over it.
                const box* landed = nullptr;
                for (int i : solid_grid_.near(nx)) {
                    const box& s = solids_[static_cast<std::size_t>(i)];
                    if (vy <= 0 && bottom >= s.top - 0.01f && nb < s.top && nx - m_.sole < s.right &&
                        nx + m_.sole > s.left && (!landed || s.top > landed->top))
                        landed = &s;
                }
                if (!landed || hits_solid(nx, landed->top + 0.01f)) return std::nullopt;
                if (deadly_at(nx, landed->top) || (from_crash && landed->crash)) return std::nullopt;
                return stand{nx, landed->top, landed->crash, 0};
            }
            if (nb < -50) return std::nullopt;
            x = nx;
            bottom = nb;
        }
        return std::nullopt;
    }
};

}  // namespace

reach_result runner_reach(const std::vector<course_item>& items, engine::vec2 from, float to,
                          const runner_moves& moves) {
    return search(items, moves).run(from, to);
}

}  // namespace course_test

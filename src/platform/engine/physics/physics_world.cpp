#include "platform/engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/physics/body_record.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/world_transform.h"

namespace engine::physics {

namespace {

constexpr float radians_per_degree = std::numbers::pi_v<float> / 180.0f;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;
// Below these, a difference between object and body is float noise from our own write-back.
constexpr float moved_distance = 1e-4f;
constexpr float moved_degrees = 1e-3f;

collider* owner_of(b2Fixture* f) {
    return reinterpret_cast<collider*>(f->GetUserData().pointer);
}

// Box2D reports begins and ends from inside its step, when nothing may change the world; they wait
// here until the step is over.
class contact_queue : public b2ContactListener {
  public:
    struct event {
        bool begin;
        bool trigger;
        handle<collider> a, b;
        std::uint64_t serial_a, serial_b;
    };
    std::vector<event> events;
    bool muted = false;  // our own removals: their ends are dealt with by the world

    void BeginContact(b2Contact* contact) override { note(contact, true); }
    void EndContact(b2Contact* contact) override { note(contact, false); }

  private:
    void note(b2Contact* contact, bool begin);
};

}  // namespace

struct physics_world::state {
    b2World world{b2Vec2(0, -9.81f)};
    contact_queue listener;
    std::vector<std::unique_ptr<body_record>> records;
    std::unordered_map<const game_object*, body_record*> by_object;
    // The events of the step being delivered; swapped with the listener's, so both keep their room.
    std::vector<contact_queue::event> delivering;

    // Touching collider pairs (lower address first). A pair may touch through several fixtures (the
    // segments of an edge collider): enter on the first, exit on the last. A flat list that keeps its
    // room: a game's touches come and go every step, and a node per touch would allocate each time.
    struct touch {
        std::pair<const collider*, const collider*> key;
        int count = 0;
        bool trigger = false;
    };
    std::vector<touch> touching;
    touch* find_touch(std::pair<const collider*, const collider*> key) {
        for (auto& t : touching)
            if (t.key == key) return &t;
        return nullptr;
    }
    void forget_touch(touch& t) {
        t = touching.back();
        touching.pop_back();
    }

    // A touch ended by one side leaving: only the partner that stays is told, in order.
    struct exit_note {
        handle<game_object> stays, leaves;
        bool trigger;
    };
    std::vector<exit_note> pending_exits;
    bool draining = false;
    std::uint64_t next_serial = 1;
};

void contact_queue::note(b2Contact* contact, bool begin) {
    if (muted) return;
    collider* a = owner_of(contact->GetFixtureA());
    collider* b = owner_of(contact->GetFixtureB());
    if (!a || !b) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    events.push_back({begin, trigger, handle<collider>(a), handle<collider>(b), 0, 0});
}

namespace {

std::pair<const collider*, const collider*> pair_key(const collider* a, const collider* b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

enum class touch_kind { contact_enter, contact_exit, trigger_enter, trigger_exit };

// To every visible component of `target`, with `other`. Both are held by handle: a handler may tear
// either down (destruction itself waits for the frame's end).
void tell(const handle<game_object>& target, const handle<game_object>& other, touch_kind kind) {
    game_object* t = target.get();
    if (!t || !t->visible() || !other) return;
    // The components as they stand now, on the stack: a touch is delivered every step of a game.
    constexpr std::size_t on_stack = 16;
    std::array<handle<component>, on_stack> few;
    std::vector<handle<component>> many;
    const std::size_t n = t->components().size();
    if (n > on_stack) many.resize(n);
    handle<component>* list = n > on_stack ? many.data() : few.data();
    for (std::size_t i = 0; i < n; ++i) list[i] = t->components()[i].get();
    for (std::size_t i = 0; i < n; ++i) {
        const handle<component>& h = list[i];
        component* c = h.get();
        game_object* o = other.get();
        if (!o) return;
        if (!c || !c->visible()) continue;
        switch (kind) {
            case touch_kind::contact_enter:
                lifecycle::guarded("on_contact_enter", [&] { c->on_contact_enter(*o); });
                break;
            case touch_kind::contact_exit:
                lifecycle::guarded("on_contact_exit", [&] { c->on_contact_exit(*o); });
                break;
            case touch_kind::trigger_enter:
                lifecycle::guarded("on_trigger_enter", [&] { c->on_trigger_enter(*o); });
                break;
            case touch_kind::trigger_exit:
                lifecycle::guarded("on_trigger_exit", [&] { c->on_trigger_exit(*o); });
                break;
        }
    }
}

void tell_both(game_object& a, game_object& b, touch_kind kind) {
    const handle<game_object> ha(a), hb(b);
    tell(ha, hb, kind);
    tell(hb, ha, kind);
}

vec2 world_scale_of(const affine2& m) {
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    return {sx, m.determinant() < 0 ? -sy : sy};
}

float degrees_apart(float a, float b) {
    return std::abs(std::remainder(a - b, 360.0f));
}

}  // namespace

physics_world::physics_world() = default;

physics_world::~physics_world() {
    // The scene is ending; any component still pointing here (its object moved to another scene and
    // not yet stepped there) is let go, and Box2D frees its own.
    if (!state_) return;
    for (auto& r : state_->records) {
        if (r->rigid) {
            r->rigid->record_ = nullptr;
            r->rigid->world_ = nullptr;
            r->rigid->live_ = false;
        }
        for (auto& f : r->fixtures) {
            f.owner->world_ = nullptr;
            f.owner->live_ = false;
            f.owner->serial_ = 0;
        }
    }
}

physics_world& physics_world::of(scene& s) {
    physics_world& w = s.extension<physics_world>();
    w.scene_ = &s;
    return w;
}

void physics_world::set_gravity(vec2 g) {
    gravity_ = g;
    if (state_) state_->world.SetGravity({g.x, g.y});
}

std::size_t physics_world::body_count() const {
    if (!state_) return 0;
    return static_cast<std::size_t>(
        std::count_if(state_->records.begin(), state_->records.end(), [](auto& r) { return r->body->IsEnabled(); }));
}

std::size_t physics_world::parked_body_count() const {
    return state_ ? state_->records.size() - body_count() : 0;
}

body_record& physics_world::record_for(game_object& object) {
    if (!state_) {
        state_ = std::make_unique<state>();
        state_->world.SetGravity({gravity_.x, gravity_.y});
        state_->world.SetContactListener(&state_->listener);
        // Room for a busy step's news up front, so the game's first volleys do not grow it.
        state_->listener.events.reserve(64);
        state_->delivering.reserve(64);
        state_->touching.reserve(64);
    }
    if (auto it = state_->by_object.find(&object); it != state_->by_object.end()) return *it->second;
    const affine2 m = world_transform(object);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {m.tx, m.ty};
    def.angle = rotation_degrees(m) * radians_per_degree;
    auto rec = std::make_unique<body_record>();
    rec->object = &object;
    rec->body = state_->world.CreateBody(&def);
    rec->synced_position = {m.tx, m.ty};
    rec->synced_rotation = rotation_degrees(m);
    body_record& out = *rec;
    state_->by_object[&object] = rec.get();
    state_->records.push_back(std::move(rec));
    return out;
}

void physics_world::drop_record_if_empty(body_record& record) {
    if (record.rigid || !record.fixtures.empty()) return;
    state_->listener.muted = true;
    state_->world.DestroyBody(record.body);
    state_->listener.muted = false;
    state_->by_object.erase(record.object);
    auto& all = state_->records;
    all.erase(std::find_if(all.begin(), all.end(), [&](auto& r) { return r.get() == &record; }));
}

void physics_world::attach(collider& c) {
    if (closing_ || c.live_) return;
    if (c.world_ && c.world_ != this) c.world_->detach(c, false);  // parked in a scene it has left
    game_object& obj = c.object();
    body_record& rec = record_for(obj);
    if (c.world_ == this) {
        // Parked: its fixtures wait on the body.
        c.live_ = true;
        c.serial_ = state_->next_serial++;
        if (set_filter(rec, c, true)) apply_mass(rec);
        update_enabled(rec);
        // Box2D keeps a contact whose fixture was filtered out and back within one step, and would
        // not begin it again: let the body find its contacts anew.
        for (b2ContactEdge* e = rec.body->GetContactList(); e; e = e->next)
            if (owner_of(e->contact->GetFixtureA()) == &c || owner_of(e->contact->GetFixtureB()) == &c) {
                restart_contacts(rec);
                break;
            }
        return;
    }
    const std::vector<b2Fixture*> made = make_fixtures(*rec.body, c, world_scale_of(world_transform(obj)));
    if (made.empty()) {
        drop_record_if_empty(rec);
        return;
    }
    for (b2Fixture* f : made) rec.fixtures.push_back({&c, f, false});
    c.world_ = this;
    c.live_ = true;
    c.serial_ = state_->next_serial++;
    apply_mass(rec);
    update_enabled(rec);
}

void physics_world::take_out_of_play(collider& c) {
    c.live_ = false;
    c.serial_ = 0;  // contacts noted before now are stale
    end_touches_of(c, false);
}

void physics_world::park(collider& c) {
    if (c.world_ != this || !c.live_ || !state_) return;
    take_out_of_play(c);
    if (auto it = state_->by_object.find(&c.object()); it != state_->by_object.end()) {
        body_record& rec = *it->second;
        bool body_stays = rec.rigid && rec.rigid->live_;
        for (auto& f : rec.fixtures) body_stays = body_stays || f.owner->live_;
        // On a body that stays in play the shape must stop meeting others; a body that goes is
        // disabled whole, and its shapes are left as they are.
        if (body_stays && set_filter(rec, c, false)) apply_mass(rec);
        update_enabled(rec);
    }
    deliver_pending_exits();
}

void physics_world::detach(collider& c, bool quiet) {
    if (c.world_ != this || !state_) return;
    if (c.live_) end_touches_of(c, quiet);
    c.world_ = nullptr;
    c.live_ = false;
    c.serial_ = 0;  // contacts noted before now are stale
    auto it = state_->by_object.find(&c.object());
    if (it != state_->by_object.end()) {
        body_record& rec = *it->second;
        state_->listener.muted = true;
        for (auto& f : rec.fixtures)
            if (f.owner == &c) rec.body->DestroyFixture(f.fixture);
        state_->listener.muted = false;
        std::erase_if(rec.fixtures, [&](auto& f) { return f.owner == &c; });
        apply_mass(rec);
        if (rec.rigid || !rec.fixtures.empty())
            update_enabled(rec);
        else
            drop_record_if_empty(rec);
    }
    deliver_pending_exits();
}

void physics_world::attach(rigid_body& b) {
    if (closing_ || b.live_) return;
    if (b.world_ && b.world_ != this) b.world_->detach(b, false);  // parked in a scene it has left
    body_record& rec = record_for(b.object());
    rec.rigid = &b;
    b.record_ = &rec;
    b.world_ = this;
    b.live_ = true;
    update_enabled(rec);
    b.apply_settings();
}

void physics_world::park(rigid_body& b) {
    if (b.world_ != this || !b.live_ || !state_) return;
    body_record& rec = *b.record_;
    b.live_ = false;
    // It comes back at rest.
    b.velocity_ = {};
    b.angular_velocity_ = 0;
    // A rigid body leaves only with its object (hidden), even while the object's flag still reads
    // visible: its colliders go out of play now, so partners hear of it at once.
    for (auto& f : rec.fixtures)
        if (f.owner->live_) take_out_of_play(*f.owner);
    update_enabled(rec);
    deliver_pending_exits();
}

void physics_world::detach(rigid_body& b, bool quiet) {
    if (b.world_ != this || !state_) return;
    body_record& rec = *b.record_;
    rec.rigid = nullptr;
    b.record_ = nullptr;
    b.world_ = nullptr;
    b.live_ = false;
    // It comes back at rest.
    b.velocity_ = {};
    b.angular_velocity_ = 0;
    // A rigid body leaves only with its object (destroyed, freed, moved to another scene), even while
    // the object's flag still reads visible during its teardown: take the colliders out now, so
    // partners hear of it at once and nothing is left standing as a static body.
    std::vector<collider*> owners;
    for (auto& f : rec.fixtures)
        if (std::find(owners.begin(), owners.end(), f.owner) == owners.end()) owners.push_back(f.owner);
    if (owners.empty()) {
        drop_record_if_empty(rec);
        return;
    }
    for (collider* c : owners) detach(*c, quiet);  // the last one drops the record
}

bool physics_world::set_filter(body_record& rec, const collider& c, bool live) {
    // A filtered-out fixture meets nothing and weighs nothing; in play it is as its collider says.
    b2Filter filter;
    filter.categoryBits = live ? layer_bit(c.layer) : 0;
    filter.maskBits = live ? c.collides_with : 0;
    bool changed = false;
    for (auto& f : rec.fixtures) {
        if (f.owner != &c || f.filtered_out == !live) continue;
        f.fixture->SetFilterData(filter);
        f.fixture->SetDensity(live ? c.density : 0);
        f.filtered_out = !live;
        changed = true;
    }
    return changed;
}

void physics_world::update_enabled(body_record& rec) {
    bool wanted = rec.rigid && rec.rigid->live_;
    for (auto& f : rec.fixtures) wanted = wanted || f.owner->live_;
    b2Body& body = *rec.body;
    if (body.IsEnabled() == wanted) return;
    if (wanted) {
        // Shapes still out of play (their colliders turned off, or not yet shown) come back
        // filtered out.
        bool filtered = false;
        for (auto& f : rec.fixtures)
            if (!f.owner->live_) filtered = set_filter(rec, *f.owner, false) || filtered;
        if (filtered) apply_mass(rec);
        // Back where its object stands now (a pool moves its items while they are idle).
        const affine2 m = world_transform(*rec.object);
        rec.synced_position = {m.tx, m.ty};
        rec.synced_rotation = rotation_degrees(m);
        body.SetTransform({m.tx, m.ty}, rec.synced_rotation * radians_per_degree);
        body.SetEnabled(true);
        if (body.GetType() != b2_staticBody) body.SetAwake(true);
        return;
    }
    // Box2D drops the body's contacts; the touches were ended by the colliders' parking.
    state_->listener.muted = true;
    body.SetEnabled(false);
    state_->listener.muted = false;
}

void physics_world::restart_contacts(body_record& rec) {
    for (auto& f : rec.fixtures)
        if (f.owner->live_) end_touches_of(*f.owner, false);
    state_->listener.muted = true;
    rec.body->SetEnabled(false);
    rec.body->SetEnabled(true);
    state_->listener.muted = false;
    deliver_pending_exits();
}

void physics_world::retype(body_record& rec, body_type type) {
    const b2BodyType to = type == body_type::dynamic_body     ? b2_dynamicBody
                          : type == body_type::kinematic_body ? b2_kinematicBody
                                                              : b2_staticBody;
    if (rec.body->GetType() == to) return;
    // Box2D drops the body's contacts and finds them again: end the touches now, in our own order,
    // and let the next step begin them anew.
    for (auto& f : rec.fixtures) end_touches_of(*f.owner, false);
    state_->listener.muted = true;
    rec.body->SetType(to);
    state_->listener.muted = false;
    apply_mass(rec);
    deliver_pending_exits();
}

void physics_world::end_touches_of(const collider& c, bool quiet) {
    auto& touching = state_->touching;
    for (std::size_t i = 0; i < touching.size();) {
        const state::touch& t = touching[i];
        if (t.key.first != &c && t.key.second != &c) {
            ++i;
            continue;
        }
        const collider* partner = t.key.first == &c ? t.key.second : t.key.first;
        if (!quiet && !closing_)
            state_->pending_exits.push_back(
                {handle<game_object>(partner->object()), handle<game_object>(c.object()), t.trigger});
        state_->forget_touch(touching[i]);  // the last one takes its place: look at i again
    }
}

void physics_world::deliver_pending_exits() {
    if (!state_ || state_->draining) return;  // the delivery under way sends them when it can
    state_->draining = true;
    // Exits noted by the handlers join the end of the list and are sent in turn.
    for (std::size_t i = 0; i < state_->pending_exits.size(); ++i) {
        const state::exit_note note = state_->pending_exits[i];
        if (!closing_)
            tell(note.stays, note.leaves, note.trigger ? touch_kind::trigger_exit : touch_kind::contact_exit);
    }
    state_->pending_exits.clear();
    state_->draining = false;
}

void physics_world::push_moved_objects(bool may_rehome) {
    std::vector<handle<game_object>> moved_away;
    for (auto& r : state_->records) {
        game_object& obj = *r->object;
        if (obj.owner() != scene_) {
            moved_away.emplace_back(obj);
            continue;
        }
        if (!r->body->IsEnabled()) continue;  // parked: put in place when it comes back
        const affine2 m = world_transform(obj);
        const vec2 at{m.tx, m.ty};
        const float turn = rotation_degrees(m);
        const vec2 d = at - r->synced_position;
        if (std::abs(d.x) <= moved_distance && std::abs(d.y) <= moved_distance &&
            degrees_apart(turn, r->synced_rotation) <= moved_degrees)
            continue;
        r->body->SetTransform({at.x, at.y}, turn * radians_per_degree);
        if (r->body->GetType() != b2_staticBody) r->body->SetAwake(true);
        r->synced_position = at;
        r->synced_rotation = turn;
    }
    if (may_rehome)
        for (auto& h : moved_away)
            if (game_object* obj = h.get()) rehome(*obj);
}

void physics_world::rehome(game_object& object) {
    // Moved to another scene (kept across scenes): its parts leave this world and join that one.
    std::vector<collider*> colliders;
    rigid_body* rigid = nullptr;
    if (auto it = state_->by_object.find(&object); it != state_->by_object.end()) {
        rigid = it->second->rigid;
        for (auto& f : it->second->fixtures)
            if (std::find(colliders.begin(), colliders.end(), f.owner) == colliders.end())
                colliders.push_back(f.owner);
    }
    const vec2 v = rigid ? rigid->velocity() : vec2{};
    const float w = rigid ? rigid->angular_velocity() : 0;
    for (collider* c : colliders) detach(*c, false);
    if (rigid) detach(*rigid, false);
    if (!object.visible() || !object.owner()) return;
    physics_world& there = of(*object.owner());
    for (collider* c : colliders) there.attach(*c);
    if (rigid) {
        rigid->velocity_ = v;
        rigid->angular_velocity_ = w;
        there.attach(*rigid);
    }
}

void physics_world::pull_moved_bodies() {
    for (auto& r : state_->records) {
        const b2Body& body = *r->body;
        if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
        // Sleeping bodies stay put; one that fell asleep in this step still moved in it.
        const b2Vec2 p = body.GetPosition();
        const float turn = body.GetAngle() / radians_per_degree;
        if (p.x == r->synced_position.x && p.y == r->synced_position.y && turn == r->synced_rotation)
            continue;
        r->object->set_world_pose({p.x, p.y}, turn);
        r->synced_position = {p.x, p.y};
        r->synced_rotation = turn;
    }
}

void physics_world::deliver_contacts() {
    std::vector<contact_queue::event>& events = state_->delivering;
    events.clear();
    events.swap(state_->listener.events);
    state_->draining = true;  // exits of removals wait for the end of the current delivery
    for (const auto& e : events) {
        collider* a = e.a.get();
        collider* b = e.b.get();
        // Gone, parked, or out and back in since Box2D saw them: the news is stale.
        if (!a || !b || a->world_ != this || b->world_ != this || !a->live_ || !b->live_ ||
            a->serial_ != e.serial_a || b->serial_ != e.serial_b)
            continue;
        const auto key = pair_key(a, b);
        if (e.begin) {
            state::touch* t = state_->find_touch(key);
            if (!t) t = &state_->touching.emplace_back(state::touch{key});
            if (t->count++ == 0) {
                t->trigger = e.trigger;
                if (!closing_)
                    tell_both(a->object(), b->object(),
                              e.trigger ? touch_kind::trigger_enter : touch_kind::contact_enter);
            }
        } else {
            state::touch* t = state_->find_touch(key);
            if (t && --t->count == 0) {
                const bool trigger = t->trigger;
                state_->forget_touch(*t);
                if (!closing_)
                    tell_both(a->object(), b->object(),
                              trigger ? touch_kind::trigger_exit : touch_kind::contact_exit);
            }
        }
        state_->draining = false;
        deliver_pending_exits();
        state_->draining = true;
    }
    state_->draining = false;
    events.clear();
}

void physics_world::step(float seconds) {
    if (!state_ || closing_ || seconds <= 0) return;
    push_moved_objects(true);
    // Box2D notes contacts inside the step; give each note the serials its colliders have now.
    const std::size_t before = state_->listener.events.size();
    state_->world.Step(seconds, velocity_iterations, position_iterations);
    for (std::size_t i = before; i < state_->listener.events.size(); ++i) {
        auto& e = state_->listener.events[i];
        if (collider* a = e.a.get()) e.serial_a = a->serial_;
        if (collider* b = e.b.get()) e.serial_b = b->serial_;
    }
    pull_moved_bodies();
    deliver_contacts();
}

// Queries: objects moved by game code since the last step are put in place first, so a query sees
// the world as the game last left it.

namespace {

bool passes(const query_filter& filter, b2Fixture* f, const collider* c) {
    return c && c->in_world() && (filter.layers & layer_bit(c->layer)) && (filter.triggers || !f->IsSensor());
}

class ray_collector : public b2RayCastCallback {
  public:
    ray_collector(query_filter filter, bool nearest_only) : filter_(filter), nearest_only_(nearest_only) {}
    std::vector<ray_hit> hits;

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        collider* c = owner_of(f);
        if (!passes(filter_, f, c)) return -1;  // as if it were not there
        const ray_hit hit{&c->object(), c, {point.x, point.y}, {normal.x, normal.y}, fraction};
        if (!nearest_only_) {
            hits.push_back(hit);
            return 1;  // go on to the ray's end
        }
        hits.assign(1, hit);
        return fraction;  // only nearer shapes from now on
    }

  private:
    query_filter filter_;
    bool nearest_only_;
};

class point_collector : public b2QueryCallback {
  public:
    point_collector(b2Vec2 point, query_filter filter) : point_(point), filter_(filter) {}
    std::vector<collider*> found;

    bool ReportFixture(b2Fixture* f) override {
        collider* c = owner_of(f);
        if (passes(filter_, f, c) && f->TestPoint(point_) &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return true;
    }

  private:
    b2Vec2 point_;
    query_filter filter_;
};

}  // namespace

std::optional<ray_hit> physics_world::ray_cast(vec2 origin, vec2 direction, float distance,
                                               query_filter filter) {
    std::vector<ray_hit> hits = cast(origin, direction, distance, filter, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<ray_hit> physics_world::ray_cast_all(vec2 origin, vec2 direction, float distance,
                                                 query_filter filter) {
    std::vector<ray_hit> hits = cast(origin, direction, distance, filter, false);
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    return hits;
}

std::vector<ray_hit> physics_world::cast(vec2 origin, vec2 direction, float distance, query_filter filter,
                                         bool nearest_only) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Box2D cannot cast a ray of no length.
    if (!state_ || length <= 0 || !(distance > 0) || !std::isfinite(distance)) return {};
    push_moved_objects(false);
    const b2Vec2 from{origin.x, origin.y};
    const b2Vec2 to{origin.x + direction.x / length * distance, origin.y + direction.y / length * distance};
    ray_collector collector(filter, nearest_only);
    state_->world.RayCast(&collector, from, to);
    return std::move(collector.hits);
}

std::vector<collider*> physics_world::colliders_at(vec2 point, query_filter filter) {
    if (!state_) return {};
    push_moved_objects(false);
    const b2Vec2 p{point.x, point.y};
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    point_collector collector(p, filter);
    state_->world.QueryAABB(&collector, box);
    return std::move(collector.found);
}

}  // namespace engine::physics

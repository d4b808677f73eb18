/*
 * Carries a component's settings, velocity and forces to its Box2D body and reads the motion back.
 * Each setter stores its value in a field first and touches the body only while live_ is true;
 * what was set out of the world waits there until apply_settings copies it all over. Forces and
 * impulses have no such field, so they are lost when the body is not live.
 */
#include "platform/engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <numbers>

#include "platform/engine/game_object.h"
#include "platform/engine/physics/body_record.h"
#include "platform/engine/physics/physics_world.h"

namespace engine::physics {

namespace {
constexpr float radians_per_degree = std::numbers::pi_v<float> / 180.0f;
b2Vec2 b2(vec2 v) {
    return {v.x, v.y};
}
}  // namespace

// ResetMassData first works the mass out from the shapes again, so an earlier override never
// becomes the base for the next; with no mass wanted it stops there. If the shapes give 2 kg with
// inertia 0.5 and 6 kg is wanted, the inertia becomes 0.5 * 6 / 2 = 1.5.
void apply_mass(body_record& record) {
    b2Body& body = *record.body;
    body.ResetMassData();
    const float wanted = record.rigid ? record.rigid->mass_wanted() : 0;
    if (wanted <= 0 || body.GetType() != b2_dynamicBody) return;
    b2MassData md;
    body.GetMassData(&md);
    // Keep the shape's spread of mass, at the weight asked for.
    if (md.mass > 0) md.I *= wanted / md.mass;
    // Set only after the inertia is scaled, which needs the old mass as its divisor.
    md.mass = wanted;
    body.SetMassData(&md);
}

// The live_ test makes a second call harmless, and an object without an owner has no world to
// join.
void rigid_body::on_visible() {
    if (!live_ && object().owner()) physics_world::of(*object().owner()).attach(*this);
}

void rigid_body::on_hidden() {
    if (live_) world_->park(*this);
}

// Tests world_ rather than live_, since a parked body is no longer live but still has to be
// detached.
void rigid_body::on_destroyed() {
    if (world_) world_->detach(*this, false);
}

rigid_body::~rigid_body() {
    if (world_) world_->detach(*this, true);
}

// The order matters. The type goes first because it decides whether a velocity or mass can take
// effect. SetFixedRotation clears the spin and recomputes the mass from the shapes when the flag
// changes, so the angular velocity and the mass must follow it.
void rigid_body::apply_settings() {
    world_->retype(*record_, type_);
    if (!live_) return;  // a touch ended by the change hid the object, and the body went with it
    b2Body& body = *record_->body;
    body.SetGravityScale(gravity_scale_);
    body.SetFixedRotation(fixed_rotation_);
    body.SetLinearDamping(linear_damping_);
    body.SetAngularDamping(angular_damping_);
    body.SetBullet(continuous_);
    body.SetSleepingAllowed(sleeping_allowed_);
    body.SetLinearVelocity(b2(velocity_));
    body.SetAngularVelocity(angular_velocity_ * radians_per_degree);
    apply_mass(*record_);
}

// live_ is read again after retype, which can take the body out of the world. The mass is redone
// because only dynamic bodies take one.
void rigid_body::set_type(body_type type) {
    type_ = type;
    if (live_) {
        world_->retype(*record_, type);
        if (live_) apply_mass(*record_);
    }
}

// While live, Box2D is asked, because velocity_ alone would miss what gravity, forces and contacts
// did since it was set.
vec2 rigid_body::velocity() const {
    if (!live_) return velocity_;
    const b2Vec2 v = record_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void rigid_body::set_velocity(vec2 velocity) {
    velocity_ = velocity;
    if (live_) record_->body->SetLinearVelocity(b2(velocity));
}

float rigid_body::angular_velocity() const {
    return live_ ? record_->body->GetAngularVelocity() / radians_per_degree : angular_velocity_;
}

// The field keeps degrees and Box2D gets radians: 180 is passed on as about 3.14.
void rigid_body::set_angular_velocity(float degrees_per_second) {
    angular_velocity_ = degrees_per_second;
    if (live_) record_->body->SetAngularVelocity(degrees_per_second * radians_per_degree);
}

void rigid_body::set_gravity_scale(float scale) {
    gravity_scale_ = scale;
    if (live_) record_->body->SetGravityScale(scale);
}

void rigid_body::set_fixed_rotation(bool fixed) {
    fixed_rotation_ = fixed;
    if (live_) record_->body->SetFixedRotation(fixed);
}

void rigid_body::set_linear_damping(float damping) {
    linear_damping_ = damping;
    if (live_) record_->body->SetLinearDamping(damping);
}

void rigid_body::set_angular_damping(float damping) {
    angular_damping_ = damping;
    if (live_) record_->body->SetAngularDamping(damping);
}

void rigid_body::set_continuous(bool on) {
    continuous_ = on;
    if (live_) record_->body->SetBullet(on);
}

// Out of the world this is the mass asked for, so it reads 0 when the mass is left to density.
float rigid_body::mass() const {
    return live_ ? record_->body->GetMass() : mass_;
}

// Negative values and NaN fail the comparison and become 0, which means mass from density.
void rigid_body::set_mass(float kilograms) {
    mass_ = kilograms > 0 ? kilograms : 0;
    if (live_) apply_mass(*record_);
}

void rigid_body::set_sleeping_allowed(bool allowed) {
    sleeping_allowed_ = allowed;
    if (live_) record_->body->SetSleepingAllowed(allowed);
}

bool rigid_body::awake() const {
    return live_ && record_->body->IsAwake();
}

void rigid_body::wake_up() {
    if (live_) record_->body->SetAwake(true);
}

// Box2D also zeroes the velocities and pending forces here, so waking the body later does not
// resume its old motion.
void rigid_body::put_to_sleep() {
    if (live_) record_->body->SetAwake(false);
}

// The true passed here and in the calls below wakes a sleeping body; Box2D would otherwise ignore
// the push.
void rigid_body::add_force(vec2 force) {
    if (live_) record_->body->ApplyForceToCenter(b2(force), true);
}

void rigid_body::add_force_at(vec2 force, vec2 world_point) {
    if (live_) record_->body->ApplyForce(b2(force), b2(world_point), true);
}

void rigid_body::add_impulse(vec2 impulse) {
    if (live_) record_->body->ApplyLinearImpulseToCenter(b2(impulse), true);
}

void rigid_body::add_impulse_at(vec2 impulse, vec2 world_point) {
    if (live_) record_->body->ApplyLinearImpulse(b2(impulse), b2(world_point), true);
}

void rigid_body::add_torque(float torque) {
    if (live_) record_->body->ApplyTorque(torque, true);
}

void rigid_body::add_angular_impulse(float impulse) {
    if (live_) record_->body->ApplyAngularImpulse(impulse, true);
}

void rigid_body::move_to(vec2 world_position) {
    move_to(world_position, object().world_rotation());
}

// The object is moved even when the body is out of the world.
void rigid_body::move_to(vec2 world_position, float world_rotation_degrees) {
    object().set_world_pose(world_position, world_rotation_degrees);
    if (!live_) return;
    record_->body->SetTransform(b2(world_position), world_rotation_degrees * radians_per_degree);
    // SetTransform does not wake a body, so one asleep would hang at its new place without this.
    if (type_ != body_type::static_body) record_->body->SetAwake(true);
    // Records the pose that object and body now share.
    record_->synced_position = world_position;
    record_->synced_rotation = world_rotation_degrees;
}

}  // namespace engine::physics

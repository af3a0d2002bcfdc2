/*
 * Simulates and draws simple particles from a pool of fixed capacity. The first _count entries are
 * the live ones: Emit appends to them, Simulate ages, moves and removes them, and Draw turns each
 * into a centred quad. Update runs Simulate with the frame time, which also emits new particles
 * while playing. Positions are in world space, so particles already flying do not follow a moving
 * emitter.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ContentPath.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Each emitter has its own generator, seeded from the global one, so emitters do not share a
// sequence.
ParticleEmitter::ParticleEmitter() : _random(Random::Global().NextUInt()) {
    _pool.resize(100);
}

void ParticleEmitter::SetMaxParticles(int count) {
    count = std::clamp(count, 0, 100000);
    _pool.resize(static_cast<size_t>(count));
    // Shrinking cuts off the particles beyond the new capacity, and the count must follow or the
    // loops would run past the pool.
    _count = std::min(_count, count);
}

// Restarts the emission clock and fires the burst at once; particles still alive from an earlier
// run stay.
void ParticleEmitter::Play() {
    _playing = true;
    _emitTime = 0;
    _emitCarry = 0;
    Emit(Burst);
}

void ParticleEmitter::Stop() {
    // Ends emission only; live particles fly on until their lifetime is over, unlike with Clear.
    _playing = false;
}

void ParticleEmitter::Clear() {
    _count = 0;
}

void ParticleEmitter::OnEnable() {
    Renderable::OnEnable();
    if (PlayOnEnable)
        Play();
}

void ParticleEmitter::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleEmitter::Emit(int count) {
    // Most frames of a burst-only emitter emit nothing: no need to read the transform then.
    if (count <= 0 || _count >= static_cast<int>(_pool.size()))
        return;
    const Transform& t = GetTransform();
    Vector3 origin = t.Position();
    Vector3 up = t.Up();
    float baseAngle = std::atan2(up.y, up.x);
    // Particles that do not fit in the pool are dropped, not queued for later.
    for (int i = 0; i < count && _count < static_cast<int>(_pool.size()); ++i) {
        // The spread is centred on the transform's up direction: with SpreadAngle 30, a random
        // value of 0.5 goes straight along it and 0 goes 15 degrees clockwise.
        float angle = baseAngle + (_random.Value() - 0.5f) * SpreadAngle * DEG_TO_RAD;
        Particle& p = _pool[static_cast<size_t>(_count++)];
        p.position = origin.XY();
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * Speed;
        p.age = 0;
        // The lower bound keeps the age / lifetime division in Draw away from zero.
        p.lifetime = std::max(0.001f, Lifetime);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0)
        return;
    // Age and move; dead particles are swapped out so the live ones stay packed.
    const Vector2 fall = Gravity * dt;
    for (int i = 0; i < _count;) {
        Particle& p = _pool[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle takes the dead one's place and has not been stepped yet, so i
            // must stay where it is. Order is not preserved.
            p = _pool[static_cast<size_t>(--_count)];
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!_playing)
        return;
    _emitTime += dt;
    // The fraction is carried over so that low rates work at any frame rate: Rate 10 with steps of
    // 0.016 adds 0.16 each time, emits one particle on the seventh step and keeps 0.12.
    _emitCarry += Rate * dt;
    int whole = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(whole);
    // Emitting after the movement loop leaves new particles at the origin with age 0 for their
    // first draw.
    Emit(whole);
    // Without looping, emission lasts for one particle lifetime, counted from Play.
    if (!Looping && _emitTime >= Lifetime)
        _playing = false;
}

void ParticleEmitter::Draw(const DrawContext& ctx) {
    Texture* tex = _sprite && _sprite->texture ? _sprite->texture.get() : nullptr;
    RectF uv{0, 0, 1, 1};
    if (tex) {
        float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
        // The sprite's rectangle is in texture pixels, while PushRect wants fractions: x 64 in a
        // texture 256 wide gives 0.25.
        uv = {_sprite->rect.x / tw, _sprite->rect.y / th, _sprite->rect.w / tw, _sprite->rect.h / th};
    }
    for (int i = 0; i < _count; ++i) {
        const Particle& p = _pool[static_cast<size_t>(i)];
        // Runs from 0 at birth to just below 1, as Simulate removes a particle once its age
        // reaches its lifetime.
        float k = p.age / p.lifetime;
        float size = StartSize + (EndSize - StartSize) * k;
        SDL_Color color = DrawContext::ToSdl(Color::Lerp(StartColor, EndColor, k));
        float h = size * 0.5f;
        ctx.PushRect(tex, Affine2::Translation(p.position), {-h, -h, size, size}, uv, color);
    }
}

void ParticleEmitter::ReadFields(const FieldReader& fields) {
    Renderable::ReadFields(fields);
    fields.Read("rate", Rate);
    fields.Read("burst", Burst);
    fields.Read("lifetime", Lifetime);
    fields.Read("speed", Speed);
    fields.Read("spreadAngle", SpreadAngle);
    fields.Read("gravity", Gravity);
    fields.Read("startColor", StartColor);
    fields.Read("endColor", EndColor);
    fields.Read("startSize", StartSize);
    fields.Read("endSize", EndSize);
    fields.Read("playOnEnable", PlayOnEnable);
    fields.Read("looping", Looping);
    int max = MaxParticles();
    // Goes through the setter so that the pool is resized and the count clamped to 0..100000.
    if (fields.Read("maxParticles", max))
        SetMaxParticles(max);
    std::string picture;
    if (fields.Read("picture", picture)) {
        std::string path = ContentPath::Resolve(picture);
        if (!path.empty())
            _sprite = Sprite::Load(path);
        if (!_sprite)
            fields.Fail("picture", "cannot be loaded: " + picture);
    }
}

} // namespace engine

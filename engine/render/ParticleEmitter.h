#pragma once
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderable.h"

namespace engine {

struct Sprite;

// Simple particles in world space: emitted at the transform at Rate per second (plus Burst
// at Play), fly out along the transform's up axis within SpreadAngle, fall with Gravity and
// fade from the start to the end colour and size over Lifetime. The pool of MaxParticles is
// made once; a full pool emits nothing more. Stepped by the frame update (game time).
class ParticleEmitter : public Renderable {
public:
    static constexpr const char* TYPE = "ParticleEmitter";

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    float Rate = 10;        // per second while playing
    int Burst = 0;          // emitted at once by Play
    float Lifetime = 1;     // seconds
    float Speed = 2;        // world units per second
    float SpreadAngle = 30; // degrees, full cone around the up axis
    Vector2 Gravity{0, 0};  // world units per second squared
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 0};
    float StartSize = 0.2f; // world units
    float EndSize = 0.05f;
    bool PlayOnEnable = false;
    bool Looping = true; // false: stops emitting after one Lifetime of emission

    ParticleEmitter();

    void SetMaxParticles(int count);
    int MaxParticles() const { return static_cast<int>(_pool.size()); }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetSeed(uint64_t seed) { _random.Seed(seed); }

    void Play();
    void Stop();  // no more emission; live particles finish
    void Clear(); // removes every live particle
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return _count; }
    const Particle& ParticleAt(int index) const { return _pool[static_cast<size_t>(index)]; }

    void Simulate(float dt);
    void Update() override;
    void OnEnable() override;
    void Draw(const DrawContext& ctx) override;
    // Base fields plus the public fields by name, maxParticles and picture.
    void ReadFields(const FieldReader& fields) override;

private:
    void Emit(int count);

    std::vector<Particle> _pool;
    int _count = 0;
    bool _playing = false;
    float _emitCarry = 0;
    float _emitTime = 0;
    Random _random;
    std::shared_ptr<Sprite> _sprite;
};

} // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"

namespace engine {

class Application;
class Object;
class TweenNode;

// Owns every tween: a pool of nodes (reused, so steady tweening allocates nothing), the list of
// running ones, and the frame tick. Killed nodes are recycled only when no tween code is
// running, so killing (or creating) tweens from inside any callback is safe.
class TweenManager {
public:
    static constexpr size_t INITIAL_POOL = 64;

    // The installed manager; tweens exist only while one is.
    static TweenManager& Instance() {
        ENGINE_ASSERT(_instance, "no tween manager: TweenManager::Install comes first");
        return *_instance;
    }
    // A new manager as a service of the application (replacing an earlier one), ticking tweens
    // in its tween phase with the frame's scaled and unscaled time.
    static TweenManager& Install(Application& app);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // One frame: normal tweens move by deltaTime, unscaled ones by unscaledDeltaTime (each times
    // its own time scale); manual, paused and nested ones are left alone. Tweens created during
    // the tick first move in the next one.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Kills (without callbacks) and recycles every tween; for tests and scene teardown.
    void Clear();
    // Returns how many tweens were killed; with complete, each jumps to its end first.
    int KillById(int64_t id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    bool IsTweening(int64_t id) const;
    bool IsTweening(std::string_view id) const;
    bool IsTweeningTarget(const Object* target) const;

    // Tweens alive and not nested in a sequence.
    int ActiveCount() const;
    size_t PoolSize() const { return _nodes.size(); }
    void Reserve(size_t count);

    // The ease of tweens that set none (sequences and shakes default to Linear).
    EnumEase DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(EnumEase ease) {
        _defaultEase = ease == EnumEase::Undefined ? EnumEase::OutQuad : ease;
    }
    // Shakes without a seed of their own draw from this stream.
    Random& ShakeRandom() { return _shakeRandom; }
    void SeedShakes(uint64_t seed) { _shakeRandom.Seed(seed); }

    // For tween internals and handles.
    TweenNode* Create();
    void Kill(TweenNode& node, bool fireOnKill);
    TweenNode* NodeAt(uint32_t index) const { return index < _nodes.size() ? _nodes[index].get() : nullptr; }
    void EnterBusy() { ++_busy; }
    void LeaveBusy() { --_busy; }

private:
    explicit TweenManager(Application& app);
    void Compact();
    void Release(TweenNode& node);
    void KillQuietly(TweenNode& node);
    bool Matches(const TweenNode& node, int64_t id) const;

    std::vector<std::unique_ptr<TweenNode>> _nodes;
    std::vector<TweenNode*> _free;
    std::vector<TweenNode*> _active;
    int _busy = 0;
    size_t _pendingDead = 0;
    EnumEase _defaultEase = EnumEase::OutQuad;
    Random _shakeRandom{0x5eed};
    Application* _app;
    int _phaseHandler = 0;
    static inline TweenManager* _instance = nullptr;
};

} // namespace engine

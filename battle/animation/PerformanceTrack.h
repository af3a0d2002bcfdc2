#pragma once
#include <optional>

#include "battle/animation/BaseBATrack.h"
#include "battle/animation/EffectInfo.h"
#include "battle/animation/IEffectSpawner.h"

struct PerformanceScriptTemplate;

// A cut-scene's performance script: at its start time the current boss plays the row's
// animation, and the row's effect shows after its own delay. It runs once per scene.
class PerformanceTrack : public BaseBATrack {
public:
    GAME_TYPE_KEY(PerformanceTrack);
    // Said when a row names an effect and no place for it.
    static constexpr const char* NO_EFFECT_POSITION = "特效位置配置错误";
    // In front of the battle layer's roles.
    static constexpr float EFFECT_DEPTH = -20;

    void Reset() override;
    void Initialize(int id) override;
    // The effect is forgotten, not taken back: its lifetime ends it.
    void DeInitialize() override;
    void UpdateByModule(float deltaTime) override;
    void Start() override;

    const PerformanceScriptTemplate* Template() const { return _performanceScriptTemplate; }
    bool IsPlayed() const { return _isPlayed; }
    const EffectHandle& Effect() const { return _effectObject; }

private:
    void UpdateEffect(float deltaTime);

    const PerformanceScriptTemplate* _performanceScriptTemplate = nullptr;
    std::optional<EffectInfo> _effectInfo;
    EffectHandle _effectObject;
    bool _isPlayed = false;
};

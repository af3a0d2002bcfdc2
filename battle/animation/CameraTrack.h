#pragma once
#include "battle/animation/BaseBATrack.h"
#include "engine/anim/Tween.h"

struct CameraScriptTemplate;

// A cut-scene's camera script: when its start time comes it shakes, moves and zooms the battle
// camera, each after its own delay.
class CameraTrack : public BaseBATrack {
public:
    GAME_TYPE_KEY(CameraTrack);

    void Reset() override;
    void Initialize(int id) override;
    // The tweens stop where they stand; a shake cut short puts the rig upright again.
    void DeInitialize() override;
    void UpdateByModule(float deltaTime) override;
    void Start() override;
    void Pause() override;
    void Resume() override;

    const CameraScriptTemplate* Template() const { return _cameraScriptTemplate; }

private:
    const CameraScriptTemplate* _cameraScriptTemplate = nullptr;
    engine::Tween _shakeCamera;
    engine::Tween _moveCamera;
    engine::Tween _changeView;
};

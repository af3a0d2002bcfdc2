#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class BaseBATrack;
class BattleAnimationPool;

// Battle cut-scenes: a camera-controller row played as timed camera and performance tracks,
// one scene at a time. While one plays the battle world holds still, the HUD hides and this
// module ticks the current boss in place of the waves.
class BattleAnimationModule : public SingletonModule<BattleAnimationModule> {
public:
    GAME_TYPE_KEY(BattleAnimationModule);
    // More tracks than a scene lists, so a scene does not grow the list.
    static constexpr std::size_t RESERVED_TRACKS = 16;
    // Frame times of 1/60 s do not add up to a round duration exactly.
    static constexpr float TIME_EPSILON = 1e-4f;

    BattleAnimationModule();
    ~BattleAnimationModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void Update() override;

    // Plays the camera-controller row once the battle has started; nothing for a missing row.
    // A scene started while another plays takes its place.
    static void Play(int id);
    // Stops and forgets every cut-scene track of the level and gives the camera its size back.
    static void Clear();
    // A cut-scene is playing: the battle world holds still meanwhile.
    static bool IsPlay() {
        const BattleAnimationModule* self = Instance();
        return self && self->_isPlay;
    }
    // Where the camera rig stood when the scene began: the rows' positions are measured from it.
    static engine::Vector2 SceneOrigin();
    static float ElapsedTime();
    static float EndTime();
    static const std::vector<BaseBATrack*>* Tracks();

protected:
    virtual void OnClear() {}

    bool _isPlay = false;

private:
    // Every track deinitialised and back in the pool.
    void ReleaseTracks();
    template <class Track> void AddTracks(const std::vector<int>& ids);
    static void SendHideGameUI(bool isStart);

    std::unique_ptr<BattleAnimationPool> _pool;
    std::vector<BaseBATrack*> _baTracks;
    float _elapsedTime = 0;
    float _endTime = 0;
    engine::Vector2 _sceneOrigin;
    // The camera's size before the scene zoomed it.
    float _cameraSize = 0;
    bool _hasCameraSize = false;
    bool _isPaused = false;
};

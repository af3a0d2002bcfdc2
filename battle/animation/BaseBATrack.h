#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/ReusableObject.h"

// One timed track of a battle cut-scene, taken from the cut-scene pool when the scene starts and
// given back when it ends. Times are seconds from the start of the scene.
class BaseBATrack : public ReusableObject {
public:
    GAME_TYPE_KEY(BaseBATrack);
    BaseBATrack() : ReusableObject(TYPE) {}

    float StartTime() const { return _startTime; }
    float EndTime() const { return _endTime; }
    bool IsStart() const { return _isStart; }

    void Reset() override {
        _startTime = 0;
        _endTime = 0;
        _elapsedTime = 0;
        _isStart = false;
    }

    virtual void Initialize(int /*id*/) {
        _elapsedTime = 0;
        _isStart = false;
    }
    virtual void DeInitialize() {}
    virtual void UpdateByModule(float /*deltaTime*/) {}
    virtual void Start() { _isStart = true; }
    virtual void End() { _isStart = false; }
    virtual void Pause() {}
    virtual void Resume() {}

protected:
    float _startTime = 0;
    float _endTime = 0;
    float _elapsedTime = 0;
    bool _isStart = false;
};

#pragma once
#include <string>

#include "battle/animation/EnumEffectPos.h"
#include "engine/core/Vector.h"

struct EffectTemplate;

// One effect cue of an animation row, or one request to show an effect. The row is shared
// with every other reader and only read.
class EffectInfo {
public:
    EffectInfo() = default;
    // Looks the row up; a missing row leaves zero time and offset (and nothing to show).
    EffectInfo(int effectID, float effectTime);

    void Reset() {
        ElapsedTime = 0;
        IsShown = false;
    }

    int EffectID() const { return _effectID; }
    const EffectTemplate* Template() const { return _effectTemplate; }
    const std::string& EffectAsset() const;
    float LifeTime() const; // seconds; 0 or less: no lifetime
    EnumEffectPos EffectPos() const;
    float OffsetRot() const; // degrees about the view axis
    const std::string& FollowAttachName() const;

    float ElapsedTime = 0;
    bool IsShown = false;
    float EffectTime = 0; // seconds after the row starts
    engine::Vector2 OffsetPos;

private:
    int _effectID = 0;
    const EffectTemplate* _effectTemplate = nullptr;
};

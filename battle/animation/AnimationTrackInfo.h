#pragma once
#include <string>
#include <vector>

#include "battle/animation/AnimationCueHooks.h"
#include "battle/animation/EffectInfo.h"
#include "battle/animation/SoundTrackInfo.h"

class AnimationController;
struct AnimationTemplate;

// One track of a controller: plays one animation row at a time, measures its time, fires its
// effect and sound cues, and at the row's end loops, chains to the next row or ends.
class AnimationTrackInfo {
public:
    AnimationTrackInfo(AnimationController& animationController, int trackIndex);
    ~AnimationTrackInfo();
    AnimationTrackInfo(const AnimationTrackInfo&) = delete;
    AnimationTrackInfo& operator=(const AnimationTrackInfo&) = delete;

    // Takes the row's timing and cues; the track's effects go back to the pool.
    void SetTrackInfo(const AnimationTemplate& animationTemplate);
    // Sets the row's skeleton animation on this track (the row, not the skeleton, loops it).
    void StartTrack();
    void UpdateByModule(float deltaTime);
    // Stops at once and hands back the track's effects.
    void ForceTerminate();

    bool IsPlayAnimation(int animationID) const;
    bool IsPlaying() const { return _isStarted; }

    int TrackIndex() const { return _trackIndex; }
    const AnimationTemplate* Template() const { return _animationTemplate; }
    const std::string& AnimationName() const { return _animationName; }
    float Duration() const { return _duration; }
    float ElapsedTime() const { return _elapsedTime; }
    const std::vector<EffectInfo>& EffectInfos() const { return _effectInfos; }
    const std::vector<SoundTrackInfo>& SoundTrackInfos() const { return _soundTrackInfos; }
    const std::vector<EffectHandle>& EffectObjects() const { return _effectObjects; }

private:
    void FireEffects(float deltaTime);
    void FireSounds(float deltaTime);
    void AnimationComplete();
    void TrackComplete();
    void ReleaseEffectObjects();

    AnimationController& _animationController;
    int _trackIndex = 0;
    const AnimationTemplate* _animationTemplate = nullptr;
    std::string _animationName;
    float _duration = 0;
    bool _isLoop = false;
    int _nextID = 0;
    float _elapsedTime = 0;
    bool _isStarted = false;
    std::vector<EffectInfo> _effectInfos;
    std::vector<EffectHandle> _effectObjects;
    std::vector<SoundTrackInfo> _soundTrackInfos;
};

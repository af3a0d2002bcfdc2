/*
 * Runs one animation row on one skeleton track, driven by the time passed to UpdateByModule.
 * SetTrackInfo turns the row's millisecond lists into cues in seconds, and StartTrack then sets
 * the clock going. Each update adds the step to the track's clock and to every cue's own clock,
 * fires the cues that are due and, at the row's duration, loops, moves on to the next row or
 * finishes. Spawned effects are held as handles until the row is replaced, repeated, stopped or
 * finished.
 */
#include "battle/animation/AnimationTrackInfo.h"

#include <algorithm>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationCueList.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"

namespace {

// Frame steps summed in float fall a hair short of the whole they make (30 steps of 1/60 s can
// sum to just under 0.5 s); a tenth of a millisecond, below anything the table can say, covers it.
constexpr float TIME_EPSILON = 1e-4f;

// With a time of 0.5 s, an elapsed 0.49995 s already counts, since 0.49995 + 0.0001 is over 0.5.
bool Reached(float elapsed, float time) {
    return elapsed + TIME_EPSILON >= time;
}

} // namespace

AnimationTrackInfo::AnimationTrackInfo(AnimationController& animationController, int trackIndex)
    : _animationController(animationController), _trackIndex(trackIndex) {}

AnimationTrackInfo::~AnimationTrackInfo() {
    ReleaseEffectObjects();
}

// Keeps a pointer to the row, so the row must stay alive while the track refers to it. Neither the
// skeleton nor _isStarted is touched here: StartTrack has to follow for the new animation to be
// set.
void AnimationTrackInfo::SetTrackInfo(const AnimationTemplate& animationTemplate) {
    _animationTemplate = &animationTemplate;
    _animationName = animationTemplate.AnimationName;
    _duration = animationTemplate.Duration / 1000.0f;
    _isLoop = animationTemplate.IsLoop;
    _nextID = animationTemplate.NextAnimation;
    _elapsedTime = 0;

    ReleaseEffectObjects();
    _effectInfos.clear();
    // A list longer than its times (or the other way round) plays the cues that pair.
    const int effectCount = std::min(AnimationCueList::Count(animationTemplate.Effect),
                                     AnimationCueList::Count(animationTemplate.EffectTime));
    _effectInfos.reserve(static_cast<size_t>(effectCount));
    _effectObjects.reserve(static_cast<size_t>(effectCount));
    AnimationCueList effects(animationTemplate.Effect), effectTimes(animationTemplate.EffectTime);
    int effectID = 0;
    float effectMs = 0;
    // Both cursors step together, so the nth id meets the nth time: effects 11 and 12 with times 0
    // and 500 become cues at 0 s and 0.5 s. With three effects and two times, the third effect
    // gets no cue.
    for (int i = 0; i < effectCount && effects.Next(effectID) && effectTimes.Next(effectMs); ++i)
        _effectInfos.emplace_back(effectID, effectMs / 1000.0f);

    _soundTrackInfos.clear();
    const int soundCount = std::min(AnimationCueList::Count(animationTemplate.Sound),
                                    AnimationCueList::Count(animationTemplate.SoundTime));
    _soundTrackInfos.reserve(static_cast<size_t>(soundCount));
    AnimationCueList sounds(animationTemplate.Sound), soundTimes(animationTemplate.SoundTime);
    int soundID = 0;
    float soundMs = 0;
    for (int i = 0; i < soundCount && sounds.Next(soundID) && soundTimes.Next(soundMs); ++i)
        _soundTrackInfos.emplace_back(soundID, soundMs / 1000.0f);
}

void AnimationTrackInfo::StartTrack() {
    if (engine::SkeletonAnimation* skeleton = _animationController.SkeletonAnimation())
        if (engine::SkeletonAnimationState* state = skeleton->AnimationState())
            state->SetAnimation(_trackIndex, _animationName, false);
    // Set even without a skeleton, so the row's cues and its end still come at their times.
    _isStarted = true;
}

void AnimationTrackInfo::UpdateByModule(float deltaTime) {
    if (!_isStarted)
        return;
    // The end is tested after the cues, so a cue timed exactly at the row's duration still fires
    // before the row loops or gives way.
    _elapsedTime += deltaTime;
    FireEffects(deltaTime);
    FireSounds(deltaTime);
    if (Reached(_elapsedTime, _duration))
        AnimationComplete();
}

// Unlike a natural end, this neither loops, chains nor sets the empty animation.
void AnimationTrackInfo::ForceTerminate() {
    _isStarted = false;
    ReleaseEffectObjects();
}

// After a chain step this answers for the row now playing, not for the one the chain began with.
bool AnimationTrackInfo::IsPlayAnimation(int animationID) const {
    return _isStarted && _animationTemplate && _animationTemplate->ID == animationID;
}

void AnimationTrackInfo::FireEffects(float deltaTime) {
    IEffectSpawner* spawner = AnimationCueHooks::EffectSpawner();
    for (EffectInfo& info : _effectInfos) {
        info.ElapsedTime += deltaTime;
        if (info.IsShown || !Reached(info.ElapsedTime, info.EffectTime))
            continue;
        // Shown even when nothing could be spawned, so a missing row or asset is not retried
        // every frame.
        info.IsShown = true;
        if (!spawner || !info.Template())
            continue;
        EffectHandle effect = spawner->TakeEffect(info);
        if (!effect)
            continue;
        // Placed before it is shown, so the effect does not appear first at some other spot.
        _animationController.SetEffectPosition(info.EffectPos(), effect.Object.Get(), info.OffsetPos,
                                               info.OffsetRot(), info.FollowAttachName());
        spawner->ShowEffect(effect);
        // The handle is kept so that ReleaseEffectObjects can give it back. The move comes last
        // because the calls above still use it.
        _effectObjects.push_back(std::move(effect));
    }
}

void AnimationTrackInfo::FireSounds(float deltaTime) {
    for (SoundTrackInfo& info : _soundTrackInfos) {
        info.ElapsedTime += deltaTime;
        if (info.IsPlayed || !Reached(info.ElapsedTime, info.Time))
            continue;
        info.IsPlayed = true;
        AnimationCueHooks::PlaySound(info.SoundID);
    }
}

void AnimationTrackInfo::AnimationComplete() {
    // Cleared first: the loop and chain branches set it again through StartTrack, and the path to
    // TrackComplete leaves the track stopped.
    _isStarted = false;
    // Looping wins over chaining, so a looping row does not go on to its NextAnimation.
    if (_isLoop) {
        _elapsedTime = 0;
        for (EffectInfo& info : _effectInfos)
            info.Reset();
        for (SoundTrackInfo& info : _soundTrackInfos)
            info.Reset();
        ReleaseEffectObjects();
        StartTrack();
        return;
    }
    // A next id without a row falls through to TrackComplete, as if the chain ended here.
    if (_nextID != 0) {
        if (const AnimationTemplate* next = AnimationConfig::GetDataByKey(_nextID)) {
            // The next row starts in the frame this one ends, with no gap.
            SetTrackInfo(*next);
            StartTrack();
            return;
        }
    }
    TrackComplete();
}

void AnimationTrackInfo::TrackComplete() {
    if (_animationTemplate && _animationTemplate->IsResetDefault)
        if (engine::SkeletonAnimation* skeleton = _animationController.SkeletonAnimation())
            if (engine::SkeletonAnimationState* state = skeleton->AnimationState())
                state->SetEmptyAnimation(_trackIndex, AnimationController::RESET_DEFAULT_MIX_SECONDS);
    ReleaseEffectObjects();
}

void AnimationTrackInfo::ReleaseEffectObjects() {
    if (IEffectSpawner* spawner = AnimationCueHooks::EffectSpawner())
        for (const EffectHandle& effect : _effectObjects)
            if (effect)
                spawner->ReleaseEffect(effect);
    // Emptying the list lets several paths call this in turn: a repeated call finds no handles and
    // releases nothing twice.
    _effectObjects.clear();
}

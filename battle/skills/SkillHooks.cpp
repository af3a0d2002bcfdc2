/*
 * Keeps one shared set of replaceable function pointers and forwards launches, story queries and
 * hit sounds through it.
 */
#include "battle/skills/SkillHooks.h"

#include "framework/sound/SoundModule.h"

SkillHooks& SkillHooks::Current() {
    // Built on first use, so hooks can be installed at any time.
    static SkillHooks hooks;
    return hooks;
}

void SkillHooks::Install(const SkillHooks& hooks) {
    Current() = hooks;
}

void SkillHooks::Reset() {
    Current() = SkillHooks{};
}

void SkillHooks::Launch(const BulletLaunch& launch) {
    if (auto* launchBullet = Current().LaunchBullet)
        launchBullet(launch);
}

bool SkillHooks::StoryRunning() {
    auto* isStoryRunning = Current().IsStoryRunning;
    return isStoryRunning && isStoryRunning();
}

void SkillHooks::PlaySound(int soundId) {
    // Tested before the hook, so a listener is not told of 0 either.
    if (soundId == 0)
        return;
    if (auto* playHitSound = Current().PlayHitSound)
        playHitSound(soundId);
    else
        SoundModule::PlaySound(soundId);
}

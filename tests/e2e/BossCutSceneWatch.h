#pragma once
// Watches a boss level frame by frame, through autoplay's per-frame hook, for its two
// cut-scenes: one that begins before the boss is first hit, one that plays once its health is
// gone. The boss's health is read from the messages its health bar listens to, so every boss
// is watched the same way, whatever part of it takes the hits.
#include <cstdlib>
#include <string>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "tools/autoplay/AutoplayRun.h"

namespace e2e {

class BossCutSceneWatch {
public:
    int entranceScenes = 0;
    int deathScenes = 0;

    // Hooks the watch into a run; the watch must outlive it.
    void Attach(autoplay::RunOptions& run) {
        run.onFrame = [this] { OnFrame(); };
    }

private:
    void OnFrame() {
        // The battle's messages go through the level's own control module.
        if (!_listening) {
            GameControlModule::AddMsgListener<BossHPChangedMessage>(this, &BossCutSceneWatch::OnHealth);
            _listening = true;
        }
        const bool playing = BattleAnimationModule::IsPlay();
        if (playing && !_wasPlaying) {
            _entranceSpan = !_hit;
            _deathCounted = false;
            if (_entranceSpan)
                ++entranceScenes;
        }
        // The health may be reported gone a frame after the scene began.
        if (playing && !_entranceSpan && _dead && !_deathCounted) {
            ++deathScenes;
            _deathCounted = true;
        }
        _wasPlaying = playing;
    }
    void OnHealth(BossHPChangedMessage* msg) {
        if (msg->CurrentHP < msg->TotalHP)
            _hit = true;
        if (msg->TotalHP > 0 && msg->CurrentHP <= 0)
            _dead = true;
    }

    bool _listening = false;
    bool _wasPlaying = false;
    bool _entranceSpan = false;
    bool _deathCounted = false;
    bool _hit = false;
    bool _dead = false;
};

// Where a boss test saves its mid-fight picture: a file in the folder BOSS_TEST_SHOTS names,
// or nothing when it names none.
inline std::string BossShotFile(const std::string& name) {
    const char* folder = std::getenv("BOSS_TEST_SHOTS");
    if (!folder || !*folder)
        return {};
    return std::string(folder) + "/" + name + ".png";
}

} // namespace e2e

#pragma once
// Watches a boss level frame by frame, through autoplay's per-frame hook, for its two
// cut-scenes: one that begins before the boss is first hit, one that plays once its health is
// gone. The boss's health is read from the messages its health bar listens to, so every boss
// is watched the same way, whatever part of it takes the hits.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "tests/engine/core/CoreTestSupport.h"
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

// Plays a boss's test level (tests/fixtures/LevelData/<level>.json, added to a copy of the game's
// content) whole with the autoplay bots: the simple bot wins it and the idle bot loses it; both
// runs see the entrance cut-scene, the win also the death one. With BOSS_TEST_SHOTS set, the win
// keeps a picture 20 s into the fight under the boss's name.
inline void ExpectBossLevelWonAndLost(int level, const std::string& shotName, double maxSeconds) {
    constexpr double SHOT_AT = 20;
    coretest::TempDir content;
    namespace fs = std::filesystem;
    fs::copy(coretest::ContentDir(), content.Path(), fs::copy_options::recursive);
    const std::string file = std::to_string(level) + ".json";
    fs::copy_file(std::string(GAME_SOURCE_DIR) + "/tests/fixtures/LevelData/" + file,
                  fs::path(content.Path()) / "LevelData" / file);
    const struct {
        const char* bot;
        EnumGameResult result;
    } cases[] = {{"simple", EnumGameResult::Win}, {"idle", EnumGameResult::Lose}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bot);
        coretest::TempDir data;
        autoplay::RunOptions run;
        run.game.dataDir = data.Path();
        run.game.contentDir = content.Path();
        run.game.seed = 7;
        run.level = level;
        run.bot = c.bot;
        run.maxSeconds = maxSeconds;
        BossCutSceneWatch watch;
        watch.Attach(run);
        const bool wins = c.result == EnumGameResult::Win;
        if (wins) {
            run.screenshot = BossShotFile(shotName);
            run.shotAt = SHOT_AT;
        }
        const autoplay::RunResult played = autoplay::RunLevel(run);
        ASSERT_TRUE(played.failure.empty()) << played.failure;
        EXPECT_EQ(played.result, c.result) << autoplay::FormatLine(played);
        // The entrance plays before the first hit; the death scene only for a boss that died.
        EXPECT_EQ(watch.entranceScenes, 1);
        EXPECT_EQ(watch.deathScenes, wins ? 1 : 0);
    }
}

} // namespace e2e

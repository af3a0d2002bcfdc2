/*
 * Plays one level from boot to result and measures it. RunLevel boots a GameSession, writes the
 * level into the save, enters it, waits for the battle to start, then loops over bot tick, game
 * step, measurements and end checks. A failure before the loop returns early with only the level
 * and the failure text set. BattleStateHash reads the battle's global state, so RunLevel calls it
 * while its session is still alive.
 */
#include "tools/autoplay/AutoplayRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/world/BulletModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "flow/GameStateModule.h"
#include "flow/states/GameState.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "tools/autoplay/Bot.h"
#include "tools/autoplay/GameSession.h"

namespace autoplay {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
// The boot and the level's load, at most.
constexpr int BOOT_FRAMES = 20 * FRAMES_PER_SECOND;
constexpr int LOAD_FRAMES = 20 * FRAMES_PER_SECOND;
// The entrance and whatever plays before the battle starts.
constexpr int START_FRAMES = 30 * FRAMES_PER_SECOND;

// Mixes in one byte at a time, so the order of the Add calls counts: the same values added in
// another order give another hash.
class Hash {
public:
    void Add(uint64_t value) {
        // Takes the bytes from the lowest up by shifting, so the machine's byte order does not
        // change the hash.
        for (int i = 0; i < 8; ++i) {
            _hash ^= (value >> (i * 8)) & 0xFF;
            _hash *= 0x100000001B3ULL;
        }
    }
    void Add(float value) {
        uint32_t bits = 0;
        // Hashes the exact bits, so the smallest drift in a float shows, and 0.0 and -0.0 count as
        // different.
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    // Only x and y count; a change in z alone leaves the hash as it was.
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 0xCBF29CE484222325ULL;
};

void AddRole(Hash& hash, const BaseRole& role) {
    hash.Add(role.GetTransform().Position());
    const BattleObjectInfo* info = role.PropertyInfo();
    // A role without property info goes in as -1, so it still adds a value of its own after its
    // position.
    hash.Add(static_cast<uint64_t>(info ? info->HealthPoint() : -1));
}

void SaveFrame(const std::string& file) {
    engine::Renderer* renderer = engine::Renderer::Instance();
    if (!renderer)
        return;
    // Draws the present state on demand, just before the capture.
    renderer->RenderFrame();
    SDL_Surface* picture = renderer->Capture();
    engine::ScreenCapture::SavePng(picture, file);
    // The captured surface belongs to this function and is freed once the PNG has been written
    // from it.
    if (picture)
        SDL_FreeSurface(picture);
}

// The order matters: a failure comes before a timeout, and a timeout before the result. "none" is
// left for a battle that stopped without any of them, such as when the app quit.
const char* ResultName(const RunResult& result) {
    if (!result.failure.empty())
        return "failed";
    if (result.timedOut)
        return "timeout";
    return result.result == EnumGameResult::Win ? "win" : result.result == EnumGameResult::Lose ? "loss" : "none";
}

} // namespace

uint64_t BattleStateHash() {
    Hash hash;
    // Battle time goes in as a whole number of frames, so 2.5 s gives 150 and rounding keeps tiny
    // floating-point errors out.
    hash.Add(static_cast<uint64_t>(std::llround(GameControlModule::BattleTime() * FRAMES_PER_SECOND)));
    if (const BaseRole* player = PlayerModule::GetPlayerEntity())
        AddRole(hash, *player);
    std::vector<BaseRole*> enemies;
    AliveEnemyList::GetAliveEnemies(enemies);
    hash.Add(static_cast<uint64_t>(enemies.size()));
    // Enemies are hashed in the order of the live list, so that order is part of the state
    // compared.
    for (const BaseRole* enemy : enemies)
        AddRole(hash, *enemy);
    hash.Add(static_cast<uint64_t>(BulletModule::LiveCount()));
    return hash.Value();
}

RunResult RunLevel(const RunOptions& options) {
    RunResult out;
    out.level = options.level;
    std::unique_ptr<Bot> bot = MakeBot(options.bot);
    // Settled before the game is made, so an unknown bot name costs no boot.
    if (!bot) {
        out.failure = "no bot \"" + options.bot + "\" (idle, simple)";
        return out;
    }
    GameSession game(options.game);
    if (!game.Initialized() || !game.BootToPlayableHome(BOOT_FRAMES)) {
        out.failure = "the game did not boot to its home";
        return out;
    }
    // The game always enters the player's current level: the run plays as a player who has
    // reached this one, so the HUD's title, the result and the progress after it are its own.
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, options.level);
    // The chapter is the level's thousands: 3004 / 1000 gives 3.
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::CHAPTER_PROGRESS, options.level / 1000);
    GameControlModule::EnterLevel(options.level);
    if (!game.StepUntil([] { return GameStateModule::IsState<GameState>(); }, LOAD_FRAMES)) {
        out.failure = "level " + std::to_string(options.level) + " did not load";
        return out;
    }
    if (!game.StepUntil([] { return GameControlModule::IsGameStarted(); }, START_FRAMES)) {
        out.failure = "the battle of level " + std::to_string(options.level) + " never started";
        return out;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    // With no file named the shot counts as already taken, and the loop never saves one.
    bool shot = options.screenshot.empty();
    std::vector<BaseRole*> enemies;
    double stepTotalMs = 0;
    while (!game.App().HasQuit()) {
        // The bot acts ahead of the step and outside its timing, so stepMs holds the game's frame
        // alone, without the bot's or onFrame's cost.
        if (GameControlModule::IsGameStarted())
            bot->Tick();
        const auto stepStart = std::chrono::steady_clock::now();
        game.Step();
        const double stepMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepStart).count();
        stepTotalMs += stepMs;
        out.peakFrameMs = std::max(out.peakFrameMs, stepMs);
        ++out.frames;
        // Called before the end checks, so the caller also hears the frame that decides the
        // battle.
        if (options.onFrame)
            options.onFrame();
        const double seconds = GameControlModule::BattleTime();
        AliveEnemyList::GetAliveEnemies(enemies);
        out.peakEnemies = std::max(out.peakEnemies, static_cast<int>(enemies.size()));
        out.peakProjectiles = std::max(out.peakProjectiles, static_cast<int>(BulletModule::LiveCount()));
        // Taken on the first frame at or past shotAt; a battle that ends before then writes no
        // picture.
        if (!shot && seconds >= options.shotAt) {
            SaveFrame(options.screenshot); // a failure is logged with the file's name
            shot = true;
        }
        const EnumGameResult result = GameControlModule::GetGameResult();
        // Looked at before the time limit, so a win on the very frame that reaches maxSeconds is a
        // win and not a timeout.
        if (result == EnumGameResult::Win || result == EnumGameResult::Lose) {
            out.result = result;
            break;
        }
        if (seconds >= options.maxSeconds) {
            out.timedOut = true;
            break;
        }
    }
    // Reached by each way out of the loop, quitting included, so no button stays held by the bot.
    bot->Release();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out.battleSeconds = GameControlModule::BattleTime();
    out.kills = SpawnEnemyModule::FinishTargetCount();
    // 120 s of battle in 4 s of wall time gives 30; a wall time of zero gives 0 instead of a
    // division by zero.
    out.speedUp = wall > 0 ? out.battleSeconds / wall : 0;
    out.wallSeconds = wall;
    out.meanFrameMs = out.frames > 0 ? stepTotalMs / static_cast<double>(out.frames) : 0;
    out.stateHash = BattleStateHash();
    return out;
}

std::string FormatLine(const RunResult& result) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "level %d: %s in %.1f s, %d kills, peak %d enemies and %d projectiles, %.0fx real time",
                  result.level, ResultName(result), result.battleSeconds, result.kills, result.peakEnemies,
                  result.peakProjectiles, result.speedUp);
    // The buffer cuts the formatted part at 255 characters; the failure text is added to the
    // string afterwards and keeps its full length.
    std::string text = line;
    if (!result.failure.empty())
        text += " (" + result.failure + ")";
    return text;
}

} // namespace autoplay

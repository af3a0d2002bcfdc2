// The shipped level files, read with the game's own reader and checked against the tables they
// lean on: what makes a level playable and winnable, and chapter 1's bosses where the chapter
// table puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/control/levelfile/LevelFileJson.h"
#include "framework/config/ChapterTemplate.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/LevelTemplate.h"

namespace {

namespace fs = std::filesystem;

const std::string CONTENT_DIR = std::string(GAME_SOURCE_DIR) + "/content";
constexpr int AIR = 1;
constexpr int GROUND = 2;
constexpr int BOSS_KIND = 9;     // EnemyTemplate.EnemyType of a boss
constexpr int BOSS_END_WAVE = 2; // LevelTemplate.EndWaveTips: the end wave is a boss

struct LevelFile {
    int id = 0;
    LevelData level;
};

// Every level file, read; a file that does not read fails the test that asked for it.
std::vector<LevelFile> ReadAllLevels() {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(CONTENT_DIR + "/LevelData"))
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<LevelFile> levels;
    for (const fs::path& path : paths) {
        const std::string stem = path.stem().string();
        const bool numbered = !stem.empty() && std::all_of(stem.begin(), stem.end(), ::isdigit);
        EXPECT_TRUE(numbered) << path << ": a level file is named by its level id";
        engine::Result<std::string> text = ConfigLoader::ReadFile(path.string());
        EXPECT_TRUE(text) << path;
        if (!numbered || !text)
            continue;
        engine::Result<LevelData> level =
            LevelFileJson::Read(*text, std::string(LevelFileJson::ADDRESS_PREFIX) + stem);
        EXPECT_TRUE(level) << level.Error().Text();
        if (level)
            levels.push_back({std::stoi(stem), std::move(*level)});
    }
    return levels;
}

// Every spawn point of a wave, a building wave's building first.
std::vector<const SpawnPointData*> SpawnPoints(const WaveData& wave) {
    std::vector<const SpawnPointData*> points;
    if (wave.buildingSpawn)
        points.push_back(&*wave.buildingSpawn);
    for (const SpawnPointData& point : wave.spawnData)
        points.push_back(&point);
    return points;
}

bool IsStandard(const WaveData& wave) {
    return wave.waveType != EnumWaveType::BackUpWave;
}

const WaveData* EndWave(const LevelData& level) {
    for (const WaveData& wave : level.battleLayer->waves)
        if (wave.isEndWave)
            return &wave;
    return nullptr;
}

class ChapterOneLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (BaseConfig* table : {static_cast<BaseConfig*>(&_enemies), static_cast<BaseConfig*>(&_levelRows),
                                  static_cast<BaseConfig*>(&_chapters)}) {
            auto loaded = ConfigLoader::LoadFromContent(*table, CONTENT_DIR);
            ASSERT_TRUE(loaded) << loaded.Error().Text();
        }
        _levels = ReadAllLevels();
    }

    const LevelData* Level(int id) const {
        for (const LevelFile& file : _levels)
            if (file.id == id)
                return &file.level;
        return nullptr;
    }

    EnemyConfig _enemies;
    LevelConfig _levelRows;
    ChapterConfig _chapters;
    std::vector<LevelFile> _levels;
};

TEST_F(ChapterOneLevelsTest, ChapterOneHasItsSixLevels) {
    for (int id = 1001; id <= 1006; ++id) {
        EXPECT_NE(Level(id), nullptr) << "LevelData/" << id;
        EXPECT_NE(LevelConfig::GetDataByKey(id), nullptr) << id;
    }
}

TEST_F(ChapterOneLevelsTest, EveryLevelHasAPlayableBattleLayerWithOneEndWave) {
    ASSERT_FALSE(_levels.empty());
    for (const auto& [id, level] : _levels) {
        SCOPED_TRACE("LevelData/" + std::to_string(id));
        ASSERT_TRUE(level.battleLayer);
        const BattleLayerData& battle = *level.battleLayer;
        ASSERT_TRUE(battle.battleType == AIR || battle.battleType == GROUND) << battle.battleType;

        int endWaves = 0;
        std::vector<int> standardIndexes;
        for (const WaveData& wave : battle.waves) {
            endWaves += wave.isEndWave ? 1 : 0;
            if (IsStandard(wave))
                standardIndexes.push_back(wave.index);
            // An air battle runs air waves only; a ground battle never has one.
            EXPECT_EQ(wave.waveType == EnumWaveType::AirWave, battle.battleType == AIR)
                << "wave " << wave.index;
            EXPECT_FALSE(SpawnPoints(wave).empty()) << "wave " << wave.index << " spawns nothing";
        }
        EXPECT_EQ(endWaves, 1);
        // Wave 1 starts the battle and an air battle plays on by index: 1..n, each once.
        std::sort(standardIndexes.begin(), standardIndexes.end());
        for (size_t i = 0; i < standardIndexes.size(); ++i)
            EXPECT_EQ(standardIndexes[i], static_cast<int>(i) + 1);
        const WaveData* end = EndWave(level);
        ASSERT_NE(end, nullptr);
        if (battle.battleType == AIR) {
            EXPECT_EQ(end->index, static_cast<int>(standardIndexes.size())) << "the end wave comes last";
        }

        std::set<std::string> guids;
        for (const WaveData& wave : battle.waves)
            for (const SpawnPointData* point : SpawnPoints(wave))
                EXPECT_TRUE(guids.insert(point->spawnGuid).second)
                    << "spawn point id given twice: " << point->spawnGuid;
    }
}

TEST_F(ChapterOneLevelsTest, EverySpawnedEnemyHasARowWithAnAddress) {
    ASSERT_GT(EnemyConfig::Count(), 0);
    for (const auto& [id, level] : _levels) {
        ASSERT_TRUE(level.battleLayer);
        for (const WaveData& wave : level.battleLayer->waves)
            for (const SpawnPointData* point : SpawnPoints(wave)) {
                const EnemyTemplate* row = EnemyConfig::GetDataByKey(point->spawnEnemyId);
                ASSERT_NE(row, nullptr) << "LevelData/" << id << " " << point->spawnGuid << ": no enemy row "
                                        << point->spawnEnemyId;
                EXPECT_FALSE(row->Address.empty()) << row->ID;
                EXPECT_GT(row->HP, 0) << row->ID;
            }
    }
}

// Ground levels run from the start to the finish point of their level row: the end wave waits
// there, the other triggers and the buildings come before it, in wave order.
TEST_F(ChapterOneLevelsTest, GroundLevelsLeadToTheirFinishPoint) {
    int groundLevels = 0;
    for (const auto& [id, level] : _levels) {
        SCOPED_TRACE("LevelData/" + std::to_string(id));
        ASSERT_TRUE(level.battleLayer);
        if (level.battleLayer->battleType != GROUND)
            continue;
        ++groundLevels;
        const LevelTemplate* row = LevelConfig::GetDataByKey(id);
        ASSERT_NE(row, nullptr);
        std::map<int, float> placeByIndex; // trigger or building x of each standard wave
        for (const WaveData& wave : level.battleLayer->waves) {
            if (wave.waveType == EnumWaveType::GroundWave) {
                ASSERT_TRUE(wave.waveTrigger) << "wave " << wave.index;
                placeByIndex[wave.index] = wave.waveTrigger->transform.position.x;
            } else if (wave.waveType == EnumWaveType::BuildingWave) {
                ASSERT_TRUE(wave.buildingSpawn) << "wave " << wave.index;
                placeByIndex[wave.index] = wave.buildingSpawn->transform.position.x;
            }
        }
        const WaveData* end = EndWave(level);
        ASSERT_NE(end, nullptr);
        ASSERT_EQ(end->waveType, EnumWaveType::GroundWave);
        EXPECT_FLOAT_EQ(placeByIndex[end->index], row->FinishPointPosition);
        float last = -1;
        for (const auto& [index, x] : placeByIndex) {
            EXPECT_GT(x, last) << "wave " << index << " stands before the wave ahead of it";
            EXPECT_LE(x, row->FinishPointPosition) << "wave " << index;
            last = x;
        }
    }
    EXPECT_GT(groundLevels, 0);
}

// A level whose row announces a boss ends with one, and only such a level has one; chapter 1's
// third and sixth levels spawn the bosses whose display models the chapter row names.
TEST_F(ChapterOneLevelsTest, BossesStandWhereTheChapterPutsThem) {
    for (const auto& [id, level] : _levels) {
        SCOPED_TRACE("LevelData/" + std::to_string(id));
        const LevelTemplate* row = LevelConfig::GetDataByKey(id);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(level.battleLayer);
        std::vector<const EnemyTemplate*> bosses;
        bool bossOutsideEndWave = false;
        for (const WaveData& wave : level.battleLayer->waves)
            for (const SpawnPointData* point : SpawnPoints(wave)) {
                const EnemyTemplate* enemy = EnemyConfig::GetDataByKey(point->spawnEnemyId);
                if (enemy != nullptr && enemy->EnemyType == BOSS_KIND) {
                    bosses.push_back(enemy);
                    bossOutsideEndWave |= !wave.isEndWave;
                }
            }
        EXPECT_FALSE(bossOutsideEndWave);
        EXPECT_EQ(bosses.size(), row->EndWaveTips == BOSS_END_WAVE ? 1u : 0u);
    }

    const ChapterTemplate* chapter = ChapterConfig::GetDataByKey(1);
    ASSERT_NE(chapter, nullptr);
    const struct {
        int levelId;
        std::string model;
    } cases[] = {{1003, chapter->boss1}, {1006, chapter->boss2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("LevelData/" + std::to_string(c.levelId));
        const LevelData* level = Level(c.levelId);
        ASSERT_NE(level, nullptr);
        const WaveData* end = EndWave(*level);
        ASSERT_NE(end, nullptr);
        // "Chapter/Chapter1EndBoss" is shown on the level map; "Enemy/Chapter1EndBoss" fights.
        const std::string address = "Enemy/" + c.model.substr(c.model.find('/') + 1);
        const bool spawnsIt =
            std::any_of(end->spawnData.begin(), end->spawnData.end(), [&](const SpawnPointData& p) {
                const EnemyTemplate* enemy = EnemyConfig::GetDataByKey(p.spawnEnemyId);
                return enemy != nullptr && enemy->EnemyType == BOSS_KIND && enemy->Address == address;
            });
        EXPECT_TRUE(spawnsIt) << "the end wave spawns no boss at " << address;
    }
}

} // namespace

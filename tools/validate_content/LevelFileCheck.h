#pragma once
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/control/levelfile/LevelFileJson.h"
#include "engine/core/JsonText.h"
#include "engine/core/Problem.h"
#include "framework/config/BaseConfig.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigProblem.h"

// Reads every level file with the game's own reader, which the table validator below the battle
// layer cannot reach. A file that does not read is reported with the reader's place and key. Once
// the level folder exists, a level row with no file is an error in a chapter that has level files
// and one warning for a chapter that has none yet. A spawn of an enemy the enemy table lacks is an
// error naming the wave and the spawn point: the game would spawn nothing there.
class LevelFileCheck {
public:
    static constexpr const char* FOLDER = "LevelData";

    explicit LevelFileCheck(std::string contentDir) : _contentDir(std::move(contentDir)) {}

    void Run(std::vector<engine::Problem>& errors, std::vector<engine::Problem>& warnings) const {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(_contentDir) / FOLDER;
        std::error_code error;
        // Until the first level file is written there is nothing to hold the rows to.
        if (!fs::is_directory(folder, error))
            return;
        const std::unique_ptr<BaseConfig> enemies = ReadTable("EnemyConfig");
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file(error) && it->path().extension() == ".json")
                files.push_back(it->path());
        std::sort(files.begin(), files.end()); // stable report order
        for (const fs::path& path : files)
            CheckFile(path, enemies.get(), errors);
        CheckLevelRows(errors, warnings);
    }

private:
    // A table read on its own; null when its file does not read (the table checks report that).
    std::unique_ptr<BaseConfig> ReadTable(const char* tableName) const {
        const ConfigCatalogEntry* entry = ConfigCatalog::Find(tableName);
        if (entry == nullptr)
            return nullptr;
        engine::Result<std::string> text = ConfigLoader::ReadFile(_contentDir + "/" + entry->FileName());
        if (!text || BaseConfig::IsBlank(text.Value()))
            return nullptr;
        std::unique_ptr<BaseConfig> table = entry->Create(EnumConfigInstance::Detached);
        std::vector<engine::Problem> problems;
        table->Parse(text.Value(), entry->FileName(), EnumConfigParseMode::CollectAll, problems);
        return table;
    }

    void CheckFile(const std::filesystem::path& path, const BaseConfig* enemies,
                   std::vector<engine::Problem>& errors) const {
        std::error_code error;
        const std::string file = std::filesystem::relative(path, _contentDir, error).generic_string();
        engine::Result<std::string> text = ConfigLoader::ReadFile(path.string());
        // Unreadable files and bad JSON are the table validator's level-file findings already.
        if (!text || !engine::ParseJson(text.Value(), file))
            return;
        engine::Result<LevelData> level = LevelFileJson::Read(text.Value(), file);
        if (!level) {
            errors.push_back(level.TakeError());
            return;
        }
        if (!level->battleLayer) {
            errors.push_back(
                engine::Problem("no battle layer (\"B_Lay\"): the level cannot be played", file));
            return;
        }
        if (enemies == nullptr)
            return;
        const std::string enemyFile = ConfigLoader::FileNameOf(*enemies);
        const std::vector<WaveData>& waves = level->battleLayer->waves;
        for (size_t w = 0; w < waves.size(); ++w) {
            const std::string wave = "B_Lay." + std::to_string(w);
            auto checkEnemy = [&](const SpawnPointData& spawn, const std::string& where) {
                if (spawn.spawnEnemyId != 0 && !enemies->HasIntKey(spawn.spawnEnemyId))
                    errors.push_back(engine::Problem(
                        "wave " + std::to_string(waves[w].index) + ", spawn point \"" + spawn.spawnGuid +
                            "\": \"SE_ID\" " + std::to_string(spawn.spawnEnemyId) + ": no row in " + enemyFile,
                        file, where));
            };
            if (waves[w].buildingSpawn)
                checkEnemy(*waves[w].buildingSpawn, wave + ".B_S");
            for (size_t s = 0; s < waves[w].spawnData.size(); ++s)
                checkEnemy(waves[w].spawnData[s], wave + ".S_Da." + std::to_string(s));
        }
    }

    // Battle control loads "LevelData/" + the level id for every level it enters. Level files come
    // a chapter (id / 1000) at a time: within a chapter that has one, every row needs its file; a
    // chapter with none yet is one warning.
    void CheckLevelRows(std::vector<engine::Problem>& errors, std::vector<engine::Problem>& warnings) const {
        const std::unique_ptr<BaseConfig> levels = ReadTable("LevelConfig");
        if (levels == nullptr)
            return;
        struct Row {
            size_t row;
            int id;
            bool hasFile;
        };
        std::map<int, std::vector<Row>> chapters;
        const int keyField = levels->KeyFieldIndex();
        for (size_t row = 0; row < levels->RowCount(); ++row) {
            const ConfigValue key = levels->ValueAt(row, keyField);
            if (const int* id = std::get_if<int>(&key)) {
                std::error_code error;
                const bool hasFile =
                    std::filesystem::is_regular_file(std::filesystem::path(_contentDir) / FileOf(*id), error);
                chapters[*id / 1000].push_back({row, *id, hasFile});
            }
        }
        const std::string tableFile = ConfigLoader::FileNameOf(*levels);
        for (const auto& [chapter, rows] : chapters) {
            if (std::none_of(rows.begin(), rows.end(), [](const Row& r) { return r.hasFile; })) {
                warnings.push_back(engine::Problem(
                    "chapter " + std::to_string(chapter) + ": no level file yet for any of its " +
                        std::to_string(rows.size()) + " level(s), from " + FileOf(rows.front().id),
                    tableFile));
                continue;
            }
            for (const Row& r : rows)
                if (!r.hasFile)
                    errors.push_back(ConfigProblem(tableFile, levels->FileRowOf(r.row),
                                                   levels->KeyTextOf(r.row), levels->FieldNameAt(keyField),
                                                   "no level file " + FileOf(r.id)));
        }
    }

    static std::string FileOf(int levelId) { return LevelFileJson::Address(levelId) + ".json"; }

    std::string _contentDir;
};

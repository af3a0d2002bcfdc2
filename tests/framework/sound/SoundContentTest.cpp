/*
 * Checks the shipped sound content instead of made-up data: it starts a headless application on
 * the real content folder, parses the sound table and loads the clip of each row through the asset
 * store. One test judges the samples themselves, the other looks up fixed ids in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SoundTemplate.h"
#include "tests/engine/save/TempFolder.h"

namespace {

// Built from a compile-time path, so the tests do not depend on the working directory.
std::string ContentDir() {
    return std::string(GAME_SOURCE_DIR) + "/content";
}

// The game's own sound table and clips, through the asset store as the game loads them.
class SoundContentTest : public ::testing::Test {
protected:
    // The application is initialised first, because the asset store and the audio system are both
    // installed on it.
    void SetUp() override {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = _folder.Path().string();
        options.contentDir = ContentDir();
        _app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(_app->Init());
        _store = engine::AssetStore::Install(*_app);
        engine::AudioSystem::Install(*_app);
        std::ifstream file(ContentDir() + "/Config/SoundTemplate.json");
        std::stringstream text;
        text << file.rdbuf();
        ASSERT_EQ(_table.ParseJson(text.str(), "SoundTemplate.json").Value(), EnumConfigLoadStatus::Loaded);
    }
    // The application goes before the two systems, which are then removed in the reverse order of
    // their installation.
    void TearDown() override {
        _app.reset();
        engine::AudioSystem::Uninstall();
        engine::AssetStore::Uninstall();
    }

    // Declared first and so destroyed last, after the application that uses it as its data folder.
    TempFolder _folder;
    std::unique_ptr<engine::Application> _app;
    engine::AssetStore* _store = nullptr;
    SoundConfig _table;
};

// Loudest sample as a share of full scale; a clip without samples gives 0. Working in int gives
// -32768 a positive counterpart, which yields a hair over 1.
float Peak(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.Samples())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.0f;
}

TEST_F(SoundContentTest, EverySoundRowHasAnAudibleClipOfItsOwn) {
    ASSERT_GT(_table.Rows().size(), 0u);
    // Handles are stored in row order, so the second loop can pair them with the rows by a running
    // index.
    std::vector<engine::AssetHandle<engine::AudioClip>> handles;
    for (const SoundTemplate& row : _table.Rows())
        handles.push_back(_store->LoadAsync<engine::AudioClip>(row.Resource));
    // The loads complete while the application steps. Ten frames have to be enough for the whole
    // table, or Succeeded() fails below.
    for (int i = 0; i < 10; ++i)
        _app->Step();

    size_t i = 0;
    for (const SoundTemplate& row : _table.Rows()) {
        const auto& handle = handles[i++];
        SCOPED_TRACE(std::to_string(row.Key) + " " + row.Resource);
        ASSERT_TRUE(handle.Succeeded()) << handle.Error();
        std::shared_ptr<engine::AudioClip> clip = handle.Result();
        ASSERT_TRUE(clip->HasPcm());
        EXPECT_GT(clip->Length(), 0.0);
        // In 16-bit samples this means a peak of at least 6554, as 0.2 times 32767 is 6553.4.
        EXPECT_GT(Peak(*clip), 0.2f) << "too quiet to hear";
        EXPECT_LE(clip->Length(), row.IsLoop ? 30.0 : 3.0);
        if (row.IsLoop) {
            // A loop long enough not to nag, that ends quietly so the wrap does not click.
            EXPECT_GE(clip->Length(), 4.0);
            const auto& samples = clip->Samples();
            // 3000 is about 9 percent of full scale.
            EXPECT_LT(std::abs(static_cast<int>(samples.back())), 3000);
        }
    }
}

TEST_F(SoundContentTest, EverySoundIdTheGamePlaysHasARow) {
    // The ids the screens, the battle and the flow play by number.
    const int ids[] = {5001, 5002, 5003, 5010, 5021, 5028, 5049, 5054, 5055, 5056,
                       5057, 5058, 5061, 5064, 5065, 5073, 5074, 5082, 5091, 5103,
                       5104, 5105, 5128, 5155, 5156, 5157, 5160, 5161, 5185};
    // EXPECT and not ASSERT, so a single run lists all missing ids.
    for (int id : ids)
        EXPECT_NE(_table.Find(id), nullptr) << id;
}

} // namespace

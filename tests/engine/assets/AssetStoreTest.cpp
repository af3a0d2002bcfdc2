/*
 * Runs the asset store inside a headless application against a small content tree written to disk
 * for each test. The fixture writes the files, starts the application and installs the store.
 * Tests then ask for assets by address, a path under the content folder without its extension, and
 * step one frame so that pending loads finish; the resource store is read with no frame in
 * between.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name together keep parallel runs and neighbouring tests out of
        // one another's folders.
        root = fs::temp_directory_path() / ("assets-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "content" / "Config");
        fs::create_directories(root / "content" / "Resources");
        Write("content/settings.json", "{}");
        Write("content/Config/Rows.json", "[1,2,3]");
        Write("content/Resources/Hello.txt", "hello");
        Write("content/Prefabs/Thing.prefab.json", R"({"name":"Thing","children":[{"name":"Kid"}]})");
        AppOptions o;
        o.headless = true;
        o.dataDir = (root / "data").string();
        o.contentDir = (root / "content").string();
        app = std::make_unique<Application>(o);
        ASSERT_TRUE(app->Init());
        store = AssetStore::Install(*app);
    }
    void TearDown() override {
        // The store is removed while the application it was installed on still exists; the files
        // go last.
        AssetStore::Uninstall();
        app.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) {
        // Makes missing parent folders, which is how content/Prefabs comes to exist. The temporary
        // stream closes at the end of its statement, so the text is written out before the next
        // step.
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    fs::path root;
    std::unique_ptr<Application> app;
    AssetStore* store = nullptr;
};
} // namespace

TEST(AssetAddressTest, RefusesAddressesThatLeaveContent) {
    for (const char* bad : {"", "../x", "Config/../../x", "/etc/passwd", "C:/x", "Config\\x", ".."})
        EXPECT_FALSE(AssetAddress::IsSafe(bad).Ok()) << bad;
    // Two dots inside a longer segment are ordinary characters: "a..b" passes, while a segment
    // that is exactly ".." is refused.
    for (const char* good : {"Config/EnemyTemplate", "a..b/c", "LevelData/1001"})
        EXPECT_TRUE(AssetAddress::IsSafe(good).Ok()) << good;
}

TEST_F(AssetStoreTest, LoadCompletesOnALaterFrameAndIsShared) {
    auto a = store->LoadAsync<TextAsset>("Config/Rows");
    auto b = store->LoadAsync<TextAsset>("Config/Rows");
    // Both requests share one entry, yet each counts as a holder: the first Release leaves 1
    // cached, the second brings it to 0.
    EXPECT_EQ(a.Entry(), b.Entry());
    EXPECT_FALSE(a.IsDone());
    int calls = 0;
    a.OnCompleted([&](const AssetHandle<TextAsset>& h) {
        ++calls;
        EXPECT_TRUE(h.Succeeded());
    });
    app->Step();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(a.Result());
    EXPECT_EQ(a.Result()->text, "[1,2,3]");
    store->Release(a);
    EXPECT_EQ(store->CachedCount(), 1u);
    store->Release(b);
    EXPECT_EQ(store->CachedCount(), 0u);
}

TEST_F(AssetStoreTest, MissingAndRefusedAddressesFailWithAReason) {
    // Set up before the loads, so it covers an error logged by LoadAsync itself as well as one
    // logged during Step.
    testsupport::ExpectErrors expect({"\"Config/Nothing\"", "\"../secret\""});
    auto missing = store->LoadAsync<TextAsset>("Config/Nothing");
    auto refused = store->LoadAsync<TextAsset>("../secret");
    app->Step();
    EXPECT_TRUE(expect.HasError({"no text asset at address \"Config/Nothing\""}));
    EXPECT_TRUE(expect.HasError({"refused address \"../secret\""}));
    EXPECT_EQ(missing.Status(), AssetStatus::Failed);
    EXPECT_NE(missing.Error().find("Config/Nothing"), std::string::npos);
    EXPECT_EQ(refused.Status(), AssetStatus::Failed);
    EXPECT_NE(refused.Error().find(".."), std::string::npos);
    EXPECT_EQ(refused.Result(), nullptr);
}

TEST_F(AssetStoreTest, TemplatesInstantiateAndResourcesLoadAtOnce) {
    auto t = store->LoadAsync<TemplateAsset>("Prefabs/Thing");
    app->Step();
    ASSERT_TRUE(t.Succeeded());
    SceneObject* o = t.Result()->objectTemplate->Instantiate();
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->Find("Kid"), nullptr);
    // Addresses are relative to content/Resources here, so "Hello" finds Hello.txt in that folder.
    auto hello = ResourceStore::Load<TextAsset>("Hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text, "hello");
}

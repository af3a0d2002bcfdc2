#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/MainScript.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"
#include "flow/GameStateModule.h"
#include "battle/control/GameControlModule.h"
#include "flow/boot/LoadingProxy.h"
#include "flow/states/GameStateEnterMessage.h"
#include "flow/states/HomeState.h"
#include "flow/states/LoadingState.h"
#include "framework/core/ScheduleModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/UIModule.h"
#include "screens/GameUIModule.h"
#include "screens/dialogs/DevelopingUI.h"
#include "screens/equipment/EquipmentUI.h"
#include "screens/hud/HudUI.h"
#include "screens/loading/BootErrorScreen.h"
#include "screens/loading/LevelLoadingUI.h"
#include "screens/loading/LoadingProgressGameMessage.h"
#include "screens/loading/LoadingUI.h"
#include "screens/mainpage/MainPageUI.h"
#include "screens/story/StoryUI.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tools/autoplay/GameSession.h"

namespace {

constexpr int MAX_BOOT_FRAMES = 600;
constexpr int PAGE_LOAD_FRAMES = 5;

// What a player's boot looks like from outside: the percentages with the frame each came on, the
// frame of the home state's entry, and the frames on which the modules were ticked.
class BootWatch {
public:
    // Subscribes as soon as the modules exist, before any table has loaded.
    void Attach() {
        if (_attached || !GameUIModule::Instance() || !GameStateModule::Instance() ||
            !ScheduleModule::Instance())
            return;
        GameUIModule::AddMsgListener<LoadingProgressGameMessage>(this, &BootWatch::OnProgress);
        GameStateModule::AddMsgListener<GameStateEnterMessage>(this, &BootWatch::OnEnter);
        ScheduleModule::AddTimer(ScheduleDefine::ScheduleHandle(this, &BootWatch::OnTick));
        _attached = true;
    }
    void Detach() {
        if (!_attached)
            return;
        GameUIModule::RemoveMsgListener<LoadingProgressGameMessage>(this, &BootWatch::OnProgress);
        GameStateModule::RemoveMsgListener<GameStateEnterMessage>(this, &BootWatch::OnEnter);
        ScheduleModule::RemoveTimer(ScheduleDefine::ScheduleHandle(this, &BootWatch::OnTick));
        _attached = false;
    }

    std::vector<int> progress;
    std::vector<long long> progressFrames;
    long long homeFrame = -1;
    std::vector<long long> tickFrames;

private:
    void OnProgress(LoadingProgressGameMessage* msg) {
        progress.push_back(msg->Progress());
        progressFrames.push_back(engine::Time::FrameCount());
    }
    void OnEnter(GameStateEnterMessage* msg) {
        if (msg->EnterStateName == "HomeState")
            homeFrame = engine::Time::FrameCount();
    }
    void OnTick(int32_t) { tickFrames.push_back(engine::Time::FrameCount()); }

    bool _attached = false;
};

MainScript* FindMainScript() {
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    engine::SceneObject* object = world->PersistentScene().Find("MainScript");
    if (!object)
        object = world->ActiveScene().Find("MainScript");
    return object ? object->GetComponent<MainScript>() : nullptr;
}

// Boots until the home state is entered; the script's flag is sampled after every frame.
bool BootToHome(autoplay::GameSession& game, BootWatch& watch, std::vector<long long>* finishedFrames = nullptr) {
    return game.StepUntil(
        [&] {
            watch.Attach();
            MainScript* script = FindMainScript();
            if (finishedFrames && script && script->IsInitializationFinished())
                finishedFrames->push_back(engine::Time::FrameCount());
            return watch.homeFrame >= 0;
        },
        MAX_BOOT_FRAMES);
}

template <class T> EnumUIState StateOf() {
    T* ui = UIModule::GetUI<T>();
    return ui ? ui->State() : EnumUIState::NotLoaded;
}

// The layer a showing screen is drawn under.
template <class T> std::string LayerOf() {
    T* ui = UIModule::GetUI<T>();
    engine::SceneObject* root = ui ? ui->SelfRoot() : nullptr;
    engine::SceneObject* layer = root ? root->Parent() : nullptr;
    return layer ? layer->Name() : std::string();
}

TEST(BootToHome, FreshInstallReachesHomeAndTheNextRunReadsTheSave) {
    coretest::TempDir data;
    coretest::LogLines log;
    {
        autoplay::GameSession game(data.Path(), coretest::ContentDir());
        ASSERT_TRUE(game.Initialized());
        BootWatch watch;
        std::vector<long long> finishedFrames;
        ASSERT_TRUE(BootToHome(game, watch, &finishedFrames)) << log.Dump();

        // 1..26 from the tables, then 27..100 one a frame; home comes on the frame of 100.
        std::vector<int> expected;
        for (int p = 1; p <= 100; ++p)
            expected.push_back(p);
        EXPECT_EQ(watch.progress, expected);
        ASSERT_EQ(watch.progressFrames.size(), 100u);
        EXPECT_EQ(watch.progressFrames[99], watch.homeFrame);
        EXPECT_EQ(watch.homeFrame - watch.progressFrames[25], 74);
        for (size_t i = 26; i < 100; ++i)
            EXPECT_EQ(watch.progressFrames[i], watch.progressFrames[i - 1] + 1) << "progress " << i + 1;

        EXPECT_NE(log.Dump().find("All modules initialized"), std::string::npos);
        EXPECT_TRUE(GameStateModule::IsState<HomeState>());
        // The entry script starts ticking the centres on the home frame (its late update), and
        // no module was ticked before.
        ASSERT_FALSE(finishedFrames.empty());
        EXPECT_EQ(finishedFrames.front(), watch.homeFrame);
        game.Step();
        ASSERT_FALSE(watch.tickFrames.empty());
        EXPECT_EQ(watch.tickFrames.front(), watch.homeFrame + 1);

        // A fresh install: the main page, the opening story and the notice; the currency bar
        // waits for the story to end. The boot page is gone, the preloaded pages are parked.
        EXPECT_EQ(StateOf<MainPageUI>(), EnumUIState::Showing);
        EXPECT_EQ(LayerOf<MainPageUI>(), "BottomLayer");
        EXPECT_EQ(StateOf<StoryUI>(), EnumUIState::Showing);
        EXPECT_EQ(StateOf<DevelopingUI>(), EnumUIState::Showing);
        EXPECT_EQ(StateOf<HudUI>(), EnumUIState::NotLoaded);
        EXPECT_EQ(StateOf<LoadingUI>(), EnumUIState::NotLoaded);
        EXPECT_EQ(StateOf<LevelLoadingUI>(), EnumUIState::Closed);
        EXPECT_EQ(StateOf<EquipmentUI>(), EnumUIState::Closed);

        bool loadingEvent = false;
        for (const engine::AnalyticsEntry& entry : game.Analytics().Entries())
            loadingEvent = loadingEvent || (entry.Kind == "event" && entry.Name == "game_loading");
        EXPECT_TRUE(loadingEvent);
        EXPECT_EQ(log.Errors(), 0u) << log.Dump();

        // The player moves on a level; the app goes to the background, which writes the save.
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, 1002);
        watch.Detach();
        game.App().Quit(0);
        game.Step();
        ASSERT_TRUE(game.App().HasQuit());
    }
    ASSERT_TRUE(std::filesystem::exists(data.Path() + "/" + ArchiveModule::FILE_NAME));
    {
        autoplay::GameSession game(data.Path(), coretest::ContentDir());
        ASSERT_TRUE(game.Initialized());
        BootWatch watch;
        ASSERT_TRUE(BootToHome(game, watch)) << log.Dump();
        watch.Detach();
        EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1002);
        // Home pages load on the frames after the entry.
        game.StepUntil([] { return StateOf<HudUI>() == EnumUIState::Showing; }, PAGE_LOAD_FRAMES);
        // Not a fresh install any more: no opening story, so the currency bar shows at once.
        EXPECT_EQ(StateOf<MainPageUI>(), EnumUIState::Showing);
        EXPECT_EQ(StateOf<HudUI>(), EnumUIState::Showing);
        EXPECT_EQ(LayerOf<HudUI>(), "NormalLayer");
        EXPECT_EQ(StateOf<StoryUI>(), EnumUIState::NotLoaded);
        EXPECT_EQ(StateOf<DevelopingUI>(), EnumUIState::NotLoaded);
        EXPECT_EQ(log.Errors(), 0u) << log.Dump();
    }
}

// Every line the broken table below gives: the table's, the loader's and the boot's.
constexpr const char* BROKEN_TABLE_LINE = "Config/LevelTemplate.json: row 0 (key 1001): field \"LevelBGM\"";

// A copy of the content folder with one table made unreadable.
class BrokenContent {
public:
    BrokenContent() {
        std::filesystem::copy(coretest::ContentDir(), Path(), std::filesystem::copy_options::recursive);
        const std::string table = Path() + "/Config/LevelTemplate.json";
        std::ifstream in(table);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string good = "\"LevelBGM\": 5011";
        text.replace(text.find(good), good.size(), "\"LevelBGM\": \"loud\"");
        std::ofstream(table, std::ios::trunc) << text;
    }
    std::string Path() const { return _dir.Path() + "/content"; }

private:
    coretest::TempDir _dir;
};

TEST(BootToHome, BrokenTableStopsTheBootWithItsErrorOnTheBootPage) {
    BrokenContent content;
    coretest::TempDir data;
    testsupport::ExpectErrors log{BROKEN_TABLE_LINE};
    autoplay::GameSession game(data.Path(), content.Path());
    ASSERT_TRUE(game.Initialized());
    game.StepUntil([] { return false; }, MAX_BOOT_FRAMES);

    ASSERT_TRUE(game.App().HasQuit());
    EXPECT_EQ(game.App().ExitCode(), 1);
    EXPECT_TRUE(log.HasError({"Boot stopped", "LevelTemplate", "LevelBGM"})) << log.Dump();
    EXPECT_TRUE(GameStateModule::IsState<LoadingState>());

    LoadingUI* page = UIModule::GetUI<LoadingUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->State(), EnumUIState::Showing);
    engine::SceneObject* errorText = page->SelfRoot()->Find("Content/TextError");
    ASSERT_NE(errorText, nullptr);
    EXPECT_TRUE(errorText->ActiveInHierarchy());
    const std::string shown = errorText->GetComponent<engine::UIText>()->GetText();
    EXPECT_NE(shown.find("LevelTemplate"), std::string::npos) << shown;
    EXPECT_NE(shown.find("LevelBGM"), std::string::npos) << shown;
}

// A content folder the boot cannot show its page from: none, an empty one, or a copy of the
// game's whose boot page is gone or cannot be built.
class BootFaultContent {
public:
    enum class Fault { NoFolder, EmptyFolder, NoBootPage, UnknownPagePart };
    explicit BootFaultContent(Fault fault) {
        if (fault == Fault::NoFolder)
            return;
        if (fault == Fault::EmptyFolder) {
            std::filesystem::create_directories(Path());
            return;
        }
        std::filesystem::copy(coretest::ContentDir(), Path(), std::filesystem::copy_options::recursive);
        const std::string page = Path() + "/" + LoadingProxy::BOOT_PAGE + ".prefab.json";
        if (fault == Fault::NoBootPage)
            std::filesystem::remove(page);
        else
            std::ofstream(page, std::ios::trunc)
                << R"({"name": "LoadingPage", "components": [{"type": "NoSuchComponent"}]})";
    }
    std::string Path() const { return _dir.Path() + "/content"; }

private:
    coretest::TempDir _dir;
};

// When the boot page cannot show the error, a screen built in code does; a headless run ends
// with exit code 1.
TEST(BootToHome, WithoutABootPageTheErrorShowsOnAScreenOfItsOwn) {
    using Fault = BootFaultContent::Fault;
    // Without content the settings, the screens' root, the analytics keys and the fold curve are
    // missing too.
    const std::initializer_list<std::string_view> noContent = {"the content folder is",
                                                               "\"UI/UIRoot\"",
                                                               "Setting \"save.password\" is missing",
                                                               "\"analytics.event_tokens\" is missing",
                                                               "no app key is set",
                                                               "no app token is set",
                                                               "Curves/FoldCurve"};
    const std::initializer_list<std::string_view> badPage = {"\"LoadingPage\"", "path :UI/LoadingPage",
                                                             "\"NoSuchComponent\""};
    struct Case {
        Fault fault;
        std::initializer_list<std::string_view> expected; // pieces of every warning and error line
        const char* stopped;                              // in the log's "Boot stopped" line and on screen
    };
    const Case cases[] = {
        {Fault::NoFolder, noContent, "the content folder is missing"},
        {Fault::EmptyFolder, noContent, "the content folder is empty"},
        {Fault::NoBootPage, badPage,
         "the boot page did not load: no template asset at address \"LoadingPage\""},
        {Fault::UnknownPagePart, badPage,
         "the boot page cannot be built: LoadingPage: node \"LoadingPage\": unknown component type "
         "\"NoSuchComponent\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopped);
        BootFaultContent content(c.fault);
        coretest::TempDir data;
        testsupport::ExpectErrors log(c.expected);
        autoplay::GameSession game(data.Path(), content.Path());
        ASSERT_TRUE(game.Initialized());
        game.StepUntil([] { return false; }, MAX_BOOT_FRAMES);

        ASSERT_TRUE(game.App().HasQuit());
        EXPECT_EQ(game.App().ExitCode(), 1);
        EXPECT_TRUE(log.HasError({"Boot stopped", c.stopped})) << log.Dump();
        EXPECT_TRUE(GameStateModule::IsState<LoadingState>());
        engine::SceneObject* screen =
            engine::World::Current()->ActiveScene().Find(BootErrorScreen::OBJECT_NAME);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->ActiveInHierarchy());
        engine::SceneObject* text = screen->Find(BootErrorScreen::TEXT_NAME);
        ASSERT_NE(text, nullptr);
        const std::string shown = text->GetComponent<engine::UIText>()->GetText();
        EXPECT_NE(shown.find(c.stopped), std::string::npos) << shown;
    }
}

TEST(BootToHome, TheGameProgramEndsWithTheBootResult) {
    struct Case {
        bool brokenTable;
        int exitCode;
        const char* logged;
    };
    for (const Case& c : {Case{false, 0, "Enter HomeState State"}, Case{true, 1, "Boot stopped"}}) {
        BrokenContent broken;
        coretest::TempDir data;
        coretest::LogLines log;
        std::optional<testsupport::ExpectErrors> expected;
        if (c.brokenTable)
            expected.emplace(std::initializer_list<std::string_view>{BROKEN_TABLE_LINE});
        engine::AppOptions options;
        options.headless = true;
        options.frames = MAX_BOOT_FRAMES;
        options.dataDir = data.Path();
        options.contentDir = c.brokenTable ? broken.Path() : coretest::ContentDir();
        EXPECT_EQ(app::RunGame(options), c.exitCode);
        EXPECT_NE(log.Dump().find(c.logged), std::string::npos) << log.Dump();
    }
}

} // namespace

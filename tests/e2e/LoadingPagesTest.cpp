/*
 * Checks the two loading pages: the bar shown while the game boots, and the level page with its
 * chapter map and progress bar. The level tests run on a copy of the content with small figure
 * prefabs added, so the map has figures to place. Most of them enter the loading state directly
 * and send the load report themselves, which lets them choose whether the level loads early, late
 * or never. One test goes through battle control instead, to have the level finish before its page
 * is there.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/states/GameState.h"
#include "flow/states/HomeState.h"
#include "flow/states/LevelLoadingState.h"
#include "framework/core/GameMessagePool.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/UIModule.h"
#include "screens/loading/LevelLoadingControl.h"
#include "screens/loading/LevelLoadingUI.h"
#include "screens/loading/LevelLoadingView.h"
#include "screens/loading/LoadingUI.h"
#include "screens/loading/LoadingUIView.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tools/autoplay/GameSession.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;

TEST(LoadingUIView, ThePercentageRidesAlongTheBar) {
    coretest::TempDir data;
    autoplay::GameSession game(data.Path(), coretest::ContentDir());
    // Stops within the first 10 frames, while the boot page is still up; booting on to home would
    // go past it.
    ASSERT_TRUE(game.StepUntil(
        [] {
            LoadingUI* ui = UIModule::GetUI<LoadingUI>();
            return ui && ui->State() == EnumUIState::Showing;
        },
        10));
    LoadingUI* ui = UIModule::GetUI<LoadingUI>();
    LoadingUIView* view = ui->DoGetView<LoadingUIView>();
    ASSERT_NE(view, nullptr);
    engine::SceneObject* text = ui->SelfRoot()->Find("Content/TextProgress");
    engine::SceneObject* bar = ui->SelfRoot()->Find("Content/ImgProgress");
    ASSERT_TRUE(text && bar);

    struct Case {
        int progress;
        float x;
        float fill;
    };
    // The text moves 8 units for each percent from -400, so 26 gives -400 + 208 = -192. At 150 the
    // position and the fill stop at their values for 100, but the text still reads "150%".
    for (const Case& c : {Case{0, -400, 0}, Case{26, -192, 0.26f}, Case{100, 400, 1}, Case{150, 400, 1}}) {
        view->SetProgress(c.progress);
        EXPECT_NEAR(text->GetTransform().LocalPosition().x, c.x, 1e-3) << c.progress;
        EXPECT_NEAR(text->GetTransform().LocalPosition().y, -307.4f, 1e-3);
        EXPECT_EQ(text->GetComponent<engine::UIText>()->GetText(), std::to_string(c.progress) + "%");
        EXPECT_NEAR(bar->GetComponent<engine::Image>()->FillAmount(), c.fill, 1e-4) << c.progress;
    }
}

// The game's content plus the level map's figure templates.
class FigureContent {
public:
    // Copies the content into a folder of its own, so the added prefabs never touch the game's
    // files.
    FigureContent() {
        std::filesystem::copy(coretest::ContentDir(), Path(), std::filesystem::copy_options::recursive);
        for (const char* address : {"RoleUI/Role1", "Chapter/Chapter1MidBoss", "Chapter/Chapter1EndBoss"}) {
            const std::filesystem::path file = Path() + "/" + address + ".prefab.json";
            // An output file stream does not create missing folders, so the prefab's folder has to
            // exist before the file is opened.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << R"({"name": "Figure"})";
        }
    }
    std::string Path() const { return _dir.Path() + "/content"; }

private:
    coretest::TempDir _dir;
};

class LevelLoadingTest : public ::testing::Test {
protected:
    // Boots to home with the saved progress, then enters the level as battle control does.
    void EnterLevel(int level, int chapter) {
        // Skips GameControlModule::EnterLevel, so no level is loaded behind the page and the bar
        // waits for the report that the test sends.
        ASSERT_TRUE(_game.BootToHome());
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, level);
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::CHAPTER_PROGRESS, chapter);
        GameStateModule::ChangeState<LevelLoadingState>();
        ASSERT_TRUE(GameStateModule::IsState<LevelLoadingState>());
    }
    void WaitForPage() {
        // Page() is null until the page exists, so it is tested before its state is read.
        ASSERT_TRUE(_game.StepUntil([] { return Page() && Page()->State() == EnumUIState::Showing; },
                                    autoplay::GameSession::PAGE_LOAD_FRAMES));
        // The figures load on the frames after.
        _game.RunFrames(autoplay::GameSession::PAGE_LOAD_FRAMES);
    }
    // Battle control's report, at the moment the test chooses.
    static void ReportLevelLoaded() {
        GameControlModule::DispatchMsg(GameMessagePool::Get<LevelLoadCompleteMessage>());
    }
    static LevelLoadingUI* Page() { return UIModule::GetUI<LevelLoadingUI>(); }
    // Needs a loaded page, as Page() is used without a null check; call WaitForPage first.
    static LevelLoadingView* View() { return Page()->DoGetView<LevelLoadingView>(); }
    // Reads the text the player sees, not the control's own count. It gives an empty string when
    // the text object is not found, but the page itself must exist.
    static std::string ShownProgress() {
        engine::SceneObject* text = Page()->SelfRoot()->Find("Content/Middle/TextProgress");
        return text ? text->GetComponent<engine::UIText>()->GetText() : std::string();
    }

    // Both folders come before the session, which is built from their paths, and so they outlast
    // it on destruction.
    FigureContent _content;
    coretest::TempDir _data;
    coretest::LogLines _log;
    autoplay::GameSession _game{_data.Path(), _content.Path()};
};

TEST_F(LevelLoadingTest, TheMapShowsThePlayerAndTheBossesOfTheChapter) {
    struct Case {
        int level;
        int playerStop; // -1: no player figure
        bool midwayBoss;
        bool endBoss;
    };
    // The last digit of the level is its place on the map. 1001 puts the player on stop 0 and 1005
    // on stop 4. 1003 and 1006 are the boss levels: the player figure and that boss's figure give
    // way to the fight smoke, while the other boss stays.
    for (const Case& c : {Case{1001, 0, true, true}, Case{1003, -1, false, true}, Case{1006, -1, true, false},
                          Case{1005, 4, true, true}}) {
        SCOPED_TRACE(c.level);
        EnterLevel(c.level, 1);
        ReportLevelLoaded();
        WaitForPage();
        LevelLoadingView* view = View();
        if (c.playerStop < 0) {
            EXPECT_EQ(view->PlayerRole(), nullptr);
        } else {
            ASSERT_NE(view->PlayerRole(), nullptr);
            // A figure stands on a stop by being its child, so the parent's transform is compared
            // with the stop by address.
            EXPECT_EQ(&view->PlayerRole()->Parent()->GetTransform(), view->RolePos(c.playerStop));
        }
        EXPECT_EQ(view->MidwayBoss() != nullptr, c.midwayBoss);
        EXPECT_EQ(view->EndBoss() != nullptr, c.endBoss);
        if (view->MidwayBoss()) {
            EXPECT_EQ(&view->MidwayBoss()->Parent()->GetTransform(), view->RolePos(2));
        }
        if (view->EndBoss()) {
            EXPECT_EQ(&view->EndBoss()->Parent()->GetTransform(), view->RolePos(5));
        }
        // 1003 % 10 is 3 and 1006 % 10 is 6, the two places that have smoke; for 1001 and 1005
        // both smokes must be off.
        const int position = c.level % 10;
        EXPECT_EQ(view->FightSmoke(3)->ActiveSelf(), position == 3);
        EXPECT_EQ(view->FightSmoke(6)->ActiveSelf(), position == 6);
        // Back home, ready for the next level.
        GameStateModule::ChangeState<HomeState>();
        _game.RunFrames(1);
    }
}

TEST_F(LevelLoadingTest, AMissingChapterRowShowsTheMapWithoutBosses) {
    {
        testsupport::ExpectErrors missing{"ChapterTemplate has no row 99"};
        EnterLevel(99001, 99);
        ReportLevelLoaded();
        WaitForPage();
        EXPECT_TRUE(missing.Has(engine::LogLevel::Warning, "ChapterTemplate has no row 99"))
            << missing.Dump();
    }
    // 99001 ends in 1, an ordinary stop, so the player is placed as usual; only the bosses depend
    // on the chapter row.
    EXPECT_NE(View()->PlayerRole(), nullptr);
    EXPECT_EQ(View()->MidwayBoss(), nullptr);
    EXPECT_EQ(View()->EndBoss(), nullptr);
}

TEST_F(LevelLoadingTest, ALevelLoadedBeforeThePageCouldListenDoesNotHoldTheBar) {
    ASSERT_TRUE(_game.BootToHome());
    GameControlModule::EnterLevel(1001);
    // The page comes only after the level has loaded, so it hears no report.
    ScreenDirectory::Close("LevelLoadingUI");
    // The level has to be complete before the page is opened again, or the page could still hear
    // the report and the case would not be tested.
    ASSERT_TRUE(
        _game.StepUntil([] { return GameControlModule::LevelLoadStatus() == EnumLevelLoadState::Complete; },
                        FRAMES_PER_SECOND));
    ScreenDirectory::Open("LevelLoadingUI");
    int framesAt80 = 0;
    long long start = engine::Time::FrameCount();
    ASSERT_TRUE(_game.StepUntil(
        [&] {
            // The state is checked first, so the text is read only from a page that is showing.
            if (Page()->State() == EnumUIState::Showing && ShownProgress() == "80%")
                ++framesAt80;
            return GameStateModule::IsState<GameState>();
        },
        10 * FRAMES_PER_SECOND));
    const long long frames = engine::Time::FrameCount() - start;
    // 100 steps of 0.05 s: about five seconds on the page.
    EXPECT_GE(frames, 5 * FRAMES_PER_SECOND);
    // The two seconds above the minimum of 300 frames leave room for the page to load, which is
    // counted too.
    EXPECT_LE(frames, 7 * FRAMES_PER_SECOND);
    // One step of 0.05 s is three frames at 60 a second, so 80% may show for its own step and one
    // frame more, but must not wait.
    EXPECT_LE(framesAt80, 4);
    EXPECT_EQ(Page()->State(), EnumUIState::NotLoaded);
}

TEST_F(LevelLoadingTest, ASlowLevelHoldsTheBarAt80UntilItHasLoaded) {
    EnterLevel(1001, 1);
    // Unhindered, the bar would be full after about 300 frames, so after 480 a reading of 80%
    // means that it is being held.
    _game.RunFrames(8 * FRAMES_PER_SECOND);
    EXPECT_EQ(ShownProgress(), "80%");
    EXPECT_TRUE(GameStateModule::IsState<LevelLoadingState>());
    ReportLevelLoaded();
    // The remaining 20 steps take about one second, well inside the two allowed.
    ASSERT_TRUE(_game.StepUntil([] { return GameStateModule::IsState<GameState>(); }, 2 * FRAMES_PER_SECOND));
    EXPECT_EQ(_log.Errors(), 0u) << _log.Dump();
}

TEST_F(LevelLoadingTest, ALevelThatNeverLoadsEndsTheWaitWithAnError) {
    EnterLevel(1001, 1);
    // The wait is taken from the control's own timeout, so it follows a change there; the ten
    // extra seconds cover the page's loading and the change of state.
    const int limit = static_cast<int>(LevelLoadingControl::LOAD_TIMEOUT_SECONDS) + 10;
    testsupport::ExpectErrors timeout{"Level 1001 did not finish loading"};
    ASSERT_TRUE(
        _game.StepUntil([] { return GameStateModule::IsState<HomeState>(); }, limit * FRAMES_PER_SECOND));
    EXPECT_TRUE(timeout.HasError({"Level 1001", "did not finish loading"})) << timeout.Dump();
    // Giving up leads back to home and must not drop the player into a battle whose level never
    // loaded.
    EXPECT_FALSE(GameStateModule::IsState<GameState>());
}

} // namespace

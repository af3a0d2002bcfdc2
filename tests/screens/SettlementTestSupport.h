/*
 * Builds a headless game around the after-battle screens and gives tests short helpers to end a
 * battle, open a page, click and read it. SetUp brings up the engine, then save values, config
 * tables and UI, then the currency, state and battle modules; TearDown takes these down largely in
 * the opposite order. Much of the code under test is reached through static calls, so hooks and
 * settings must be undone after each test. Adverts and tracking events end in recorders that a
 * test can inspect, while battle waves, player and craft are stubs.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/control/GameControlModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAssetKind.h"
#include "engine/save/SaveKeyStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/states/HomeState.h"
#include "flow/states/SettlementState.h"
#include "framework/config/BaseConfig.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LocalizationTemplate.h"
#include "framework/config/RoleTemplate.h"
#include "framework/config/SoundTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/SpriteAtlas.h"
#include "framework/ui/UIAtlasCache.h"
#include "framework/ui/UICreateFinishMessage.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIObjectPool.h"
#include "screens/RewardedAdvert.h"
#include "screens/settlement/ReviveUI.h"
#include "screens/settlement/SettlementUI.h"
#include "support/TempDir.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace settlementtest {

// Tests turn seconds into frames with this: 3 s is 180 frames.
constexpr int FPS = 60;
// 0.1 s of battle time, and a frame more.
constexpr int JUDGE_FRAMES = 7;

// The advert service as the test wants it: watched to the reward, closed early, or answered later.
struct Adverts {
    // Watched calls back with true during the show call, ClosedEarly never calls back, and Later
    // keeps the callback until Grant.
    enum class Answer { Watched, ClosedEarly, Later };
    Answer answer = Answer::Watched;
    std::vector<std::string> placements;
    // Filled only by the answer Later.
    RewardedAdvert::RewardCallback pending;

    void Install() {
        // The hook keeps a pointer to this object, so it must be removed before the object goes;
        // TearDown does that first.
        RewardedAdvert::SetShowHook([this](std::string_view placement, RewardedAdvert::RewardCallback done) {
            placements.emplace_back(placement);
            if (answer == Answer::Watched)
                done(true);
            else if (answer == Answer::Later)
                pending = std::move(done);
            // The return value is the same for the three answers; they differ only in whether and
            // when the callback runs.
            return true;
        });
    }
    // Takes the callback out of pending before running it. Without a held callback nothing
    // happens.
    void Grant() {
        if (auto done = std::move(pending))
            done(true);
    }
};

using Event = std::pair<std::string, std::map<std::string, std::variant<int64_t, std::string>>>;

// The two after-battle screens on the real pages, pictures and tables, over battle control with
// stub battle modules, the currency, the save and the game states; the test decides the result
// and the loot. Frame() runs one engine frame of 1/60 s.
class AfterBattleTest : public ::testing::Test {
protected:
    // A failed ASSERT ends SetUp at that point; googletest then leaves out the test body but still
    // calls TearDown.
    void SetUp() override {
        engine::AppOptions options;
        options.headless = true;
        // Saves go to a folder owned by this fixture, while the content is the real one from the
        // source tree, so no test sees the progress of another.
        options.dataDir = (_folder.Path() / "data").string();
        options.contentDir = ContentDir();
        app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Init());
        engine::Screen::SetSize(540, 960);
        engine::Screen::SetPointScale({1, 1});
        store = engine::AssetStore::Install(*app);
        // Asset kinds and components are registered before the first load, the UI root further
        // down.
        engine::RegisterSpriteAssetKind(*store);
        engine::RegisterRenderComponents();
        engine::RegisterSkeletonAssetKind(*store);
        engine::RegisterSkeletonComponents();
        SpriteAtlas::RegisterAssetKind(*store);
        input = std::make_unique<engine::Input>(*app);
        engine::UISystem::Install(*app);
        engine::TweenManager::Install(*app);
        _log.InitModule();
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        engine::Settings::Set(ArchiveModule::PASSWORD_SETTING, "A1B2C3D4");
        _archive = std::make_unique<ArchiveModule>(engine::SaveKdfCost::Minimum());
        // From the third level on the flow opens the result page itself (here: nothing), so the
        // settlement state does not take the loot in for the screen.
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, 1003);
        // The balances are in the save before CurrencyModule is created below. The keys are a
        // fixed prefix followed by the currency's name.
        ArchiveModule::Set<int32_t>("CURRENCY_VALUECoin", START_COINS);
        ArchiveModule::Set<int32_t>("CURRENCY_VALUEDiamond", START_DIAMONDS);
        // One name serves twice: as the file name under Config and as the name passed to
        // ParseJson.
        const std::pair<BaseConfig*, const char*> tables[] = {
            {&_roles, "RoleTemplate"}, {&_texts, "LocalizationTemplate"}, {&_sounds, "SoundTemplate"}};
        for (const auto& [table, name] : tables)
            ASSERT_TRUE(static_cast<bool>(
                table->ParseJson(ReadContent(std::string("Config/") + name + ".json"), name)));
        // Loads synchronously, so the status can be checked right away without running frames.
        auto root = store->LoadNow(engine::TemplateAsset::ASSET_KIND, "UI/UIRoot");
        ASSERT_EQ(root->status, engine::AssetStatus::Succeeded) << root->error;
        uiRoot = std::static_pointer_cast<engine::TemplateAsset>(root->result)->objectTemplate->Instantiate();
        ui = std::make_unique<UIModule>();
        ui->InitModule();
        // Registration is dispatched through UIModule, so it follows the module's initialisation.
        Register<SettlementUI>();
        Register<ReviveUI>();
        currency = std::make_unique<CurrencyModule>();
        currency->InitModule();
        states = std::make_unique<GameStateModule>();
        states->InitModule();
        _control.InitModule();
        BattleFlowHooks hooks;
        hooks.OpenReviveUI = [] { UIModule::Open<ReviveUI>(); };
        // Only notes the request and does not change the state. OpenSettlement makes the change
        // itself, which leaves the moment to the test.
        hooks.EnterSettlementState = [this] { flow.push_back("settlement"); };
        GameControlModule::SetFlowHooks(std::move(hooks));
        // Copies keys and values into the event, since the parameter list lives only as long as
        // the call. A key given twice in one event keeps its last value.
        GameTrack::SetHook([this](std::string_view name, std::initializer_list<GameTrack::Param> params) {
            Event event{std::string(name), {}};
            for (const GameTrack::Param& p : params)
                event.second[std::string(p.Key)] = p.Value;
            events.push_back(std::move(event));
        });
        adverts.Install();
    }
    // The hooks go first because they point into this fixture. Modules that work on the engine are
    // released before the input, the asset store and the application below them.
    void TearDown() override {
        RewardedAdvert::SetShowHook({});
        GameTrack::SetHook({});
        GameControlModule::SetFlowHooks({});
        _player.Adopt(nullptr);
        GreyedOutEffect::SetLuminosityAmount(0);
        _control.DeinitModule();
        states.reset();
        currency.reset();
        ui.reset();
        UIAtlasCache::Clear();
        engine::TweenManager::Instance().Clear();
        engine::UISystem::Uninstall();
        input.reset();
        engine::AssetStore::Uninstall();
        app.reset();
        // Settings are static, so the values set here would otherwise still be there for the next
        // test.
        engine::Settings::Clear();
    }

    static std::string ContentDir() { return std::string(GAME_SOURCE_DIR) + "/content"; }
    // A file that can't be opened yields an empty string, so the failure appears where the text is
    // parsed.
    static std::string ReadContent(const std::string& relative) {
        std::ifstream in(ContentDir() + "/" + relative);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Announces a page type the way the UI module expects it: a pooled message is filled for T and
    // dispatched.
    template <class T> static void Register() {
        auto* msg = GameMessagePool::Get<UICreateFinishMessage>();
        msg->Assemble<T>(false);
        UIModule::DispatchMsg(msg);
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            app->Step();
    }
    // A battle of the level that ends in this result with this loot, judged as the game does.
    void EndBattle(EnumGameResult result, const GameControlModule::LootMap& loot) {
        // The battle must be running before loot is added. A win then needs the end wave marked as
        // finished and a loss needs a craft adopted by the player; the judgement is read only
        // after JUDGE_FRAMES have passed.
        GameControlModule::StartBattle();
        for (const auto& [currencyId, amount] : loot)
            GameControlModule::LootReward(currencyId, amount);
        _waves.endWaveFinished = result == EnumGameResult::Win;
        _player.Adopt(result == EnumGameResult::Lose ? &_craft : nullptr);
        GameControlModule::GameEnd(result);
        Frame(JUDGE_FRAMES);
        // ASSERT leaves only this helper, not the calling test, which goes on with the failure
        // recorded.
        ASSERT_EQ(GameControlModule::GetGameResult(), result);
    }
    // The result page of that battle, as the settlement state opens it.
    void OpenSettlement(EnumGameResult result, const GameControlModule::LootMap& loot) {
        EndBattle(result, loot);
        _player.Adopt(nullptr); // the judgement stays; the stub craft must not be taken down
        // Closing the page does not leave the state, so a second opening in one test finds it
        // already set and skips the change.
        if (!GameStateModule::IsState<SettlementState>())
            GameStateModule::ChangeState<SettlementState>();
        UIModule::Open<SettlementUI>();
        Frame(3);
        ASSERT_EQ(UIModule::GetUI<SettlementUI>()->State(), EnumUIState::Showing);
    }

    // Searches the page by name at any depth, then follows the path from there. Null if the root,
    // the page or the object is missing.
    static engine::SceneObject* PageObject(const char* page, const char* path) {
        engine::SceneObject* root = UIModule::GetUIRoot();
        engine::SceneObject* pageObject = root ? root->FindDeep(page) : nullptr;
        return pageObject ? pageObject->Find(path) : nullptr;
    }
    // False for a missing object as well as for one hidden by itself or by a parent.
    static bool Shown(const char* page, const char* path) {
        engine::SceneObject* object = PageObject(page, path);
        return object && object->ActiveInHierarchy();
    }
    static std::string Text(const char* page, const char* path) {
        engine::SceneObject* object = PageObject(page, path);
        auto* text = object ? object->GetComponent<engine::UIText>() : nullptr;
        // A missing text returns a marker with its path rather than an empty string, so a failed
        // comparison tells which object was not found.
        return text ? text->GetText() : "<no text at " + std::string(path) + ">";
    }
    // A click on the button as the event system sends it.
    static void Click(const char* page, const char* path) {
        engine::SceneObject* object = PageObject(page, path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Runs the click handlers directly. Position and visibility are not tested here, so a test
        // can also press a button that is hidden.
        button->OnClick().Invoke();
    }
    static int Coins() { return CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin); }
    static int Diamonds() { return CurrencyModule::GetCurrencyValue(CurrencyDefine::Diamond); }
    // Collects one parameter of the named events in the order they were sent and skips events
    // without that key. The value must be text: std::get throws if the event stored a number.
    std::vector<std::string> Statuses(const std::string& eventName, const std::string& key) const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.first == eventName)
                if (auto found = e.second.find(key); found != e.second.end())
                    out.push_back(std::get<std::string>(found->second));
        return out;
    }

    static constexpr int START_COINS = 500;
    static constexpr int START_DIAMONDS = 20;

    std::unique_ptr<engine::Application> app;
    // Not owned: it comes from Install and ends with Uninstall in TearDown.
    engine::AssetStore* store = nullptr;
    std::unique_ptr<engine::Input> input;
    engine::SceneObject* uiRoot = nullptr;
    std::unique_ptr<UIModule> ui;
    std::unique_ptr<CurrencyModule> currency;
    std::unique_ptr<GameStateModule> states;
    std::vector<std::string> flow;
    std::vector<Event> events;
    Adverts adverts;

private:
    testsupport::TempDir _folder{"after-battle"};
    LogModule _log;
    GameMessagePool _messages;
    UIObjectPool _uiPool;
    std::unique_ptr<ArchiveModule> _archive;
    RoleConfig _roles;
    LocalizationConfig _texts;
    SoundConfig _sounds;
    // Has to be declared before the stubs that take it, because members are constructed in order
    // of declaration.
    battletest::Journal _journal;
    battletest::StubWaves _waves{_journal};
    battletest::StubPlayer _player;
    battletest::StubCraft _craft{_journal};
    GameControlModule _control;
};

} // namespace settlementtest

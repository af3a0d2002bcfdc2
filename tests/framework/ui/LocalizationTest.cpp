/*
 * Checks which language the game starts in, how a text is looked up in that language, and when a
 * change is saved and announced. The fixture builds an archive in a temporary data folder and a
 * small text table, then records broadcasts and error log lines in vectors. StartOnDevice imitates
 * a launch: it writes the device setting and lets Localization choose. The same archive lives
 * through a whole test, so a second StartOnDevice acts like a restart with the earlier choice
 * still saved.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LocalizationTemplate.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/Localization.h"
#include "framework/ui/LocalizationDeviceLanguage.h"
#include "framework/ui/LocalizationFormat.h"
#include "framework/ui/LocalizationLanguage.h"
#include "support/LogCapture.h"

namespace {

// Two rows are enough: "Hello" differs between the columns, apart from what the fallback shares
// with English, and "NoJapanese" has an empty Japanese cell to tell an empty text from a missing
// key.
constexpr const char* TEXTS = R"([
  {"ID": "Hello", "TEXT_CH": "你好", "TEXT_EN": "Hello", "TEXT_TRCH": "妳好", "TEXT_KR": "안녕하세요",
   "TEXT_JP": "こんにちは", "TEXT_IND": "Halo"},
  {"ID": "NoJapanese", "TEXT_CH": "中", "TEXT_EN": "English", "TEXT_TRCH": "繁", "TEXT_KR": "한",
   "TEXT_JP": "", "TEXT_IND": "Indo"}
])";

// Counts the "OnLocalize" messages its object receives.
class LocalizeCounter : public engine::Component {
public:
    static constexpr const char* TYPE = "LocalizeCounter";
    void OnMessage(std::string_view name) override {
        if (name == Localization::LOCALIZE_MESSAGE)
            ++Count;
    }
    int Count = 0;
};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for the tests within one process.
        _dataDir = std::filesystem::temp_directory_path() /
                   ("localization-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        _previousDataDir = engine::Paths::DataDir();
        engine::Paths::SetDataDir(_dataDir.string());
        // Settings are global, so a device language left by an earlier test is wiped before this
        // test's own values go in.
        engine::Settings::Clear();
        engine::Settings::Set("save.password", "test-password");
        _archive = std::make_unique<ArchiveModule>(engine::SaveKdfCost::Minimum());
        _texts = std::make_unique<LocalizationConfig>();
        ASSERT_TRUE(_texts->ParseJson(TEXTS, "Config/LocalizationTemplate.json").Ok());
        // The recording hook stands in for the default broadcast, which looks for a UI root that
        // most of these tests do not build.
        Localization::SetBroadcastHook(
            [this](std::string_view message) { _broadcasts.emplace_back(message); });
        _logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            // Lines below error level are dropped, so an empty _errors does not mean that nothing
            // was logged.
            if (level == engine::LogLevel::Error)
                _errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink and the hook capture this fixture and come off first. The table and the archive
        // go next, while the data folder still exists and is still the current one.
        engine::Log::RemoveSink(_logSink);
        Localization::SetBroadcastHook(nullptr);
        _texts.reset();
        _archive.reset();
        engine::Settings::Clear();
        engine::Paths::SetDataDir(_previousDataDir);
        std::error_code error;
        // The error_code form reports a failed delete through its argument instead of throwing out
        // of TearDown.
        std::filesystem::remove_all(_dataDir, error);
    }

    // A start-up on a device with this language setting.
    void StartOnDevice(const std::string& device) {
        // The setting has to be in place before the call, which turns to it when the archive holds
        // no choice.
        engine::Settings::Set(LocalizationDeviceLanguage::SETTING, device);
        Localization::SetCurrentLanguage();
    }
    // Tests for the presence of the entry, not its value, so a saved code of 0 would count as
    // saved too.
    static bool Saved() { return ArchiveModule::Get(ArchiveCatalogueDefine::CurrentLanguage).has_value(); }

    std::filesystem::path _dataDir;
    std::string _previousDataDir;
    std::unique_ptr<ArchiveModule> _archive;
    std::unique_ptr<LocalizationConfig> _texts;
    std::vector<std::string> _broadcasts;
    std::vector<std::string> _errors;
    int _logSink = 0;
};

} // namespace

TEST_F(LocalizationTest, TheDeviceLanguagePicksTheColumnWhenNothingIsSaved) {
    struct Case {
        const char* device;
        int code;
        const char* text;
    };
    // The tags cover both separators, a bare language and an encoding suffix. For Chinese an
    // explicit script outranks the region: zh_HK gives traditional texts, but zh-Hans-HK gives
    // simplified ones.
    const Case cases[] = {
        {"ko-KR", LocalizationLanguage::Korean, "안녕하세요"},
        {"ko", LocalizationLanguage::Korean, "안녕하세요"},
        {"ja_JP", LocalizationLanguage::Japanese, "こんにちは"},
        {"zh-CN", LocalizationLanguage::ChineseSimplified, "你好"},
        {"zh-TW", LocalizationLanguage::ChineseTraditional, "妳好"},
        {"zh_HK", LocalizationLanguage::ChineseTraditional, "妳好"},
        {"zh-Hant-SG", LocalizationLanguage::ChineseTraditional, "妳好"},
        {"zh-Hans-HK", LocalizationLanguage::ChineseSimplified, "你好"},
        {"id-ID", LocalizationLanguage::Indonesian, "Halo"},
        {"in", LocalizationLanguage::Indonesian, "Halo"},
        {"en-US", LocalizationLanguage::English, "Hello"},
        {"fr-FR", 14, "Hello"}, // outside the table: English texts, the code stays
        {"pt_BR.UTF-8", 28, "Hello"},
        {"xx", LocalizationLanguage::Unknown, "Hello"},
        {"6", LocalizationLanguage::Chinese, "你好"}, // a code as the setting
    };
    for (const Case& c : cases) {
        StartOnDevice(c.device);
        EXPECT_EQ(Localization::CurrentLanguage(), c.code) << c.device;
        EXPECT_EQ(Localization::GetLocalizedContent("Hello"), c.text) << c.device;
        // Picking a language from the device must not save it. Otherwise the first case would
        // store Korean, and the cases after it would read that back instead of their own device
        // setting.
        EXPECT_FALSE(Saved()) << c.device;
    }
    EXPECT_TRUE(_broadcasts.empty());
}

TEST_F(LocalizationTest, TheSavedChoiceWinsOverTheDevice) {
    // The choice is stored before the start-up, as if an earlier run had made it.
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::CurrentLanguage, LocalizationLanguage::Japanese);
    StartOnDevice("ko-KR");
    EXPECT_EQ(Localization::CurrentLanguage(), LocalizationLanguage::Japanese);
    EXPECT_EQ(Localization::GetLocalizedContent("Hello"), "こんにちは");
}

TEST_F(LocalizationTest, OnlyARealChangeIsSavedAndBroadcast) {
    StartOnDevice("ko-KR");
    // Korean is already current from the device, so choosing it again counts as no change, even
    // though nothing has been saved yet.
    Localization::CurrentLanguage(LocalizationLanguage::Korean);
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(_broadcasts.empty());

    // 6 and 40 read the same column but are different choices.
    for (int code : {LocalizationLanguage::Chinese, LocalizationLanguage::ChineseSimplified}) {
        Localization::CurrentLanguage(code);
        // The default of -1 is not one of the codes in the loop, so a choice that was not saved
        // fails the comparison.
        EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::CurrentLanguage, -1), code);
        EXPECT_EQ(Localization::GetLocalizedContent("Hello"), "你好");
    }
    // One message for each of the two codes in the loop; the repeated Korean choice before it
    // added none.
    ASSERT_EQ(_broadcasts.size(), 2u);
    EXPECT_EQ(_broadcasts[0], "OnLocalize");

    // The next start reads the choice back.
    StartOnDevice("en-US");
    // The second code of the loop was saved last, and it wins over the English device.
    EXPECT_EQ(Localization::CurrentLanguage(), LocalizationLanguage::ChineseSimplified);
}

TEST_F(LocalizationTest, MissingKeysGiveAnEmptyTextAndAnErrorLineWithoutAnyFallback) {
    StartOnDevice("ja-JP");
    // An empty key is answered with an empty text and no error line, unlike an unknown key.
    EXPECT_EQ(Localization::GetLocalizedContent(""), "");
    EXPECT_TRUE(_errors.empty());
    EXPECT_EQ(Localization::GetLocalizedContent("NoJapanese"), ""); // an empty column stays empty
    EXPECT_TRUE(_errors.empty());

    // Must be alive before the failing lookups, as it announces the errors they are expected to
    // log. The second message belongs to the lookup made after the table is dropped.
    testsupport::ExpectErrors missing({"LocalizationConfig ====> Nope <==== does not exist.",
                                       "LocalizationConfig ====> Hello <==== does not exist."});
    EXPECT_EQ(Localization::GetLocalizedContent("Nope"), "");
    ASSERT_EQ(_errors.size(), 1u);
    // Searches within the line, because the log may put its own prefix before the message.
    EXPECT_NE(_errors[0].find("LocalizationConfig ====> Nope <==== does not exist."), std::string::npos);

    // Before the table is loaded every lookup misses the same way.
    _texts.reset();
    EXPECT_EQ(Localization::GetLocalizedContent("Hello"), "");
    EXPECT_EQ(_errors.size(), 2u);
}

TEST_F(LocalizationTest, TheDefaultBroadcastReachesTheComponentsUnderTheUIRoot) {
    // A null hook brings back the built-in broadcast, replacing the recorder set up by the
    // fixture.
    Localization::SetBroadcastHook(nullptr);
    engine::World world;
    engine::SceneObject* root = engine::SceneObject::Create(Localization::UI_ROOT_NAME);
    engine::SceneObject* label =
        engine::SceneObject::Create("Label", engine::SceneObject::Create("Page", root));
    auto* underRoot = label->AddComponent<LocalizeCounter>();
    auto* elsewhere = engine::SceneObject::Create("Other")->AddComponent<LocalizeCounter>();
    StartOnDevice("en-US");

    Localization::CurrentLanguage(LocalizationLanguage::Korean);
    Localization::CurrentLanguage(LocalizationLanguage::Korean);
    // The second call repeats the current language and sends nothing, so the count stays at 1.
    EXPECT_EQ(underRoot->Count, 1);
    EXPECT_EQ(elsewhere->Count, 0);
}

TEST_F(LocalizationTest, NumbersUseInvariantRulesAfterStartUp) {
    // German number rules would write 12,5 and 1.234.567, so a device language leaking into the
    // formatting would show in the results below.
    StartOnDevice("de-DE");
    EXPECT_EQ(std::locale().name(), "C");
    EXPECT_EQ(LocalizationFormat::Format("Level {0}-{1}", 3, 6), "Level 3-6");
    EXPECT_EQ(LocalizationFormat::Format("{0}% of {1}", 12.5, "all"), "12.5% of all");
    // Doubled braces are escapes, so "{{0}}" becomes the literal "{0}" and the argument 1 is not
    // inserted. "{1}" has no argument, "{x}" is no index and the last brace is unclosed; these are
    // copied unchanged.
    EXPECT_EQ(LocalizationFormat::Format("{{0}} {1} {x} {", 1), "{0} {1} {x} {");
    EXPECT_EQ(LocalizationFormat::Format("{0}{0}", 1234567), "12345671234567"); // no grouping
}

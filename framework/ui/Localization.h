#pragma once
#include <functional>
#include <string>
#include <string_view>

// The current display language, and texts of that language by text key.
class Localization {
public:
    // The message every component with a text refreshes on when the language changes.
    static constexpr const char* LOCALIZE_MESSAGE = "OnLocalize";
    // Where the default broadcast sends it: the UI root object.
    static constexpr const char* UI_ROOT_NAME = "UIRoot";
    using BroadcastHook = std::function<void(std::string_view message)>;

    Localization() = default;

    // At start-up: invariant number rules for the whole process, then the saved language, or the
    // device's when none is saved. Nothing is saved and nothing broadcast.
    static void SetCurrentLanguage();

    static int CurrentLanguage() { return mCurrentLanguage; }
    // A new language is stored, saved under "CurrentLanguage" and broadcast as "OnLocalize";
    // the current one again changes nothing.
    static void CurrentLanguage(int language);

    // The key's text in the current language (possibly empty). An empty key gives an empty text;
    // a key the table does not have gives an empty text and an error line.
    static std::string GetLocalizedContent(std::string_view key);

    // Replaces how "OnLocalize" reaches the screens (the UI module may route it); an empty hook
    // restores the default, a broadcast under the "UIRoot" objects of the loaded scenes.
    static void SetBroadcastHook(BroadcastHook hook);

private:
    static void Broadcast(std::string_view message);

    static inline int mCurrentLanguage = 0;
    static inline BroadcastHook _broadcastHook;
};

/*
 * Finds the start-up language from an override setting or, failing that, from SDL's list of
 * preferred locales.
 */
#include "framework/ui/LocalizationDeviceLanguage.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Settings.h"
#include "framework/ui/LocalizationLanguage.h"

int LocalizationDeviceLanguage::Get() {
    if (engine::Settings::Has(SETTING)) {
        const std::string text = engine::Settings::GetString(SETTING);
        const auto value = engine::ParseJson(text, SETTING);
        // "23" parses as an integer and is returned as the code itself; "ko-KR" is not JSON, so it
        // is read as a locale and also gives 23.
        if (value && value->is_number_integer())
            return value->get<int>();
        return LocalizationLanguage::FromLocale(text);
    }
    int code = LocalizationLanguage::Unknown;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language)
            code = LocalizationLanguage::FromLocale(locales[0].language,
                                                    locales[0].country ? locales[0].country : "");
        // Freed only after FromLocale has read the strings, since they belong to this allocation.
        SDL_free(locales);
    }
    return code;
}

/*
 * Translates between locale names, language codes and the table's text columns. A full locale text
 * is first split into language and script or region, then handed to the two-part FromLocale, which
 * gives the code. ColumnOf later turns such a code into the column to show.
 */
#include "framework/ui/LocalizationLanguage.h"

#include <array>
#include <cctype>
#include <string>

#include "framework/config/LocalizationTemplate.h"

namespace {

struct LanguageCode {
    const char* Iso; // two-letter code, lower case
    int Code;
};

// The platform's numbering of system languages, by ISO 639-1 code (legacy codes included).
constexpr std::array<LanguageCode, 46> LANGUAGES = {{
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
    {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
    {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22},
    {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28},
    {"ro", 29}, {"ru", 30}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sh", 31}, {"sk", 32}, {"sl", 33},
    {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Expects lower-case input. It takes a script or a region because callers pass either in the same
// argument.
bool IsTraditionalChinese(const std::string& scriptOrRegion) {
    return scriptOrRegion == "hant" || scriptOrRegion == "tw" || scriptOrRegion == "hk" ||
           scriptOrRegion == "mo";
}

} // namespace

const std::string& LocalizationLanguage::ColumnOf(const LocalizationTemplate& row, int language) {
    switch (language) {
    case Chinese:
    case ChineseSimplified:
        return row.TEXT_CH;
    case ChineseTraditional:
        return row.TEXT_TRCH;
    case Indonesian:
        return row.TEXT_IND;
    case Japanese:
        return row.TEXT_JP;
    case Korean:
        return row.TEXT_KR;
    // Codes without a column land here, Unknown included, so there is a column to return for every
    // int.
    default:
        return row.TEXT_EN;
    }
}

int LocalizationLanguage::FromLocale(std::string_view language, std::string_view region) {
    const std::string iso = Lower(language);
    // Chinese is settled before the table, since it alone needs the region: "zh" with "TW" gives
    // 41, and with "CN" or no region 40.
    if (iso == "zh")
        return IsTraditionalChinese(Lower(region)) ? ChineseTraditional : ChineseSimplified;
    for (const LanguageCode& entry : LANGUAGES)
        if (iso == entry.Iso)
            return entry.Code;
    return Unknown;
}

int LocalizationLanguage::FromLocale(std::string_view locale) {
    // "zh-Hant-TW": language, then an optional four-letter script, then the region. A script
    // says more about Chinese than the region does, so it is preferred when present.
    auto next = [&locale]() {
        // Cuts the next part off the front of locale. Once the text is used up it returns empty
        // parts, so "ko" simply has an empty region; in "ko_KR.UTF-8" the encoding is left unread.
        const size_t end = locale.find_first_of("-_.@");
        std::string_view part = locale.substr(0, end);
        locale = end == std::string_view::npos ? std::string_view{} : locale.substr(end + 1);
        return part;
    };
    const std::string_view language = next();
    std::string_view region = next();
    if (region.size() == 4) {
        const std::string script = Lower(region);
        // "zh-Hans-HK" stops here and gives 40, although HK alone would mean traditional. Another
        // script is skipped: "sr-Latn-RS" goes on with region "RS" and gives 31.
        if (script == "hant" || script == "hans")
            return FromLocale(language, script);
        region = next();
    }
    return FromLocale(language, region);
}

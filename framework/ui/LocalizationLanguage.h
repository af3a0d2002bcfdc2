#pragma once
#include <string>
#include <string_view>

struct LocalizationTemplate;

// Display languages, numbered as the platform numbers system languages; these codes are what
// the save keeps. Only the seven named here have columns of their own; every other language
// reads the English column.
struct LocalizationLanguage {
    static constexpr int Chinese = 6;
    static constexpr int English = 10;
    static constexpr int Indonesian = 20;
    static constexpr int Japanese = 22;
    static constexpr int Korean = 23;
    static constexpr int ChineseSimplified = 40;
    static constexpr int ChineseTraditional = 41;
    static constexpr int Unknown = 42;

    // The row's text for the language, unchanged even when empty.
    static const std::string& ColumnOf(const LocalizationTemplate& row, int language);

    // The code of a locale such as "ko", "ko-KR", "pt_BR" or "zh-Hant-TW": the language part
    // decides, and for Chinese the script or region picks simplified or traditional.
    // Unknown when the language is not in the platform's numbering.
    static int FromLocale(std::string_view locale);
    static int FromLocale(std::string_view language, std::string_view region);
};

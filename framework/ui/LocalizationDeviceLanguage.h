#pragma once

// The device's system language as a language code.
class LocalizationDeviceLanguage {
public:
    // A code (number) or a locale text ("ko-KR") here replaces what the platform reports.
    static constexpr const char* SETTING = "device.language";

    // The setting when present, else the first preferred locale of the platform, else Unknown.
    static int Get();
};

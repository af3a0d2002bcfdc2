#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The game's preference store: small values outside the save (daily resets, analytics flags,
// debug switches), in "prefs.json" in the data folder. Read on first use; written by Save(),
// which the app's pause also calls.
class GamePrefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Writes the file when something changed since it was read or last written; false when the
    // write failed (logged).
    static bool Save();
    // Forgets what is in memory without writing; the next use reads the file again.
    static void Unload();
};

#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Analytics events of the game. The analytics hub sits above the game's layers, so the application
// hands in how an event is sent; without that hook events are dropped.
class GameTrack {
public:
    struct Param {
        std::string_view Key;
        std::variant<int64_t, std::string> Value;
    };
    using Hook = std::function<void(std::string_view eventName, std::initializer_list<Param> params)>;

    static void SetHook(Hook hook);
    static void Track(std::string_view eventName, std::initializer_list<Param> params = {});

    // Adds to a counting user property (spending and gains); dropped without its hook.
    using UserDataHook = std::function<void(std::string_view propertyName, int64_t count)>;
    static void SetUserDataHook(UserDataHook hook);
    static void AddUserData(std::string_view propertyName, int64_t count);

    // Sets a super property, which rides on every later event; dropped without its hook.
    using SuperPropertyHook = std::function<void(std::string_view propertyName, std::string_view value)>;
    static void SetSuperPropertyHook(SuperPropertyHook hook);
    static void SetSuperProperty(std::string_view propertyName, std::string_view value);
};

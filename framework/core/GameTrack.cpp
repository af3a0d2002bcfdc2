/*
 * Forwards analytics calls to three replaceable hooks, one each for events, user counters and
 * super properties. Each setter moves its hook into a function-local static, and the matching call
 * drops its data while that hook is empty, so hooks must be set before the first call that
 * matters.
 */
#include "framework/core/GameTrack.h"

#include <utility>

namespace {
// A function-local static is built on first use, so a hook can be set even during static
// initialisation.
GameTrack::Hook& CurrentHook() {
    static GameTrack::Hook hook;
    return hook;
}
} // namespace

void GameTrack::SetHook(Hook hook) {
    CurrentHook() = std::move(hook);
}

void GameTrack::Track(std::string_view eventName, std::initializer_list<Param> params) {
    if (CurrentHook())
        CurrentHook()(eventName, params);
}

namespace {
GameTrack::UserDataHook& CurrentUserDataHook() {
    static GameTrack::UserDataHook hook;
    return hook;
}
} // namespace

void GameTrack::SetUserDataHook(UserDataHook hook) {
    CurrentUserDataHook() = std::move(hook);
}

void GameTrack::AddUserData(std::string_view propertyName, int64_t count) {
    if (CurrentUserDataHook())
        CurrentUserDataHook()(propertyName, count);
}

namespace {
GameTrack::SuperPropertyHook& CurrentSuperPropertyHook() {
    static GameTrack::SuperPropertyHook hook;
    return hook;
}
} // namespace

void GameTrack::SetSuperPropertyHook(SuperPropertyHook hook) {
    CurrentSuperPropertyHook() = std::move(hook);
}

void GameTrack::SetSuperProperty(std::string_view propertyName, std::string_view value) {
    if (CurrentSuperPropertyHook())
        CurrentSuperPropertyHook()(propertyName, value);
}

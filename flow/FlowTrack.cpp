/*
 * Defines the GameTrack calls under their FlowTrack alias: events, user counters and super
 * properties each go to their own installed hook. A call made while its hook is empty is dropped,
 * not queued, so hooks must be installed before the first report that matters.
 */
#include "flow/FlowTrack.h"

#include <utility>

namespace {
FlowTrack::Hook& CurrentHook() {
    static FlowTrack::Hook hook;
    return hook;
}
} // namespace

void FlowTrack::SetHook(Hook hook) {
    CurrentHook() = std::move(hook);
}

// The parameter list and the name are views that last only for this call; a hook that reports
// later must copy them.
void FlowTrack::Track(std::string_view eventName, std::initializer_list<Param> params) {
    if (CurrentHook())
        CurrentHook()(eventName, params);
}

namespace {
FlowTrack::UserDataHook& CurrentUserDataHook() {
    static FlowTrack::UserDataHook hook;
    return hook;
}
} // namespace

void FlowTrack::SetUserDataHook(UserDataHook hook) {
    CurrentUserDataHook() = std::move(hook);
}

void FlowTrack::AddUserData(std::string_view propertyName, int64_t count) {
    if (CurrentUserDataHook())
        CurrentUserDataHook()(propertyName, count);
}

namespace {
FlowTrack::SuperPropertyHook& CurrentSuperPropertyHook() {
    static FlowTrack::SuperPropertyHook hook;
    return hook;
}
} // namespace

void FlowTrack::SetSuperPropertyHook(SuperPropertyHook hook) {
    CurrentSuperPropertyHook() = std::move(hook);
}

void FlowTrack::SetSuperProperty(std::string_view propertyName, std::string_view value) {
    if (CurrentSuperPropertyHook())
        CurrentSuperPropertyHook()(propertyName, value);
}

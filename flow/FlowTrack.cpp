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

void FlowTrack::Track(std::string_view eventName, std::initializer_list<Param> params) {
    if (CurrentHook())
        CurrentHook()(eventName, params);
}

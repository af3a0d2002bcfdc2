#include "engine/core/RoutineHost.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

RoutineHandle::RoutineHandle(RoutineHost* host, uint32_t id) : _host(host), _id(id) {}

void RoutineHandle::Stop() {
    if (RoutineHost* h = _host.Get()) h->StopRoutine(_id);
}

bool RoutineHandle::IsRunning() const {
    RoutineHost* h = _host.Get();
    return h && h->IsRunning(_id);
}

RoutineHost::RoutineHost() { _hosts.push_back(this); }

RoutineHost::~RoutineHost() { std::erase(_hosts, this); }

bool RoutineHost::Report(Entry& e) {
    if (auto ex = e.routine.Exception()) {
        try {
            std::rethrow_exception(ex);
        } catch (const std::exception& err) {
            Log::Error("routine \"" + e.name + "\" failed: " + err.what());
        } catch (...) {
            Log::Error("routine \"" + e.name + "\" failed");
        }
        return true;
    }
    return false;
}

RoutineHandle RoutineHost::StartRoutine(Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    uint32_t id = _nextId++;
    Entry e{id, std::move(name), std::move(routine)};
    Ref<RoutineHost> self(this);
    bool running = e.routine.Begin();
    if (!self) return {};
    if (!running) {
        Report(e);
        return {};
    }
    // Started while stepping: joins the list after the current pass.
    (_stepping ? _starting : _routines).push_back(std::move(e));
    return RoutineHandle(this, id);
}

void RoutineHost::StopRoutine(uint32_t id) {
    for (auto* list : {&_routines, &_starting})
        for (auto& e : *list)
            if (e.id == id) e.routine = Routine();
}

void RoutineHost::StopAllRoutines() {
    for (auto* list : {&_routines, &_starting})
        for (auto& e : *list) e.routine = Routine();
}

bool RoutineHost::IsRunning(uint32_t id) const {
    for (const auto* list : {&_routines, &_starting})
        for (const auto& e : *list)
            if (e.id == id && e.routine.Valid() && !e.routine.Done()) return true;
    return false;
}

void RoutineHost::Step(RoutinePhase phase) {
    _stepping = true;
    Ref<RoutineHost> self(this);
    for (size_t i = 0; i < _routines.size(); ++i) {
        Entry& e = _routines[i];
        if (!e.routine.Valid()) continue;
        if (!e.routine.Step(phase)) {
            Report(e);
            // The routine may have destroyed the host; then its entries are gone.
            if (!self) return;
            _routines[i].routine = Routine();
        }
        if (!self) return;
    }
    _stepping = false;
    std::erase_if(_routines, [](const Entry& e) { return !e.routine.Valid(); });
    for (auto& e : _starting) _routines.push_back(std::move(e));
    _starting.clear();
}

void RoutineHost::StepAll(RoutinePhase phase) {
    // Hosts created during the pass wait for the next frame.
    _scratch.assign(_hosts.begin(), _hosts.end());
    for (auto& h : _scratch)
        if (RoutineHost* host = h.Get(); host && host->IsActiveAndEnabled()) host->Step(phase);
    _scratch.clear();
}

} // namespace engine

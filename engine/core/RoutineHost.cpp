/*
 * Runs coroutines from lists of entries, one pass per StepAll call. StartRoutine resumes a routine
 * to its first wait and then files it; Step resumes it from there until it ends, and either one
 * reports an exception. A resumed routine may stop itself, start others or destroy its host. So
 * _resumeDepth, shared by all hosts, counts the resumes in progress, and frames stopped meanwhile
 * wait in _retired until LeaveResume brings it back to zero.
 */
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

RoutineHost::~RoutineHost() {
    std::erase(_hosts, this);
    StopAllRoutines();
}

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

// Empties the entry but leaves it in its list, so loops over that list stay valid; Step erases it
// at the end of a pass.
void RoutineHost::Retire(Entry& e) {
    if (!e.routine.Valid()) return;
    if (_resumeDepth == 0) {
        e.routine = Routine();
        return;
    }
    _retired.push_back(Entry{e.id, e.name, std::move(e.routine)});
}

void RoutineHost::LeaveResume() {
    if (--_resumeDepth > 0 || _retired.empty()) return;
    // Moved to a local list first: destroying a frame runs the destructors of its locals, which
    // may start or stop routines and so touch _retired again.
    std::vector<Entry> retired;
    retired.swap(_retired);
    for (auto& e : retired)
        if (e.routine.Done()) Report(e);
}

RoutineHandle RoutineHost::StartRoutine(Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    uint32_t id = _nextId++;
    Entry e{id, std::move(name), std::move(routine)};
    Ref<RoutineHost> self(this);
    EnterResume();
    bool running = e.routine.Begin();
    if (!running) Report(e);
    if (!self || !running) {
        e.routine = Routine(); // over, or its host went while it ran: nothing will step it
        LeaveResume();
        return {};
    }
    // Started while stepping: joins the list after the current pass.
    (_stepping ? _starting : _routines).push_back(std::move(e));
    LeaveResume();
    return RoutineHandle(this, id);
}

void RoutineHost::StopRoutine(uint32_t id) {
    for (auto* list : {&_routines, &_starting})
        for (auto& e : *list)
            if (e.id == id) Retire(e);
}

void RoutineHost::StopAllRoutines() {
    for (auto* list : {&_routines, &_starting})
        for (auto& e : *list) Retire(e);
}

bool RoutineHost::IsRunning(uint32_t id) const {
    for (const auto* list : {&_routines, &_starting})
        for (const auto& e : *list)
            if (e.id == id && e.routine.Valid() && !e.routine.Done()) return true;
    return false;
}

void RoutineHost::Step(RoutinePhase phase) {
    Ref<RoutineHost> self(this);
    _stepping = true;
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (!_routines[i].routine.Valid()) continue;
        // _routines cannot grow during this call, since StartRoutine files into _starting while
        // _stepping is set.
        bool running = _routines[i].routine.Step(phase);
        // The routine destroyed its host: the host's routines were retired with it.
        if (!self) return;
        // A routine that stopped itself has left an empty entry, so Report finds nothing here;
        // LeaveResume reports it if it ended.
        if (!running) {
            Report(_routines[i]);
            _routines[i].routine = Routine();
        }
    }
    _stepping = false;
    std::erase_if(_routines, [](const Entry& e) { return !e.routine.Valid(); });
    for (auto& e : _starting) _routines.push_back(std::move(e));
    _starting.clear();
}

void RoutineHost::StepAll(RoutinePhase phase) {
    // Hosts created during the pass wait for the next frame.
    EnterResume();
    // Weak references, because a routine may destroy a host whose turn is still to come.
    _scratch.assign(_hosts.begin(), _hosts.end());
    for (auto& h : _scratch)
        if (RoutineHost* host = h.Get(); host && host->IsActiveAndEnabled()) host->Step(phase);
    _scratch.clear();
    LeaveResume();
}

} // namespace engine

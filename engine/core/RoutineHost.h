#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineHost;

// Identifies one running routine so that it can be stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineHost* host, uint32_t id);
    void Stop();
    bool IsRunning() const;
    explicit operator bool() const { return _id != 0; }

private:
    Ref<RoutineHost> _host;
    uint32_t _id = 0;
};

// A component that runs stepped routines; they advance once per frame after the frame
// updates while the host is live, and end with the host.
class RoutineHost : public Component {
public:
    static constexpr const char* TYPE = "RoutineHost";

    RoutineHost();
    ~RoutineHost() override;

    // Runs the routine to its first wait at once. An exception ends only that routine and is
    // logged with its name.
    RoutineHandle StartRoutine(Routine routine, std::string name = "routine");
    void StopRoutine(uint32_t id);
    void StopAllRoutines();
    bool IsRunning(uint32_t id) const;
    size_t RunningCount() const { return _routines.size(); }

    // Steps the routines of every live host; called by the frame loop.
    static void StepAll(RoutinePhase phase);

private:
    struct Entry {
        uint32_t id;
        std::string name;
        Routine routine;
    };
    void Step(RoutinePhase phase);
    static bool Report(Entry& e);
    // A routine stopped while routines are being resumed may be the one running: its frame is
    // kept until the outermost resume returns.
    static void Retire(Entry& e);
    static void EnterResume() { ++_resumeDepth; }
    static void LeaveResume();

    std::vector<Entry> _routines;
    std::vector<Entry> _starting;
    uint32_t _nextId = 1;
    bool _stepping = false;
    static inline std::vector<RoutineHost*> _hosts;
    static inline std::vector<Ref<RoutineHost>> _scratch;
    static inline int _resumeDepth = 0;
    static inline std::vector<Entry> _retired;
};

} // namespace engine

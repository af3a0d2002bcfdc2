#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace engine {

class Application;

// Mouse, touch and keyboard for the frame loop. SDL events are queued as they arrive and
// applied in the Input phase: per-frame state (down this frame, held, up this frame,
// position) is renewed and listeners receive the pointer and key events in order.
// Made on the stack after Application::Init, like the renderer.
class Input {
public:
    static constexpr int MOUSE_MIDDLE_ID = -2;
    static constexpr int MOUSE_RIGHT_ID = -3;
    static constexpr int MAX_POINTERS = 10;

    // As a service of the application.
    static Input& Install(Application& app);
    explicit Input(Application& app);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Instance() { return _instance; }

    bool GetPointerDown(int pointerId = 0) const;
    bool GetPointer(int pointerId = 0) const;
    bool GetPointerUp(int pointerId = 0) const;
    Vector2 PointerPosition(int pointerId = 0) const;
    Vector2 PointerCanvasPosition(int pointerId = 0) const;
    bool GetKeyDown(int key) const;
    bool GetKey(int key) const;
    bool GetKeyUp(int key) const;

    using PointerListener = std::function<void(const PointerEvent&)>;
    using KeyListener = std::function<void(const KeyEvent&)>;
    int AddPointerListener(PointerListener listener);
    int AddKeyListener(KeyListener listener);
    void RemoveListener(int id);

    // Queues an SDL event as if it came from the platform (tests, and the event handler).
    void InjectEvent(const SDL_Event& e);
    // Screen-space shortcuts (pixels from the bottom-left) for tests.
    void InjectPointerDown(Vector2 screen, int pointerId = 0);
    void InjectPointerMove(Vector2 screen, int pointerId = 0);
    void InjectPointerUp(Vector2 screen, int pointerId = 0);
    void InjectKeyDown(int key);
    void InjectKeyUp(int key);

    // Applies the queued events (the Input phase does this each frame).
    void ProcessFrame();

private:
    struct Pending {
        enum class Kind { Pointer, Key } kind;
        PointerEvent pointer;
        KeyEvent key;
    };
    struct PointerState {
        int id = 0;
        bool held = false, down = false, up = false, used = false;
        Vector2 position;
        int64_t finger = -1; // touch finger that owns the slot, -1 none
    };
    struct KeyState {
        int key;
        bool held, down, up;
    };
    struct Listener {
        int id;
        PointerListener pointer;
        KeyListener key;
    };

    void QueuePointer(EnumPointerEventType type, int id, int button, bool touch, Vector2 screen);
    void QueueKey(EnumKeyEventType type, int key, bool repeat);
    int FingerPointer(int64_t finger, bool allocate);
    PointerState* Find(int id);
    const PointerState* Find(int id) const;
    PointerState& Slot(int id);
    KeyState* FindKey(int key);
    const KeyState* FindKey(int key) const;
    Vector2 WindowToScreen(float x, float y) const;

    static inline Input* _instance = nullptr;
    Application* _app;
    int _phaseHandler = 0;
    int _eventHandler = 0;
    std::vector<Pending> _queue;
    std::vector<PointerState> _pointers;
    std::vector<int64_t> _fingerOwners; // finger id per touch pointer id, -1 free
    std::vector<KeyState> _keys;
    std::vector<Listener> _listeners;
    int _nextListenerId = 1;
};

} // namespace engine

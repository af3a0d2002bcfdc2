/*
 * Turns SDL mouse, touch and keyboard events into queued records, then applies them together when
 * the Input phase calls ProcessFrame. Between two such passes the getters answer from unchanged
 * state, however many events have arrived. Down and up marks last until the next pass, while held
 * and position carry over. Listeners run inside the pass, right after each event has changed the
 * state, so a getter called from one reflects that event but not the later ones.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"

namespace engine {

Input& Input::Install(Application& app) {
    app.RemoveService<Input>();
    return app.AddService(std::make_unique<Input>(app));
}

Input::Input(Application& app) : _app(&app) {
    _instance = this;
    _queue.reserve(64);
    _pointers.reserve(MAX_POINTERS + 2);
    _fingerOwners.assign(MAX_POINTERS, -1);
    _keys.reserve(32);
    _phaseHandler = app.AddPhaseHandler(FramePhase::Input, [this] { ProcessFrame(); });
    _eventHandler = app.AddEventHandler([this](const SDL_Event& e) { InjectEvent(e); });
}

Input::~Input() {
    // The stored application is touched only while it is still the current one; otherwise the
    // handler ids are left alone.
    if (Application::Instance() == _app) {
        _app->RemoveHandler(_phaseHandler);
        _app->RemoveHandler(_eventHandler);
    }
    // A later Input may have taken _instance over, and that pointer must survive this destructor.
    if (_instance == this)
        _instance = nullptr;
}

Input::PointerState* Input::Find(int id) {
    for (PointerState& p : _pointers)
        if (p.id == id)
            return &p;
    return nullptr;
}

const Input::PointerState* Input::Find(int id) const {
    return const_cast<Input*>(this)->Find(id);
}

// Finds or creates the state for an id. Slots are never erased, and adding one can move the
// vector's storage, so don't keep a returned reference across a call with a new id.
Input::PointerState& Input::Slot(int id) {
    if (PointerState* p = Find(id))
        return *p;
    _pointers.push_back({});
    _pointers.back().id = id;
    return _pointers.back();
}

Input::KeyState* Input::FindKey(int key) {
    for (KeyState& k : _keys)
        if (k.key == key)
            return &k;
    return nullptr;
}

const Input::KeyState* Input::FindKey(int key) const {
    return const_cast<Input*>(this)->FindKey(key);
}

bool Input::GetPointerDown(int id) const {
    const PointerState* p = Find(id);
    return p && p->down;
}
bool Input::GetPointer(int id) const {
    const PointerState* p = Find(id);
    return p && p->held;
}
bool Input::GetPointerUp(int id) const {
    const PointerState* p = Find(id);
    return p && p->up;
}
Vector2 Input::PointerPosition(int id) const {
    const PointerState* p = Find(id);
    return p ? p->position : Vector2{};
}
Vector2 Input::PointerCanvasPosition(int id) const {
    return Screen::ScreenToCanvas(PointerPosition(id));
}
bool Input::GetKeyDown(int key) const {
    const KeyState* k = FindKey(key);
    return k && k->down;
}
bool Input::GetKey(int key) const {
    const KeyState* k = FindKey(key);
    return k && k->held;
}
bool Input::GetKeyUp(int key) const {
    const KeyState* k = FindKey(key);
    return k && k->up;
}

// Pointer and key listeners share one list and one id sequence, so RemoveListener serves both; the
// empty function tells dispatch to skip the entry.
int Input::AddPointerListener(PointerListener listener) {
    _listeners.push_back({_nextListenerId, std::move(listener), nullptr});
    return _nextListenerId++;
}

int Input::AddKeyListener(KeyListener listener) {
    _listeners.push_back({_nextListenerId, nullptr, std::move(listener)});
    return _nextListenerId++;
}

void Input::RemoveListener(int id) {
    // Cleared in place: a listener may remove itself (or another) during dispatch.
    for (Listener& l : _listeners)
        if (l.id == id)
            l = {0, nullptr, nullptr};
}

// Window points run down from the top, screen pixels up from the bottom. With a point scale of 2
// and a height of 800, (50, 100) becomes (100, 600).
Vector2 Input::WindowToScreen(float x, float y) const {
    Vector2 scale = Screen::PointScale();
    return {x * scale.x, static_cast<float>(Screen::Height()) - y * scale.y};
}

void Input::QueuePointer(EnumPointerEventType type, int id, int button, bool touch, Vector2 screen) {
    Pending p{Pending::Kind::Pointer, {}, {}};
    p.pointer.type = type;
    p.pointer.pointerId = id;
    p.pointer.button = button;
    p.pointer.fromTouch = touch;
    p.pointer.position = screen;
    _queue.push_back(p);
}

void Input::QueueKey(EnumKeyEventType type, int key, bool repeat) {
    _queue.push_back({Pending::Kind::Key, {}, {type, key, repeat}});
}

// Maps an SDL finger id to the lowest free index. With fingers on 0 and 1, lifting the first frees
// 0 and the next finger to land gets it. Returns -1 for an untracked finger when allocate is
// false, or when every index is taken.
int Input::FingerPointer(int64_t finger, bool allocate) {
    for (size_t i = 0; i < _fingerOwners.size(); ++i)
        if (_fingerOwners[i] == finger)
            return static_cast<int>(i);
    if (!allocate)
        return -1;
    for (size_t i = 0; i < _fingerOwners.size(); ++i)
        if (_fingerOwners[i] < 0) {
            _fingerOwners[i] = finger;
            return static_cast<int>(i);
        }
    return -1;
}

void Input::InjectEvent(const SDL_Event& e) {
    auto mouseId = [](Uint8 button) {
        // 1 << 20 marks any other button; a plain test for negative ids would also drop the middle
        // and right buttons.
        return button == SDL_BUTTON_LEFT     ? 0
               : button == SDL_BUTTON_MIDDLE ? MOUSE_MIDDLE_ID
               : button == SDL_BUTTON_RIGHT  ? MOUSE_RIGHT_ID
                                             : 1 << 20;
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events too; their mouse copies are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return;
        int id = mouseId(e.button.button);
        if (id == 1 << 20)
            return;
        QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? EnumPointerEventType::Down : EnumPointerEventType::Up,
                     id, e.button.button, false,
                     WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        return;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return;
        // Motion goes to pointer 0 whether or not a button is held; the other mouse pointers move
        // only with their own button events.
        QueuePointer(EnumPointerEventType::Move, 0, SDL_BUTTON_LEFT, false,
                     WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return;
        int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0)
            return;
        // The index is free for the next finger at once; the Up queued below still carries it
        // through the local id.
        if (e.type == SDL_FINGERUP)
            _fingerOwners[static_cast<size_t>(id)] = -1;
        Vector2 screen{e.tfinger.x * static_cast<float>(Screen::Width()),
                       static_cast<float>(Screen::Height()) * (1 - e.tfinger.y)};
        EnumPointerEventType type = e.type == SDL_FINGERDOWN ? EnumPointerEventType::Down
                                    : e.type == SDL_FINGERUP ? EnumPointerEventType::Up
                                                             : EnumPointerEventType::Move;
        QueuePointer(type, id, SDL_BUTTON_LEFT, true, screen);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        QueueKey(e.type == SDL_KEYDOWN ? EnumKeyEventType::Down : EnumKeyEventType::Up, e.key.keysym.sym,
                 e.key.repeat != 0);
        return;
    default:
        return;
    }
}

void Input::InjectPointerDown(Vector2 screen, int id) {
    QueuePointer(EnumPointerEventType::Down, id, 1, false, screen);
}
void Input::InjectPointerMove(Vector2 screen, int id) {
    QueuePointer(EnumPointerEventType::Move, id, 1, false, screen);
}
void Input::InjectPointerUp(Vector2 screen, int id) {
    QueuePointer(EnumPointerEventType::Up, id, 1, false, screen);
}
void Input::InjectKeyDown(int key) {
    QueueKey(EnumKeyEventType::Down, key, false);
}
void Input::InjectKeyUp(int key) {
    QueueKey(EnumKeyEventType::Up, key, false);
}

void Input::ProcessFrame() {
    // Cleared at the start of the pass, so the marks stay readable for the rest of the frame.
    for (PointerState& p : _pointers)
        p.down = p.up = false;
    for (KeyState& k : _keys)
        k.down = k.up = false;
    // Listeners may queue more events; those wait for the next frame.
    size_t count = _queue.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since a listener that queues an event can reallocate _queue.
        Pending item = _queue[i];
        if (item.kind == Pending::Kind::Pointer) {
            PointerEvent& ev = item.pointer;
            PointerState& st = Slot(ev.pointerId);
            // Taken before the position is overwritten; the first event of an id has no earlier
            // position and gets zero.
            ev.delta = st.used ? ev.position - st.position : Vector2{};
            st.used = true;
            st.position = ev.position;
            if (ev.type == EnumPointerEventType::Down) {
                st.held = true;
                st.down = true;
            } else if (ev.type == EnumPointerEventType::Up) {
                st.held = false;
                // down is left set, so a press and release in one pass show both marks with held
                // false, and a quick tap is still seen.
                st.up = true;
            }
            ev.pressed = st.held;
            ev.canvasPosition = Screen::ScreenToCanvas(ev.position);
            // A difference needs only the scale, not the viewport's offset: 10 pixels at scale 2
            // are 5 units.
            ev.canvasDelta = ev.delta / Screen::CanvasScale();
            for (size_t l = 0; l < _listeners.size(); ++l)
                if (_listeners[l].pointer)
                    _listeners[l].pointer(ev);
        } else {
            const KeyEvent& ev = item.key;
            KeyState* k = FindKey(ev.key);
            if (!k) {
                _keys.push_back({ev.key, false, false, false});
                k = &_keys.back();
            }
            if (ev.type == EnumKeyEventType::Down) {
                // Auto-repeat sends Down again while the key is held; down then stays false,
                // though listeners still get the event.
                if (!k->held)
                    k->down = true;
                k->held = true;
            } else {
                k->held = false;
                k->up = true;
            }
            for (size_t l = 0; l < _listeners.size(); ++l)
                if (_listeners[l].key)
                    _listeners[l].key(ev);
        }
    }
    // Drops only what this pass handled: with 3 events taken and 1 queued by a listener, that 1
    // stays.
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<long>(count));
    // Listener ids start at 1, so 0 marks the cleared entries; erasing waits until no loop is
    // indexing the list.
    std::erase_if(_listeners, [](const Listener& l) { return l.id == 0; });
}

} // namespace engine

/*
 * Queues input as it arrives and turns it into UI events once per frame. The listeners set in the
 * constructor feed the Inject methods, which only append to _queue; Process then lays out the
 * canvases and works through the queue in order of arrival, sending events through ExecuteEvents.
 * Pointer state lives on between events in _pointers, matched by index with _pointerIds, and
 * Press, Drag and Release hand it from one to the next. Handlers run in the middle of these
 * methods and may destroy objects or change the selection, so some refs are read again after a
 * call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UILayout.h"

namespace engine {

EventSystem::EventSystem(Application& app) : _app(&app) {
    _current = this;
    _queue.reserve(64);
    // Data never goes past MAX_POINTERS, so with this reserve the vector does not reallocate and a
    // PointerEventData reference stays valid while handlers run.
    _pointers.reserve(MAX_POINTERS);
    _pointerIds.reserve(MAX_POINTERS);
    _hits.reserve(64);
    _phaseHandler = app.AddPhaseHandler(FramePhase::Input, [this] { Process(); });
    _eventHandler = app.AddEventHandler([this](const SDL_Event& e) { HandleSdlEvent(e); });
    // The input service must exist by now to be heard. Without it, only SDL events and direct
    // Inject calls fill the queue.
    _input = Input::Instance();
    if (_input) {
        _pointerListener = _input->AddPointerListener([this](const PointerEvent& e) { InjectPointer(e); });
        _keyListener = _input->AddKeyListener([this](const KeyEvent& e) { InjectKey(e); });
    }
}

EventSystem::~EventSystem() {
    // The stored pointers are compared before they are followed, since the application or the
    // input service may have gone first.
    if (Application::Instance() == _app) {
        _app->RemoveHandler(_phaseHandler);
        _app->RemoveHandler(_eventHandler);
    }
    if (_input && Input::Instance() == _input) {
        _input->RemoveListener(_pointerListener);
        _input->RemoveListener(_keyListener);
    }
    if (_current == this)
        _current = nullptr;
}

void EventSystem::InjectPointer(const PointerEvent& event) {
    Pending p{};
    p.kind = PendingKind::Pointer;
    p.pointer = event;
    _queue.push_back(p);
}

void EventSystem::InjectScroll(Vector2 delta) {
    Pending p{};
    p.kind = PendingKind::Scroll;
    p.scroll = delta;
    _queue.push_back(p);
}

void EventSystem::Queue(PendingKind kind, std::string_view text) {
    Pending p{};
    p.kind = kind;
    // One byte is kept for the terminator, so at most 31 of the 32 are text.
    size_t n = std::min(text.size(), sizeof(p.text) - 1);
    std::memcpy(p.text, text.data(), n);
    p.text[n] = 0;
    _queue.push_back(p);
}

void EventSystem::InjectText(std::string_view utf8) {
    // Longer texts arrive as several events, as SDL sends them.
    while (utf8.size() > 31) {
        size_t cut = 31;
        // Steps back while the byte at the cut is a UTF-8 continuation byte, so that a character
        // is not split. If a three-byte character fills bytes 30 to 32, the cut moves from 31 to
        // 30 and the next event starts with the whole character.
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        Queue(PendingKind::Text, utf8.substr(0, cut));
        utf8.remove_prefix(cut);
    }
    Queue(PendingKind::Text, utf8);
}

void EventSystem::InjectComposition(std::string_view utf8) {
    Queue(PendingKind::Composition, utf8.substr(0, 31));
}

void EventSystem::InjectKey(const KeyEvent& event) {
    Pending p{};
    p.kind = PendingKind::Key;
    p.key = event;
    _queue.push_back(p);
}

void EventSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEWHEEL: {
        Vector2 d{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
        // SDL reports the opposite sign for a flipped wheel; negating it gives handlers one
        // convention.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            d = -d;
        InjectScroll(d);
        return;
    }
    case SDL_TEXTINPUT:
        InjectText(e.text.text);
        return;
    case SDL_TEXTEDITING:
        InjectComposition(e.edit.text);
        return;
    default:
        return;
    }
}

// Finds the state slot of a pointer or makes one, and sets fresh when the state is new. Slots are
// not freed when a pointer lifts, so a returning id finds its old state unless its slot was
// reused.
PointerEventData& EventSystem::Data(int pointerId, bool& fresh) {
    fresh = false;
    for (size_t i = 0; i < _pointerIds.size(); ++i)
        if (_pointerIds[i] == pointerId)
            return _pointers[i];
    if (_pointers.size() >= MAX_POINTERS) {
        // Out of slots: reuse the last one rather than grow.
        _pointerIds.back() = pointerId;
        _pointers.back() = PointerEventData{};
    } else {
        _pointerIds.push_back(pointerId);
        _pointers.emplace_back();
    }
    fresh = true;
    _pointers.back().pointerId = pointerId;
    return _pointers.back();
}

PointerEventData* EventSystem::PointerData(int pointerId) {
    for (size_t i = 0; i < _pointerIds.size(); ++i)
        if (_pointerIds[i] == pointerId)
            return &_pointers[i];
    return nullptr;
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const {
    out.clear();
    Vector2 p = Screen::ScreenToCanvas(screen);
    const std::vector<Canvas*>& order = UILayout::DrawOrder();
    int depth = 0;
    // Both loops run backwards because what is drawn last lies on top; the first hit gets depth 0.
    // The decrement sits in the test, so the body sees size - 1 down to 0.
    for (size_t ci = order.size(); ci-- > 0;) {
        const Canvas* canvas = order[ci];
        const std::vector<UIDrawEntry>& entries = canvas->Entries();
        for (size_t i = entries.size(); i-- > 0;) {
            const UIDrawEntry& e = entries[i];
            if (!e.raycast || !e.bounds.Contains(p.x, p.y))
                continue;
            if (e.clipped && !e.clip.Contains(p.x, p.y))
                continue;
            // A transform that flattens the graphic, such as a scale of 0, has no inverse and
            // leaves no area to hit.
            float det = e.toCanvas.a * e.toCanvas.d - e.toCanvas.b * e.toCanvas.c;
            if (det == 0)
                continue;
            // An upright box around a rotated graphic also covers points outside it, so the point
            // is taken back into the graphic's own space and tested against the local rect.
            Vector2 local = e.toCanvas.Inverse().Apply(p);
            if (local.x < e.local.x || local.x > e.local.Right() || local.y < e.local.y || local.y > e.local.Bottom())
                continue;
            if (!e.graphic->IsRaycastLocationValid(local))
                continue;
            out.push_back({e.graphic->GetSceneObject(), e.graphic, depth++, canvas->SortingOrder(), screen});
        }
    }
}

RaycastResult EventSystem::Raycast(Vector2 screen) const {
    // _hits is a scratch buffer shared by these calls to reuse its memory. The result is returned
    // by value, so the next ray-cast does not disturb it.
    RaycastAll(screen, _hits);
    return _hits.empty() ? RaycastResult{} : _hits.front();
}

SceneObject* EventSystem::TopObject(Vector2 screen) const {
    return Raycast(screen).object;
}

// Answers from the last stored ray-cast and does not cast anew, so input still in the queue has no
// effect yet. A pointer not seen before gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (size_t i = 0; i < _pointerIds.size(); ++i)
        if (_pointerIds[i] == pointerId)
            return static_cast<bool>(_pointers[i].currentRaycast);
    return false;
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = _selected.Get();
    if (old == object)
        return;
    // Set before the handlers run, so that a deselect handler already sees the new selection.
    _selected = object;
    if (old)
        ExecuteEvents::Execute(old, _keyData, EnumUIEvent::Deselect);
    // A deselect handler may have selected something else. Then _selected no longer matches and
    // this object gets no select event.
    if (object && _selected.Get() == object)
        ExecuteEvents::Execute(object, _keyData, EnumUIEvent::Select);
}

void EventSystem::Hover(PointerEventData& d, SceneObject* target) {
    SceneObject* old = d.pointerEnter.Get();
    if (old == target)
        return;
    // The nearest object that both the old and the new hovered one sit under.
    SceneObject* common = nullptr;
    for (SceneObject* a = old; a && !common; a = a->Parent())
        for (SceneObject* b = target; b; b = b->Parent())
            if (a == b) {
                common = a;
                break;
            }
    // Going from one button to another in the same panel sends exit to the first and enter to the
    // second, while the panel and its parents hear nothing. Exit handlers still find the old
    // object in pointerEnter; enter handlers find the new one.
    for (SceneObject* t = old; t && t != common; t = t->Parent())
        ExecuteEvents::Execute(t, d, EnumUIEvent::PointerExit);
    d.pointerEnter = target;
    for (SceneObject* t = target; t && t != common; t = t->Parent())
        ExecuteEvents::Execute(t, d, EnumUIEvent::PointerEnter);
}

void EventSystem::Press(PointerEventData& d, SceneObject* hit) {
    d.pressed = true;
    d.used = false;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pressRaycast = hit;
    // A press with no select handler at or above the hit passes null here and so clears the
    // selection.
    SetSelected(ExecuteEvents::GetEventHandler(hit, EnumUIEvent::Select));
    Hover(d, hit);
    SceneObject* press = ExecuteEvents::ExecuteHierarchy(hit, d, EnumUIEvent::PointerDown);
    // When no object takes the down event, the nearest click handler still becomes the press
    // target, so a component that implements only the click can be clicked.
    if (!press)
        press = ExecuteEvents::GetEventHandler(hit, EnumUIEvent::PointerClick);
    double now = Time::RealTimeSinceStart();
    if (press && press == d.pointerPress.Get() && now - d.clickTime < 0.3)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = hit;
    // Only IDragHandler counts in this search; implementing begin or end drag alone is not enough.
    // The target may be a parent of the press target, as with a button inside a scrolling list.
    d.pointerDrag = ExecuteEvents::GetEventHandler(hit, EnumUIEvent::Drag);
    if (SceneObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute(drag, d, EnumUIEvent::InitializePotentialDrag);
}

void EventSystem::Drag(PointerEventData& d) {
    SceneObject* drag = d.pointerDrag.Get();
    if (!drag)
        return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        // Measured from where the press began, so slow movement adds up. With a threshold of 10, a
        // move of (6, 7) gives 85 < 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (d.useDragThreshold && moved.SqrLength() < _dragThreshold * _dragThreshold)
            return;
        // Begin-drag handlers still see dragging as false. The first Drag event follows below in
        // the same call.
        ExecuteEvents::Execute(drag, d, EnumUIEvent::BeginDrag);
        d.dragging = true;
    }
    // Another object takes the drag: the press ends here, without a click.
    if (SceneObject* press = d.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute(press, d, EnumUIEvent::PointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read again, because a handler called above may have destroyed or cleared the drag target.
    if (SceneObject* still = d.pointerDrag.Get())
        ExecuteEvents::Execute(still, d, EnumUIEvent::Drag);
}

void EventSystem::Release(PointerEventData& d, SceneObject* hit) {
    d.pressed = false;
    SceneObject* press = d.pointerPress.Get();
    if (press)
        ExecuteEvents::Execute(press, d, EnumUIEvent::PointerUp);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler(hit, EnumUIEvent::PointerClick);
    SceneObject* drag = d.pointerDrag.Get();
    // A click needs the release to be over the handler that took the press. An object that is both
    // pressed and dragged can still be clicked this way; only when there is no click is the drag
    // offered as a drop.
    if (press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute(press, d, EnumUIEvent::PointerClick);
    else if (drag && d.dragging)
        ExecuteEvents::ExecuteHierarchy(hit, d, EnumUIEvent::Drop);
    if (SceneObject* still = d.pointerDrag.Get(); still && d.dragging)
        ExecuteEvents::Execute(still, d, EnumUIEvent::EndDrag);
    // Cleared only after the handlers have run, so that drop and end-drag handlers can still read
    // what was dragged.
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    // A finger that lifts leaves; a mouse stays over what it points at.
    Hover(d, d.fromTouch ? nullptr : hit);
}

void EventSystem::HandlePointer(const PointerEvent& e) {
    bool fresh = false;
    PointerEventData& d = Data(e.pointerId, fresh);
    d.button = e.button;
    d.fromTouch = e.fromTouch;
    d.position = e.position;
    d.canvasPosition = e.canvasPosition;
    d.delta = e.delta;
    d.scrollDelta = {};
    d.used = false;
    SceneObject* hit = TopObject(e.position);
    d.currentRaycast = hit;
    switch (e.type) {
    case EnumPointerEventType::Down:
        Press(d, hit);
        break;
    case EnumPointerEventType::Up:
        // An up without a known press is ignored, for example when the down was discarded while
        // the system was disabled.
        if (d.pressed)
            Release(d, hit);
        break;
    case EnumPointerEventType::Move:
        if (!d.fromTouch || d.pressed)
            Hover(d, hit);
        if (d.pressed)
            Drag(d);
        if (!d.fromTouch && e.pointerId == 0)
            _mouseMoved = true;
        break;
    default:
        break;
    }
}

void EventSystem::HandleKey(const KeyEvent& e) {
    if (e.type != EnumKeyEventType::Down)
        return;
    SceneObject* selected = _selected.Get();
    if (!selected)
        return;
    // A focused field takes every key press, so Space, Return and Escape do not submit or cancel
    // while the user types.
    if (auto* field = selected->GetComponent<InputField>(); field && field->IsFocused()) {
        field->HandleKey(e.key);
        return;
    }
    if (e.key == SDLK_RETURN || e.key == SDLK_KP_ENTER || e.key == SDLK_SPACE)
        ExecuteEvents::Execute(selected, _keyData, EnumUIEvent::Submit);
    else if (e.key == SDLK_ESCAPE)
        ExecuteEvents::Execute(selected, _keyData, EnumUIEvent::Cancel);
}

void EventSystem::Process() {
    // Layout comes first so that the ray-casts below test up-to-date rects. It runs even when
    // events are disabled.
    UILayout::Run();
    if (!_enabled) {
        // Input that arrives while disabled is dropped, not saved for later.
        _queue.clear();
        return;
    }
    _mouseMoved = false;
    // Handlers may inject more; those wait for the next frame.
    size_t count = _queue.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a handler that injects input can make _queue reallocate.
        Pending p = _queue[i];
        switch (p.kind) {
        case PendingKind::Pointer:
            HandlePointer(p.pointer);
            break;
        case PendingKind::Scroll: {
            bool fresh = false;
            // The wheel shares pointer 0 with the mouse. Without an input service, the last known
            // position of that pointer is used.
            PointerEventData& d = Data(0, fresh);
            if (_input)
                d.position = _input->PointerPosition(0);
            d.canvasPosition = Screen::ScreenToCanvas(d.position);
            d.scrollDelta = p.scroll;
            d.used = false;
            ExecuteEvents::ExecuteHierarchy(TopObject(d.position), d, EnumUIEvent::Scroll);
            d.scrollDelta = {};
            break;
        }
        case PendingKind::Text:
        case PendingKind::Composition:
            if (SceneObject* s = _selected.Get())
                if (auto* field = s->GetComponent<InputField>(); field && field->IsFocused()) {
                    if (p.kind == PendingKind::Text)
                        field->AppendText(p.text);
                    else
                        field->SetComposition(p.text);
                }
            break;
        case PendingKind::Key:
            HandleKey(p.key);
            break;
        }
    }
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<long>(count));
    // The UI may move under a still mouse.
    if (!_mouseMoved)
        if (PointerEventData* mouse = PointerData(0); mouse && !mouse->fromTouch) {
            SceneObject* hit = TopObject(mouse->position);
            mouse->currentRaycast = hit;
            Hover(*mouse, hit);
        }
}

} // namespace engine

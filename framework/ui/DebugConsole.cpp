/*
 * Puts the command registry on screen. Awake registers the game's commands, builds a hidden
 * overlay and subscribes to SDL events; HandleEvent then edits _input or submits it. Changes made
 * here to the input, the output or the open state end in Refresh, which rebuilds the label from
 * ShownText.
 */
#ifdef GAME_DEBUG
#include "framework/ui/DebugConsole.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/ui/GameTerminalCommands.h"

namespace {

// With zero offsets the edges lie exactly on the anchors, so the rectangle follows its parent's
// size.
void Stretch(engine::SceneObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void PopUtf8(std::string& text) {
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes look like 10xxxxxx, so bytes are dropped until one that is not. For é
        // (C3 A9), A9 is removed and the loop goes on, then C3 is removed and it stops.
        if ((c & 0xC0) != 0x80)
            return;
    }
}

} // namespace

DebugConsole::~DebugConsole() {
    Forget();
}

void DebugConsole::Awake() {
    _instance = this;
    GameTerminalCommands::Register(_commands);
    BuildOverlay();
    // The handler captures this and must be removed before the console dies; Forget does so by the
    // id kept here.
    if (engine::Application* app = engine::Application::Instance())
        _eventHandler = app->AddEventHandler([this](const SDL_Event& e) { HandleEvent(e); });
}

void DebugConsole::OnDestroy() {
    Forget();
}

// Runs from both OnDestroy and the destructor. The zeroed id makes the second run harmless, and
// _instance is cleared only if it still points here, so another console that has taken over keeps
// its place.
void DebugConsole::Forget() {
    if (_eventHandler != 0)
        if (engine::Application* app = engine::Application::Instance())
            app->RemoveHandler(_eventHandler);
    _eventHandler = 0;
    if (_instance == this)
        _instance = nullptr;
}

void DebugConsole::BuildOverlay() {
    engine::SceneObject* overlay = engine::SceneObject::Create("ConsoleCanvas", GetSceneObject());
    engine::RectTransform::Ensure(*overlay);
    overlay->AddComponent<engine::Canvas>()->SetSortingOrder(SORTING_ORDER);
    overlay->AddComponent<engine::CanvasScaler>();
    engine::SceneObject* panel = engine::SceneObject::Create("Panel", overlay);
    // Covers the half of the screen from mid-height to the top edge; the text inside is aligned to
    // the bottom, so the prompt stays in view.
    Stretch(*panel, {0, 0.5f}, {1, 1});
    panel->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.75f});
    engine::SceneObject* text = engine::SceneObject::Create("Text", panel);
    Stretch(*text, {0, 0}, {1, 1});
    auto* label = text->AddComponent<engine::UIText>();
    label->SetFontSize(28);
    label->SetColor({0.8f, 1, 0.8f, 1});
    label->SetAlignment(engine::EnumTextAlign::Left, engine::EnumTextVerticalAlign::Bottom);
    label->SetRaycastTarget(false);
    _overlay = overlay;
    _text = label;
    // Hidden to match _open, which starts false.
    overlay->SetActive(false);
}

void DebugConsole::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) {
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_BACKQUOTE || key == SDLK_F1) {
            SetOpen(!_open);
            return;
        }
        // While closed, only the two toggle keys have an effect.
        if (!_open)
            return;
        if (key == SDLK_ESCAPE) {
            SetOpen(false);
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            // The input is emptied before the line runs, so the refresh in Submit shows a fresh
            // prompt.
            const std::string line = std::move(_input);
            _input.clear();
            Submit(line);
        } else if (key == SDLK_BACKSPACE) {
            PopUtf8(_input);
            Refresh();
        }
    } else if (e.type == SDL_TEXTINPUT && _open) {
        for (const char* c = e.text.text; *c; ++c)
            if (*c != '`')
                _input.push_back(*c);
        Refresh();
    }
}

void DebugConsole::SetOpen(bool open) {
    _open = open;
    if (engine::SceneObject* overlay = _overlay.Get())
        overlay->SetActive(open);
    // SDL sends SDL_TEXTINPUT only while text input is started, so it is switched along with the
    // overlay, except when headless.
    if (engine::Application* app = engine::Application::Instance(); app && !app->IsHeadless()) {
        if (open)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    Refresh();
}

bool DebugConsole::Submit(const std::string& line) {
    const bool ran = _commands.Execute(line);
    Refresh();
    return ran;
}

std::string DebugConsole::ShownText() const {
    const auto& lines = _commands.Lines();
    std::string shown;
    const std::size_t first = lines.size() > SHOWN_LINES ? lines.size() - SHOWN_LINES : 0;
    for (std::size_t i = first; i < lines.size(); ++i)
        shown += lines[i] + "\n";
    shown += "] " + _input;
    return shown;
}

void DebugConsole::Refresh() {
    if (engine::UIText* text = _text.Get())
        text->SetText(ShownText());
}
#endif

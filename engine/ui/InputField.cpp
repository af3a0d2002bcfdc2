/*
 * Edits one line of UTF-8 text at its end while focused. Activation remembers the starting text;
 * typed text, compositions and keys then change _text or _composition, and ShowText joins the two
 * for the label and placeholder. Value listeners hear of changes to the committed text only, and
 * end-edit listeners are called once per editing session, from DeactivateInputField. Limits and
 * deletions work on whole code points, never on single bytes.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The longest prefix of text with at most limit characters.
std::string_view Cut(std::string_view text, int limit) {
    if (limit <= 0)
        return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Stops at the first byte of the character after the limit, so a multi-byte character is
        // never split.
        if (!IsContinuation(text[i]) && count++ == limit)
            return text.substr(0, i);
    }
    return text;
}
} // namespace

int InputField::CountCharacters(std::string_view utf8) {
    int n = 0;
    for (char c : utf8)
        n += !IsContinuation(c);
    return n;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _text.assign(Cut(text, _characterLimit));
    ShowText();
}

void InputField::SetText(std::string_view text) {
    std::string_view cut = Cut(text, _characterLimit);
    // Compared after cutting, so extra characters beyond the limit do not count as a change.
    if (cut == _text)
        return;
    _text.assign(cut);
    ShowText();
    Notify();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Cuts the existing text to the new limit and notifies if that shortened it.
    SetText(_text);
}

void InputField::Notify() {
    _onValueChanged.Invoke(_text);
}

void InputField::ShowText() {
    _display = _text;
    _display += _composition;
    if (UIText* label = _textComponent.Get())
        label->SetText(_display);
    // The placeholder also hides while a composition is showing, before anything is committed.
    if (SceneObject* p = _placeholder.Get())
        p->SetActive(_display.empty());
}

void InputField::ActivateInputField() {
    // Being focused already makes this a no-op, so a click and a selection together start one
    // session and keep the first _textAtStart.
    if (_focused || _readOnly || !IsInteractable())
        return;
    _focused = true;
    _textAtStart = _text;
    Application* app = Application::Instance();
    if (app && app->Window())
        SDL_StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Cleared before the listeners run, so a listener that deactivates the field again returns at
    // once. An uncommitted composition is dropped, not added to the text.
    _focused = false;
    _composition.clear();
    ShowText();
    Application* app = Application::Instance();
    if (app && app->Window())
        SDL_StopTextInput();
    _onEndEdit.Invoke(_text);
}

void InputField::AppendText(std::string_view utf8) {
    if (!_focused)
        return;
    // Committed text takes the place of the composition.
    _composition.clear();
    size_t before = _text.size();
    for (size_t i = 0; i < utf8.size();) {
        size_t len = 1;
        while (i + len < utf8.size() && IsContinuation(utf8[i + len]))
            ++len;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        bool control = c < 0x20 || c == 0x7F;
        // Checked per character, so input is cut at the limit: "cd" after "ab" with limit 3 gives
        // "abc". Control characters such as line breaks are skipped.
        if (!control && (_characterLimit <= 0 || CountCharacters(_text) < _characterLimit))
            _text.append(utf8.substr(i, len));
        i += len;
    }
    ShowText();
    // This method only appends, so a different length means a change; listeners are called once
    // for the whole input.
    if (_text.size() != before)
        Notify();
}

void InputField::SetComposition(std::string_view utf8) {
    if (!_focused)
        return;
    _composition.assign(utf8);
    ShowText();
}

void InputField::HandleKey(int key) {
    if (!_focused)
        return;
    if (key == SDLK_BACKSPACE) {
        // While a composition is open, Backspace leaves the committed text alone.
        if (!_composition.empty() || _text.empty())
            return;
        size_t end = _text.size() - 1;
        // Steps back to the character's first byte, so all its bytes go together.
        while (end > 0 && IsContinuation(_text[end]))
            --end;
        _text.resize(end);
        ShowText();
        Notify();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        DeactivateInputField();
    } else if (key == SDLK_ESCAPE) {
        // The text is restored before editing ends, so end-edit listeners receive the starting
        // text.
        bool changed = _text != _textAtStart;
        _text = _textAtStart;
        ShowText();
        if (changed)
            Notify();
        DeactivateInputField();
    }
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == 1)
        ActivateInputField();
}

void InputField::OnSelect(PointerEventData& data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& data) {
    Selectable::OnDeselect(data);
    DeactivateInputField();
}

void InputField::Awake() {
    Selectable::Awake();
    SceneObject* self = GetSceneObject();
    // ReadFields only stores the paths; they are looked up here. An object that is not found
    // leaves the reference null, which ShowText skips.
    if (!_textPath.empty()) {
        SceneObject* t = self->Find(_textPath);
        _textComponent = t ? t->GetComponent<UIText>() : nullptr;
    }
    if (!_placeholderPath.empty())
        _placeholder = self->Find(_placeholderPath);
    _display.reserve(64);
    ShowText();
}

void InputField::OnDisable() {
    // Ends the session first, so a disabled field does not keep text input running.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ReadFields(const FieldReader& fields) {
    Selectable::ReadFields(fields);
    // Read before the text, which is cut to this limit; the text is stored without calling
    // listeners.
    fields.Read("characterLimit", _characterLimit);
    if (_characterLimit < 0)
        _characterLimit = 0;
    std::string text;
    if (fields.Read("text", text))
        _text.assign(Cut(text, _characterLimit));
    fields.Read("textComponent", _textPath);
    fields.Read("placeholder", _placeholderPath);
    fields.Read("readOnly", _readOnly);
}

} // namespace engine

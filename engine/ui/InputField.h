#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class UIText;

// A one-line text entry. Selecting it (a click, or the event system) starts text input
// (SDL_StartTextInput, so the platform's IME and on-screen keyboard come up); typed and
// committed IME text is appended up to characterLimit characters (0: none), the IME's
// composition shows after it until committed, Backspace removes the last character, Return
// ends editing and Escape ends it restoring the text it started with. The text shows in the
// text component, the placeholder while it is empty.
//
// Template fields: Selectable's, text, characterLimit (int), textComponent and placeholder
// (paths of children with a UIText / any object), readOnly (bool).
class InputField : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* TYPE = "InputField";

    const std::string& GetText() const { return _text; }
    // Replaces the text (cut to the limit) and calls the value listeners when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    const std::string& Composition() const { return _composition; }

    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Input from the event system while focused.
    void AppendText(std::string_view utf8);
    void SetComposition(std::string_view utf8);
    void HandleKey(int key);

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect(PointerEventData& data) override;
    void OnDeselect(PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

    // Characters (code points) in UTF-8 text.
    static int CountCharacters(std::string_view utf8);

private:
    void ShowText();
    void Notify();

    std::string _text;
    std::string _composition;
    std::string _display;
    std::string _textAtStart;
    int _characterLimit = 0;
    bool _readOnly = false;
    bool _focused = false;
    std::string _textPath;
    std::string _placeholderPath;
    Ref<UIText> _textComponent;
    Ref<SceneObject> _placeholder;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
};

} // namespace engine

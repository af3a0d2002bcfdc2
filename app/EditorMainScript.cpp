/*
 * Marks its object to survive scene changes, then starts the flow.
 */
#include "app/EditorMainScript.h"

EditorMainScript::~EditorMainScript() = default;

void EditorMainScript::Start() {
    BeginStart();
    StartFlow();
}

#pragma once
#include "app/EntryScript.h"

// The entry script of scenes played on their own: it starts the flow of modules that some
// other start-up built, and builds none itself; pause, focus and quit do nothing.
class EditorMainScript : public EntryScript {
public:
    GAME_TYPE_KEY(EditorMainScript);
    ~EditorMainScript() override;

    void Start() override;
};

#pragma once
#include "engine/core/Component.h"
#include "framework/core/ClassKey.h"

class GameStateEnterMessage;

// What the main-scene entry scripts share: start the game flow, then tick the module centres
// every frame from the first entry into the home state on.
class EntryScript : public engine::Component {
public:
    ~EntryScript() override;

    void Update() override;
    // Late frame update: after every frame update of the frame.
    void LateUpdate() override;
    void OnDestroy() override;

    bool IsInitializationFinished() const { return _isInitializationFinished; }
    // Sets the target frame rate; no caller yet.
    static void SetupFramerate();

protected:
    // Marks the object to survive scene changes and clears the flag.
    void BeginStart();
    // Frame rate, debug console, first state and the subscription that ends initialisation.
    void StartFlow();

    bool _isInitializationFinished = false;

private:
    void OnEnterState(GameStateEnterMessage* msg);
    // The debug console is never enabled by code; it is switched off here once it exists.
    void DisableDebugConsole();

    bool _subscribed = false;
};

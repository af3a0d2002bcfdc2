#pragma once

// Lets object templates name the screen framework's components ("EventTriggerListener",
// "AddressLoadHelper", and "DebugConsole" in debug builds).
void RegisterUIComponents();

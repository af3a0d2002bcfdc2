#pragma once

// The camera rig and its move buttons. The rig itself is built with the battle scene; until it
// exists the resets have nothing to act on.
class MoveController {
public:
    // Where the rig stands at the start of a level.
    static constexpr float RESET_X = 0;
    static constexpr float RESET_Y = 0;
    static constexpr float RESET_Z = -100;

    // Forgets every held move button.
    static void ResetPlayerMove();
    // Puts the rig back at (0, 0, -100).
    static void ResetCamera();
};

#pragma once

// Adds the game screens' pool to the pool module, and removes it.
class GamePoolCenter {
public:
    static void Init();
    static void Deinit();
};

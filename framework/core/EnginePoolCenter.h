#pragma once

// Adds the framework's plain-object pools to the pool module, and removes them.
class EnginePoolCenter {
public:
    static void Init();
    static void Deinit();
};

#pragma once

// Layer keys with a meaning of their own: Root names the parent of every layer, Backup is the
// layer a removed object would go to (and the layer of base data not yet assembled).
struct EnumUILayer {
    static constexpr const char* Root = "Root";
    static constexpr const char* Backup = "Backup";
};

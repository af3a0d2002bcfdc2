#pragma once
#include <string>
#include <vector>

// Loads ahead what animation rows will show.
class AnimationHelper {
public:
    // Registers, for the next load batch, the object template of every effect named by the row
    // and by the rows it chains to (NextAnimation), each address once; a chain that comes back
    // on itself ends there.
    static void PreloadResource(int animationId);

    // The effect addresses of the chain from a row, in first-named order, each once.
    static std::vector<std::string> EffectAddresses(int animationId);
    // The sound ids of the chain from a row, in first-named order, each once.
    static std::vector<int> SoundIDs(int animationId);
};

#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// Reads a picture file into a new ARGB8888 surface: PNG (and what SDL2_image reads) or a
// vector picture (.json). Null with the reason logged, naming the file.
class PictureFile {
public:
    static SDL_Surface* Read(const std::string& path);
    static bool IsVector(const std::string& path);
};

} // namespace engine

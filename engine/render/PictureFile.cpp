/*
 * Loads a picture by one of two routes chosen from the file name: vector pictures are rasterised,
 * and everything else goes through SDL_image and is converted when its pixel format differs. Each
 * failure is logged and ends in a null surface.
 */
#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/render/VectorPicture.h"

namespace engine {

// The comparison is case-sensitive and needs a name before the extension: "a.json" is a vector
// picture, while ".json" and "a.JSON" go to the image library.
bool PictureFile::IsVector(const std::string& path) {
    return path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}

SDL_Surface* PictureFile::Read(const std::string& path) {
    if (IsVector(path)) {
        Result<VectorPicture> picture = VectorPicture::ReadFile(path);
        if (!picture) {
            Log::Error(picture.Error().Text());
            return nullptr;
        }
        SDL_Surface* s = picture->Rasterise();
        if (!s)
            Log::Error("picture " + path + ": cannot be drawn: " + SDL_GetError());
        return s;
    }
    // The image library would open whatever stands at the path, and block on a pipe.
    if (Status file = CheckRegularFile(path); !file) {
        Log::Error("picture " + path + ": " + file.Error().message);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("picture " + path + ": cannot be read: " + IMG_GetError());
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888)
        return loaded;
    // Conversion makes a second surface, so the loaded one is freed whether or not it succeeded.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb)
        Log::Error("picture " + path + ": cannot be converted: " + SDL_GetError());
    return argb;
}

} // namespace engine

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class EnumFontFace { Undefined = 0, Latin, Cjk };

// The game's two faces: DejaVu Sans for Latin and Cyrillic, WenQuanYi Micro Hei for CJK and
// Hangul, found under the system's font folders or given by the settings "render.font.latin"
// and "render.font.cjk". A character goes to the first face that has it (Latin, then CJK).
// Made on first use as a service of the running application, so its fonts close before SDL
// quits.
class FontLibrary {
public:
    static FontLibrary& Instance() { return _instance ? *_instance : Create(); }
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Font of a face at a pixel size (4..256); null when the face's file is missing.
    TTF_Font* Font(EnumFontFace face, int pixelSize);
    EnumFontFace FaceFor(uint32_t codepoint);
    const std::string& FacePath(EnumFontFace face);
    // Forgets open fonts and paths (after settings change, in tests).
    void Reset();

    static int ClampSize(int pixelSize);

private:
    FontLibrary();
    static FontLibrary& Create();
    std::string FindPath(EnumFontFace face);

    static inline FontLibrary* _instance = nullptr;
    bool _ttfStarted = false;
    std::map<int, std::string> _paths;
    std::map<std::pair<int, int>, TTF_Font*> _fonts;
    std::unordered_map<uint32_t, EnumFontFace> _faceOf;
};

} // namespace engine

/*
 * Finds, opens and remembers the fonts used for text, and decides which face draws a character.
 * FaceFor probes faces through Font, Font gets its file from FacePath, and FacePath searches the
 * disk through FindPath the first time a face is asked for. Each step stores its answer, failures
 * included, until Reset. The object belongs to the application's services, while a static pointer
 * gives quick access to it.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <SDL_ttf.h>

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {
constexpr const char* FONT_FOLDERS[] = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};
// Probe size for "does this face have the glyph".
constexpr int PROBE_SIZE = 16;
} // namespace

FontLibrary& FontLibrary::Create() {
    Application* app = Application::Instance();
    ENGINE_ASSERT(app, "fonts need a running application");
    return app->AddService(std::unique_ptr<FontLibrary>(new FontLibrary()));
}

// SDL_ttf is started only if nobody has done so yet, and _ttfStarted records that this object must
// also shut it down. Font opens files only when that flag is set.
FontLibrary::FontLibrary() {
    _instance = this;
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0)
            Log::Error(std::string("cannot start font rendering: ") + TTF_GetError());
        else
            _ttfStarted = true;
    }
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    Reset();
    if (_ttfStarted)
        TTF_Quit();
    if (_instance == this)
        _instance = nullptr;
}

// Every TTF_Font pointer handed out by Font dangles after this, so callers should ask again
// instead of keeping one.
void FontLibrary::Reset() {
    for (auto& [key, font] : _fonts)
        if (font)
            TTF_CloseFont(font);
    _fonts.clear();
    _paths.clear();
    _faceOf.clear();
}

int FontLibrary::ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 4, 256);
}

// A configured path wins and is returned unchecked; a wrong one shows up when Font fails to open
// it. Otherwise the folders are searched in order, subfolders included, and the first file with a
// matching name is taken.
std::string FontLibrary::FindPath(EnumFontFace face) {
    namespace fs = std::filesystem;
    std::string setting =
        Settings::GetString(face == EnumFontFace::Cjk ? "render.font.cjk" : "render.font.latin");
    if (!setting.empty())
        return setting;
    const char* names[] = {"DejaVuSans.ttf", nullptr, nullptr};
    if (face == EnumFontFace::Cjk) {
        names[0] = "wqy-microhei.ttc";
        names[1] = "wqy-microhei.ttf";
    }
    for (const char* folder : FONT_FOLDERS) {
        // The error code overloads keep a missing or unreadable folder from throwing; an error in
        // the middle of a walk ends that folder and the search goes on with the next.
        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            continue;
        for (auto it =
                 fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::string file = it->path().filename().string();
            for (const char* n : names)
                if (n && file == n)
                    return it->path().string();
        }
    }
    Log::Error(std::string("no font file found for ") + (face == EnumFontFace::Cjk ? "CJK" : "Latin") +
               " text; set \"" + (face == EnumFontFace::Cjk ? "render.font.cjk" : "render.font.latin") +
               "\"");
    return {};
}

const std::string& FontLibrary::FacePath(EnumFontFace face) {
    int key = static_cast<int>(face);
    auto it = _paths.find(key);
    // An empty path is stored too, so a missing font costs one disk search and one log line, not
    // one per text drawn.
    if (it == _paths.end())
        it = _paths.emplace(key, FindPath(face)).first;
    return it->second;
}

TTF_Font* FontLibrary::Font(EnumFontFace face, int pixelSize) {
    if (face == EnumFontFace::Undefined)
        face = EnumFontFace::Latin;
    // Clamping before the key is built makes sizes 300 and 256 share one open font.
    pixelSize = ClampSize(pixelSize);
    auto key = std::make_pair(static_cast<int>(face), pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end())
        return it->second;
    TTF_Font* font = nullptr;
    const std::string& path = FacePath(face);
    if (!path.empty() && _ttfStarted) {
        font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
        if (!font)
            Log::Error("cannot open font " + path + ": " + TTF_GetError());
        else
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null font is remembered as well, so a failed open is not tried or logged again before
    // Reset.
    _fonts.emplace(key, font);
    return font;
}

EnumFontFace FontLibrary::FaceFor(uint32_t codepoint) {
    // Codepoints below 0x250 are taken as Latin without opening a font.
    if (codepoint < 0x250)
        return EnumFontFace::Latin;
    if (auto it = _faceOf.find(codepoint); it != _faceOf.end())
        return it->second;
    // Latin is also the answer when neither face has the glyph, so callers get a usable face for
    // any codepoint.
    EnumFontFace face = EnumFontFace::Latin;
    TTF_Font* latin = Font(EnumFontFace::Latin, PROBE_SIZE);
    if (!latin || !TTF_GlyphIsProvided32(latin, codepoint)) {
        TTF_Font* cjk = Font(EnumFontFace::Cjk, PROBE_SIZE);
        if (cjk && TTF_GlyphIsProvided32(cjk, codepoint))
            face = EnumFontFace::Cjk;
    }
    _faceOf.emplace(codepoint, face);
    return face;
}

} // namespace engine

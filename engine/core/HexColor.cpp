/*
 * Turns hex colour text into four float channels, collected in a local array first so that a bad
 * digit midway leaves the caller's colour as it was.
 */
#include "engine/core/HexColor.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool ParseHexColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        // i visits the digit pairs at 1, 3, 5 and 7, so i / 2 gives channels 0 to 3; "80" becomes
        // 128 / 255, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace engine

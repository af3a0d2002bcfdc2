#include "tools/autoplay/ProgressBar.h"

#include <unistd.h>

namespace autoplay {

bool ProgressBar::TerminalWants(std::FILE* out) {
    return out && ::isatty(::fileno(out)) == 1;
}

void ProgressBar::Draw(std::size_t done, std::size_t total, const std::string& label) {
    if (!_enabled || total == 0)
        return;
    const int filled = static_cast<int>(done * WIDTH / total);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(WIDTH - filled), '.');
    // Carriage return and erase to the end of the line: the bar takes the place of the last one.
    std::fprintf(_out, "\r\033[K[%s] %zu/%zu %s", bar.c_str(), done, total, label.c_str());
    std::fflush(_out);
    _shown = true;
}

void ProgressBar::Clear() {
    if (!_enabled || !_shown)
        return;
    std::fprintf(_out, "\r\033[K");
    std::fflush(_out);
    _shown = false;
}

} // namespace autoplay

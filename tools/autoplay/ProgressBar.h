#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace autoplay {

// One line redrawn in place on a terminal: the levels done of all and what plays now. Off, it
// writes nothing, so a piped run holds only its report lines.
class ProgressBar {
public:
    ProgressBar(std::FILE* out, bool enabled) : _out(out), _enabled(enabled) {}
    // On when the stream it draws on is a terminal.
    static bool TerminalWants(std::FILE* out);

    void Draw(std::size_t done, std::size_t total, const std::string& label);
    // Wipes the bar so that a line of the report can be printed where it was.
    void Clear();
    bool Enabled() const { return _enabled; }

private:
    static constexpr int WIDTH = 30;
    std::FILE* _out;
    bool _enabled;
    bool _shown = false;
};

} // namespace autoplay

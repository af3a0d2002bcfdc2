#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// Collects log lines while alive, so tests can check what was reported.
class LogCapture {
public:
    LogCapture() {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            _lines.emplace_back(level, message);
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when one line of this level holds every given piece of text.
    bool Has(engine::LogLevel level, std::initializer_list<std::string_view> pieces) const {
        for (const auto& [lineLevel, text] : _lines) {
            if (lineLevel != level)
                continue;
            bool all = true;
            for (auto piece : pieces)
                all = all && text.find(piece) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }
    size_t Count(engine::LogLevel level) const {
        size_t count = 0;
        for (const auto& line : _lines)
            count += line.first == level ? 1 : 0;
        return count;
    }

private:
    int _sink = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

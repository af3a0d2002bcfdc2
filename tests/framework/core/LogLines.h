/*
 * Registers a sink with the engine log for its own lifetime, copies the lines into a list and lets
 * tests search them by level and by a piece of text.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// Collects the engine log's lines while alive.
class LogLines {
public:
    LogLines() {
        // The sink holds a pointer to this object, so the object must not move and must remove the
        // sink before it dies; hence the deleted copy operations.
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            _lines.emplace_back(level, std::string(text));
        });
    }
    ~LogLines() { engine::Log::RemoveSink(_sink); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Has(engine::LogLevel level, std::string_view piece) const {
        for (const auto& [l, text] : _lines)
            if (l == level && text.find(piece) != std::string::npos)
                return true;
        return false;
    }
    bool Has(std::string_view piece) const {
        for (const auto& line : _lines)
            if (line.second.find(piece) != std::string::npos)
                return true;
        return false;
    }
    const std::vector<std::pair<engine::LogLevel, std::string>>& Lines() const { return _lines; }

private:
    int _sink = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

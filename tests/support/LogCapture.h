#pragma once
#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Collects the log's lines while alive, so a test can check what was reported.
class LogCapture {
public:
    LogCapture() {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(_mutex);
            _lines.push_back({level, std::string(text)});
        });
    }
    virtual ~LogCapture() { engine::Log::RemoveSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when one line (of any level) holds the piece.
    bool Has(std::string_view piece) const {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const LogLine& l) { return l.text.find(piece) != std::string::npos; });
    }
    // True when one line of this level holds every piece.
    bool Has(engine::LogLevel level, std::initializer_list<std::string_view> pieces) const {
        std::lock_guard lock(_mutex);
        for (const LogLine& line : _lines) {
            if (line.level != level)
                continue;
            if (std::all_of(pieces.begin(), pieces.end(),
                            [&](std::string_view p) { return line.text.find(p) != std::string::npos; }))
                return true;
        }
        return false;
    }
    bool Has(engine::LogLevel level, std::string_view piece) const { return Has(level, {piece}); }
    bool HasError(std::initializer_list<std::string_view> pieces) const {
        return Has(engine::LogLevel::Error, pieces);
    }
    size_t Count(engine::LogLevel level) const {
        std::lock_guard lock(_mutex);
        return static_cast<size_t>(
            std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.level == level; }));
    }
    size_t Errors() const { return Count(engine::LogLevel::Error); }
    size_t Warnings() const { return Count(engine::LogLevel::Warning); }
    std::vector<LogLine> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    std::string Dump() const {
        std::lock_guard lock(_mutex);
        std::string all;
        for (const LogLine& line : _lines)
            all += std::string("[") + engine::Log::LevelName(line.level) + "] " + line.text + "\n";
        return all;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    int _sink = 0;
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

// Declares, while alive, the warning and error lines a test expects: those holding one of the
// pieces, or every such line when no piece is given. The test listener (LogListener.h) fails the
// running test on any warning or error line that no live ExpectErrors expects. It captures the
// lines as LogCapture does, so the test can then check that they came.
class ExpectErrors : public LogCapture {
public:
    ExpectErrors() { Register(); }
    ExpectErrors(std::initializer_list<std::string_view> pieces) : _pieces(pieces.begin(), pieces.end()) {
        Register();
    }
    ~ExpectErrors() override {
        std::lock_guard lock(ScopesMutex());
        auto& scopes = Scopes();
        scopes.erase(std::remove(scopes.begin(), scopes.end(), this), scopes.end());
    }

    bool Expects(std::string_view line) const {
        if (_pieces.empty())
            return true;
        return std::any_of(_pieces.begin(), _pieces.end(),
                           [&](const std::string& p) { return line.find(p) != std::string_view::npos; });
    }
    // True when a live scope expects the line.
    static bool AnyExpects(std::string_view line) {
        std::lock_guard lock(ScopesMutex());
        for (const ExpectErrors* scope : Scopes())
            if (scope->Expects(line))
                return true;
        return false;
    }

private:
    void Register() {
        std::lock_guard lock(ScopesMutex());
        Scopes().push_back(this);
    }
    static std::vector<const ExpectErrors*>& Scopes() {
        static std::vector<const ExpectErrors*> scopes;
        return scopes;
    }
    static std::mutex& ScopesMutex() {
        static std::mutex mutex;
        return mutex;
    }
    std::vector<std::string> _pieces;
};

} // namespace testsupport

/*
 * Appends each analytics entry to a file as one line of JSON. Write opens the file on first use
 * through Open, and the first failure to open or write is logged and sets a flag that makes every
 * later Write return at once.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AnalyticsJson.h"

namespace engine {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path) : _path(std::move(path)) {}

std::filesystem::path JsonLinesAnalyticsSink::DefaultPath() {
    return std::filesystem::path(Paths::DataDir()) / FILE_NAME;
}

Status JsonLinesAnalyticsSink::Open() {
    if (_out.is_open())
        return {};
    // The error is not examined, because a folder that could not be created shows up as a failed
    // open just below.
    std::error_code error;
    if (_path.has_parent_path())
        std::filesystem::create_directories(_path.parent_path(), error);
    // Append mode keeps the lines of earlier runs.
    _out.open(_path, std::ios::binary | std::ios::app);
    if (!_out.is_open())
        return Problem("Analytics file \"" + _path.string() +
                       "\" cannot be opened: analytics entries are dropped");
    return {};
}

void JsonLinesAnalyticsSink::Write(const AnalyticsEntry& entry) {
    if (_failed)
        return;
    if (Status opened = Open(); !opened) {
        _failed = true;
        Log::Error(opened.Error().Text());
        return;
    }
    // Invalid UTF-8 in a text is replaced rather than thrown about.
    _out << AnalyticsJson::ToJson(entry).dump(-1, ' ', false,
                                              nlohmann::ordered_json::error_handler_t::replace)
         << '\n';
    // The stream is buffered, so a full disk may be noticed only some entries after the one that
    // failed to reach it.
    if (!_out) {
        _failed = true;
        _out.close();
        Log::Error("Analytics file \"" + _path.string() +
                   "\" cannot be written: analytics entries are dropped");
    }
}

void JsonLinesAnalyticsSink::Flush() {
    if (_out.is_open())
        _out.flush();
}

} // namespace engine

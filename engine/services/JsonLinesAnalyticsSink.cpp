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

bool JsonLinesAnalyticsSink::Open() {
    if (_out.is_open())
        return true;
    if (_failed)
        return false;
    std::error_code error;
    if (_path.has_parent_path())
        std::filesystem::create_directories(_path.parent_path(), error);
    _out.open(_path, std::ios::binary | std::ios::app);
    if (!_out.is_open()) {
        _failed = true;
        Log::Error("Analytics file \"" + _path.string() +
                   "\" cannot be opened: analytics entries are dropped");
        return false;
    }
    return true;
}

void JsonLinesAnalyticsSink::Write(const AnalyticsEntry& entry) {
    if (!Open())
        return;
    // Invalid UTF-8 in a text is replaced rather than thrown about.
    _out << AnalyticsJson::ToJson(entry).dump(-1, ' ', false,
                                              nlohmann::ordered_json::error_handler_t::replace)
         << '\n';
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

/*
 * Turns a kit's call into one entry and writes it to the sink, with text parameters first
 * converted to typed ones so that both forms leave through the same write.
 */
#include "services/AnalyticsKit.h"

#include <utility>

#include "engine/core/Log.h"

AnalyticsKit::AnalyticsKit(std::string kitName, std::shared_ptr<engine::IAnalyticsSink> sink, bool debugLog)
    : _kitName(std::move(kitName)), _sink(std::move(sink)), _debugLog(debugLog) {}

void AnalyticsKit::Emit(std::string_view kind, std::string_view name, engine::AnalyticsParams params) const {
    if (_debugLog)
        engine::Log::Debug("[" + _kitName + "] " + std::string(kind) + " " + std::string(name));
    // A kit without a sink still logs in debug mode, but writes nothing.
    if (!_sink)
        return;
    engine::AnalyticsEntry entry;
    entry.Kit = _kitName;
    entry.Kind = kind;
    entry.Name = name;
    entry.Params = std::move(params);
    _sink->Write(entry);
}

void AnalyticsKit::Emit(std::string_view kind, std::string_view name,
                        const engine::AnalyticsTextParams& params) const {
    engine::AnalyticsParams typed;
    for (const auto& [key, value] : params)
        typed.Set(key, value);
    // The moved argument is typed, so this picks the other overload and does not recurse.
    Emit(kind, name, std::move(typed));
}

void AnalyticsKit::FlushSink() const {
    if (_sink)
        _sink->Flush();
}

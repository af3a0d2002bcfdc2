#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/IAnalyticsSink.h"

// The shared shape of the outside analytics kits: each wrapper turns its kit's calls into entries
// for the local backend (a file in the data folder, or memory in tests).
class AnalyticsKit {
public:
    AnalyticsKit(std::string kitName, std::shared_ptr<engine::IAnalyticsSink> sink, bool debugLog);
    virtual ~AnalyticsKit() = default;
    AnalyticsKit(const AnalyticsKit&) = delete;
    AnalyticsKit& operator=(const AnalyticsKit&) = delete;

    const std::string& KitName() const { return _kitName; }
    bool DebugLog() const { return _debugLog; }

protected:
    void Emit(std::string_view kind, std::string_view name, engine::AnalyticsParams params) const;
    void Emit(std::string_view kind, std::string_view name, const engine::AnalyticsTextParams& params) const;
    void FlushSink() const;

private:
    std::string _kitName;
    std::shared_ptr<engine::IAnalyticsSink> _sink;
    bool _debugLog = false;
};

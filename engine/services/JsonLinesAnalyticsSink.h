#pragma once
#include <filesystem>
#include <fstream>

#include "engine/core/Problem.h"
#include "engine/services/IAnalyticsSink.h"

namespace engine {

// The local backend of the analytics kits: every entry is one JSON object on its own line,
// appended to a file in the data folder.
class JsonLinesAnalyticsSink : public IAnalyticsSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit JsonLinesAnalyticsSink(std::filesystem::path path);
    // FILE_NAME in the data folder.
    static std::filesystem::path DefaultPath();

    void Write(const AnalyticsEntry& entry) override;
    void Flush() override;

    const std::filesystem::path& Path() const { return _path; }

private:
    Status Open();

    std::filesystem::path _path;
    std::ofstream _out;
    bool _failed = false; // reported once; later entries are dropped quietly
};

} // namespace engine

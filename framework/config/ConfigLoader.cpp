#include "framework/config/ConfigLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

const std::string& ConfigLoader::SourceOf(const BaseConfig& config) {
    static const std::string NONE;
    switch (config.AssetLoadType()) {
    case EnumAssetLoadType::Addressable:
        return config.AddressableName();
    case EnumAssetLoadType::Resource:
        return config.ResourcePath();
    default:
        return NONE;
    }
}

bool ConfigLoader::ReadFile(const std::string& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    text = std::move(buffer).str();
    return true;
}

ConfigLoadResult ConfigLoader::LoadFromContent(BaseConfig& config) {
    return LoadFromContent(config, engine::Paths::ContentDir());
}

ConfigLoadResult ConfigLoader::LoadFromContent(BaseConfig& config, const std::string& contentDir) {
    ConfigLoadResult result;
    const std::string& source = SourceOf(config);
    if (source.empty()) {
        result.Status = EnumConfigLoadStatus::Skipped;
        return result;
    }
    engine::Log::Debug("Load config " + config.AssetName());
    std::string text;
    if (!ReadFile(contentDir + "/" + source + ".json", text)) {
        result.Status = EnumConfigLoadStatus::Missing;
        result.Error = "Resource does not exist exception, path :" + source;
        engine::Log::Error(result.Error);
        return result;
    }
    return config.ParseJson(text, source + ".json");
}

/*
 * Finds a table's file from its load type, reads it whole and hands the text to the table's own
 * ParseJson. Reading problems are logged and returned here, while the parse result is passed on as
 * it comes.
 */
#include "framework/config/ConfigLoader.h"

#include "engine/assets/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

const std::string& ConfigLoader::SourceOf(const BaseConfig& config) {
    // Static, since the function returns a reference that must outlive the call.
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

engine::Result<std::string> ConfigLoader::ReadFile(const std::string& path) {
    return engine::ReadWholeFile(path);
}

bool ConfigLoader::HasFile(const BaseConfig& config, const std::string& contentDir) {
    // The empty source is ruled out first; otherwise the path would end in a bare "/.json".
    return !SourceOf(config).empty() && engine::CheckRegularFile(contentDir + "/" + FileNameOf(config)).Ok();
}

engine::Result<EnumConfigLoadStatus> ConfigLoader::LoadFromContent(BaseConfig& config) {
    return LoadFromContent(config, engine::Paths::ContentDir());
}

engine::Result<EnumConfigLoadStatus> ConfigLoader::LoadFromContent(BaseConfig& config,
                                                                  const std::string& contentDir) {
    const std::string& source = SourceOf(config);
    // No source is a success with status Skipped, and neither the log nor the disk is touched.
    if (source.empty())
        return EnumConfigLoadStatus::Skipped;
    engine::Log::Debug("Load config " + config.AssetName());
    engine::Result<std::string> text = ReadFile(contentDir + "/" + source + ".json");
    if (!text) {
        // Not there at all is the resource error; something else in its place says what it is.
        const bool missing = text.Error().message == engine::FILE_MISSING;
        // A missing file is named by its address without ".json"; any other failure keeps its own
        // message and names the file.
        engine::Problem problem = missing ? engine::Problem(MISSING + source)
                                          : engine::Problem(text.Error().message, source + ".json");
        engine::Log::Error(problem.Text());
        return problem;
    }
    return config.ParseJson(text.Value(), source + ".json");
}

#pragma once
#include <memory>

#include "engine/core/ObjectTemplate.h"

namespace engine {

// An object template loaded by address.
struct TemplateAsset {
    static constexpr const char* ASSET_KIND = "template";
    std::shared_ptr<ObjectTemplate> objectTemplate;
};

} // namespace engine

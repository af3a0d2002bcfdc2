#pragma once

#include "engine/assets/ContentFile.h"

namespace engine {

class AssetStore;

// Text and object templates; other kinds register with the facilities that load them.
void RegisterBuiltinAssetKinds(AssetStore& store);

} // namespace engine

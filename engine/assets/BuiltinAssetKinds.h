#pragma once
#include <string>

namespace engine {

class AssetStore;

// Text and object templates; other kinds register with the facilities that load them.
void RegisterBuiltinAssetKinds(AssetStore& store);
// Reads a whole file; false with the reason when it cannot.
bool ReadWholeFile(const std::string& path, std::string& out, std::string& error);

} // namespace engine

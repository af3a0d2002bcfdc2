#pragma once

namespace engine {

class AssetStore;

// Lets the asset store load audio clips by address: "Sound/Laser" is content/Sound/Laser.wav,
// .ogg or .json (a synth descriptor), tried in that order.
void RegisterAudioClipAssetKind(AssetStore& store);

} // namespace engine

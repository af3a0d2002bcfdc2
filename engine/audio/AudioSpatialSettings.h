#pragma once

namespace engine {

enum class EnumAudioRolloffMode { Undefined = 0, Logarithmic, Linear, Custom };

// Positional settings of an audio source. The game's sounds all play flat on the listener, so
// these are kept for whoever sets them but do not change what is heard.
struct AudioSpatialSettings {
    float SpatialBlend = 0.0f;
    float ReverbZoneMix = 1.0f;
    float DopplerLevel = 1.0f;
    float Spread = 0.0f;
    EnumAudioRolloffMode RolloffMode = EnumAudioRolloffMode::Logarithmic;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
};

} // namespace engine

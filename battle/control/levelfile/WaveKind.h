#pragma once
#include <span>
#include <string>
#include <string_view>

#include "battle/control/levelfile/EnumWaveType.h"

// The parts of a wave object. Which a kind has, and the order its writer writes them in, is the
// kind's row of the table in WaveKind.cpp; the reader reads the same parts.
enum class EnumWaveField {
    Undefined = 0,
    Index,         // "Idx"
    IsEndWave,     // "I_EW"
    WaveType,      // "W_Ty"
    SpawnDelay,    // "S_De"
    BuildingSpawn, // "B_S"
    ElementCount,  // "E_Cou"
    SpawnData,     // "S_Da", only when the count is above 0
    WaveTrigger,   // "W_Tri", written only when the wave has one
};

struct WaveKind {
    EnumWaveType waveType;
    std::string_view name;
    EnumWaveField fields[6];

    std::span<const EnumWaveField> Fields() const;

    // nullptr for a type that is no wave kind.
    static const WaveKind* Find(int waveType);
    static const WaveKind* Find(EnumWaveType waveType) { return Find(static_cast<int>(waveType)); }
    // "1 AirWave, 2 GroundWave, ...", for problems.
    static std::string Known();
};

/*
 * Keeps one row per wave kind with its type, its name and the order of its JSON fields. WaveJson
 * finds a row by type and walks its Fields for both reading and writing, so changing a row changes
 * both.
 */
#include "battle/control/levelfile/WaveKind.h"

namespace {

using F = EnumWaveField;

// Every order keeps "E_Cou" before "S_Da", so one pass reads the count before the list.
constexpr WaveKind KINDS[] = {
    {EnumWaveType::AirWave,
     "AirWave",
     {F::Index, F::IsEndWave, F::WaveType, F::SpawnDelay, F::ElementCount, F::SpawnData}},
    {EnumWaveType::GroundWave,
     "GroundWave",
     {F::Index, F::WaveType, F::IsEndWave, F::ElementCount, F::SpawnData, F::WaveTrigger}},
    {EnumWaveType::BackUpWave,
     "BackUpWave",
     {F::Index, F::WaveType, F::SpawnDelay, F::ElementCount, F::SpawnData}},
    {EnumWaveType::BuildingWave,
     "BuildingWave",
     {F::Index, F::WaveType, F::BuildingSpawn, F::ElementCount, F::SpawnData}},
};

} // namespace

// Rows differ in length but share one array size, so the count stops at the first Undefined or at
// the array's end. An Undefined in mid-row would hide the fields after it.
std::span<const EnumWaveField> WaveKind::Fields() const {
    size_t count = 0;
    while (count < std::size(fields) && fields[count] != EnumWaveField::Undefined)
        ++count;
    return {fields, count};
}

const WaveKind* WaveKind::Find(int waveType) {
    // Compared as integers, so a number from a file that matches no kind simply yields nullptr.
    for (const WaveKind& kind : KINDS)
        if (static_cast<int>(kind.waveType) == waveType)
            return &kind;
    return nullptr;
}

std::string WaveKind::Known() {
    std::string known;
    for (const WaveKind& kind : KINDS)
        known += (known.empty() ? "" : ", ") + std::to_string(static_cast<int>(kind.waveType)) + " " +
                 std::string(kind.name);
    return known;
}

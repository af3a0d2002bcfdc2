#pragma once

// A wave's kind, as "W_Ty" of a level file holds it.
enum class EnumWaveType {
    Undefined = 0,
    AirWave = 1,
    GroundWave = 2,
    BackUpWave = 3,
    BuildingWave = 4,
};

#pragma once

// One armed leg: its position on the ship (0-based, in leg order) and its weapon.
struct TentacleInfo {
    int Index = 0;
    int TentacleID = 0;
    bool operator==(const TentacleInfo&) const = default;
};

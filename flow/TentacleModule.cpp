#include "flow/TentacleModule.h"

TentacleModule::TentacleModule() = default;
TentacleModule::~TentacleModule() = default;

// The owned and armed lists come with the loadout; until then nothing is owned, armed or
// unlocked, and a level loads no weapon.

void TentacleModule::LoadEquippedTentacleAsset() {}

bool TentacleModule::IsOwnedTentacle(int) {
    return false;
}

bool TentacleModule::UnlockTentacle(int, int) {
    return false;
}

std::string TentacleModule::GetEquippedTentacleStr() {
    return {};
}

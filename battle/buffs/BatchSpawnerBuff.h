#pragma once
#include <string>
#include <vector>

#include "battle/buffs/BuffBase.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Spawns a list of back-up enemies one by one, a gap apart, each at one of the owner's bones
// drawn at random. The first comes on the first update.
class BatchSpawnerBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(BatchSpawnerBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::BatchSpawner; }
    void ReadParams(BuffParams& params) override;
    void Initialize(BaseRole* buffOwner) override;
    void UpdateByModule() override;
    int NextIndex() const { return _nextIndex; }

private:
    std::vector<int> _enemyIDs;
    std::vector<std::string> _boneNames;
    std::vector<engine::Ref<engine::SceneObject>> _spawnPoints;
    int _gapMs = 0;
    float _gap = 0;
    int _nextIndex = 0;
    float _timer = 0; // not restarted by a refresh
};

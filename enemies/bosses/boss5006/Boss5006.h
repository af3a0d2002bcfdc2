#pragma once
#include <vector>

#include "enemies/base/BossBase.h"
#include "engine/core/Ref.h"

namespace engine {
class FieldReader;
}

// A boss that holds its ground and fights in chains of skills. Unhurt it lays a pair of pads,
// one after the other; hurt, each chain ends with a summon; crazed, it picks at a fixed interval
// between a longer pad chain and a volley, each followed by a summon. The pads and summons its
// skills bring in fall with it.
class Boss5006 : public BossBase {
public:
    GAME_TYPE_KEY(Boss5006);

    enum class Boss5006Phase { Undefined = 0, Idle = 1, Padding = 2, Shooting = 3, Summoning = 4 };
    enum class Boss5006Status { Undefined = 0, Healthy = 1, Damaged = 2, Crazy = 3 };

    // Skill positions in the row: the pad pair, the volley, the summon.
    static constexpr int SKILL_PAD_FIRST = 0;
    static constexpr int SKILL_PAD_SECOND = 1;
    static constexpr int SKILL_SHOOTING = 2;
    static constexpr int SKILL_SUMMON = 3;
    static constexpr int SKILL_FIELDS = 4;
    // A chain ends once this many pads were laid since its start value.
    static constexpr int PAD_CHAIN_END = 2;
    static constexpr float DAMAGED_RATIO = 0.7f;
    static constexpr float CRAZY_RATIO = 0.45f;
    // A crazed choice draws 0..10; up to this a pad chain, above it the volley.
    static constexpr int CRAZY_DRAW_MAX = 10;
    static constexpr int CRAZY_PAD_MAX = 5;
    // Enough for a crowded fight: the clean-up at death walks a list of this size.
    static constexpr size_t FOLLOWER_RESERVE = 64;

    // Seconds between crazed chains.
    float Phase3CoolDown = 1.5f;

    Boss5006();

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void GetDamage(DamageResult damageResult) override;
    void AddOnBuff(int buffID) override { AddBuff(buffID); }
    void AI() override;

    void ReceiveDamageInfo(DamageResult damageResult) override;
    void SkillAnimationComplete() override;

    Boss5006Phase CurrentPhase() const { return _currentPhase; }
    Boss5006Status CurrentStatus() const { return _currentStatus; }
    int PaddingCount() const { return _paddingCount; }
    int PaddingIndex() const { return _paddingIndex; }
    const SkillBase* LastStartedPadding() const { return _lastStartedPadding; }
    float ElapsedTime() const { return _elapsedTime; }
    // The enemy rows its skills bring in (pads and summons), read from the skills' buffs.
    const std::vector<int>& FollowerIDs() const { return _followerIDs; }
    // The living pads and summons of this boss: how many stand in the reinforcements.
    size_t LivingFollowerCount() const;

private:
    void StartPadding(int startCount);
    bool IsSkillActive(int index) const;
    bool UseSkill(int index);
    void PlayIdle();
    void StepStatus(float ratio);
    void ShowSkin(const char* skin);
    void CollectFollowerIDs();
    void AddFollowerIDsOfBuff(int buffID);
    bool IsFollower(const BaseEnemy* enemy) const;
    // Takes every living pad and summon down with a lethal hit of their own.
    void ClearFollowers();

    Boss5006Phase _currentPhase = Boss5006Phase::Undefined;
    Boss5006Status _currentStatus = Boss5006Status::Undefined;
    int _paddingCount = 0;
    int _paddingIndex = 0;
    SkillBase* _lastStartedPadding = nullptr;
    float _elapsedTime = 0;
    bool _skillsReported = false;
    std::vector<int> _followerIDs;
    std::vector<engine::Ref<BaseEnemy>> _clearing;
};

#pragma once
#include <string>
#include <vector>

#include "battle/roles/BaseEnemy.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/ISkillTarget.h"
#include "enemies/normal/NormalEnemy.h"
#include "engine/core/Ref.h"
#include "framework/core/ClassKey.h"

class SiblingEnemy;

// One wave enemy made of small members flying in a half ring. The group moves as a whole, has no
// body of its own and counts its members as its health; a Spreadable group breaks formation at
// its first loss. Aimed at, it stands for one of its members.
class GroupEnemy : public BaseEnemy, public ISkillCaster, public ISkillTarget {
public:
    GAME_TYPE_KEY(GroupEnemy);
    static constexpr float CATCH_UP_DISTANCE = 16;
    static constexpr size_t RESERVED_MEMBERS = 16;

    GroupEnemy();
    ~GroupEnemy() override;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void UpdateByModule() override;
    void AI() override;
    void MoveToTarget(engine::Vector3 position) override;

    void SpawnSibling(int index, int total);
    // The ring place of a member: half a circle above the group, first member to the right.
    engine::Vector3 GenerateOffset(int index, int total) const;
    void SpawnFormGroupDied(SiblingEnemy* siblingEnemy, bool destoryImmediatly);

    // ISkillTarget
    EnumSkillTargetKind SkillTargetKind() const override { return EnumSkillTargetKind::Group; }
    BaseRole* GetRandomSibling() override;

    // ISkillCaster
    void ReceiveDamageInfo(DamageResult) override {}
    void PlayAnimationBySkill(int) override {}
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return nullptr; }
    const std::vector<engine::Transform*>& GetShootPoint() override { return _noShootPoints; }
    EnumSideType GetSide() const override { return EnumSideType::Enemy; }
    int GetAttackValue() const override { return 1; }
    std::string AttackerID() const override;
    std::string AttackerWave() const override;

    bool IsGroupAI() const { return _isGroupAI; }
    const std::vector<engine::Ref<SiblingEnemy>>& Siblings() const { return _siblingEnemies; }

    bool Spreadable = false;
    float SiblingSpace = 0.5f;

private:
    void ReportDead();

    bool _isGroupAI = true;
    bool _isReportedDead = false;
    std::vector<engine::Ref<SiblingEnemy>> _siblingEnemies;
    // The members of this frame's pass: a member dying mid-pass leaves the list, not the pass.
    std::vector<engine::Ref<SiblingEnemy>> _updating;
    std::vector<engine::Transform*> _noShootPoints;
    EnumArchimedeanSprialAngle _archimedeanSprialAngle = EnumArchimedeanSprialAngle::Undefined;
    bool _moveMethodReported = false;
};

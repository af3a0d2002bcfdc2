/*
 * Runs a formation that has no body of its own to fight with: it spawns members around itself,
 * moves its own position towards the player and ticks the members. Its health is the number of
 * living members, lowered as each one reports its death through SpawnFormGroupDied. When the list
 * is empty, ReportDead tells the spawn module once. The member list can shrink while members are
 * being ticked, so the tick walks a copy.
 */
#include "enemies/formations/GroupEnemy.h"

#include <algorithm>
#include <cmath>

#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyMath.h"
#include "enemies/formations/SiblingEnemy.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigList.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"

// Up to RESERVED_MEMBERS members, neither list has to reallocate.
GroupEnemy::GroupEnemy() {
    _siblingEnemies.reserve(RESERVED_MEMBERS);
    _updating.reserve(RESERVED_MEMBERS);
}

GroupEnemy::~GroupEnemy() = default;

void GroupEnemy::ReadFields(const engine::FieldReader& fields) {
    fields.Read("Spreadable", Spreadable);
    fields.Read("SiblingSpace", SiblingSpace);
}

void GroupEnemy::Initialize() {
    BaseEnemy::Initialize();
    _isGroupAI = true;
    _archimedeanSprialAngle = EnumArchimedeanSprialAngle::Undefined;
    _siblingEnemies.clear();
    const EnemyTemplate* row = GetEnemyTemplate();
    // For a group the row's HP is the number of members: HP 5 spawns five.
    const int total = row ? row->HP : 0;
    for (int index = 0; index < total; ++index)
        SpawnSibling(index, total);
    auto info = std::make_unique<EnemyInfo>();
    if (row) {
        info->SetMoveSpeed(row->SPD);
        info->SetAttackDistance(row->Distance);
        info->SetMoveMethod(static_cast<EnumMoveMethod>(row->MoveType));
    }
    // Its health is its members: a group whose members could not be made is over at once.
    info->SetHealthPoint(static_cast<int>(_siblingEnemies.size()));
    info->SetMaxHealthPoint(total);
    info->SetBoomDistance(-1);
    SetPropertyInfo(std::move(info));
    _isReportedDead = false;
}

// Spreads members over half a circle, both ends included: three members stand at 0, 90 and 180
// degrees. The radius is that of a full circle with SiblingSpace of arc per member, so three
// members at a spacing of 2 get 6 / 6.28, about 0.95.
engine::Vector3 GroupEnemy::GenerateOffset(int index, int total) const {
    // One member has the ring to itself.
    const float theta =
        total > 1 ? static_cast<float>(index) * EnemyMath::PI / static_cast<float>(total - 1) : 0;
    const float radius = SiblingSpace * static_cast<float>(total) / (2 * EnemyMath::PI);
    return {radius * std::cos(theta), radius * std::sin(theta), 0};
}

// Makes one member or logs why it could not; a failed one is left out and the others keep their
// places, as the offset depends on index and total alone.
void GroupEnemy::SpawnSibling(int index, int total) {
    const EnemyTemplate* row = GetEnemyTemplate();
    // With an empty list the id stays 0, and the row lookup below decides whether that is an
    // error.
    int memberID = 0;
    if (!row)
        return;
    // The first id of the list is the member.
    bool first = true;
    ConfigList::ForEach(row->SibingID, [&](std::string_view item) {
        if (first)
            ConfigList::TryParseInt(item, memberID);
        first = false;
    });
    const EnemyTemplate* memberRow = EnemyConfig::GetDataByKey(memberID);
    if (!memberRow) {
        LogModule::Error("Group " + std::to_string(row->ID) + ": no member row \"" + row->SibingID + "\"");
        return;
    }
    engine::SceneObject* object = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(memberRow->Address);
    auto* member = object ? object->GetComponent<SiblingEnemy>() : nullptr;
    if (!member) {
        LogModule::Error("Group " + std::to_string(row->ID) + ": member at \"" + memberRow->Address +
                         "\" is not loaded");
        // The loaded object has the wrong component, so it is destroyed here rather than left in
        // the scene.
        if (object)
            engine::SceneObject::Destroy(object);
        return;
    }
    if (engine::SceneObject* layer = SpawnEnemyModule::BattleLayer())
        object->SetParent(layer);
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector3 offset = GenerateOffset(index, total);
    // Depth comes from the group's own y, not the member's, so the whole formation shares one z: a
    // group at y 5 puts all members at 0.5.
    object->GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, at.y / 10});
    member->InitializeBySpawnPoint(nullptr, memberRow);
    // The group and offset are set before Initialize, so the member already knows its formation
    // when it starts.
    member->SetGroup(this, offset);
    member->Initialize();
    _siblingEnemies.emplace_back(member);
}

void GroupEnemy::Deinitialize() {
    BaseEnemy::Deinitialize();
    // A Ref can be empty if its member was destroyed elsewhere, so each is checked. Members
    // removed here do not count as deaths and report nothing.
    for (const engine::Ref<SiblingEnemy>& member : _siblingEnemies)
        if (SiblingEnemy* sibling = member.Get()) {
            sibling->Deinitialize();
            engine::SceneObject::Destroy(sibling->GetSceneObject());
        }
    _siblingEnemies.clear();
}

void GroupEnemy::UpdateByModule() {
    BaseEnemy::UpdateByModule();
    // A group whose members could not be made is over at its first frame, so its wave can end.
    if (_siblingEnemies.empty()) {
        ReportDead();
        return;
    }
    // The group moves before its members tick, so they see its position for this frame.
    AI();
    // A dying member erases itself from _siblingEnemies, which would invalidate a loop over that
    // list. The copy is a field so that its storage is reused each frame.
    _updating.assign(_siblingEnemies.begin(), _siblingEnemies.end());
    for (const engine::Ref<SiblingEnemy>& member : _updating) {
        SiblingEnemy* sibling = member.Get();
        // Gone from the list since the pass began: it has died this frame.
        if (!sibling ||
            std::find(_siblingEnemies.begin(), _siblingEnemies.end(), member) == _siblingEnemies.end())
            continue;
        sibling->UpdateByModule();
    }
    _updating.clear();
}

void GroupEnemy::AI() {
    if (IsDead())
        return;
    BaseRole* player = PlayerModule::GetPlayerEntity();
    if (!player)
        return;
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector3 target = player->GetTransform().Position();
    // In a ground battle, a group left too far to the player's left is placed ahead on the right,
    // keeping y and z. It is then no longer on the left, so the jump does not repeat at once, and
    // normal movement resumes next frame.
    if (GameControlModule::CurrentBattleType() == EnumBattleType::Ground &&
        engine::Vector3::Distance(at, target) > CATCH_UP_DISTANCE && target.x > at.x) {
        GetTransform().SetPosition({target.x + CATCH_UP_DISTANCE, at.y, at.z});
        return;
    }
    MoveToTarget(target);
}

void GroupEnemy::MoveToTarget(engine::Vector3 position) {
    const EnemyInfo* info = GetEnemyInfo();
    if (!info)
        return;
    engine::Transform& transform = GetTransform();
    const float speed = info->RealMoveSpeed();
    const float step = GameCommon::MoveSpeedPerFrame(speed);
    switch (info->MoveMethod()) {
    case EnumMoveMethod::Undefined:
    case EnumMoveMethod::ByAI:
        break;
    case EnumMoveMethod::XAndY:
        // Turning is limited per frame and the step follows the group's own right axis, so it
        // curves towards the target instead of sliding straight at it.
        EnemyMath::TurnToward(transform, position, false, step / 1.3f);
        transform.SetPosition(transform.Position() + transform.Right() * step);
        break;
    case EnumMoveMethod::OnlyX: {
        const engine::Vector3 at = transform.Position();
        transform.SetPosition(
            {at.x + (position.x > at.x ? step : (position.x < at.x ? -step : 0)), at.y, at.z});
        break;
    }
    case EnumMoveMethod::ArchimedeanSpiral:
        // When no spiral step is made, the group flies as in XAndY.
        if (!NormalEnemy::SpiralStep(transform, position, speed, _archimedeanSprialAngle, false)) {
            EnemyMath::TurnToward(transform, position, false, step / 1.3f);
            transform.SetPosition(transform.Position() + transform.Right() * step);
        }
        break;
    default:
        // The flag keeps a bad move type from filling the log every frame.
        if (!_moveMethodReported)
            LogModule::Error("Group " + std::to_string(GetEnemyTemplate() ? GetEnemyTemplate()->ID : 0) +
                             ": move type " + std::to_string(static_cast<int>(info->MoveMethod())) +
                             " is not one a formation can fly");
        _moveMethodReported = true;
        break;
    }
}

// Removes a member from the formation, and does nothing for one already gone, so a death reported
// twice costs one health. In a Spreadable group, the first death also makes the remaining members
// spread.
void GroupEnemy::SpawnFormGroupDied(SiblingEnemy* siblingEnemy, bool destoryImmediatly) {
    auto found =
        std::find_if(_siblingEnemies.begin(), _siblingEnemies.end(),
                     [siblingEnemy](const engine::Ref<SiblingEnemy>& m) { return m.Get() == siblingEnemy; });
    if (found == _siblingEnemies.end())
        return;
    if (_isGroupAI && Spreadable) {
        _isGroupAI = false;
        // Spread must not change _siblingEnemies: this loop and the erase through found below both
        // rely on it staying as it is.
        for (const engine::Ref<SiblingEnemy>& member : _siblingEnemies)
            if (member.Get() && member.Get() != siblingEnemy)
                member->Spread();
    }
    if (EnemyInfo* info = GetEnemyInfo())
        info->SetHealthPoint(info->HealthPoint() - 1);
    // The member leaves the list before its own teardown, so a repeated report from there would
    // find nothing.
    _siblingEnemies.erase(found);
    if (destoryImmediatly && siblingEnemy) {
        siblingEnemy->Deinitialize();
        // Deferred to the end of the frame, so a member may die inside its own tick.
        engine::SceneObject::Destroy(siblingEnemy->GetSceneObject());
    }
    if (_siblingEnemies.empty())
        ReportDead();
}

// Both the last death and the tick of an empty group come here; the flag lets only the first
// through until the next Initialize.
void GroupEnemy::ReportDead() {
    if (_isReportedDead)
        return;
    _isReportedDead = true;
    SpawnEnemyModule::SpawnDead(this, true);
}

// Can return null, either for an empty group or for a member whose object is already gone, so
// callers must check.
BaseRole* GroupEnemy::GetRandomSibling() {
    if (_siblingEnemies.empty())
        return nullptr;
    const int index = engine::Random::Global().Range(0, static_cast<int>(_siblingEnemies.size()));
    // The index is used unchecked, so this relies on Range leaving out its upper bound.
    return _siblingEnemies[static_cast<size_t>(index)].Get();
}

std::string GroupEnemy::AttackerID() const {
    const BaseSpawnPoint* point = SpawnPoint();
    // The text "empty" stands for both a missing spawn point and a blank GUID; AttackerWave uses
    // it only for a missing point and passes a blank name through.
    return point && !point->GUID().empty() ? point->GUID() : std::string("empty");
}

std::string GroupEnemy::AttackerWave() const {
    const BaseSpawnPoint* point = SpawnPoint();
    return point ? point->WaveName() : std::string("empty");
}

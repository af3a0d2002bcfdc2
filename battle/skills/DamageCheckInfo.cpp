/*
 * Times a skill's damage windows and carries out what each one does. UpdateByModule compares the
 * time since the skill's use with the current window and either starts the check or ends the
 * window; ending it moves the stamps on to the next repeat. _isChecked marks a window whose single
 * action is done, and the hit list serves the collider check, which never sets that mark.
 */
#include "battle/skills/DamageCheckInfo.h"

#include <array>
#include <string>

#include "battle/roles/ISkillCaster.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBulletShooter.h"
#include "battle/skills/SkillHelper.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/LogModule.h"

namespace {

constexpr int BUFF_TARGET_CASTER = 1;

float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000.0f;
}

} // namespace

DamageCheckInfo::DamageCheckInfo(SkillBase* skill) : _skill(skill) {
    if (const SkillTemplate* row = skill ? skill->GetSkillConfig() : nullptr) {
        _targetType = static_cast<EnumTargetType>(row->DamageCheckType);
        _isRepeat = row->IsRepeatCheck;
    }
    _hittedTarget.reserve(RESERVED_HITS);
    Reset();
}

// The row's times are in milliseconds. A start of 200, a duration of 100, 2 repeats and a break of
// 50 give the windows 0.2 to 0.3, 0.35 to 0.45 and 0.5 to 0.6 seconds.
void DamageCheckInfo::Reset() {
    const SkillTemplate* row = _skill ? _skill->GetSkillConfig() : nullptr;
    _isChecked = false;
    _startTimeStamp = row ? Seconds(row->DamageCheckStart) : 0;
    _endTimeStamp = _startTimeStamp + (row ? Seconds(row->DamageCheckDuration) : 0);
    _repeatedCount = row ? row->DamageCheckRepeatCount : 0;
    _currentRepeatedCount = 0;
    _repeatBreakTime = row ? Seconds(row->DamageCheckRepeatBreak) : 0;
    _hittedTarget.clear();
}

void DamageCheckInfo::UpdateByModule(float elapsedTime) {
    if (_startTimeStamp <= elapsedTime && elapsedTime < _endTimeStamp) {
        if (!_isChecked)
            StartDamageCheck();
    } else if (elapsedTime >= _endTimeStamp) {
        // Also reached on every update after the last window, where it only empties the list.
        EndDamageCheck();
    }
}

void DamageCheckInfo::EndDamageCheck() {
    // Emptied so that the next window can hit the same targets again.
    _hittedTarget.clear();
    // The repeat flag of the row does not decide this: the count does.
    if (_currentRepeatedCount < _repeatedCount) {
        // A count above zero can only come from a row that Reset read through _skill, so neither
        // is tested here.
        const SkillTemplate* row = _skill->GetSkillConfig();
        _isChecked = false;
        _currentRepeatedCount += 1;
        // Counted from the planned end and not from the current time, so a late frame does not
        // push the later windows back.
        _startTimeStamp = _endTimeStamp + _repeatBreakTime;
        _endTimeStamp = _startTimeStamp + Seconds(row->DamageCheckDuration);
    }
}

void DamageCheckInfo::StartDamageCheck() {
    switch (_targetType) {
    case EnumTargetType::Collider:
        CheckCollider();
        break;
    case EnumTargetType::JustBuff:
        CastBuff();
        break;
    case EnumTargetType::Bullet:
    case EnumTargetType::BulletToFace:
        // Spends the window, so it fires one volley; EndDamageCheck lifts the mark for a repeat.
        _isChecked = true;
        SkillBulletShooter::Fire(*_skill, _targetType);
        break;
    default:
        break;
    }
}

// Repeated every frame of the window: the hit list keeps each target to one hit.
void DamageCheckInfo::CheckCollider() {
    ISkillCaster* caster = _skill->GetSkillCaster();
    engine::Collider2D* attackCollider = caster ? caster->GetAttackCollider() : nullptr;
    if (!attackCollider)
        return;
    std::array<engine::Collider2D*, MAX_COLLIDER_HITS> results{};
    const engine::ContactFilter2D filter =
        engine::ContactFilter2D::ForMask(engine::Physics2D::GetMask({"HitCollider"}));
    if (engine::Physics2D::OverlapCollider(*attackCollider, filter, results) == 0)
        return;
    // Goes over the whole array, so slots the overlap did not fill are passed on as null.
    for (engine::Collider2D* hit : results)
        SkillHelper::SkillHitTarget(*_skill, hit, _hittedTarget);
}

void DamageCheckInfo::CastBuff() {
    const SkillTemplate* row = _skill->GetSkillConfig();
    if (row->Buff == 0) {
        ReportBuffProblemOnce(0);
        return;
    }
    const BuffTemplate* buff = BuffConfig::GetDataByKey(row->Buff);
    if (!buff) {
        ReportBuffProblemOnce(row->Buff);
        return;
    }
    // A buff meant for another target does nothing here, and the window stays unchecked.
    if (buff->Target != BUFF_TARGET_CASTER)
        return;
    const DamageResult record = SkillHelper::CastBuffToSelf(*_skill);
    _isChecked = true;
    if (ISkillCaster* caster = _skill->GetSkillCaster())
        caster->ReceiveDamageInfo(record);
}

void DamageCheckInfo::ReportBuffProblemOnce(int buffID) {
    if (_isBuffProblemReported)
        return;
    // Reset leaves this flag alone, so the report comes once in the object's life and not once per
    // use.
    _isBuffProblemReported = true;
    const std::string problem = buffID == 0 ? std::string("没配BUFF整什么TYPE3的目标！")
                                            : "buff " + std::to_string(buffID) + " 不存在嗷！";
    LogModule::Error(problem + " (skill " + std::to_string(_skill->GetSkillConfig()->ID) + ")");
}

#pragma once
#include <vector>

#include "battle/skills/EnumTargetType.h"

class BaseRole;
class SkillBase;

// The damage window of one skill and its repeats, in seconds since the skill was used. A window
// is [start, end); after it ends, up to DamageCheckRepeatCount more open, each
// DamageCheckRepeatBreak after the end of the one before. Inside a window a collider check runs
// every frame (each target hit once per window); the other kinds act once.
class DamageCheckInfo {
public:
    // Room for the targets of a crowded window before the hit list grows.
    static constexpr int RESERVED_HITS = 16;
    // The collider check overlaps at most this many colliders a frame.
    static constexpr int MAX_COLLIDER_HITS = 5;

    explicit DamageCheckInfo(SkillBase* skill);

    // Back to the first window, at construction and on every use of the skill.
    void Reset();
    void UpdateByModule(float elapsedTime);
    void StartDamageCheck();
    void EndDamageCheck();

    EnumTargetType TargetType() const { return _targetType; }
    bool IsChecked() const { return _isChecked; }
    float StartTimeStamp() const { return _startTimeStamp; }
    float EndTimeStamp() const { return _endTimeStamp; }
    int CurrentRepeatedCount() const { return _currentRepeatedCount; }
    const std::vector<BaseRole*>& HittedTargets() const { return _hittedTarget; }

private:
    void CheckCollider();
    void CastBuff();
    // A skill row that cannot cast its buff (none named: 0, or a missing row) says so once, not
    // on every frame of its window.
    void ReportBuffProblemOnce(int buffID);

    SkillBase* _skill = nullptr;
    EnumTargetType _targetType = EnumTargetType::Undefined;
    bool _isRepeat = false;
    std::vector<BaseRole*> _hittedTarget;
    bool _isChecked = false;
    float _startTimeStamp = 0;
    float _endTimeStamp = 0;
    int _repeatedCount = 0;
    int _currentRepeatedCount = 0;
    float _repeatBreakTime = 0;
    bool _isBuffProblemReported = false;
};

#pragma once
#include <vector>

class BaseRole;

// What an enemy is to the targeting: most are aimed at themselves; a group stands for one of its
// members; a building is never a target; a boss made of parts is aimed at through its parts.
enum class EnumSkillTargetKind { Undefined = 0, Single = 1, Group = 2, Building = 3, Compound = 4 };

// Implemented beside BaseRole by the enemies that are not a plain single target; a role without
// it is one.
class ISkillTarget {
public:
    virtual ~ISkillTarget() = default;
    virtual EnumSkillTargetKind SkillTargetKind() const = 0;
    // A group's member to aim at; null when none is left.
    virtual BaseRole* GetRandomSibling() { return nullptr; }
    // A compound boss's parts that can be aimed at now, appended in order.
    virtual void AppendTargetParts(std::vector<BaseRole*>& /*parts*/) {}
};

/*
 * Lists, as constant data, which field of which table holds keys of which other table, and whether
 * it holds one id or several. The table and field names belong together: "Effect" is a list in
 * AnimationConfig but a single id in BuffConfig. Names are plain text, so renaming a member in a
 * template does not break the build here; the entry has to be changed along with it.
 */
#include "framework/config/ConfigReferenceRules.h"

namespace {

// Some single references lead back to their own table, such as NextAnimation in AnimationConfig
// and NextID in TutorialConfig. An entry names only the target table, so it does not say that a
// chain of such ids ends.
constexpr auto ONE = EnumConfigReferenceShape::Single;
// Suits text members only, since an int cannot hold several ids. ConfigList::Ints reads such text:
// "101,,102" gives 101 and 102.
constexpr auto LIST = EnumConfigReferenceShape::List;

// Only fields the game reads; columns marked as not read may hold anything.
const ConfigReferenceRule RULES[] = {
    {"AnimationConfig", "NextAnimation", "AnimationConfig", ONE},
    {"AnimationConfig", "Effect", "EffectConfig", LIST},
    {"AnimationConfig", "Sound", "SoundConfig", LIST},
    {"BulletConfig", "FocusEffet", "EffectConfig", ONE},
    {"BuffConfig", "Effect", "EffectConfig", ONE},
    {"EnemyConfig", "Skill", "SkillConfig", ONE},
    {"EnemyConfig", "Skill2", "SkillConfig", ONE},
    {"EnemyConfig", "Skill3", "SkillConfig", ONE},
    {"EnemyConfig", "Skill4", "SkillConfig", ONE},
    {"EnemyConfig", "Skill5", "SkillConfig", ONE},
    {"EnemyConfig", "EntranceCutScene", "CameraControllerConfig", ONE},
    {"EnemyConfig", "DeathCutScene", "CameraControllerConfig", ONE},
    {"EnemyConfig", "AnimationEntrance", "AnimationConfig", ONE},
    {"EnemyConfig", "AnimationIdle", "AnimationConfig", ONE},
    {"EnemyConfig", "AnimationMove", "AnimationConfig", ONE},
    {"EnemyConfig", "AnimationHurt", "AnimationConfig", ONE},
    {"EnemyConfig", "AnimationDie", "AnimationConfig", ONE},
    {"EnemyConfig", "AnimationExtra", "AnimationConfig", ONE},
    {"EnemyConfig", "Buff", "BuffConfig", ONE},
    {"EnemyConfig", "DeathBuff", "BuffConfig", ONE},
    {"EnemyConfig", "DeathEffect", "EffectConfig", ONE},
    {"EnemyConfig", "DeathSound", "SoundConfig", ONE},
    {"EnemyConfig", "SibingID", "EnemyConfig", LIST},
    {"LevelConfig", "UnlockWeaponID", "TentacleConfig", LIST},
    {"LevelConfig", "CutSceneID", "StoryConfig", ONE},
    {"LevelConfig", "GECutSceneID", "StoryConfig", ONE},
    {"LevelConfig", "LevelBGM", "SoundConfig", ONE},
    {"RoleConfig", "NameID", "LocalizationConfig", ONE},
    {"RoleConfig", "DescribeID", "LocalizationConfig", ONE},
    {"RoleConfig", "Skill1", "SkillConfig", ONE},
    {"RoleConfig", "Skill2", "SkillConfig", ONE},
    {"RoleConfig", "AnimationIdle", "AnimationConfig", ONE},
    {"RoleConfig", "AnimationHurt", "AnimationConfig", ONE},
    {"RoleConfig", "AnimationVictory", "AnimationConfig", ONE},
    {"RoleConfig", "AnimationFailed", "AnimationConfig", ONE},
    {"RoleConfig", "RolePositonID", "LocalizationConfig", ONE},
    {"SignInRewardConfig", "Name", "LocalizationConfig", ONE},
    {"SkillConfig", "NameID", "LocalizationConfig", ONE},
    {"SkillConfig", "DescribeID", "LocalizationConfig", ONE},
    {"SkillConfig", "AnimationID", "AnimationConfig", ONE},
    {"SkillConfig", "HitEffect", "EffectConfig", ONE},
    {"SkillConfig", "HitSound", "SoundConfig", ONE},
    {"SkillConfig", "BulletID", "BulletConfig", ONE},
    {"SkillConfig", "Buff", "BuffConfig", ONE},
    {"StoryConfig", "SoundID", "SoundConfig", ONE},
    {"TentacleConfig", "NameID", "LocalizationConfig", ONE},
    {"TentacleConfig", "PassiveBuff", "BuffConfig", ONE},
    {"TentacleConfig", "AnimationIdle", "AnimationConfig", ONE},
    {"TentacleConfig", "SkillID1", "SkillConfig", ONE},
    {"TentacleConfig", "Describe", "LocalizationConfig", ONE},
    {"TipsConfig", "TipsID", "LocalizationConfig", LIST},
    {"TutorialControllerConfig", "TutorialID", "TutorialConfig", ONE},
    {"TutorialControllerConfig", "IncompatibleID", "TutorialControllerConfig", ONE},
    {"TutorialConfig", "NextID", "TutorialConfig", ONE},
    {"TutorialConfig", "ClickReferenceID", "TentacleConfig", ONE},
    {"TutorialConfig", "SpeakLocID", "LocalizationConfig", ONE},
    {"CameraControllerConfig", "ImportCameraScript", "CameraScriptConfig", LIST},
    {"CameraControllerConfig", "ImportPeformanceScript", "PerformanceScriptConfig", LIST},
    {"PerformanceScriptConfig", "BossAnimation", "AnimationConfig", ONE},
    {"PerformanceScriptConfig", "Effect", "EffectConfig", ONE},
};

} // namespace

// The view covers the whole static array and stays valid while the program runs; its length
// follows the array, so a new rule needs only its own entry. Checking a rule needs both tables
// filled, because ids looked up in an empty target are not found.
std::span<const ConfigReferenceRule> ConfigReferenceRules::All() {
    return RULES;
}

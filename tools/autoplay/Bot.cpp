#include "tools/autoplay/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerModule.h"
#include "battle/roles/tentacles/TentacleEntity.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/ISkillTarget.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/FlyFrame.h"
#include "battle/world/MoveController.h"
#include "enemies/formations/GroupEnemy.h"
#include "enemies/formations/SiblingEnemy.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"

namespace autoplay {

namespace {

class IdleBot : public Bot {
public:
    void Tick() override {}
};

// Plays as a player who knows the legs aim themselves at the nearest enemy, that a shot counts
// only on the screen, and that in a ground battle a leg pointing down folds away.
// Air battles: the ship is left still (the enemies' straight shots aim past a craft that does not
// turn). Ground battles: deals with the walker that will hurt soonest (a shooter counts from the
// edge of its reach, a rammer from its body, each at its own speed): keeps it on the screen but
// outside its reach, backs off from one about to touch, walks on when nothing is in view, and
// while it stands rolls until no leg is folded. Fires each skill as soon as it is ready while an
// enemy is in view.
class SimpleBot : public Bot {
public:
    // Shots hit only on the screen: the view reaches about 5.4 units to either side.
    static constexpr float REACH = 5.0f;
    // How close a walker may come before the bot backs off.
    static constexpr float NEAR = 2.0f;
    // How far outside a shooter's reach the bot stands when the view allows: an enemy measures its
    // reach from a unit short of the player's centre.
    static constexpr float STAND_OFF = 1.5f;
    // At this much health or less the bot stops taking shots to get closer.
    static constexpr int CAREFUL_HEALTH = 2;

    SimpleBot() {
        _alive.reserve(64);
        _enemies.reserve(64);
    }

    void Tick() override {
        Gather();
        LearnShotAngles();
        const engine::Vector3 player = PlayerModule::PlayerCenterPosition();
        const BaseRole* target = Target(player);
        if (GameControlModule::CurrentBattleType() == EnumBattleType::Ground)
            Walk(player, target);
        else if (target)
            Aim(AimPoint(*target));
        else
            Hold(false, false);
        if (!target || !OnScreen(AimPoint(*target)))
            return;
        const std::array<const SkillTemplate*, 2> skills = PlayerModule::GetPlayerSkills();
        for (int skill = 0; skill < 2; ++skill)
            if (PlayerModule::GetPlayerSkillCoolDownProgress(skill) <= 0 && IsTimeFor(skills[skill], player))
                ClickSkill(skill);
    }

    // A skill that shoots goes at a crowd, or at anything big; one that only protects the craft is
    // kept until something is about to hurt it.
    bool IsTimeFor(const SkillTemplate* skill, engine::Vector3 player) const {
        int onScreen = 0;
        bool big = false;
        float soonest = -1;
        for (const BaseRole* enemy : _enemies) {
            if (IsBuilding(*enemy) || !OnScreen(AimPoint(*enemy)))
                continue;
            ++onScreen;
            big = big || ExtraBody(*enemy) > 0;
            const float seconds = HurtSeconds(*enemy, player);
            if (soonest < 0 || seconds < soonest)
                soonest = seconds;
        }
        if (skill && skill->BulletID == 0 && skill->Buff != 0)
            return big || (soonest >= 0 && soonest < GUARD_SECONDS);
        const bool ground = GameControlModule::CurrentBattleType() == EnumBattleType::Ground;
        return onScreen >= (ground ? 1 : AIR_CROWD) || big;
    }

    // Seconds before the enemy can hurt the craft: to the edge of its shots' reach, or to
    // touching, at its speed.
    static float HurtSeconds(const BaseRole& enemy, engine::Vector3 player) {
        return std::max(0.0f, Distance(player, AimPoint(enemy)) - ThreatReach(enemy)) / Speed(enemy);
    }

private:
    static constexpr const char* HIT_COLLIDER = "HitCollider";
    static constexpr float SCREEN_MARGIN = 0.3f;
    // Half the width of the biggest of the small enemies.
    static constexpr float SMALL_BODY = 0.6f;
    // Rolls are planned in steps of this many degrees, and a leg counts as folded this much early
    // so that the ship does not stop on the edge.
    static constexpr float TURN_STEP = 4;
    static constexpr float FOLD_MARGIN = 6;
    // Degrees within which a muzzle counts as pointing at the enemy, at least; closer enemies
    // are hit over a wider angle, as bodies about this big.
    static constexpr float AIM_SLACK = 3;
    // A new target takes over when it would hurt this much sooner than the one aimed at.
    static constexpr float SWITCH_RATIO = 1.25f;
    static constexpr float SWITCH_SECONDS = 0.5f;
    // The ship turns two degrees a frame.
    static constexpr float TURN_DEGREES_PER_SECOND = 120;
    // In the air a shooting skill waits for this many enemies on the screen; a guarding one waits
    // for an enemy this many seconds from hurting.
    static constexpr int AIR_CROWD = 2;
    static constexpr float GUARD_SECONDS = 1.0f;
    static constexpr float BODY_RADIUS = 0.4f;
    // On the ground the ship rolls two degrees for each of its 1/30-unit steps.
    static constexpr float ROLL_DEGREES_PER_UNIT = 60;
    // The walk to a shooting place is planned over this many steps of this many units, two ahead
    // for each one back.
    static constexpr int PLAN_STEPS = 120;
    static constexpr float PLAN_STEP = 0.05f;

    // Inside the battle camera's view, by a margin.
    static bool OnScreen(engine::Vector3 at) {
        const FlyFrame frame = FlyFrame::Capture(0);
        if (!frame.HasCamera)
            return true;
        const engine::Vector2 margin{SCREEN_MARGIN, SCREEN_MARGIN};
        return engine::Bounds{frame.View.Min + margin, frame.View.Max - margin}.Contains(at.XY());
    }
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static const EnemyTemplate* Row(const BaseRole& enemy) {
        const auto* kind = dynamic_cast<const BaseEnemy*>(&enemy);
        return kind ? kind->GetEnemyTemplate() : nullptr;
    }
    // How far from the player an enemy starts to hurt: its shots' reach, or touching.
    static float ThreatReach(const BaseRole& enemy) {
        const EnemyTemplate* row = Row(enemy);
        return row ? row->Distance : 0;
    }
    static float Speed(const BaseRole& enemy) {
        const EnemyTemplate* row = Row(enemy);
        return row ? std::max(row->SPD, 0.3f) : 1.0f;
    }

    // How far from the enemy's middle the bot keeps: out of touch, and a big body's size more;
    // once the craft is low on health, outside a shooter's reach too (as far as the view allows).
    static float Keep(const BaseRole& enemy) {
        const float reach = ThreatReach(enemy);
        const bool careful = reach > 0 && Health() <= CAREFUL_HEALTH;
        return (careful ? std::min(reach + STAND_OFF, REACH - 0.3f) : NEAR) + ExtraBody(enemy);
    }
    static int Health() {
        const BaseRole* player = PlayerModule::GetPlayerEntity();
        return player && player->PropertyInfo() ? player->PropertyInfo()->HealthPoint() : 0;
    }
    // How much wider than a small enemy the enemy's body is, from its middle; 0 for small ones.
    static float ExtraBody(const BaseRole& enemy) {
        engine::SceneObject* body = enemy.GetSceneObject()->FindDeep(HIT_COLLIDER);
        engine::Collider2D* collider = body ? body->GetComponent<engine::Collider2D>() : nullptr;
        return collider ? std::max(0.0f, collider->GetBounds().Extents().x - SMALL_BODY) : 0;
    }

    // Never walks back to chase: what is behind and out of view is left to the legs.
    void Walk(engine::Vector3 player, const BaseRole* target) {
        bool inView = false;
        for (const BaseRole* enemy : _enemies) {
            if (IsBuilding(*enemy))
                continue;
            const engine::Vector3 at = AimPoint(*enemy);
            const float gap = at.x - player.x;
            const bool walker = std::fabs(at.y - player.y) < 1.5f;
            // The walker about to touch, a shooter within its reach, or anything big enough to
            // land on the craft: away from it.
            const bool big = ExtraBody(*enemy) > 0;
            if ((walker || big) && std::fabs(gap) < Keep(*enemy) &&
                std::fabs(gap) > 0.3f) {
                Hold(gap >= 0, gap < 0);
                return;
            }
            inView = inView || std::fabs(gap) <= REACH;
        }
        if (!inView || !target)
            Hold(false, true); // on to the enemies ahead, or to the next wave
        else
            WalkToShoot(player, *target);
    }

    // On the ground turning is walking: the ship rolls a fixed angle a unit. Walks to the nearest
    // place, a few units either way, where the target stands in the band the bot keeps from it
    // and a leg's next shot would hit it; without one, to where a shot comes closest.
    void WalkToShoot(engine::Vector3 player, const BaseRole& target) {
        const engine::Vector3 at = AimPoint(target);
        const float keep = Keep(target);
        const float farthest = REACH + ExtraBody(target);
        // A place behind counts as twice as far: a stall brings reinforcements.
        float bestMove = 0;
        float bestMiss = 0;
        bool found = false;
        for (int step = 0; step <= PLAN_STEPS; ++step) {
            const float move = step % 3 == 2 ? -static_cast<float>(step / 3 + 1) * PLAN_STEP
                                             : static_cast<float>(step - step / 3) * PLAN_STEP;
            const float distance = std::hypot(at.x - player.x - move, at.y - player.y);
            if (distance < keep || distance > farthest)
                continue;
            float miss = 0;
            if (!ShotMiss(player, at, move, miss))
                continue;
            if (miss <= std::max(AIM_SLACK, std::atan2(BODY_RADIUS, distance) * 57.29578f)) {
                Hold(move < -PLAN_STEP / 2, move > PLAN_STEP / 2);
                return;
            }
            if (!found || miss < bestMiss) {
                bestMove = move;
                bestMiss = miss;
                found = true;
            }
        }
        Hold(bestMove < -PLAN_STEP / 2, bestMove > PLAN_STEP / 2);
    }

    // How many degrees the nearest next shot of an unfolded leg would miss the target by, were
    // the ship `move` units along (and so rolled); false when every leg would be folded.
    bool ShotMiss(engine::Vector3 centre, engine::Vector3 target, float move, float& miss) const {
        auto* player = dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
        if (!player)
            return false;
        const float turn = -ROLL_DEGREES_PER_UNIT * move;
        const float c = std::cos(turn / 57.29578f);
        const float s = std::sin(turn / 57.29578f);
        bool found = false;
        for (std::size_t i = 0; i < player->LegCount(); ++i) {
            TentacleEntity* leg = player->Tentacle(i);
            if (!leg || leg->GetShootPoint().empty() || IsFoldedAt(*leg, turn))
                continue;
            const engine::Vector3 muzzle = leg->GetShootPoint().front()->Position() - centre;
            const float fromX = centre.x + move + muzzle.x * c - muzzle.y * s;
            const float fromY = centre.y + muzzle.x * s + muzzle.y * c;
            const float shot = leg->GetTransform().EulerAngles().z + turn + ShotAngle(i);
            const float off = std::fabs(Wrap(Degrees(target.x - fromX, target.y - fromY) - shot));
            if (!found || off < miss) {
                miss = off;
                found = true;
            }
        }
        return found;
    }

    static bool IsFoldedAt(const TentacleEntity& leg, float turn) {
        const float z = leg.GetTransform().EulerAngles().z + turn - leg.TowardDownAngle();
        return std::fabs(std::remainder(z, 360.0f)) <= leg.WarpAngle() + FOLD_MARGIN;
    }

    // The signed turn, in degrees, that brings the next shot of an unfolded leg nearest in angle
    // onto the target; false without one. A leg's muzzle sways with its animation, so a shot
    // leaves at the angle its muzzle had, against the leg, at the moment of the shot, learnt
    // from the leg's earlier shots.
    bool AimOffset(engine::Vector3 target, float& best) const {
        auto* player = dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
        if (!player)
            return false;
        bool found = false;
        for (std::size_t i = 0; i < player->LegCount(); ++i) {
            TentacleEntity* leg = player->Tentacle(i);
            if (!leg || leg->IsFolded() || leg->GetShootPoint().empty())
                continue;
            const engine::Vector3 from = leg->GetShootPoint().front()->Position();
            const float shot = leg->GetTransform().EulerAngles().z + ShotAngle(i);
            const float off = Wrap(Degrees(target.x - from.x, target.y - from.y) - shot);
            if (!found || std::fabs(off) < std::fabs(best)) {
                best = off;
                found = true;
            }
        }
        return found;
    }

    float ShotAngle(std::size_t leg) const { return leg < _shotAngles.size() ? _shotAngles[leg] : 0; }

    // Watches each leg's skill cross the moment it shoots and keeps the muzzle's angle against
    // the leg then: the pose of the frame before, which the shot left with.
    void LearnShotAngles() {
        auto* player = dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
        if (!player)
            return;
        _shotAngles.resize(player->LegCount(), 0);
        _skillClocks.resize(player->LegCount(), 0);
        _lastPoses.resize(player->LegCount(), 0);
        for (std::size_t i = 0; i < player->LegCount(); ++i) {
            TentacleEntity* leg = player->Tentacle(i);
            if (!leg || leg->Skills().empty() || leg->GetShootPoint().empty())
                continue;
            const SkillBase& skill = *leg->Skills().front();
            const float clock = skill.IsSkillActive() ? skill.ElapsedTime() : 0;
            const SkillTemplate* row = skill.GetSkillConfig();
            const float shotAt = row ? static_cast<float>(row->DamageCheckStart) / 1000.0f : 0;
            if (clock >= shotAt && _skillClocks[i] < shotAt && clock > 0)
                _shotAngles[i] = _lastPoses[i];
            _skillClocks[i] = clock;
            const engine::Vector3 along = leg->GetShootPoint().front()->Right();
            _lastPoses[i] = Wrap(Degrees(along.x, along.y) - leg->GetTransform().EulerAngles().z);
        }
    }

    // Turns the ship the short way until a leg's muzzle points at the target: the legs shoot
    // along their muzzles. With every leg folded it rolls until one is up.
    void Aim(engine::Vector3 target) {
        float off = 0;
        if (!AimOffset(target, off))
            off = TurnToUnfold();
        if (std::fabs(off) <= AIM_SLACK)
            Hold(false, false);
        else
            Hold(off > 0, off < 0); // left turns the ship counter-clockwise
    }

    static float Degrees(float x, float y) { return std::atan2(y, x) * 57.29578f; }
    static float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

    // The shortest roll, in degrees, after which as few legs as can be are folded; 0 when they
    // already are.
    static float TurnToUnfold() {
        auto* player = dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
        if (!player)
            return 0;
        auto folded = [player](float turn) {
            int count = 0;
            for (std::size_t i = 0; i < player->LegCount(); ++i)
                if (const TentacleEntity* leg = player->Tentacle(i))
                    count += IsFoldedAt(*leg, turn) ? 1 : 0;
            return count;
        };
        const int now = folded(0);
        float best = 0;
        int fewest = now;
        for (float step = TURN_STEP; step <= 180 && fewest > 0; step += TURN_STEP)
            for (const float turn : {step, -step})
                if (const int count = folded(turn); count < fewest) {
                    fewest = count;
                    best = turn;
                }
        return best;
    }

    // The middle of the enemy's body: a walker's position is at its feet.
    static engine::Vector3 AimPoint(const BaseRole& enemy) {
        engine::SceneObject* body = enemy.GetSceneObject()->FindDeep(HIT_COLLIDER);
        engine::Collider2D* collider = body ? body->GetComponent<engine::Collider2D>() : nullptr;
        if (!collider)
            return enemy.GetTransform().Position();
        const engine::Vector2 centre = collider->GetBounds().Center();
        return {centre.x, centre.y, 0};
    }

    static bool IsBuilding(const BaseRole& enemy) {
        // A building is no one's target: it stands until it is passed or shot down.
        const auto* kind = dynamic_cast<const ISkillTarget*>(&enemy);
        return kind && kind->SkillTargetKind() == EnumSkillTargetKind::Building;
    }

    // The enemy that will hurt soonest. The one aimed at stays the target until another is
    // clearly sooner, so that two alike do not split the aim.
    const BaseRole* Target(engine::Vector3 player) {
        const bool air = GameControlModule::CurrentBattleType() != EnumBattleType::Ground;
        const BaseRole* best = nullptr;
        float bestSeconds = 0;
        float keptSeconds = -1;
        for (const BaseRole* enemy : _enemies) {
            if (IsBuilding(*enemy))
                continue;
            float seconds = HurtSeconds(*enemy, player);
            // In the air the ship turns in place, so an enemy far round the ship costs the turn.
            if (float turn = 0; air && AimOffset(AimPoint(*enemy), turn))
                seconds += std::fabs(turn) / TURN_DEGREES_PER_SECOND;
            if (enemy == _target)
                keptSeconds = seconds;
            if (!best || seconds < bestSeconds) {
                best = enemy;
                bestSeconds = seconds;
            }
        }
        if (keptSeconds >= 0 && keptSeconds <= bestSeconds * SWITCH_RATIO + SWITCH_SECONDS)
            best = _target;
        _target = best;
        return best;
    }

    // The live enemies, a group by its members: the group itself has no body to shoot at.
    void Gather() {
        AliveEnemyList::GetAliveEnemies(_alive);
        _enemies.clear();
        for (BaseRole* enemy : _alive) {
            const auto* group = dynamic_cast<const GroupEnemy*>(enemy);
            if (!group) {
                _enemies.push_back(enemy);
                continue;
            }
            for (const auto& member : group->Siblings())
                if (SiblingEnemy* alive = member.Get(); alive && !alive->IsDead())
                    _enemies.push_back(alive);
        }
    }

    std::vector<BaseRole*> _alive;
    std::vector<BaseRole*> _enemies;
    // Last frame's target; compared by address only, against the live list.
    const BaseRole* _target = nullptr;
    // Per leg: the angle of its shots against the leg, its skill's clock and its muzzle's angle
    // against it a frame ago.
    std::vector<float> _shotAngles;
    std::vector<float> _skillClocks;
    std::vector<float> _lastPoses;
};

} // namespace

void Bot::Release() {
    _pointer.ReleaseAll();
}

void Bot::Hold(bool left, bool right) {
    const MoveController* rig = MoveController::Instance();
    HoldButton(LEFT_BUTTON, left, rig && rig->IsPressLeft());
    HoldButton(RIGHT_BUTTON, right, rig && rig->IsPressRight());
}

void Bot::HoldButton(const char* name, bool wanted, bool rigHolds) {
    if (wanted) {
        if (!_pointer.IsHeld(name) || !rigHolds)
            _pointer.Press(name);
    } else if (_pointer.IsHeld(name)) {
        _pointer.Release(name);
    }
}

void Bot::ClickSkill(int index) {
    if (index >= 0 && index < 2)
        _pointer.Click(SKILL_BUTTONS[index]);
}

std::unique_ptr<Bot> MakeBot(std::string_view name) {
    if (name == "idle")
        return std::make_unique<IdleBot>();
    if (name == "simple")
        return std::make_unique<SimpleBot>();
    return nullptr;
}

} // namespace autoplay

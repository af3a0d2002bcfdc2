#include "tools/autoplay/SimpleBot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "tools/autoplay/EnemySight.h"

namespace autoplay {

using sight::Sighting;

namespace {

// Shots hit only on the screen: the view reaches about 5.4 units to either side of the craft.
constexpr float REACH = 5.0f;
// How close a walker may come before the bot backs off.
constexpr float NEAR = 1.7f;
// How far outside a shooter's reach the bot stands when it is careful and the view allows: an
// enemy measures its reach from a unit short of the player's centre.
constexpr float STAND_OFF = 1.5f;
// At this much health or less the bot stops taking shots to get closer.
constexpr int CAREFUL_HEALTH = 2;
// A walker is an enemy within this height of the craft's centre; one closer than this along the
// road is right above or below it, with no side to back off to.
constexpr float WALKER_HEIGHT = 1.5f;
constexpr float RIGHT_ABOVE = 0.3f;
// Degrees within which a shot counts as pointing at the enemy, at least; closer enemies are hit
// over a wider angle, as bodies about this big.
constexpr float AIM_SLACK = 3;
constexpr float BODY_RADIUS = 0.4f;
// A new target takes over when it would hurt this much sooner than the one aimed at.
constexpr float SWITCH_RATIO = 1.25f;
constexpr float SWITCH_SECONDS = 0.5f;
// The ship turns two degrees a frame.
constexpr float TURN_DEGREES_PER_SECOND = 120;
// In the air, where enemies come from all round, a shooting skill waits for this many enemies
// on the screen; a guarding skill waits for an enemy this many seconds from hurting.
constexpr int AIR_CROWD = 2;
constexpr float GUARD_SECONDS = 1.0f;
// The walk to a shooting place is planned over this many steps of this many units, two ahead for
// each one back: a place behind counts as twice as far, as a stall brings reinforcements.
constexpr int PLAN_STEPS = 60;
constexpr float PLAN_STEP = 0.05f;

constexpr float DEGREES_PER_RADIAN = 57.29578f;

bool IsGround() {
    return GameControlModule::CurrentBattleType() == EnumBattleType::Ground;
}

int Health() {
    const BaseRole* player = PlayerModule::GetPlayerEntity();
    return player && player->PropertyInfo() ? player->PropertyInfo()->HealthPoint() : 0;
}

} // namespace

SimpleBot::SimpleBot() {
    _alive.reserve(64);
    _seen.reserve(64);
}

void SimpleBot::Tick() {
    sight::LookAround(_alive, _seen);
    _legs.Learn();
    const engine::Vector3 player = PlayerModule::PlayerCenterPosition();
    const Sighting* target = Target(player);
    if (IsGround())
        Walk(player, target);
    else if (target)
        Aim(target->centre);
    else
        Hold(false, false);
    if (!target || !target->onScreen)
        return;
    const std::array<const SkillTemplate*, 2> skills = PlayerModule::GetPlayerSkills();
    for (int skill = 0; skill < 2; ++skill)
        if (PlayerModule::GetPlayerSkillCoolDownProgress(skill) <= 0 && IsTimeFor(skills[skill], player))
            ClickSkill(skill);
}

const Sighting* SimpleBot::Target(engine::Vector3 player) {
    const bool air = !IsGround();
    const Sighting* best = nullptr;
    const Sighting* kept = nullptr;
    float bestSeconds = 0;
    float keptSeconds = 0;
    for (const Sighting& enemy : _seen) {
        float seconds = enemy.HurtSeconds(player);
        // In the air the ship turns in place, so an enemy far round the ship costs the turn.
        if (float turn = 0; air && _legs.TurnOnto(enemy.centre, turn))
            seconds += std::fabs(turn) / TURN_DEGREES_PER_SECOND;
        if (enemy.role == _target) {
            kept = &enemy;
            keptSeconds = seconds;
        }
        if (!best || seconds < bestSeconds) {
            best = &enemy;
            bestSeconds = seconds;
        }
    }
    if (kept && keptSeconds <= bestSeconds * SWITCH_RATIO + SWITCH_SECONDS)
        best = kept;
    _target = best ? best->role : nullptr;
    return best;
}

void SimpleBot::Aim(engine::Vector3 target) {
    float turn = 0;
    if (!_legs.TurnOnto(target, turn))
        turn = LegAim::TurnToUnfold(); // every leg folded: roll until one is up
    if (std::fabs(turn) <= AIM_SLACK)
        Hold(false, false);
    else
        Hold(turn > 0, turn < 0); // left turns the ship counter-clockwise
}

float SimpleBot::Keep(const Sighting& enemy) {
    const bool careful = enemy.shotReach > 0 && Health() <= CAREFUL_HEALTH;
    return (careful ? std::min(enemy.shotReach + STAND_OFF, REACH - 0.3f) : NEAR) + enemy.extraBody;
}

void SimpleBot::Walk(engine::Vector3 player, const Sighting* target) {
    bool inView = false;
    for (const Sighting& enemy : _seen) {
        const float gap = enemy.centre.x - player.x;
        // A walker about to touch, or anything big enough to land on the craft: away from it. A
        // flier dives faster than the craft can back off: it is shot instead.
        const bool walker = enemy.walker && std::fabs(enemy.centre.y - player.y) < WALKER_HEIGHT;
        if ((walker || enemy.IsBig()) && std::fabs(gap) < Keep(enemy) && std::fabs(gap) > RIGHT_ABOVE) {
            Hold(gap >= 0, gap < 0);
            return;
        }
        inView = inView || std::fabs(gap) <= REACH;
    }
    if (inView && target) {
        WalkToShoot(player, *target);
        return;
    }
    // Past the end of the road the last enemies can only be behind: back to the nearest.
    const Sighting* last = PastTheFinish(player) ? Nearest(player) : nullptr;
    const bool back = last && last->centre.x < player.x;
    Hold(back, !back); // else on to the enemies ahead, or to the next wave
}

bool SimpleBot::PastTheFinish(engine::Vector3 player) {
    const LevelTemplate* level = LevelConfig::GetDataByKey(GameControlModule::GetCurrenLevel());
    return level && player.x > level->FinishPointPosition + REACH;
}

const Sighting* SimpleBot::Nearest(engine::Vector3 player) const {
    const Sighting* nearest = nullptr;
    for (const Sighting& enemy : _seen)
        if (!nearest || sight::Distance(player, enemy.centre) < sight::Distance(player, nearest->centre))
            nearest = &enemy;
    return nearest;
}

void SimpleBot::WalkToShoot(engine::Vector3 player, const Sighting& target) {
    const engine::Vector3 at = target.centre;
    const float keep = Keep(target);
    const float farthest = REACH + target.extraBody;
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
        if (!_legs.MissAfterWalk(player, at, move, miss))
            continue;
        if (miss <= std::max(AIM_SLACK, std::atan2(BODY_RADIUS, distance) * DEGREES_PER_RADIAN)) {
            Hold(move < -PLAN_STEP / 2, move > PLAN_STEP / 2);
            return;
        }
        if (!found || miss < bestMiss) {
            bestMove = move;
            bestMiss = miss;
            found = true;
        }
    }
    // No place hits: to where a shot comes closest.
    Hold(bestMove < -PLAN_STEP / 2, bestMove > PLAN_STEP / 2);
}

// A shooting skill goes at anything on the road, but in the air it waits for a crowd (or
// anything big); one that only guards the craft waits until something is about to hurt it, or
// for a fight with anything big, which shoots.
bool SimpleBot::IsTimeFor(const SkillTemplate* skill, engine::Vector3 player) const {
    int onScreen = 0;
    bool big = false;
    float soonest = -1;
    for (const Sighting& enemy : _seen) {
        if (!enemy.onScreen)
            continue;
        ++onScreen;
        big = big || enemy.IsBig();
        const float seconds = enemy.HurtSeconds(player);
        if (soonest < 0 || seconds < soonest)
            soonest = seconds;
    }
    if (skill && skill->BulletID == 0 && skill->Buff != 0)
        return big || (soonest >= 0 && soonest < GUARD_SECONDS);
    return onScreen >= (IsGround() ? 1 : AIR_CROWD) || big;
}

} // namespace autoplay

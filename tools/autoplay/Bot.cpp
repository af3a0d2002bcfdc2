#include "tools/autoplay/Bot.h"

#include <cmath>
#include <vector>

#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerModule.h"
#include "battle/roles/tentacles/TentacleEntity.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/ISkillTarget.h"
#include "battle/world/MoveController.h"
#include "engine/core/Transform.h"

namespace autoplay {

namespace {

class IdleBot : public Bot {
public:
    void Tick() override {}
};

// Ground battles: closes in on the nearest enemy, backs off from one too close, and in between
// turns (and so rolls) until a leg points at it. Air battles: turns the
// ship so that a leg points at the nearest enemy. Fires each skill as soon as it is ready while an
// enemy lives.
class SimpleBot : public Bot {
public:
    // The band of distances a walker keeps from the nearest enemy.
    static constexpr float NEAR = 2.5f;
    static constexpr float FAR = 7.0f;

    SimpleBot() { _enemies.reserve(64); }

    void Tick() override {
        AliveEnemyList::GetAliveEnemies(_enemies);
        const BaseRole* nearest = Nearest();
        if (GameControlModule::CurrentBattleType() == EnumBattleType::Ground) {
            // Keeps the nearest enemy at a distance the legs can shoot across: backs off from one
            // too close, walks on toward one far away (or to the next wave when none is left).
            const float gap =
                nearest ? nearest->GetTransform().Position().x - PlayerModule::PlayerCenterPosition().x
                        : FAR + 1;
            const float distance = std::fabs(gap);
            const bool ahead = gap >= 0;
            if (!nearest || distance > FAR)
                Hold(!ahead, ahead); // on toward the enemy, or to the next wave
            else if (distance < NEAR)
                Hold(ahead, !ahead); // back off
            else
                Aim(nearest->GetTransform().Position()); // the ship rolls as it turns
        } else if (nearest) {
            Aim(nearest->GetTransform().Position());
        } else {
            Hold(false, false);
        }
        if (!nearest)
            return;
        for (int skill = 0; skill < 2; ++skill)
            if (PlayerModule::GetPlayerSkillCoolDownProgress(skill) <= 0)
                ClickSkill(skill);
    }

private:
    // Degrees within which a muzzle counts as pointing at the enemy.
    static constexpr float AIM_SLACK = 4;

    static float Degrees(float x, float y) { return std::atan2(y, x) * 57.29578f; }
    static float Wrap(float degrees) {
        degrees = std::fmod(degrees + 180.0f, 360.0f);
        return (degrees < 0 ? degrees + 360.0f : degrees) - 180.0f;
    }

    // Turns the ship the short way until the leg muzzle nearest in angle points at the target
    // (the legs shoot along their muzzles).
    void Aim(engine::Vector3 target) {
        auto* player = dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
        if (!player)
            return;
        const engine::Vector3 centre = player->GetTransform().Position();
        const float wanted = Degrees(target.x - centre.x, target.y - centre.y);
        bool found = false;
        float best = 0;
        for (std::size_t i = 0; i < player->LegCount(); ++i) {
            TentacleEntity* leg = player->Tentacle(i);
            if (!leg)
                continue;
            for (const engine::Transform* muzzle : leg->GetShootPoint()) {
                const engine::Vector3 at = muzzle->Position();
                const float off = Wrap(wanted - Degrees(at.x - centre.x, at.y - centre.y));
                if (!found || std::fabs(off) < std::fabs(best)) {
                    best = off;
                    found = true;
                }
            }
        }
        if (!found || std::fabs(best) <= AIM_SLACK)
            Hold(false, false);
        else
            Hold(best > 0, best < 0); // left turns the ship counter-clockwise
    }

    const BaseRole* Nearest() const {
        const engine::Vector3 player = PlayerModule::PlayerCenterPosition();
        const BaseRole* best = nullptr;
        float bestDistance = 0;
        for (const BaseRole* enemy : _enemies) {
            // A building is no one's target: it stands until it is passed or shot down.
            if (const auto* kind = dynamic_cast<const ISkillTarget*>(enemy);
                kind && kind->SkillTargetKind() == EnumSkillTargetKind::Building)
                continue;
            const engine::Vector3 at = enemy->GetTransform().Position();
            const float distance = std::hypot(at.x - player.x, at.y - player.y);
            if (!best || distance < bestDistance) {
                best = enemy;
                bestDistance = distance;
            }
        }
        return best;
    }

    std::vector<BaseRole*> _enemies;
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

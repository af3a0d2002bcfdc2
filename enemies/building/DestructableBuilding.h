#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/ClassKey.h"

namespace engine {
class SceneObject;
}

enum class DestructableBuildingState { Undefined = 0, Perfect = 1, UnderAttack = 2, Falling = 3 };

// The looks of a building: intact, damaged with smoke, collapsing. The template names the four
// child objects; each defaults to the child of its own name.
class DestructableBuilding : public engine::Component {
public:
    GAME_TYPE_KEY(DestructableBuilding);

    void ReadFields(const engine::FieldReader& fields) override;

    void Initialize();
    void ShowUnderAttack();
    void ShowFalling();
    DestructableBuildingState CurrentState() const { return _currentState; }

    std::string Perfect = "Perfect";
    std::string UnderAttack = "UnderAttack";
    std::string Falling = "Falling";
    std::string Smoke = "Smoke";

private:
    void Show(bool perfect, bool underAttack, bool falling, bool smoke);
    engine::SceneObject* Look(const std::string& name) const;

    DestructableBuildingState _currentState = DestructableBuildingState::Undefined;
};

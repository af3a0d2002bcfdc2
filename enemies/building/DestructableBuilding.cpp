/*
 * Switches a building's child objects to match its state. Each public step sets all four children
 * through Show and then records the state, so the result does not depend on which look came
 * before.
 */
#include "enemies/building/DestructableBuilding.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"

void DestructableBuilding::ReadFields(const engine::FieldReader& fields) {
    fields.Read("Perfect", Perfect);
    fields.Read("UnderAttack", UnderAttack);
    fields.Read("Falling", Falling);
    fields.Read("Smoke", Smoke);
}

engine::SceneObject* DestructableBuilding::Look(const std::string& name) const {
    // An unnamed look is skipped, so a template can leave one out.
    return name.empty() ? nullptr : GetSceneObject()->Find(name);
}

void DestructableBuilding::Show(bool perfect, bool underAttack, bool falling, bool smoke) {
    // Entries are applied in this order, so if two names lead to one child, the later entry
    // decides.
    const std::pair<const std::string*, bool> looks[] = {
        {&Perfect, perfect}, {&UnderAttack, underAttack}, {&Falling, falling}, {&Smoke, smoke}};
    for (const auto& [name, shown] : looks)
        if (engine::SceneObject* look = Look(*name))
            look->SetActive(shown);
}

void DestructableBuilding::Initialize() {
    Show(true, false, false, false);
    _currentState = DestructableBuildingState::Perfect;
}

void DestructableBuilding::ShowUnderAttack() {
    Show(false, true, false, true);
    _currentState = DestructableBuildingState::UnderAttack;
}

void DestructableBuilding::ShowFalling() {
    Show(false, false, true, false);
    _currentState = DestructableBuildingState::Falling;
}

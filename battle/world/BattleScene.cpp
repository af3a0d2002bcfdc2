/*
 * Builds the battle's fixed object tree in code and lets later callers reach its parts by name.
 * Build creates everything under one root; SetGroundStart and FindLayer keep no pointers but look
 * the parts up by path on each call, so the names given in Build are what ties them together. The
 * physics layers must be known before Build runs, since both blockers are put on layers by name.
 */
#include "battle/world/BattleScene.h"

#include "battle/world/GreyedOutEffect.h"
#include "battle/world/MoveController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

engine::SceneObject* BattleScene::Build() {
    engine::SceneObject* root = engine::SceneObject::Create(ROOT_NAME);

    engine::SceneObject* rig = engine::SceneObject::Create(RIG_NAME, root);
    rig->GetTransform().SetLocalPosition(
        {MoveController::RESET_X, MoveController::RESET_Y, MoveController::RESET_Z});
    // A trigger: the rig only asks what it overlaps and makes no contacts of its own.
    auto* box = rig->AddComponent<engine::BoxCollider2D>();
    // 10.8 by 19.2 units: 9.6 x 2 high, and that times 1080 / 1920 wide, the area the camera
    // shows.
    box->SetSize({VIEW_WIDTH, VIEW_HEIGHT});
    box->SetIsTrigger(true);
    rig->AddComponent<MoveController>();

    engine::SceneObject* camera = engine::SceneObject::Create(CAMERA_NAME, rig);
    camera->SetTag(CAMERA_TAG);
    camera->AddComponent<engine::Camera>()->SetSize(CAMERA_SIZE);
    camera->AddComponent<GreyedOutEffect>();

    engine::SceneObject* blocker = engine::SceneObject::Create(LEFT_BLOCKER_NAME, root);
    blocker->SetLayer(engine::Physics2D::NameToLayer(MoveController::BLOCKER_LAYER));
    blocker->GetTransform().SetLocalPosition({LEFT_BLOCKER_X, 0, 0});
    auto* wall = blocker->AddComponent<engine::BoxCollider2D>();
    // Spans x -6.5 to -5.3, while the rig's box at x 0 begins at -5.4: an overlap of 0.1.
    wall->SetSize({LEFT_BLOCKER_WIDTH, VIEW_HEIGHT * 2});
    wall->SetIsTrigger(true);

    engine::SceneObject* start = engine::SceneObject::Create(LEFT_MOVE_BLOCKER_NAME, root);
    start->SetLayer(engine::Physics2D::NameToLayer(MOVE_BLOCKER));
    start->SetTag(MOVE_BLOCKER);
    start->GetTransform().SetLocalPosition({LEFT_BLOCKER_X, 0, 0});
    start->AddComponent<engine::BoxCollider2D>()->SetSize({LEFT_BLOCKER_WIDTH, VIEW_HEIGHT * 2});
    // Off until SetGroundStart turns it on, so a fresh scene stands as for an air battle.
    start->SetActive(false);

    engine::SceneObject::Create(SCENE_LAYER, root);
    // Roles, projectiles and effects come and go by the hundred a frame; their order means nothing.
    engine::SceneObject::Create(BATTLE_LAYER, root)->SetChildOrderFree();
    return root;
}

void BattleScene::SetGroundStart(bool ground) {
    if (engine::SceneObject* start = FindLayer(LEFT_MOVE_BLOCKER_NAME))
        start->SetActive(ground);
}

engine::SceneObject* BattleScene::FindLayer(std::string_view name) {
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    const std::string path = std::string(ROOT_NAME) + "/" + std::string(name);
    // The active scene is asked first, then the persistent one, so the root is found in either.
    if (engine::SceneObject* layer = world->ActiveScene().Find(path))
        return layer;
    return world->PersistentScene().Find(path);
}

#pragma once
#include "engine/anim/ClipAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// One skill button of the battle HUD: its icon, a cool-down fill that runs from 1 down to 0 while the
// skill recharges, the dark cover and the two rings that tell "cooling" from "ready", and the
// "PlayerSkillBtn2" animation played when it is ready again.
class GameSkillItem : public engine::Component {
public:
    static constexpr const char* TYPE = "GameSkillItem";
    static constexpr const char* READY_STATE = "PlayerSkillBtn2";

    // Finds its children and binds its own click. The HUD adds it to each skill button.
    void Awake() override;
    void OnDestroy() override;

    // Shows the button for a skill of the role (hidden for skill 0) with the skill's icon.
    void Initialize(int index, int skillID);
    // Stops a running cool-down.
    void DeInitialize();
    void BtnSkillOnClick();

    int SkillID() const { return _skillID; }
    int SkillIndex() const { return _skillIndex; }
    float CoolDownFill() const;
    bool IsCooling() const { return _coolDownCoroutine.IsRunning(); }

private:
    void Find();
    // The cooling look (true) or the ready look.
    void ShowCooling(bool cooling);
    engine::Routine CoolDown();

    engine::Ref<engine::SceneObject> _btnSkill;
    engine::Ref<engine::Image> _imgSkillIcon;
    engine::Ref<engine::Image> _imgCoolDown;
    engine::Ref<engine::ClipAnimator> _cooled;
    engine::Ref<engine::SceneObject> _black;
    engine::Ref<engine::SceneObject> _line1;
    engine::Ref<engine::SceneObject> _line2;
    int _skillID = 0;
    int _skillIndex = 0;
    bool _bound = false;
    engine::RoutineHandle _coolDownCoroutine;
};

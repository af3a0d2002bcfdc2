/*
 * Builds the preset UI animations: view pop and hide, button pulses, reward flights and number
 * counting. A preset first takes its object's slot, which kills the preset still running there,
 * then sets any start values, and only then adds its tweens. The slot id comes from the scene
 * object's address, so one object runs one preset at a time while different objects do not disturb
 * each other. Presets given a null transform return an empty sequence and do not call their
 * callback.
 */
#include "framework/ui/AnimationUtil.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"

namespace {

engine::CanvasGroup* GroupOf(engine::Transform& view) {
    return view.GetSceneObject()->GetComponent<engine::CanvasGroup>();
}

// Starts from whatever alpha the group has, so a caller wanting a fixed start must set it first.
engine::Tween FadeGroup(engine::CanvasGroup* group, float to, float duration) {
    return engine::Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
                              to, duration)
        .SetEase(engine::EnumEase::Linear)
        .SetTarget(group);
}

// Infinity counts as whole, as its floor equals itself; NaN does not.
bool IsWhole(float value) {
    return std::floor(value) == value;
}

void ShowFloor(engine::UIText* text, double value) {
    text->SetText(std::to_string(AnimationUtil::Floor(value)));
}

} // namespace

// Rounds towards negative infinity, so -2.5 gives -3. NaN, infinities and values outside the int32
// range give the smallest int32, because casting them directly is undefined: 3e9 gives
// -2147483648.
int32_t AnimationUtil::Floor(double value) {
    const double floored = std::floor(value);
    if (!std::isfinite(floored) || floored < std::numeric_limits<int32_t>::min() ||
        floored > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(floored);
}

// Must run before a preset writes its start values, or the older animation could go on changing
// the same scale or alpha.
int64_t AnimationUtil::TakePresetSlot(const engine::Transform& transform) {
    const auto id = static_cast<int64_t>(reinterpret_cast<intptr_t>(transform.GetSceneObject()));
    engine::Tweens::Kill(id);
    return id;
}

// Kills nothing itself, so the id passed in should come from TakePresetSlot.
engine::Sequence AnimationUtil::Start(engine::Transform& transform, int64_t id) {
    engine::Sequence s = engine::Sequence::Create();
    s.SetId(id).SetTarget(transform.GetSceneObject());
    return s;
}

// Scale follows the given ease, but alpha follows plain elapsed time. With a duration of 0.2, at
// 0.05 seconds the alpha is 0.25 when fading in and 0.75 when fading out.
engine::Sequence AnimationUtil::ScaleWithFade(engine::Transform* view, float from, float to, float duration,
                                             engine::EnumEase ease, bool fadeIn, Callback callback) {
    if (!view)
        return {};
    engine::Sequence s = Start(*view, TakePresetSlot(*view));
    view->SetLocalScale({from, from, from});
    engine::Tween scale = engine::Tweens::Scale(*view, to, duration).SetEase(ease);
    // The group is optional: without one the view only scales. The Ref also covers a group
    // destroyed while the tween runs.
    engine::Ref<engine::CanvasGroup> group = GroupOf(*view);
    scale.OnUpdate([group, scale, duration, fadeIn] {
        if (engine::CanvasGroup* g = group.Get())
            g->SetAlpha(fadeIn ? scale.Elapsed() / duration : (duration - scale.Elapsed()) / duration);
    });
    s.Append(scale);
    if (callback)
        s.OnComplete(std::move(callback));
    return s;
}

// With fromClear the fade starts at alpha 0; otherwise it starts at the present alpha, so hiding a
// half shown view does not jump to full first.
engine::Sequence AnimationUtil::OnlyFade(engine::Transform* view, bool fromClear, float to, float duration,
                                        Callback callback) {
    if (!view)
        return {};
    const int64_t id = TakePresetSlot(*view);
    engine::CanvasGroup* group = GroupOf(*view);
    // With nothing to fade, the callback runs at once, before this returns, so callers waiting on
    // it still go on. Any earlier preset on the object has been killed by then.
    if (!group) {
        if (callback)
            callback();
        return {};
    }
    engine::Sequence s = Start(*view, id);
    if (fromClear)
        group->SetAlpha(0);
    s.Append(FadeGroup(group, to, duration));
    if (callback)
        s.OnComplete(std::move(callback));
    return s;
}

engine::Sequence AnimationUtil::UIViewPopWithFade(engine::Transform* view, Callback callback) {
    return ScaleWithFade(view, 0.8f, 1.0f, VIEWPOP_SHOW_DURATION, engine::EnumEase::OutCirc, true,
                         std::move(callback));
}

engine::Sequence AnimationUtil::UIViewPopOnlyFade(engine::Transform* view, Callback callback) {
    return OnlyFade(view, true, 1, VIEWPOP_SHOWONLYFADE_DURATION, std::move(callback));
}

engine::Sequence AnimationUtil::UIViewHideWithFade(engine::Transform* view, Callback callback) {
    return ScaleWithFade(view, 1.0f, 0.8f, VIEWPOP_HIDE_DURATION, engine::EnumEase::Linear, false,
                         std::move(callback));
}

engine::Sequence AnimationUtil::UIViewHideOnlyFade(engine::Transform* view, Callback callback) {
    return OnlyFade(view, false, 0, VIEWPOP_HIDEONLYFADE_DURATION, std::move(callback));
}

// Grows from 1 to 1.1 in half a second and back in the next. With -1 loops it has no end of its
// own; the next preset on the same object stops it.
engine::Sequence AnimationUtil::UIButtonJump(engine::Transform* transform) {
    if (!transform)
        return {};
    engine::Sequence s = Start(*transform, TakePresetSlot(*transform));
    transform->SetLocalScale({1, 1, 1});
    s.Append(engine::Tweens::Scale(*transform, 1.1f, 0.5f).SetEase(engine::EnumEase::Linear));
    s.SetLoops(-1, engine::EnumLoopType::Yoyo);
    return s;
}

// Two yoyo loops make one press: 1 to 0.85 in 0.1 seconds, then back to 1 in another 0.1. The
// callback belongs to the whole sequence, so it comes after about 0.2 seconds.
engine::Sequence AnimationUtil::UIButtonOnClick(engine::Transform* button, Callback callback) {
    if (!button)
        return {};
    engine::Sequence s = Start(*button, TakePresetSlot(*button));
    button->SetLocalScale({1, 1, 1});
    s.Append(engine::Tweens::Scale(*button, 0.85f, 0.1f).SetEase(engine::EnumEase::Linear));
    s.SetLoops(2, engine::EnumLoopType::Yoyo);
    if (callback)
        s.OnComplete(std::move(callback));
    return s;
}

// Drops from scale 8 to 2 in a quarter of a second and leaves the object at 2, not 1.
engine::Sequence AnimationUtil::UIViewMutilpleShow(engine::Transform* transform) {
    if (!transform)
        return {};
    engine::Sequence s = Start(*transform, TakePresetSlot(*transform));
    transform->SetLocalScale({8, 8, 8});
    s.Append(engine::Tweens::Scale(*transform, 2.0f, 0.25f).SetEase(engine::EnumEase::InCirc));
    return s;
}

// Moves in the parent's space and grows to 1.1 from whatever scale the reward has, then settles to
// 1. With a duration of 0.4 and a delay of 0.2, it starts at 0.2, arrives at 0.6 and settles at
// 0.7 seconds.
engine::Sequence AnimationUtil::UIViewRewardShow(engine::Transform* reward, engine::Vector3 toPosition,
                                                 float duration, float delay, Callback callback) {
    if (!reward)
        return {};
    engine::Sequence s = Start(*reward, TakePresetSlot(*reward));
    engine::Ref<engine::SceneObject> object = reward->GetSceneObject();
    engine::Tween move =
        engine::Tweens::LocalMove(*reward, toPosition, duration).SetEase(engine::EnumEase::OutCubic);
    // Activated when the move starts rather than now, so a reward handed over inactive stays
    // hidden through the delay.
    move.OnStart([object] {
        if (engine::SceneObject* o = object.Get())
            o->SetActive(true);
    });
    s.Append(move);
    s.Join(engine::Tweens::Scale(*reward, 1.1f, duration).SetEase(engine::EnumEase::OutCubic));
    s.Append(engine::Tweens::Scale(*reward, 1.0f, 0.1f).SetEase(engine::EnumEase::Linear));
    s.SetDelay(delay);
    if (callback)
        s.OnComplete(std::move(callback));
    return s;
}

// The target's world position is read once, here, so a target that moves later is not followed.
// The reward ends inactive at scale 0.1, which matters if the object is used again.
engine::Sequence AnimationUtil::UIViewRewardCollect(engine::Transform* reward, engine::Transform* target,
                                                    float delay) {
    if (!reward || !target)
        return {};
    engine::Sequence s = Start(*reward, TakePresetSlot(*reward));
    engine::Ref<engine::SceneObject> object = reward->GetSceneObject();
    s.Append(engine::Tweens::Move(*reward, target->Position(), 0.5f).SetEase(engine::EnumEase::Linear));
    s.Join(engine::Tweens::Scale(*reward, 0.1f, 0.5f).SetEase(engine::EnumEase::Linear));
    s.SetDelay(delay);
    s.OnComplete([object] {
        if (engine::SceneObject* o = object.Get())
            o->SetActive(false);
    });
    return s;
}

// Writes the text only when both ends are whole numbers; otherwise the text stays as it is.
// Counting from 0 to 10 in one second shows 5 at 0.55 seconds, as 5.5 is floored.
void AnimationUtil::UIViewTextValue(engine::UIText* text, float now, float to, float duration, float delay) {
    if (!text)
        return;
    engine::Transform& transform = text->GetTransform();
    const int64_t id = TakePresetSlot(transform);
    const bool whole = IsWhole(now) && IsWhole(to);
    // Shows the start value at once, so the old text is not left standing during the delay.
    if (whole)
        ShowFloor(text, now);
    engine::Ref<engine::UIText> target = text;
    engine::Tween count = engine::Tweens::Float(now, to, duration,
                                                [target, whole](float value) {
                                                    if (engine::UIText* t = target.Get(); t && whole)
                                                        ShowFloor(t, value);
                                                })
                              .SetEase(engine::EnumEase::Linear)
                              .SetDelay(delay)
                              .SetId(id)
                              .SetTarget(text);
    // Writes the end value itself, so the last number shown does not depend on the final
    // interpolated step.
    count.OnComplete([target, whole, to] {
        if (engine::UIText* t = target.Get(); t && whole)
            ShowFloor(t, to);
    });
}

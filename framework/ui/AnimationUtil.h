#pragma once
#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
class UIText;
} // namespace engine

// Ready-made screen animations. Each builds a sequence, plays it and returns it so that the
// caller can stop it. A preset first kills the preset still running on the same object, so a
// view popped while it hides is not fought over by two sequences.
class AnimationUtil {
public:
    using Callback = std::function<void()>;

    static constexpr float VIEWPOP_SHOW_DURATION = 0.4f;
    static constexpr float VIEWPOP_HIDE_DURATION = 0.2f;
    static constexpr float VIEWPOP_SHOWONLYFADE_DURATION = 0.4f;
    static constexpr float VIEWPOP_HIDEONLYFADE_DURATION = 0.2f;

    // Scale 0.8 to 1, the canvas group (if any) fading in with it.
    static engine::Sequence UIViewPopWithFade(engine::Transform* view, Callback callback = {});
    // Canvas group alpha 0 to 1; without a group the callback runs at once and nothing plays.
    static engine::Sequence UIViewPopOnlyFade(engine::Transform* view, Callback callback = {});
    // Scale 1 to 0.8, the canvas group (if any) fading out with it.
    static engine::Sequence UIViewHideWithFade(engine::Transform* view, Callback callback = {});
    // Canvas group alpha from where it is to 0; without a group as UIViewPopOnlyFade.
    static engine::Sequence UIViewHideOnlyFade(engine::Transform* view, Callback callback = {});
    // Pulses 1 to 1.1 and back, without end.
    static engine::Sequence UIButtonJump(engine::Transform* transform);
    // Presses down to 0.85 and back up in 0.2 s, then the callback.
    static engine::Sequence UIButtonOnClick(engine::Transform* button, Callback callback = {});
    static engine::Sequence UIViewMutilpleShow(engine::Transform* transform);
    // After delay: flies to toPosition (local) growing to 1.1, shown as the flight starts, then
    // settles at 1.
    static engine::Sequence UIViewRewardShow(engine::Transform* reward, engine::Vector3 toPosition,
                                             float duration, float delay, Callback callback = {});
    // After delay: flies to where target is now, shrinking to 0.1, then hides.
    static engine::Sequence UIViewRewardCollect(engine::Transform* reward, engine::Transform* target,
                                                float delay);
    // Counts the number in text from now to to; only whole numbers are shown, otherwise the
    // text is left alone.
    static void UIViewTextValue(engine::UIText* text, float now, float to, float duration, float delay);

    // The largest integer not above value; values out of the 32-bit range give its minimum.
    static int32_t Floor(double value);

private:
    // Kills the preset running on the object of transform and gives the id for the next one.
    static int64_t TakePresetSlot(const engine::Transform& transform);
    static engine::Sequence Start(engine::Transform& transform, int64_t id);
    // The pop and hide presets: scale from `from` to `to` while the canvas group's alpha follows
    // the tween's progress, rising when `fadeIn`, falling otherwise.
    static engine::Sequence ScaleWithFade(engine::Transform* view, float from, float to, float duration,
                                          engine::EnumEase ease, bool fadeIn, Callback callback);
    // The fade-only presets: the canvas group's alpha to `to` (starting at 0 when `fromClear`).
    // Without a canvas group the callback runs at once.
    static engine::Sequence OnlyFade(engine::Transform* view, bool fromClear, float to, float duration,
                                     Callback callback);
};

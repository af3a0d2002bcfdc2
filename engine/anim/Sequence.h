#pragma once
#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

// A tween made of other tweens and callbacks laid out on a timeline. Tweens added to it must
// be fresh (not yet run, not in another sequence) and set up (delay, loops) before they are
// added, since their length is placed then; from then on the sequence drives them. A nested
// tween with endless loops counts one loop.
// Its ease (Linear unless set) maps its own time; loops replay or yoyo the whole timeline.
//   Sequence s = Sequence::Create();
//   s.Append(Tweens::LocalMove(tr, to, 0.5f)).Join(Tweens::Scale(tr, 1.1f, 0.5f));
//   s.AppendInterval(1.5f).AppendCallback([] { ... });
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the tween last added by Append, Join or Insert.
    Sequence& Join(Tween tween);
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    // Seconds of one loop of the timeline.
    float TimelineDuration() const;

private:
    explicit Sequence(TweenNode* node) : Tween(node) {}
    // The sequence's node while it can still be built (not yet run).
    TweenNode* BuildableNode() const;
    void Place(double at, Tween tween);
};

} // namespace engine

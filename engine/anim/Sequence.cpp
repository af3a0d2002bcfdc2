/*
 * Builds a timeline of tweens, gaps and callbacks on one TweenNode flagged as a sequence. Building
 * calls first ask BuildableNode, which refuses once the node has started; tweens and callbacks are
 * then filed by SequenceTimeline::Insert. Two cursors on the node carry the layout from call to
 * call: duration, where the next Append lands, and lastInsertStart, where the next Join lands.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/anim/SequenceTimeline.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenNode.h"
#include "engine/core/Log.h"

namespace engine {

Sequence Sequence::Create() {
    TweenNode* node = TweenManager::Instance().Create();
    node->isSequence = true;
    return Sequence(node);
}

TweenNode* Sequence::BuildableNode() const {
    TweenNode* n = Node();
    if (!n || !n->isSequence)
        return nullptr;
    if (n->started) {
        Log::Warning("Tween sequence: cannot add to a sequence that has already run");
        return nullptr;
    }
    return n;
}

void Sequence::Place(double at, Tween tween) {
    TweenNode* seq = BuildableNode();
    TweenNode* child = tween.Node();
    if (!seq || !child)
        return;
    if (child == seq || child->nested || child->started) {
        Log::Warning("Tween sequence: a tween can join one sequence only, before it has run");
        return;
    }
    // The nested flag makes a second Place refuse this child, and clearing paused drops a pause
    // set before it was added.
    child->nested = true;
    child->parent = seq;
    child->paused = false;
    at = std::max(at, 0.0);
    SequenceTimeline::Insert(*seq, SequenceItem{at, child, {}});
    seq->lastInsertStart = at;
    // The timeline grows but never shrinks here: a 0.5 s tween placed at 1 in a 3 s sequence ends
    // at 1.5, so duration stays 3.
    double end = at + child->SpanInSequence();
    seq->duration = static_cast<float>(std::max(static_cast<double>(seq->duration), end));
}

Sequence& Sequence::Append(Tween tween) {
    if (TweenNode* seq = BuildableNode())
        Place(seq->duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenNode* seq = BuildableNode())
        Place(seq->lastInsertStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    Place(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenNode* seq = BuildableNode()) {
        // The gap counts as the last insert: with duration 2 and seconds 1.5, a following Join
        // starts at 2 and a following Append at 3.5.
        seq->lastInsertStart = seq->duration;
        seq->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenNode* seq = BuildableNode();
    if (!seq || seconds <= 0)
        return *this;
    // Every start moves by the same amount, so the items stay sorted without being inserted again.
    for (SequenceItem& item : seq->items)
        item.start += seconds;
    seq->lastInsertStart += seconds;
    seq->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenNode* seq = BuildableNode())
        SequenceTimeline::Insert(*seq, SequenceItem{seq->duration, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (TweenNode* seq = BuildableNode()) {
        double when = std::max(at, 0.0f);
        SequenceTimeline::Insert(*seq, SequenceItem{when, nullptr, std::move(callback)});
        seq->duration = std::max(seq->duration, static_cast<float>(when));
    }
    return *this;
}

float Sequence::TimelineDuration() const {
    TweenNode* n = Node();
    return n ? n->duration : 0;
}

} // namespace engine

/*
 * Reads keyed animation tracks at a given time. A binary search finds the key in force, then bone
 * and colour tracks blend towards the next key while attachment tracks simply return the key. Keys
 * must be in ascending time for the search to work.
 */
#include "engine/anim/SkeletonTimeline.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the last key at or before time (0 when time is before the first key).
template <class Key> size_t KeyIndex(const std::vector<Key>& keys, float time) {
    // Finds the first key after time and steps back one: with keys at 0, 1 and 2, time 1.5 finds
    // index 2 and gives 1.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.Time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

template <class Key> float Progress(const Key& a, const Key& b, float time) {
    float span = b.Time - a.Time;
    float t = span > 0 ? (time - a.Time) / span : 1;
    // The earlier key's curve shapes the whole stretch up to the next key.
    return a.Curve.Apply(t);
}

} // namespace

Vector2 SkeletonBoneTimeline::Sample(float time) const {
    if (Keys.empty())
        return {};
    size_t i = KeyIndex(Keys, time);
    const SkeletonBoneKey& a = Keys[i];
    // Times before the first key or past the last hold that key's value, with no extrapolation.
    if (i + 1 >= Keys.size() || time <= a.Time)
        return {a.X, a.Y};
    const SkeletonBoneKey& b = Keys[i + 1];
    float p = Progress(a, b, time);
    return {a.X + (b.X - a.X) * p, a.Y + (b.Y - a.Y) * p};
}

Color SkeletonColorTimeline::Sample(float time) const {
    if (Keys.empty())
        return Color::White();
    size_t i = KeyIndex(Keys, time);
    const SkeletonColorKey& a = Keys[i];
    if (i + 1 >= Keys.size() || time <= a.Time)
        return a.Value;
    const SkeletonColorKey& b = Keys[i + 1];
    return Color::Lerp(a.Value, b.Value, Progress(a, b, time));
}

const SkeletonAttachmentKey& SkeletonAttachmentTimeline::KeyAt(float time) const {
    // Keys must not be empty here, since there is no default key to return.
    return Keys[KeyIndex(Keys, time)];
}

} // namespace engine

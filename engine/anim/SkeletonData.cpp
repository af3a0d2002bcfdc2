/*
 * Answers name lookups on a skeleton by scanning its lists from front to back and hands parsing
 * over to SkeletonJson::Read, which itself uses these lookups while the lists are still being
 * filled, so a lookup sees just what has been added so far.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/SkeletonJson.h"

namespace engine {

namespace {

template <class T> int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Name == name)
            return static_cast<int>(i);
    // -1 stands for "not found"; FindAnimation and FindEvent turn it into nullptr before it can be
    // used as an index.
    return -1;
}

} // namespace

Result<std::shared_ptr<SkeletonData>> SkeletonData::Parse(const std::string& text,
                                                          const std::string& fileName) {
    return SkeletonJson::Read(text, fileName);
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return IndexByName(Bones, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    return IndexByName(Slots, name);
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkeletonSkin& s : Skins)
        if (s.Name() == name)
            return &s;
    return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    int i = IndexByName(Animations, name);
    return i < 0 ? nullptr : &Animations[static_cast<size_t>(i)];
}

// The pointer refers into Events and goes stale if that vector reallocates.
const SkeletonEventData* SkeletonData::FindEvent(std::string_view name) const {
    int i = IndexByName(Events, name);
    return i < 0 ? nullptr : &Events[static_cast<size_t>(i)];
}

} // namespace engine

/*
 * Stores a skin's attachments in one name-keyed map per slot. The slot list gets its size in the
 * constructor and is not resized later, and map entries do not move, so pointers from Find stay
 * valid while the skin lives and other attachments are added.
 */
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAttachment.h"

namespace engine {

// Attachments by slot and name. A skeleton looks in its current skin first, then in "default".
class SkeletonSkin {
public:
    explicit SkeletonSkin(std::string name, size_t slotCount) : _name(std::move(name)), _slots(slotCount) {}

    const std::string& Name() const { return _name; }
    const SkeletonAttachment* Find(int slotIndex, std::string_view name) const {
        if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _slots.size())
            return nullptr;
        const auto& map = _slots[static_cast<size_t>(slotIndex)];
        auto it = map.find(name);
        return it == map.end() ? nullptr : &it->second;
    }
    // slotIndex must lie within the slot count given to the constructor. An attachment with a name
    // already in the slot replaces the old one in place.
    SkeletonAttachment& Add(int slotIndex, SkeletonAttachment attachment) {
        auto& map = _slots[static_cast<size_t>(slotIndex)];
        // The name is copied out first, because the attachment holding it is moved in the same
        // call.
        std::string key = attachment.Name;
        return map.insert_or_assign(std::move(key), std::move(attachment)).first->second;
    }
    size_t AttachmentCount() const {
        size_t n = 0;
        for (const auto& m : _slots)
            n += m.size();
        return n;
    }

private:
    std::string _name;
    // std::less<> lets Find search by string_view without building a string.
    std::vector<std::map<std::string, SkeletonAttachment, std::less<>>> _slots;
};

} // namespace engine

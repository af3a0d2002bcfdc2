/*
 * Keeps the table from component type names to their constructors, filled by Add and searched by
 * Find.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <memory>

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<ComponentRegistry::Entry>, std::less<>>& Entries() {
    // Built on first use, so registering during static initialization works.
    static std::map<std::string, std::unique_ptr<ComponentRegistry::Entry>, std::less<>> entries;
    return entries;
}
} // namespace

void ComponentRegistry::Add(std::string_view name, Component* (*create)()) {
    auto& entries = Entries();
    auto it = entries.find(name);
    if (it != entries.end()) {
        // Changes the entry in place, so pointers from Find stay valid and see the new
        // constructor.
        it->second->create = create;
        return;
    }
    std::string key(name);
    entries.emplace(key, std::make_unique<Entry>(Entry{key, create}));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& entries = Entries();
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : it->second.get();
}

} // namespace engine

#pragma once
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A named set of root objects. The world owns the scenes; a scene owns its roots.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    // Root object by name, or by path "Root/Child/Grandchild".
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class World;
    std::string _name;
    std::vector<SceneObject*> _roots;
};

} // namespace engine

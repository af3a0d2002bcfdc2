#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class SceneObject;

// A tree of scene-object nodes parsed once from JSON and instantiated many times.
//   { "name": "Enemy", "active": true, "layer": 0, "tag": "",
//     "position": [x, y, z], "rotation": z-degrees or [x, y, z], "scale": [x, y, z],
//     "components": [ { "type": "Name", ...fields } ], "children": [ ...nodes ] }
class ObjectTemplate {
public:
    // The problem, when the JSON is malformed, names the file and the node; telling it is the caller's.
    static Result<std::shared_ptr<ObjectTemplate>> Parse(const std::string& text, const std::string& fileName);
    static Result<std::shared_ptr<ObjectTemplate>> FromJson(const nlohmann::json& root,
                                                            const std::string& fileName);

    // Builds the objects under parent (or as a root of the active scene); the hierarchy wakes
    // once complete. Null, with an error logged, when a component type is unknown.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    // Fails, naming the node, on the first component type the registry does not know.
    Status CheckComponentTypes() const;

    const std::string& FileName() const { return _fileName; }
    const std::string& RootName() const { return _nodes.front().name; }
    size_t NodeCount() const { return _nodes.size(); }

private:
    struct ComponentEntry {
        std::string type;
        nlohmann::json fields;
    };
    struct Node {
        std::string name;
        std::string path;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        std::vector<ComponentEntry> components;
        std::vector<size_t> children;
    };

    Status ParseNode(const nlohmann::json& j, const std::string& parentPath);
    SceneObject* Build(size_t index, SceneObject* parent, bool forceInactive) const;

    std::string _fileName;
    std::vector<Node> _nodes;
};

} // namespace engine

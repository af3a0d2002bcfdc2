#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    // Null when the JSON is malformed; the reason (naming the file and node) goes to error, or to
    // the log when no error is asked for.
    static std::shared_ptr<ObjectTemplate> Parse(const std::string& text, const std::string& fileName,
                                                 std::string* error = nullptr);
    static std::shared_ptr<ObjectTemplate> FromJson(const nlohmann::json& root, const std::string& fileName,
                                                    std::string* error = nullptr);

    // Builds the objects under parent (or as a root of the active scene); the hierarchy wakes
    // once complete. Null, with an error logged, when a component type is unknown.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    const std::string& FileName() const { return _fileName; }
    const std::string& RootName() const { return _nodes.front().name; }
    size_t NodeCount() const { return _nodes.size(); }

private:
    struct ComponentSpec {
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
        std::vector<ComponentSpec> components;
        std::vector<size_t> children;
    };

    bool ParseNode(const nlohmann::json& j, const std::string& path, std::string* error);
    SceneObject* Build(size_t index, SceneObject* parent, bool forceInactive) const;

    std::string _fileName;
    std::vector<Node> _nodes;
};

} // namespace engine

/*
 * Parses a JSON node tree into a flat list of nodes and builds scene objects from it on request.
 * Parsing checks a node, stores it, then recurses into its children, which the parent refers to by
 * index; the first problem ends the parse and is returned. Building checks the component types
 * against the registry, then creates the objects depth first, applies the stored values and lets
 * each component read its fields. The root stays inactive until the whole tree is done.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// An absent key counts as success and leaves out alone, so the caller's default stands. Two
// numbers give z = 0: [3, 4] becomes (3, 4, 0).
bool ReadVector(const nlohmann::json& j, const char* key, Vector3& out) {
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
    return true;
}
} // namespace

Result<std::shared_ptr<ObjectTemplate>> ObjectTemplate::Parse(const std::string& text,
                                                              const std::string& fileName) {
    Result<nlohmann::json> root = ParseJson(text, fileName);
    if (!root)
        return root.TakeError();
    return FromJson(*root, fileName);
}

Result<std::shared_ptr<ObjectTemplate>> ObjectTemplate::FromJson(const nlohmann::json& root,
                                                                 const std::string& fileName) {
    auto t = std::shared_ptr<ObjectTemplate>(new ObjectTemplate());
    t->_fileName = fileName;
    if (Status parsed = t->ParseNode(root, ""); !parsed)
        return parsed.TakeError();
    return t;
}

Status ObjectTemplate::ParseNode(const nlohmann::json& j, const std::string& parentPath) {
    // Until the name is read, a problem is placed by the parent's path; after that by the node's
    // own, such as "Enemy/Gun".
    const std::string under =
        parentPath.empty() ? std::string("root node") : "node under \"" + parentPath + "\"";
    if (!j.is_object())
        return Problem("not an object", _fileName, under);
    Node node;
    // Checked before value() is called, since that throws on a non-string instead of falling back
    // to the default.
    if (j.contains("name") && !j["name"].is_string())
        return Problem("field \"name\" is not a string", _fileName, under);
    node.name = j.value("name", std::string("GameObject"));
    node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    const std::string path = node.path; // node itself is moved into the list below
    auto fail = [&](const std::string& field, const std::string& why) {
        return Status(Problem(why, _fileName, "node \"" + path + "\" field \"" + field + "\""));
    };
    if (j.contains("active") && !j["active"].is_boolean()) return fail("active", "expected true or false");
    node.active = j.value("active", true);
    if (j.contains("layer") && !j["layer"].is_number_integer()) return fail("layer", "expected an integer");
    node.layer = j.value("layer", 0);
    if (j.contains("tag") && !j["tag"].is_string()) return fail("tag", "expected a string");
    node.tag = j.value("tag", std::string());
    if (!ReadVector(j, "position", node.position)) return fail("position", "expected [x, y] or [x, y, z]");
    if (!ReadVector(j, "scale", node.scale)) return fail("scale", "expected [x, y] or [x, y, z]");
    // ReadVector set the missing z to 0, which would flatten the object; [2, 2] becomes (2, 2, 1).
    if (j.contains("scale") && j["scale"].size() == 2) node.scale.z = 1;
    if (j.contains("rotation")) {
        const auto& r = j["rotation"];
        Vector3 e;
        // A lone number is a turn about z: 90 gives the angles (0, 0, 90).
        if (r.is_number()) {
            e.z = r.get<float>();
        } else if (!ReadVector(j, "rotation", e)) {
            return fail("rotation", "expected degrees or [x, y, z]");
        }
        node.rotation = Quaternion::Euler(e);
    }
    if (j.contains("components")) {
        const auto& list = j["components"];
        if (!list.is_array()) return fail("components", "expected an array");
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return fail("components[" + std::to_string(i) + "]", "expected an object with a \"type\" string");
            ComponentEntry entry{c["type"].get<std::string>(), c};
            // The type is held separately, so the component's reader sees only the remaining
            // fields.
            entry.fields.erase("type");
            node.components.push_back(std::move(entry));
        }
    }
    // The node goes in before its children, so the root is index 0 and a parent precedes its
    // descendants. From here it is reached by index, because the recursion can grow the vector and
    // move its elements.
    size_t index = _nodes.size();
    _nodes.push_back(std::move(node));
    if (j.contains("children")) {
        const auto& kids = j["children"];
        if (!kids.is_array()) return fail("children", "expected an array");
        for (const auto& k : kids) {
            // The child lands at the current size and its descendants follow it. If the root has
            // children A and B, and A has one child, the indices are A = 1, A's child = 2, B = 3,
            // and the root lists 1 and 3.
            size_t childIndex = _nodes.size();
            if (Status child = ParseNode(k, path); !child) return child;
            _nodes[index].children.push_back(childIndex);
        }
    }
    return {};
}

Status ObjectTemplate::CheckComponentTypes() const {
    for (const Node& n : _nodes)
        for (const ComponentEntry& c : n.components)
            if (!ComponentRegistry::Find(c.type))
                return Problem("unknown component type \"" + c.type + "\"", _fileName, "node \"" + n.path + "\"");
    return {};
}

SceneObject* ObjectTemplate::Instantiate(SceneObject* parent) const {
    // Checked before anything is created, so an unknown type leaves no half-built tree behind.
    if (Status known = CheckComponentTypes(); !known) {
        Log::Error(known.Error().Text());
        return nullptr;
    }
    // Built inactive so that no component wakes before the whole tree and its fields exist.
    SceneObject* root = Build(0, parent, true);
    if (_nodes[0].active) root->SetActive(true);
    return root;
}

SceneObject* ObjectTemplate::Build(size_t index, SceneObject* parent, bool forceInactive) const {
    const Node& n = _nodes[index];
    SceneObject* o = SceneObject::Create(n.name, parent);
    // Only the root is forced inactive; descendants take their own flag, before their components
    // are added.
    if (forceInactive || !n.active) o->SetActive(false);
    o->SetLayer(n.layer);
    if (!n.tag.empty()) o->SetTag(n.tag);
    o->GetTransform().SetLocal(n.position, n.rotation, n.scale);
    for (const ComponentEntry& entry : n.components) {
        Component* c = o->AddComponent(entry.type);
        // The reader refers to the entry's fields, the file name and the path without copying
        // them, so it must not outlive this template.
        FieldReader reader(entry.fields, _fileName, n.path);
        try {
            c->ReadFields(reader);
        } catch (const std::exception& e) {
            // A component reading its fields by hand may throw; the rest of the tree is still built.
            Log::Error(Problem("could not read its fields: " + JsonErrorText(e.what()), _fileName,
                               "node \"" + n.path + "\" component \"" + entry.type + "\"")
                           .Text());
        }
    }
    for (size_t child : n.children) Build(child, o, false);
    return o;
}

} // namespace engine

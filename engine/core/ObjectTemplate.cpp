#include "engine/core/ObjectTemplate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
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

std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(const std::string& text, const std::string& fileName,
                                                      std::string* error) {
    nlohmann::json root;
    std::string msg;
    if (!ParseJsonText(text, fileName, root, msg)) {
        if (error) {
            *error = msg;
        } else {
            Log::Error(msg);
        }
        return nullptr;
    }
    return FromJson(root, fileName, error);
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromJson(const nlohmann::json& root, const std::string& fileName,
                                                         std::string* error) {
    auto t = std::shared_ptr<ObjectTemplate>(new ObjectTemplate());
    t->_fileName = fileName;
    std::string why;
    if (!t->ParseNode(root, "", &why)) {
        if (error) {
            *error = fileName + ": " + why;
        } else {
            Log::Error(fileName + ": " + why);
        }
        return nullptr;
    }
    return t;
}

bool ObjectTemplate::ParseNode(const nlohmann::json& j, const std::string& parentPath, std::string* error) {
    if (!j.is_object()) {
        *error = "node under \"" + parentPath + "\" is not an object";
        return false;
    }
    Node node;
    if (j.contains("name") && !j["name"].is_string()) {
        *error = "node under \"" + parentPath + "\": field \"name\" is not a string";
        return false;
    }
    node.name = j.value("name", std::string("GameObject"));
    node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    const std::string path = node.path; // node itself is moved into the list below
    auto fail = [&](const std::string& field, const std::string& why) {
        *error = "node \"" + path + "\" field \"" + field + "\": " + why;
        return false;
    };
    if (j.contains("active") && !j["active"].is_boolean()) return fail("active", "expected true or false");
    node.active = j.value("active", true);
    if (j.contains("layer") && !j["layer"].is_number_integer()) return fail("layer", "expected an integer");
    node.layer = j.value("layer", 0);
    if (j.contains("tag") && !j["tag"].is_string()) return fail("tag", "expected a string");
    node.tag = j.value("tag", std::string());
    if (!ReadVector(j, "position", node.position)) return fail("position", "expected [x, y] or [x, y, z]");
    if (!ReadVector(j, "scale", node.scale)) return fail("scale", "expected [x, y] or [x, y, z]");
    if (j.contains("scale") && j["scale"].size() == 2) node.scale.z = 1;
    if (j.contains("rotation")) {
        const auto& r = j["rotation"];
        Vector3 e;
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
            ComponentSpec spec{c["type"].get<std::string>(), c};
            spec.fields.erase("type");
            node.components.push_back(std::move(spec));
        }
    }
    size_t index = _nodes.size();
    _nodes.push_back(std::move(node));
    if (j.contains("children")) {
        const auto& kids = j["children"];
        if (!kids.is_array()) return fail("children", "expected an array");
        for (const auto& k : kids) {
            size_t childIndex = _nodes.size();
            if (!ParseNode(k, path, error)) return false;
            _nodes[index].children.push_back(childIndex);
        }
    }
    return true;
}

SceneObject* ObjectTemplate::Instantiate(SceneObject* parent) const {
    for (const Node& n : _nodes)
        for (const ComponentSpec& c : n.components)
            if (!ComponentRegistry::Find(c.type)) {
                Log::Error(_fileName + ": node \"" + n.path + "\": unknown component type \"" + c.type + "\"");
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
    if (forceInactive || !n.active) o->SetActive(false);
    o->SetLayer(n.layer);
    if (!n.tag.empty()) o->SetTag(n.tag);
    o->GetTransform().SetLocal(n.position, n.rotation, n.scale);
    for (const ComponentSpec& spec : n.components) {
        Component* c = o->AddComponent(spec.type);
        FieldReader reader(spec.fields, _fileName, n.path);
        try {
            c->ReadFields(reader);
        } catch (const std::exception& e) {
            reader.Fail(spec.type, e.what());
        }
    }
    for (size_t child : n.children) Build(child, o, false);
    return o;
}

} // namespace engine

#pragma once
#include <string>
#include <string_view>

namespace engine {

class Component;

// Maps component type names (as written in object templates) to constructors.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        Component* (*create)();
    };

    template <class T>
    static void Register(std::string_view name) {
        Add(name, [] { return static_cast<Component*>(new T()); });
    }
    // Registers under the class's compile-time type name T::TYPE.
    template <class T>
    static void Register() {
        Register<T>(T::TYPE);
    }
    static void Add(std::string_view name, Component* (*create)());
    static const Entry* Find(std::string_view name);
};

} // namespace engine

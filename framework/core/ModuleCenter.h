#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/BaseModule.h"
#include "framework/core/ClassKey.h"

// An ordered registry of modules: initialised and ticked in registration order.
class ModuleCenter : public GameMessageDispatcher {
public:
    explicit ModuleCenter(std::string_view type);
    ~ModuleCenter() override;

    // A second module of a registered type is not built at all, so the first keeps its
    // registration and its class's _instance.
    template <class T> T* AddModule() {
        const std::string_view key = ClassKey::GetType<T>();
        if (_modulesDic.find(key) != _modulesDic.end())
            return nullptr;
        auto module = std::make_unique<T>();
        T* raw = module.get();
        _modulesDic.emplace(key, raw);
        _modulesList.push_back(std::move(module));
        return raw;
    }

    template <class T> static T* Get(const ModuleCenter* center, std::string_view name) {
        if (!center)
            return nullptr;
        auto it = center->_modulesDic.find(name);
        return it == center->_modulesDic.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    static void InitModule(ModuleCenter* center);
    static void Update(ModuleCenter* center);
    static void LateUpdate(ModuleCenter* center);
    static void Deinit(ModuleCenter* center);
    // Forgets every module without calling a hook.
    static void Destroy(ModuleCenter* center);

    std::size_t ModuleCount() const { return _modulesList.size(); }
    BaseModule* ModuleAt(std::size_t index) const {
        return index < _modulesList.size() ? _modulesList[index].get() : nullptr;
    }

private:
    std::map<std::string_view, BaseModule*, std::less<>> _modulesDic;
    std::vector<std::unique_ptr<BaseModule>> _modulesList;
};

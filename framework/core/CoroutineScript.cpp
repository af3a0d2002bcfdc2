/*
 * Registers one host in Awake for the static Run to use, and unregisters it on destruction.
 */
#include "framework/core/CoroutineScript.h"

#include <utility>

#include "engine/core/SceneObject.h"

CoroutineScript::~CoroutineScript() {
    // Only the registered host clears the pointer, so an older one going away leaves its successor
    // in place.
    if (_instance == this)
        _instance = nullptr;
}

void CoroutineScript::Awake() {
    engine::SceneObject::DontDestroyOnLoad(GetSceneObject());
    _instance = this;
}

void CoroutineScript::OnDestroy() {
    if (_instance == this)
        _instance = nullptr;
}

engine::RoutineHandle CoroutineScript::Run(engine::Routine routine, std::string name) {
    if (!_instance)
        return {};
    return _instance->StartRoutine(std::move(routine), std::move(name));
}

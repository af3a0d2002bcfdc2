/*
 * Returns a released object to the container that matches its current type key.
 */
#include "framework/core/ObjectPool.h"

ObjectPool::~ObjectPool() = default;

void ObjectPool::ReleaseObject(ReusableObject* reusableObject) {
    if (!reusableObject)
        return;
    IObjectPoolContainer* home = reusableObject->_poolContainer;
    // The key is compared too, since BindNewType may have changed it; the lookup below then
    // decides.
    if (home && home->Pool() == this && home->Key() == reusableObject->ObjectType()) {
        home->Release(reusableObject);
        return;
    }
    auto it = _poolContainers.find(reusableObject->ObjectType());
    if (it != _poolContainers.end())
        it->second->Release(reusableObject);
}

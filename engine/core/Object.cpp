/*
 * Keeps the life block until its last reference goes, the object's own included.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : _life(new LifeBlock{this, 1}) {}

Object::~Object() {
    if (_destroying) --s_destroying;
    _life->object = nullptr;
    if (--_life->refs == 0) delete _life;
}

} // namespace engine

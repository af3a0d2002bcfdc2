#include "engine/core/Object.h"

namespace engine {

Object::Object() : _life(new LifeBlock{this, 1}) {}

Object::~Object() {
    _life->object = nullptr;
    if (--_life->refs == 0) delete _life;
}

} // namespace engine

#pragma once
#include <string_view>

#include "engine/core/Vector.h"
#include "framework/core/GameMessage.h"

// A pointer message that carries where the pointer was.
class TouchPosGameMessage : public GameMessage {
public:
    explicit TouchPosGameMessage(std::string_view type) : GameMessage(type) {}

    engine::Vector2 Pos;
    void Assemble(engine::Vector2 pos) { Pos = pos; }
    void Assemble(float x, float y) { Pos = {x, y}; }
    void Reset() override { Pos = {0, 0}; }
};

#pragma once
#include "engine/core/Component.h"
#include "framework/core/ClassKey.h"

// Marks the player's scene object.
class PlayerInfo : public engine::Component {
public:
    GAME_TYPE_KEY(PlayerInfo);
};

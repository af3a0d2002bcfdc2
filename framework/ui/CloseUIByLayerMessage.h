#pragma once
#include <string>

#include "framework/core/GameMessage.h"

// Close the open screens of one layer, newest first; on the UI module's bus.
class CloseUIByLayerMessage : public GameMessage {
public:
    GAME_TYPE_KEY(CloseUIByLayerMessage);
    CloseUIByLayerMessage() : GameMessage(TYPE) {}

    std::string CloseLayer;
    void Assemble(std::string layer) { CloseLayer = std::move(layer); }
    void Reset() override { CloseLayer.clear(); }
};

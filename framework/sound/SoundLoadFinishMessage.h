#pragma once
#include "framework/core/GameMessage.h"

class Audio;

// A clip finished loading and its audio started; the sound module files the audio under its
// category. Keeps its audio until reassembled.
class SoundLoadFinishMessage : public GameMessage {
public:
    GAME_TYPE_KEY(SoundLoadFinishMessage);
    SoundLoadFinishMessage() : GameMessage(TYPE) {}

    ::Audio* Audio = nullptr;
    void Assemble(::Audio* audio) { Audio = audio; }
};

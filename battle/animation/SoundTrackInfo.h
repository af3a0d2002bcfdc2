#pragma once

// One timed sound cue of an animation row.
class SoundTrackInfo {
public:
    SoundTrackInfo(int soundID, float time) : SoundID(soundID), Time(time) {}

    void Reset() {
        ElapsedTime = 0;
        IsPlayed = false;
    }

    int SoundID = 0;
    float Time = 0; // seconds after the row starts
    float ElapsedTime = 0;
    bool IsPlayed = false;
};

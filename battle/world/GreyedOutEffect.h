#pragma once

// The battle camera's grey-scale amount: 0 in colour, 1 fully grey (a lost battle). The amount is
// kept here and handed to the battle camera once the rig carries one.
class GreyedOutEffect {
public:
    static void SetLuminosityAmount(float amount);
    static float LuminosityAmount() { return _luminosityAmount; }

private:
    static inline float _luminosityAmount = 0;
};

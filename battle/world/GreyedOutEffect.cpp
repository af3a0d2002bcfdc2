#include "battle/world/GreyedOutEffect.h"

#include <algorithm>

void GreyedOutEffect::SetLuminosityAmount(float amount) {
    _luminosityAmount = std::clamp(amount, 0.0f, 1.0f);
}

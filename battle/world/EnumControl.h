#pragma once

// The battle HUD's two move buttons.
enum class EnumControl { Undefined = 0, PressLeft = 1, PressRight = 2 };

#pragma once

// The judged result of a battle; written only by GameControlModule::JudgeResult.
enum class EnumGameResult { Undefined = 0, Win = 1, Lose = 2 };

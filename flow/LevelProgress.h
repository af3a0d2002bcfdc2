#pragma once
#include "battle/control/GameControlModule.h"

// The level progress as battle control reports it (GameControlModule reads the save):
// "LEVEL_PROGRESS" (the current level id, 1001 on a fresh install) and "CHAPTER_PROGRESS"
// (the chapter, 1). Level id = chapter x 1000 + position 1..6.
class LevelProgress {
public:
    static constexpr int FIRST_LEVEL = GameControlModule::FIRST_LEVEL;
    static constexpr int FIRST_CHAPTER = GameControlModule::FIRST_CHAPTER;

    static int CurrentLevel() { return GameControlModule::GetCurrenLevel(); }
    static int CurrentChapter() { return GameControlModule::GetCurrentChapter(); }
    // Position 1..6 of the level within its chapter.
    static int PositionOf(int levelId) { return levelId % 10; }
};

#pragma once

// The saved level progress, read the way battle control reports it: "LEVEL_PROGRESS" (the
// current level id, 1001 on a fresh install) and "CHAPTER_PROGRESS" (the chapter, 1).
// Level id = chapter x 1000 + position 1..6.
class LevelProgress {
public:
    static constexpr int FIRST_LEVEL = 1001;
    static constexpr int FIRST_CHAPTER = 1;

    static int CurrentLevel();
    static int CurrentChapter();
    // Position 1..6 of the level within its chapter.
    static int PositionOf(int levelId) { return levelId % 10; }
};

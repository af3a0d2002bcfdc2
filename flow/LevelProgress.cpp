/*
 * Reads the current level and chapter from the save, falling back to the first of each when
 * nothing is stored.
 */
#include "flow/LevelProgress.h"

#include <cstdint>

#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"

int LevelProgress::CurrentLevel() {
    return ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, FIRST_LEVEL);
}

int LevelProgress::CurrentChapter() {
    return ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::CHAPTER_PROGRESS, FIRST_CHAPTER);
}

/*
 * Places the story page on the normal layer through BaseUI.
 */
#include "screens/story/StoryUI.h"

#include "screens/UILayerDefine.h"

StoryUI::StoryUI()
    : BaseUI(TYPE, "StoryPage", "UI/StoryPage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}

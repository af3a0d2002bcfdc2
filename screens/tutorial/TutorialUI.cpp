/*
 * Hands the UI base the page's names, the top layer and addressable loading.
 */
#include "screens/tutorial/TutorialUI.h"

#include "screens/UILayerDefine.h"

TutorialUI::TutorialUI()
    : BaseUI(TYPE, "TutorialPage", "TutorialPage", UILayerDefine::TopLayer, EnumAssetLoadType::Addressable,
             false) {}

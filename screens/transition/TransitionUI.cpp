/*
 * Places the page between two screens on the top layer through BaseUI.
 */
#include "screens/transition/TransitionUI.h"

#include "screens/UILayerDefine.h"

TransitionUI::TransitionUI()
    : BaseUI(TYPE, "TransitionPage", "TransitionPage", UILayerDefine::TopLayer,
             EnumAssetLoadType::Addressable, false) {}

/*
 * Places the newbie pack offer on the normal layer through BaseUI.
 */
#include "screens/offers/NewsGiftUI.h"

#include "screens/UILayerDefine.h"

NewsGiftUI::NewsGiftUI()
    : BaseUI(TYPE, "NewsGiftPage", "UI/NewsGiftPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}

/*
 * Places the page for a sign-in day's reward on the normal layer through BaseUI.
 */
#include "screens/signin/SignInRewardUI.h"

#include "screens/UILayerDefine.h"

SignInRewardUI::SignInRewardUI()
    : BaseUI(TYPE, "SignInRewardPage", "UI/SignInRewardPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}

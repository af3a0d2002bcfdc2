/*
 * Places the seven-day sign-in page on the normal layer through BaseUI.
 */
#include "screens/signin/SignInUI.h"

#include "screens/UILayerDefine.h"

SignInUI::SignInUI()
    : BaseUI(TYPE, "SignInPage", "UI/SignInPage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}

/*
 * Places the account login page on the normal layer through BaseUI.
 */
#include "screens/login/LogInUI.h"

#include "screens/UILayerDefine.h"

LogInUI::LogInUI()
    : BaseUI(TYPE, "AccountLoginPage", "UI/AccountLoginPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}

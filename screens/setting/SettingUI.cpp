/*
 * Places the settings page on the normal layer through BaseUI.
 */
#include "screens/setting/SettingUI.h"

#include "screens/UILayerDefine.h"

SettingUI::SettingUI()
    : BaseUI(TYPE, "SettingPage", "UI/SettingPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}

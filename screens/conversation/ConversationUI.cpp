/*
 * Sets up the conversation page on the top layer, without view or control.
 */
#include "screens/conversation/ConversationUI.h"

#include "screens/UILayerDefine.h"

ConversationUI::ConversationUI()
    : BaseUI(TYPE, "ConversationPage", "ConversationPage", UILayerDefine::TopLayer,
             EnumAssetLoadType::Addressable, false) {}

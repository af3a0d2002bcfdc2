/*
 * Creates and frees the tips service where TipsManager is complete.
 */
#include "screens/UIAdvance.h"

#include "screens/tips/TipsManager.h"

UIAdvance::UIAdvance() : _tipsMgr(std::make_unique<TipsManager>()) {}
UIAdvance::~UIAdvance() = default;

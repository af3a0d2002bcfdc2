/*
 * Sets up the boot page on the top layer with its view and control, and passes a boot error on to
 * the view.
 */
#include "screens/loading/LoadingUI.h"

#include "flow/boot/LoadingProxy.h"
#include "screens/UILayerDefine.h"
#include "screens/loading/LoadingUIControl.h"
#include "screens/loading/LoadingUIView.h"

LoadingUI::LoadingUI()
    : BaseUI(TYPE, LoadingProxy::BOOT_PAGE, "UI/LoadingPage", UILayerDefine::TopLayer, EnumAssetLoadType::Addressable,
             true) {
    DoAddView<LoadingUIView>();
    DoAddControl<LoadingUIControl>();
}

void LoadingUI::ShowError(const std::string& error) {
    // Without a view the error is dropped here, since the page keeps no copy.
    if (LoadingUIView* view = DoGetView<LoadingUIView>())
        view->ShowError(error);
}

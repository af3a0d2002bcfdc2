/*
 * Takes a screen through load, show, hide and release. Open and Load record what is wanted in
 * _operationRequest and start the DoLoad coroutine if there is no page yet; when it ends,
 * OnLoadCompleted reads the request and goes to DoOpen or DoBackup. _state decides which calls
 * have an effect, and _root and _page together hold the instance and the asset behind it. Close
 * either parks the root for a quick reopen or gives both back.
 */
#include "framework/ui/BaseUI.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ResourceStore.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/LogModule.h"
#include "framework/ui/UIBaseData.h"
#include "framework/ui/UICloseMessage.h"
#include "framework/ui/UIEnableData.h"
#include "framework/ui/UILoadLoadFinishMessage.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIOpenMessage.h"
#include "framework/ui/UITouchControl.h"

BaseUI::BaseUI(std::string_view typeType, std::string instanceName, std::string resURL, std::string layer,
               EnumAssetLoadType assetLoadType, bool isReleaseOnClose)
    : MvcObject<InitParam>(typeType) {
    UIBaseData* baseData = DoAddData<UIBaseData>();
    if (baseData)
        baseData->Assemble(std::move(layer), std::move(resURL), std::move(instanceName), assetLoadType,
                           isReleaseOnClose);
    // A screen that names no store would never get a page; it stays without base data, so
    // Load and Open leave it alone.
    if (assetLoadType == EnumAssetLoadType::Undefined) {
        LogModule::Error(std::string("screen ") + std::string(typeType) + " has no asset load type");
    } else {
        _baseData = baseData;
    }
    _enableData = DoAddData<UIEnableData>();
    DoAddControl<UITouchControl>();
}

BaseUI::~BaseUI() {
    // Stopped before the release: DoLoad works on this object's members and must not resume once
    // they are gone.
    _loading.Stop();
    ReleaseRoot();
}

void BaseUI::Load() {
    // A Load during a load in flight returns here, so it cannot turn a pending Open back into a
    // hidden load.
    if (!_baseData || _state != EnumUIState::NotLoaded)
        return;
    _operationRequest = EnumUIOperationRequest::Load;
    StartLoad();
}

void BaseUI::Open() {
    if (!_baseData)
        return;
    // Written before the state is looked at: during Loading this line is the whole effect. Load
    // followed by Open changes the request from Load to Open, and OnLoadCompleted then shows the
    // page instead of parking it.
    _operationRequest = EnumUIOperationRequest::Open;
    if (_state == EnumUIState::Closed) {
        DoOpen();
    } else if (_state == EnumUIState::NotLoaded) {
        StartLoad();
    }
}

void BaseUI::Close() {
    engine::SceneObject* root = _root.Get();
    if (_state != EnumUIState::Showing || !root)
        return;
    // Sent while the state is still Showing and the parts are not yet deinitialised, so receivers
    // meet the screen intact.
    if (auto* msg = GameMessagePool::Get<UICloseMessage>()) {
        msg->Assemble(this);
        UIModule::DispatchMsg(msg);
    }
    OnClose();
    Deinit();
    if (_baseData->IsReleaseOnClose()) {
        // Back to NotLoaded because the page goes too; the next Open has to load again, whereas a
        // Closed screen goes straight to DoOpen.
        _state = EnumUIState::NotLoaded;
        ReleaseRoot();
    } else {
        _state = EnumUIState::Closed;
        root->SetActive(false);
        UIModule::BackUp(&root->GetTransform());
    }
}

void BaseUI::SetActive(bool state) {
    if (engine::SceneObject* root = _root.Get())
        root->SetActive(state);
}

void BaseUI::DoOpen() {
    engine::SceneObject* root = _root.Get();
    if (!root || !_baseData)
        return;
    UIModule::AddChild(_baseData->Layer(), root);
    root->SetActive(true);
    // Init gets the root's transform after the root has joined its layer and been activated.
    // Showing is set before OnOpen, so a Close called from that hook passes its state check.
    Init(InitParam(&root->GetTransform()));
    _state = EnumUIState::Showing;
    OnOpen();
    if (auto* msg = GameMessagePool::Get<UIOpenMessage>()) {
        msg->Assemble(this);
        UIModule::DispatchMsg(msg);
    }
}

void BaseUI::DoBackup() {
    engine::SceneObject* root = _root.Get();
    if (!root || !_baseData)
        return;
    root->SetName(_baseData->Name());
    UIModule::BackUp(&root->GetTransform());
    root->SetActive(false);
    // Closed is what lets a later Open show the parked root without a load.
    _state = EnumUIState::Closed;
}

void BaseUI::OnLoadCompleted() {
    if (!_root)
        return;
    _state = EnumUIState::ReadyToShow;
    switch (_operationRequest) {
    case EnumUIOperationRequest::Load:
        DoBackup();
        break;
    case EnumUIOperationRequest::Open:
        DoOpen();
        break;
    case EnumUIOperationRequest::DoNothing:
        break;
    }
    // Cleared after the switch has used it; the finish message follows, so its receivers see the
    // state that DoOpen or DoBackup left.
    _operationRequest = EnumUIOperationRequest::DoNothing;
    if (auto* msg = GameMessagePool::Get<UILoadLoadFinishMessage>())
        DispatchMsg(msg);
}

bool BaseUI::DoIsEnable() const {
    return _enableData && _enableData->IsEnabled();
}

void BaseUI::DoSetEnable(bool state) {
    if (_enableData)
        _enableData->SetIsEnabled(state);
}

// Without a host the state stays NotLoaded, so a later Open or Load gets here again.
void BaseUI::StartLoad() {
    if (!CoroutineScript::Instance()) {
        LogModule::Error("no routine host to load the page " + _baseData->Name());
        return;
    }
    _loading = CoroutineScript::Run(DoLoad(), "BaseUI.DoLoad");
}

engine::Routine BaseUI::DoLoad() {
    if (!_baseData)
        co_return;
    _state = EnumUIState::Loading;
    // An addressed page is looked up by the screen's name and awaited here; other types skip the
    // wait and are loaded by URL in MakeRoot.
    if (_baseData->AssetLoadType() == EnumAssetLoadType::Addressable) {
        engine::AssetStore* store = engine::AssetStore::Instance();
        if (store) {
            _page = store->LoadAsync<engine::TemplateAsset>(_baseData->Name());
            co_await _page;
        }
    }
    if (!MakeRoot()) {
        LogModule::Error(std::string(LOAD_FAILED) + _baseData->Url());
        // Nothing was shown and nothing is pending: the next Open or Load starts over.
        _state = EnumUIState::NotLoaded;
        _operationRequest = EnumUIOperationRequest::DoNothing;
        co_return;
    }
    OnLoadCompleted();
}

bool BaseUI::MakeRoot() {
    std::shared_ptr<engine::TemplateAsset> asset;
    if (_baseData->AssetLoadType() == EnumAssetLoadType::Addressable) {
        asset = _page.Result();
    } else {
        asset = engine::ResourceStore::Load<engine::TemplateAsset>(_baseData->Url());
    }
    // Instantiated without a parent; DoOpen or DoBackup places it afterwards.
    engine::SceneObject* root =
        asset && asset->objectTemplate ? asset->objectTemplate->Instantiate(nullptr) : nullptr;
    if (!root) {
        ReleaseRoot();
        return false;
    }
    _root = root;
    return true;
}

// Destroys the instance before releasing the page it was made from. Both members end up empty, so
// a second call, such as the destructor's after a releasing Close, does nothing.
void BaseUI::ReleaseRoot() {
    if (engine::SceneObject* root = _root.Get())
        engine::SceneObject::Destroy(root);
    _root.Reset();
    if (_page.Valid()) {
        if (engine::AssetStore* store = engine::AssetStore::Instance())
            store->Release(_page);
        _page = {};
    }
}

#pragma once
#include <string>
#include <string_view>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "framework/config/EnumAssetLoadType.h"
#include "framework/core/ClassKey.h"
#include "framework/ui/EnumUIOperationRequest.h"
#include "framework/ui/EnumUIState.h"
#include "framework/ui/InitParam.h"
#include "framework/ui/MvcObject.h"

class UIBaseData;
class UIEnableData;

// Base of every screen: an MVC owner with its page's asset description, its load state and
// the load, open and close cycle. Its first parts are always UIBaseData, UIEnableData and the
// UITouchControl; a screen's own constructor adds the rest.
//
// A page that fails to load is reported and the screen goes back to NotLoaded, so a later
// Open or Load tries again.
class BaseUI : public MvcObject<InitParam> {
public:
    GAME_TYPE_KEY(BaseUI);
    static constexpr const char* LOAD_FAILED = "Resource does not exist exception, path :";

    BaseUI(std::string_view typeType, std::string instanceName, std::string resURL, std::string layer,
           EnumAssetLoadType assetLoadType, bool isReleaseOnClose);
    ~BaseUI() override;

    // Loads the page and parks it hidden; only from NotLoaded.
    void Load();
    // Shows the screen: at once when parked, after its load otherwise; an open screen stays as it is.
    void Open();
    // Hides a showing screen: parked, or released when the screen says so.
    void Close();
    // Shows or hides the root object without any change of state.
    void SetActive(bool state);

    void DoOpen();
    void DoBackup();
    void OnLoadCompleted();
    bool DoIsEnable() const;
    void DoSetEnable(bool state);

    virtual void OnOpen() {}
    virtual void OnClose() {}

    UIBaseData* BaseData() const { return _baseData; }
    UIEnableData* EnableData() const { return _enableData; }
    engine::SceneObject* SelfRoot() const { return _root.Get(); }
    EnumUIState State() const { return _state; }
    EnumUIOperationRequest OperationRequest() const { return _operationRequest; }

private:
    void StartLoad();
    engine::Routine DoLoad();
    bool MakeRoot();
    void ReleaseRoot();

    UIBaseData* _baseData = nullptr;
    UIEnableData* _enableData = nullptr;
    EnumUIOperationRequest _operationRequest = EnumUIOperationRequest::DoNothing;
    engine::Ref<engine::SceneObject> _root;
    EnumUIState _state = EnumUIState::NotLoaded;
    // Keeps an addressed page loaded while its instance lives.
    engine::AssetHandle<engine::TemplateAsset> _page;
    engine::RoutineHandle _loading;
};

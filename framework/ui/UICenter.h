#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ClassKey.h"
#include "framework/core/Map.h"
#include "framework/ui/BaseUI.h"

class CloseAllUIMessage;
class CloseUIByLayerMessage;
class UICloseMessage;
class UICreateFinishMessage;
class UIOpenMessage;

// The registered screens by class, the open ones in opening order, and the pool that holds
// parked pages. Screens stay registered for the rest of the run.
class UICenter {
public:
    static constexpr const char* BACKUP_POOL_PATH = "Canvas/UIParent/BackupLayer/UIPool";

    UICenter();
    ~UICenter();
    UICenter(const UICenter&) = delete;
    UICenter& operator=(const UICenter&) = delete;

    void OnAssemble(engine::SceneObject* root);
    // Parks a page under the backup pool.
    void BackUp(engine::Transform* uiTransform);

    template <class T> T* GetUI() const {
        return dynamic_cast<T*>(_uis.GetDataByKey(ClassKey::GetType<T>()));
    }

    void OnUIOpen(UIOpenMessage* message);
    void OnUIClose(UICloseMessage* message);
    void OnUICreate(UICreateFinishMessage* finishMessage);
    void OnAllUIClose(CloseAllUIMessage* message);
    void OnCloseByLayerType(CloseUIByLayerMessage* msg);

    const std::vector<BaseUI*>& OpenedUIs() const { return _openedUIs; }
    engine::SceneObject* BackupPool() const { return _uiBackupPool.Get(); }

private:
    Map<std::string_view, BaseUI*> _uis;
    std::vector<std::unique_ptr<BaseUI>> _owned;
    std::vector<BaseUI*> _openedUIs;
    engine::Ref<engine::SceneObject> _uiBackupPool;
};

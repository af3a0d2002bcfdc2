/*
 * Keeps the screens in three containers that change through messages on the UI module's bus. A
 * create message builds a screen, an open message appends it to the open list and a close message
 * takes it out. _owned is the sole owner, while _uis and _openedUIs hold raw pointers to the same
 * screens. The two bulk closes walk the open list from newest to oldest, and the list may change
 * under them because a closing screen can come back through OnUIClose.
 */
#include "framework/ui/UICenter.h"

#include <algorithm>

#include "framework/ui/CloseAllUIMessage.h"
#include "framework/ui/CloseUIByLayerMessage.h"
#include "framework/ui/UIBaseData.h"
#include "framework/ui/UICloseMessage.h"
#include "framework/ui/UICreateFinishMessage.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIOpenMessage.h"

UICenter::UICenter() {
    UIModule::AddMsgListener<UIOpenMessage>(this, &UICenter::OnUIOpen);
    UIModule::AddMsgListener<UICloseMessage>(this, &UICenter::OnUIClose);
    UIModule::AddMsgListener<UICreateFinishMessage>(this, &UICenter::OnUICreate);
    UIModule::AddMsgListener<CloseAllUIMessage>(this, &UICenter::OnAllUIClose);
    UIModule::AddMsgListener<CloseUIByLayerMessage>(this, &UICenter::OnCloseByLayerType);
}

UICenter::~UICenter() {
    UIModule::RemoveMsgListener<CloseUIByLayerMessage>(this, &UICenter::OnCloseByLayerType);
    UIModule::RemoveMsgListener<CloseAllUIMessage>(this, &UICenter::OnAllUIClose);
    UIModule::RemoveMsgListener<UICreateFinishMessage>(this, &UICenter::OnUICreate);
    UIModule::RemoveMsgListener<UICloseMessage>(this, &UICenter::OnUIClose);
    UIModule::RemoveMsgListener<UIOpenMessage>(this, &UICenter::OnUIOpen);
    // The raw pointers go before the screens they point to, so neither container refers to a
    // destroyed screen.
    _openedUIs.clear();
    _uis.Clear();
    // Newest first, as they were made.
    while (!_owned.empty())
        _owned.pop_back();
}

void UICenter::OnAssemble(engine::SceneObject* root) {
    if (root)
        _uiBackupPool = root->Find(BACKUP_POOL_PATH);
}

void UICenter::BackUp(engine::Transform* uiTransform) {
    engine::SceneObject* pool = _uiBackupPool.Get();
    if (!pool || !uiTransform)
        return;
    uiTransform->GetSceneObject()->SetParent(pool, true);
}

void UICenter::OnUIOpen(UIOpenMessage* message) {
    if (!message->UI)
        return;
    // A screen that is already open keeps its place in the order instead of being listed twice.
    if (std::find(_openedUIs.begin(), _openedUIs.end(), message->UI) == _openedUIs.end())
        _openedUIs.push_back(message->UI);
}

void UICenter::OnUIClose(UICloseMessage* message) {
    if (!message->UI)
        return;
    auto it = std::find(_openedUIs.begin(), _openedUIs.end(), message->UI);
    if (it != _openedUIs.end())
        _openedUIs.erase(it);
}

void UICenter::OnUICreate(UICreateFinishMessage* finishMessage) {
    if (!finishMessage->Creator)
        return;
    // A class registered twice keeps its first screen; no second one is made (or loaded).
    if (_uis.ContainsKey(finishMessage->Type))
        return;
    std::unique_ptr<BaseUI> ui = finishMessage->Creator->Create();
    if (!ui)
        return;
    BaseUI* raw = ui.get();
    // Owned and registered before Load, so that anything the load sets off can already find the
    // screen through GetUI.
    _owned.push_back(std::move(ui));
    _uis.Add(finishMessage->Type, raw);
    if (finishMessage->IsLoad)
        raw->Load();
}

void UICenter::OnAllUIClose(CloseAllUIMessage* /*message*/) {
    const std::size_t count = _openedUIs.size();
    // Counting down keeps the remaining indexes right when Close removes its own entry: with A, B,
    // C open, i = 2 closes C, and i = 1 still means B. The bound is tested again because one Close
    // may remove several entries.
    for (std::size_t i = count; i-- > 0;)
        if (i < _openedUIs.size() && _openedUIs[i])
            _openedUIs[i]->Close();
    _openedUIs.clear();
}

void UICenter::OnCloseByLayerType(CloseUIByLayerMessage* msg) {
    const std::size_t count = _openedUIs.size();
    for (std::size_t i = count; i-- > 0;) {
        if (i >= _openedUIs.size())
            continue;
        BaseUI* ui = _openedUIs[i];
        // A screen without base data has no layer to compare, so it stays open.
        if (!ui || !ui->BaseData() || ui->BaseData()->Layer() != msg->CloseLayer)
            continue;
        ui->Close();
        // Searched again by pointer, as Close may have removed the entry or shifted it to another
        // index.
        auto it = std::find(_openedUIs.begin(), _openedUIs.end(), ui);
        if (it != _openedUIs.end())
            _openedUIs.erase(it);
    }
}

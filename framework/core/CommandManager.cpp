#include "framework/core/CommandManager.h"

#include <exception>
#include <string>

#include "framework/core/LogModule.h"

void CommandManager::RunQueue() {
    _isRunning = true;
    while (!_commandHolders.Empty()) {
        CommandHolder* holder = _commandHolders.PopFront();
        if (!holder)
            continue;
        // A failing command is logged and the queue goes on; left running, the flag would hold
        // every later command back for good.
        try {
            holder->Run();
        } catch (const std::exception& e) {
            LogModule::Error(std::string("command ") + std::string(holder->ObjectType()) +
                             " failed: " + e.what());
        } catch (...) {
            LogModule::Error(std::string("command ") + std::string(holder->ObjectType()) + " failed");
        }
        holder->Release();
        CommandPool::Release(holder);
    }
    _isRunning = false;
}

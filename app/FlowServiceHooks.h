#pragma once

namespace app {

// Connects the game flow's analytics events and the boot preload's service start-ups to the
// outside-service wrappers, which sit above the flow.
void InstallFlowServiceHooks();

} // namespace app

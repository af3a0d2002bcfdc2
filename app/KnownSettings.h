#pragma once
#include <span>

#include "engine/core/SettingKey.h"

namespace app {

// Every setting the game reads, with its type: the keys of content/settings.json and those the
// code reads with a default. The command line may set only these.
std::span<const engine::SettingKey> KnownSettings();

} // namespace app

#pragma once

// Registers the battle's components by type name, so that object templates (effects, roles,
// projectiles) can name them. Called by the battle modules that load such templates and by the
// content validator before it reads them.
void RegisterBattleComponents();

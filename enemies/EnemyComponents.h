#pragma once

// Registers the enemies' components by type name, so that the enemy templates can name them, and
// gives the buffs the chicken they spawn. Called before any enemy template is read: by the game
// at start-up and by the content validator.
void RegisterEnemyComponents();

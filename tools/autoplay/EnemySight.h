#pragma once
#include "engine/core/Vector.h"

class BaseRole;

namespace autoplay {

// What a player can tell of an enemy by looking at it and at the battle view: where its body
// is, how big it is, how far its shots reach and how fast it comes.
namespace sight {

// The middle of the enemy's body: a walker's position is at its feet.
engine::Vector3 BodyCentre(const BaseRole& enemy);
// How much wider than a small enemy the enemy's body is, from its middle; 0 for small ones.
float ExtraBody(const BaseRole& enemy);
// How far from the player an enemy starts to hurt: its shots' reach, or 0 for touching.
float ShotReach(const BaseRole& enemy);
float Speed(const BaseRole& enemy);
// A building is no one's target: it stands until it is passed or shot down.
bool IsBuilding(const BaseRole& enemy);
// It walks the road (the fliers over it only dive at the craft).
bool IsWalker(const BaseRole& enemy);
// Seconds before the enemy can hurt the craft at `player`: to the edge of its shots' reach, or
// to touching, at its speed.
float HurtSeconds(const BaseRole& enemy, engine::Vector3 player);
// Inside the battle camera's view, by a margin.
bool OnScreen(engine::Vector3 at);
float Distance(engine::Vector3 a, engine::Vector3 b);

} // namespace sight
} // namespace autoplay

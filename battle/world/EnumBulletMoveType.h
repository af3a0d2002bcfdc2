#pragma once

// How a bullet row's projectile flies (its MoveType column).
enum class EnumBulletMoveType { Undefined = 0, Straight = 1, TargetTracing = 2, Missile = 3, Parabola = 4 };

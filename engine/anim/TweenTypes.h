#pragma once

namespace engine {

// What a tween does when a loop ends: start over, run back, or start over from where it ended.
// Sequences treat Incremental as Restart.
enum class EnumLoopType { Undefined = 0, Restart, Yoyo, Incremental };

// Which clock moves a tween: the scaled frame time, the unscaled one, or only ManualUpdate.
enum class EnumTweenUpdate { Undefined = 0, Normal, Unscaled, Manual };

// Shake directions: Full jitters direction and amplitude, Harmonic keeps even swings.
enum class EnumShakeRandomness { Undefined = 0, Full, Harmonic };

} // namespace engine

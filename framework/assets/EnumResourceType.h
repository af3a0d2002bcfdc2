#pragma once

// What a load request loads. Only GameObject (an object template) gets a pre-made copy; an
// AudioClip is loaded (a synthesised one rendered) ahead so that its first play costs nothing.
enum class EnumResourceType {
    Undefined = 0,
    SceneObject = 1,
    GameObject = 2,
    Sprite = 3,
    AudioClip = 4,
};

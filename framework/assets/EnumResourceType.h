#pragma once

// What a load request loads. Only GameObject (an object template) gets a pre-made copy.
enum class EnumResourceType {
    Undefined = 0,
    SceneObject = 1,
    GameObject = 2,
    Sprite = 3,
};

/*
 * Names the keys in one place so that reading and writing use the same spelling; changing a text
 * makes files written with the old one unreadable wherever the key is required.
 */
#pragma once
#include <string_view>

// Every key of a level file, and the address prefix of layer sprites. The texts are short
// because a level file repeats them thousands of times.
class JsonSerilizeConst {
public:
    static constexpr std::string_view LayerResourceAddressPath = "SceneTexture/";
    static constexpr std::string_view ClassKey = "Cl";
    static constexpr std::string_view SceneLayer = "S_Lay";
    static constexpr std::string_view BattleLayer = "B_Lay";
    static constexpr std::string_view BattleType = "B_Ty";
    // Shared by the waves, the layer object list and the loot list, where it stands beside the
    // elements "0" to n-1. An empty loot list is written with null here, the other two with 0.
    static constexpr std::string_view ElementCount = "E_Cou";
    static constexpr std::string_view ResourceAddress = "R_Add";
    static constexpr std::string_view CostumeName = "C_Na";
    static constexpr std::string_view Index = "Idx";
    static constexpr std::string_view ParallaxEffectMultiplier = "P_Eff";
    static constexpr std::string_view AutoParallaxEffectMultiplier = "AP_Eff";
    static constexpr std::string_view InfiniteHorizontal = "I_Hor";
    static constexpr std::string_view InfiniteVertical = "I_Ver";
    // A two-component vector holds x and y alone.
    static constexpr std::string_view VectorAxisX = "x";
    static constexpr std::string_view VectorAxisY = "y";
    static constexpr std::string_view VectorAxisZ = "z";
    static constexpr std::string_view LayerObjectList = "LO_List";
    static constexpr std::string_view Transform = "Tran";
    // Holds the world position when the transform was written with isLocalPos false; the file does
    // not record which one it is.
    static constexpr std::string_view LocalPosition = "l_Pos";
    static constexpr std::string_view LocalScale = "l_Sca";
    static constexpr std::string_view LocalRotation = "l_Rot";
    static constexpr std::string_view SpriteRenderer = "S_Ren";
    // One less than the engine's value: 0 simple, 1 sliced, 2 tiled.
    static constexpr std::string_view DrawMode = "D_M";
    static constexpr std::string_view SpriteSize = "S_Size";
    static constexpr std::string_view WaveType = "W_Ty";
    static constexpr std::string_view IsEndWave = "I_EW";
    static constexpr std::string_view SpawnDelay = "S_De";
    static constexpr std::string_view SpawnData = "S_Da";
    static constexpr std::string_view SpawnGUID = "S_GUID";
    static constexpr std::string_view SpawnEnemyID = "SE_ID";
    // An object with its own element count, not a JSON array.
    static constexpr std::string_view LootProperty = "L_Prop";
    static constexpr std::string_view LootDefine = "L_Def";
    static constexpr std::string_view LootAmount = "L_Amo";
    static constexpr std::string_view WaveTrigger = "W_Tri";
    static constexpr std::string_view BuildingSpawn = "B_S";
};

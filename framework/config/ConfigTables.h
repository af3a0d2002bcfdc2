#pragma once
#include "framework/config/ConfigOf.h"

// Every table of the game, each a ConfigOf. Only the row types are declared here: a file that
// reads a table also includes its row's header (e.g. EnemyTemplate.h), so a change to one row
// rebuilds only the files that read it.

// The tables loaded from files, in the order the config module loads them, as
// X(table class, row type, asset name).
#define GAME_CONFIG_TABLES(X)                                                                                \
    /* Animation clips with their timed cues. */                                                             \
    X(AnimationConfig, AnimationTemplate, "AnimationTemplate")                                               \
    /* Projectile kinds. */                                                                                  \
    X(BulletConfig, BulletTemplate, "BulletTemplate")                                                        \
    /* Buff kinds. */                                                                                        \
    X(BuffConfig, BuffTemplate, "BuffTemplate")                                                              \
    /* Chapters and their boss display models. */                                                            \
    X(ChapterConfig, ChapterTemplate, "ChapterTemplate")                                                     \
    /* Visual effects. */                                                                                    \
    X(EffectConfig, EffectTemplate, "EffectTemplate")                                                        \
    /* Enemy and boss kinds. */                                                                              \
    X(EnemyConfig, EnemyTemplate, "EnemyTemplate")                                                           \
    /* Health-limit prices, keyed by the current limit plus 3996. */                                         \
    X(HpBuyingConfig, HPBuyingTemplate, "HpBuyingTemplate")                                                  \
    /* Texts by text key. */                                                                                 \
    X(LocalizationConfig, LocalizationTemplate, "LocalizationTemplate")                                      \
    /* Levels, from 1001. */                                                                                 \
    X(LevelConfig, LevelTemplate, "LevelTemplate")                                                           \
    /* Leg prices, keyed by the current leg count plus 2999. */                                              \
    X(LegsBuyingConfig, LegsBuyingTemplate, "LegsBuyingTemplate")                                            \
    /* Playable roles. */                                                                                    \
    X(RoleConfig, RoleTemplate, "RoleTemplate")                                                              \
    /* Sign-in rewards by day. */                                                                            \
    X(SignInRewardConfig, SignInTemplate, "SignInTemplate")                                                  \
    /* Skills. */                                                                                            \
    X(SkillConfig, SkillTemplate, "SkillTemplate")                                                           \
    /* Slot prices, keyed by the current slot count minus 1. */                                              \
    X(SlotConfig, SlotTemplate, "SlotTemplate")                                                              \
    /* Story cut-scenes. */                                                                                  \
    X(StoryConfig, StoryTemplate, "StoryTemplate")                                                           \
    /* Sounds, music and UI sounds by sound id. */                                                           \
    X(SoundConfig, SoundTemplate, "SoundTemplate")                                                           \
    /* Tip lists ("LoadingTips", "WeaponTips"). */                                                           \
    X(TipsConfig, TipsTemplate, "TipsTemplate")                                                              \
    /* Weapons. */                                                                                           \
    X(TentacleConfig, TentacleTemplate, "TentacleTemplate")                                                  \
    /* Tutorial triggers. */                                                                                 \
    X(TutorialControllerConfig, TutorialControllerTemplate, "TutorialControllerTemplate")                    \
    /* Tutorial and story steps. */                                                                          \
    X(TutorialConfig, TutorialTemplate, "TutorialTemplate")                                                  \
    /* Popup chances shipped with the game. */                                                               \
    X(LocalPopupConfig, RemoteTemplate, "RemoteTemplate")                                                    \
    /* Popup parameters shipped with the game. */                                                            \
    X(LocalPopupParamConfig, PopupParamTemplate, "PopupParamTemplate")                                       \
    /* In-app purchase products. */                                                                          \
    X(IAPConfig, IAPTemplate, "IAPTemplate")                                                                 \
    /* Battle cut-scenes. */                                                                                 \
    X(CameraControllerConfig, CameraControllerTemplate, "CameraControllerTemplate")                          \
    /* Camera tracks of battle cut-scenes. */                                                                \
    X(CameraScriptConfig, CameraScriptTemplate, "CameraScriptTemplate")                                      \
    /* Boss tracks of battle cut-scenes. */                                                                  \
    X(PerformanceScriptConfig, PerformanceScriptTemplate, "PerformanceScriptTemplate")

// The popup tables filled from remote values instead of files, as
// X(table class, row type, asset name, remote value); RemotePopupTables puts them in force only
// once both are set.
#define GAME_REMOTE_CONFIG_TABLES(X)                                                                         \
    X(RemotePopupConfig, RemoteTemplate, "RemoteTemplate", "Popup_Chance")                                   \
    X(RemotePopupParamConfig, PopupParamTemplate, "PopupParamTemplate", "Popup_Param")

#define GAME_DECLARE_CONFIG_TABLE(Config, Row, ...)                                                          \
    struct Row;                                                                                              \
    using Config = ConfigOf<Row, #Config, __VA_ARGS__>;
GAME_CONFIG_TABLES(GAME_DECLARE_CONFIG_TABLE)
GAME_REMOTE_CONFIG_TABLES(GAME_DECLARE_CONFIG_TABLE)
#undef GAME_DECLARE_CONFIG_TABLE

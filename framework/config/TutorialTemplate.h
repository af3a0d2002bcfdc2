/*
 * Gathers the settings of one step in a single flat row: when it continues, where to click, how
 * the finger is shown and what is spoken. Fields pairs each column name with its member, so
 * generic code can fill or read the row without knowing the struct. No rule between the columns is
 * enforced here.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One tutorial or story step.
struct TutorialTemplate {
    int Key = 0;
    // An int like Key, and 0 unless the row is given another value.
    int NextID = 0;
    int StartWaitTime = 0;
    bool IsPauseGame = false;
    int TutorialContinueType = 0;
    int TutorialContinueCondition = 0;
    std::string TutorialContinueParam;
    bool ShowContinueButton = false;
    bool EnableTutorialLayer = false;
    // Both this flag and ConversationIsValid start as false, so a default-built row has neither
    // set.
    bool TutorialIsValid = false;
    std::string ClickPosition;
    int ClickReferenceType = 0;
    int ClickReferenceID = 0;
    int ClickExtraParam = 0;
    int ClickSize = 0;
    std::string ClickOffset;
    int ClickWaitTime = 0;
    bool IsFingerFlip = false;
    std::string FingerOffset;
    bool ShowFinger = false;
    bool ConversationIsValid = false;
    int BGType = 0;
    std::string BGRes;
    int SpeakRole = 0;
    std::string SpeakLocID;
    bool IsHideRole = false;

    // Naming the key by member pointer lets generic code find it although it is called Key here
    // and ID in other row types.
    static constexpr auto KEY = &TutorialTemplate::Key;
    static ConfigFieldList<TutorialTemplate> Fields() {
        // Covers all 26 members, of int, bool and text type. Name and pointer are matched by hand:
        // a pointer to the wrong member of the same type, such as ClickOffset for FingerOffset,
        // would still compile.
        static const ConfigField<TutorialTemplate> FIELDS[] = {
            {"Key", &TutorialTemplate::Key},
            {"NextID", &TutorialTemplate::NextID},
            {"StartWaitTime", &TutorialTemplate::StartWaitTime},
            {"IsPauseGame", &TutorialTemplate::IsPauseGame},
            {"TutorialContinueType", &TutorialTemplate::TutorialContinueType},
            {"TutorialContinueCondition", &TutorialTemplate::TutorialContinueCondition},
            {"TutorialContinueParam", &TutorialTemplate::TutorialContinueParam},
            {"ShowContinueButton", &TutorialTemplate::ShowContinueButton},
            {"EnableTutorialLayer", &TutorialTemplate::EnableTutorialLayer},
            {"TutorialIsValid", &TutorialTemplate::TutorialIsValid},
            {"ClickPosition", &TutorialTemplate::ClickPosition},
            {"ClickReferenceType", &TutorialTemplate::ClickReferenceType},
            {"ClickReferenceID", &TutorialTemplate::ClickReferenceID},
            {"ClickExtraParam", &TutorialTemplate::ClickExtraParam},
            {"ClickSize", &TutorialTemplate::ClickSize},
            {"ClickOffset", &TutorialTemplate::ClickOffset},
            {"ClickWaitTime", &TutorialTemplate::ClickWaitTime},
            {"IsFingerFlip", &TutorialTemplate::IsFingerFlip},
            {"FingerOffset", &TutorialTemplate::FingerOffset},
            {"ShowFinger", &TutorialTemplate::ShowFinger},
            {"ConversationIsValid", &TutorialTemplate::ConversationIsValid},
            {"BGType", &TutorialTemplate::BGType},
            {"BGRes", &TutorialTemplate::BGRes},
            {"SpeakRole", &TutorialTemplate::SpeakRole},
            {"SpeakLocID", &TutorialTemplate::SpeakLocID},
            {"IsHideRole", &TutorialTemplate::IsHideRole},
        };
        // The array is static, so it is still there after the return, even for a list that only
        // refers to it.
        return FIELDS;
    }
};

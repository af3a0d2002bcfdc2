/*
 * Names the states of the twin fight in four separate enums, one for the whole boss and one each
 * for head, body and combined form.
 */
#pragma once

// The phases of the twin boss and of each of its parts.
struct TwinsBossScript {
    enum class TwinsBossPhase {
        Undefined = 0,
        CloseCombat = 1,
        DashCombat = 2,
        Transform = 3,
        CombinedCombat = 4
    };
    enum class TwinHeadPhase {
        Undefined = 0,
        MoveOut = 1,
        Wait = 2,
        Dash = 3,
        AttackMyBrother = 4,
        Stun = 5,
        OutScreen = 6,
        Complete = 7
    };
    // The same name has different numbers across these enums: Stun is 5 for the head, 4 here and 8
    // when combined, so never carry a phase over by its number.
    enum class TwinBodyPhase {
        Undefined = 0,
        MoveToPosition = 1,
        ResetPosition = 2,
        Shooting = 3,
        Stun = 4,
        OutScreen = 5,
        Complete = 6,
        MoveOut = 7
    };
    enum class TwinCombinedPhase {
        Undefined = 0,
        CombinedTransfer = 1,
        Shooting = 2,
        MoveOut = 3,
        MoveToShootingPos = 4,
        Dash = 5,
        EasyDash = 6,
        MoveToStun = 7,
        Stun = 8,
        DashBreak = 9
    };
};

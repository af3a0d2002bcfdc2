#pragma once

// What a screen does once the load in flight completes.
enum class EnumUIOperationRequest {
    DoNothing = 0,
    Load = 1,
    Open = 2,
};

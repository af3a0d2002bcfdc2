#pragma once

// Where a screen is in its load and show cycle. ReadyToShow lasts only while a load completes.
enum class EnumUIState {
    NotLoaded = 0,
    Loading = 1,
    ReadyToShow = 2,
    Closed = 3,
    Showing = 4,
};

#pragma once
#include <string>

enum class EnumConfigLoadStatus {
    Undefined = 0,
    Loaded,  // the text was an array of rows (possibly none) and every row was taken
    Empty,   // the text was empty: the table stays empty and loading goes on
    Skipped, // the table's load type names no store
    Missing, // the file does not exist
    Invalid, // the text is not JSON, not an array of rows, or a row does not fit
};

// Outcome of loading one table; Error is the first problem as one line for the log and the screen.
struct ConfigLoadResult {
    EnumConfigLoadStatus Status = EnumConfigLoadStatus::Undefined;
    std::string Error;

    bool Ok() const {
        return Status == EnumConfigLoadStatus::Loaded || Status == EnumConfigLoadStatus::Empty ||
               Status == EnumConfigLoadStatus::Skipped;
    }
};

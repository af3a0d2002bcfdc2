#pragma once

enum class EnumConfigLoadStatus {
    Undefined = 0,
    Loaded,  // the text was an array of rows (possibly none) and every row was taken
    Empty,   // the text was empty: the table stays empty and loading goes on
    Skipped, // the table's load type names no store
    Missing, // the file does not exist
    Invalid, // the text is not JSON, not an array of rows, or a row does not fit
};

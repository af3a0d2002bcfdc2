#pragma once
#include <string>
#include <vector>

enum class EnumConfigSeverity { Undefined = 0, Error, Warning };

// One thing wrong with a content file, addressed by file, row and field.
struct ConfigProblem {
    EnumConfigSeverity Severity = EnumConfigSeverity::Error;
    std::string File;  // as addressed under content/, e.g. "Config/EnemyTemplate.json"
    int Row = -1;      // index in the file's array of rows; -1 when the whole file is meant
    std::string Key;   // the row's key as text; empty when not known
    std::string Field; // member name; empty when the whole row is meant
    std::string Message;

    // "Config/EnemyTemplate.json: row 3 (key 2004): field "HP": expected a number"
    std::string ToString() const;
};

using ConfigProblemList = std::vector<ConfigProblem>;

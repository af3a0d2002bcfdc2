#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"

// Where in a table file a problem is: "row 3 (key 2004): field "HP"", leaving out what is not
// known (row -1: the whole file; empty key: not read yet; empty field: the whole row).
std::string ConfigWhere(int row, std::string_view key, std::string_view field);

// A problem of a table file; Text() reads
// "Config/EnemyTemplate.json: row 3 (key 2004): field "HP": expected a number".
engine::Problem ConfigProblem(std::string_view file, int row, std::string_view key, std::string_view field,
                              std::string message);

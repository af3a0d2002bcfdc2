/*
 * Builds the location part of table messages and joins it with file and message into a Problem.
 */
#include "framework/config/ConfigProblem.h"

std::string ConfigWhere(int row, std::string_view key, std::string_view field) {
    std::string where;
    // Row 0 is a real row, so only negative numbers mean none. The key is shown only with a row:
    // (-1, "2004", "HP") gives just field "HP".
    if (row >= 0) {
        where = "row " + std::to_string(row);
        if (!key.empty())
            where += " (key " + std::string(key) + ")";
    }
    if (!field.empty()) {
        if (!where.empty())
            where += ": ";
        where += "field \"" + std::string(field) + "\"";
    }
    return where;
}

engine::Problem ConfigProblem(std::string_view file, int row, std::string_view key, std::string_view field,
                              std::string message) {
    return engine::Problem(std::move(message), std::string(file), ConfigWhere(row, key, field));
}

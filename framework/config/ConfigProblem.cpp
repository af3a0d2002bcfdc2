#include "framework/config/ConfigProblem.h"

std::string ConfigProblem::ToString() const {
    std::string text = File;
    if (Row >= 0) {
        text += ": row " + std::to_string(Row);
        if (!Key.empty())
            text += " (key " + Key + ")";
    }
    if (!Field.empty())
        text += ": field \"" + Field + "\"";
    text += ": " + Message;
    return text;
}

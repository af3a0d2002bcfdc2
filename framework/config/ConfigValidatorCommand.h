#pragma once
#include <ostream>
#include <string>
#include <vector>

// The content validator's command line: validate_content <content-dir> [--strict-addresses].
// Prints one line per problem; returns 0 when there is no error, 1 when there is, 2 on bad usage.
class ConfigValidatorCommand {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out);
};

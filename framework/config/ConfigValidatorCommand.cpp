#include "framework/config/ConfigValidatorCommand.h"

#include <filesystem>

#include "framework/config/ConfigValidator.h"

int ConfigValidatorCommand::Run(const std::vector<std::string>& args, std::ostream& out) {
    std::string contentDir;
    ConfigValidatorOptions options;
    for (const auto& arg : args) {
        if (arg == "--strict-addresses") {
            options.StrictAddresses = true;
        } else if (!arg.empty() && arg[0] != '-' && contentDir.empty()) {
            contentDir = arg;
        } else {
            contentDir.clear();
            break;
        }
    }
    if (contentDir.empty()) {
        out << "usage: validate_content <content-dir> [--strict-addresses]\n";
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(contentDir, error)) {
        out << "error: " << contentDir << ": not a folder\n";
        return 1;
    }

    ConfigValidator validator(contentDir, options);
    for (const auto& problem : validator.Run())
        out << (problem.Severity == EnumConfigSeverity::Warning ? "warning: " : "error: ")
            << problem.ToString() << '\n';
    out << "validate_content: " << validator.ErrorCount() << " error(s), " << validator.WarningCount()
        << " warning(s) in " << contentDir << '\n';
    return validator.ErrorCount() == 0 ? 0 : 1;
}

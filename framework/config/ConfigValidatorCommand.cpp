/*
 * Turns the command-line words into a folder and options, runs the validator, and prints the
 * errors, then the warnings, then a line of totals that appears even when nothing was found.
 */
#include "framework/config/ConfigValidatorCommand.h"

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
            // An unknown option, an empty word or a second folder empties the folder again, so the
            // usage text below answers them all.
            contentDir.clear();
            break;
        }
    }
    if (contentDir.empty()) {
        out << "usage: validate_content <content-dir> [--strict-addresses]\n";
        return 2;
    }
    ConfigValidator validator(contentDir, options);
    validator.Run();
    for (const auto& problem : validator.Errors())
        out << "error: " << problem.Text() << '\n';
    for (const auto& problem : validator.Warnings())
        out << "warning: " << problem.Text() << '\n';
    out << "validate_content: " << validator.Errors().size() << " error(s), " << validator.Warnings().size()
        << " warning(s) in " << contentDir << '\n';
    // Warnings alone still give 0.
    return validator.Errors().empty() ? 0 : 1;
}

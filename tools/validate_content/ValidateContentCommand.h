#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "LevelFileCheck.h"
#include "battle/control/BattleComponents.h"
#include "enemies/EnemyComponents.h"
#include "framework/config/ConfigValidator.h"

// The content validator's command line: validate_content <content-dir> [--strict-addresses].
// The table validator's checks, then every level file through the game's level reader. Prints
// one line per problem; returns 0 when there is no error, 1 when there is, 2 on bad usage.
class ValidateContentCommand {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out) {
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
        // Effect, role and projectile templates name the battle's components.
        RegisterBattleComponents();
        RegisterEnemyComponents();
        ConfigValidator validator(contentDir, options);
        validator.Run();
        std::vector<engine::Problem> errors = validator.Errors();
        std::vector<engine::Problem> warnings = validator.Warnings();
        LevelFileCheck(contentDir).Run(errors, warnings);
        for (const auto& problem : errors)
            out << "error: " << problem.Text() << '\n';
        for (const auto& problem : warnings)
            out << "warning: " << problem.Text() << '\n';
        out << "validate_content: " << errors.size() << " error(s), " << warnings.size() << " warning(s) in "
            << contentDir << '\n';
        return errors.empty() ? 0 : 1;
    }
};

#include <cstdio>
#include <string>

#include "app/GameApp.h"
#include "engine/core/AppOptions.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string error;
    if (!engine::AppOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), engine::AppOptions::Usage());
        return 2;
    }
    return app::RunGame(options);
}

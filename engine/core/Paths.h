#pragma once
#include <string>

namespace engine {

// Where the game's content is read from and its data (save, log, preferences) written to.
class Paths {
public:
    static const std::string& ContentDir() { return _contentDir; }
    static const std::string& DataDir() { return _dataDir; }
    static void SetContentDir(std::string dir) { _contentDir = std::move(dir); }
    static void SetDataDir(std::string dir) { _dataDir = std::move(dir); }
    // content/ next to the executable, in the working folder, or in the source tree.
    static std::string FindContentDir();
    // The platform's per-user folder for this game.
    static std::string DefaultDataDir();
    static std::string InContent(const std::string& relative) { return _contentDir + "/" + relative; }
    static std::string InData(const std::string& relative) { return _dataDir + "/" + relative; }

private:
    static inline std::string _contentDir;
    static inline std::string _dataDir;
};

} // namespace engine

// make_skeleton: writes skeleton files from creature descriptions.
//   make_skeleton [--out DIR] Skeletons/Crab.creature.json ...
// Each "<name>.creature.json" becomes "<name>.skel.json" beside it (or in DIR).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonMaker.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* DESCRIPTION_SUFFIX = ".creature.json";
constexpr const char* SKELETON_SUFFIX = ".skel.json";

std::string OutputName(const fs::path& input) {
    std::string name = input.filename().string();
    std::string suffix = DESCRIPTION_SUFFIX;
    // The double suffix is cut whole, since stem() drops only the last part: "Crab.creature.json"
    // gives "Crab", where stem() would leave "Crab.creature". The strict comparison keeps a file
    // named just ".creature.json" from ending up with an empty name.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    else
        name = input.stem().string();
    return name + SKELETON_SUFFIX;
}

bool MakeOne(const fs::path& input, const fs::path& outDir) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be opened\n", input.string().c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Made in full before any output is opened, so a bad description leaves an existing skeleton
    // as it was.
    engine::Result<std::string> made = engine::SkeletonMaker::MakeText(text.str(), input.string());
    if (!made) {
        std::fprintf(stderr, "%s\n", made.Error().Text().c_str());
        return false;
    }
    const std::string& skeleton = *made;
    fs::path out = (outDir.empty() ? input.parent_path() : outDir) / OutputName(input);
    fs::path temp = out;
    // The temporary file stands in the same directory as the result, so the rename need not move
    // data between file systems.
    temp += ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << skeleton;
        // Flushing brings out errors still hidden in the buffer, such as a full disk, before the
        // old file is replaced. The block then closes the stream ahead of the rename.
        if (!file.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", temp.string().c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, out, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot be written: %s\n", out.string().c_str(), ec.message().c_str());
        return false;
    }
    std::printf("%s\n", out.string().c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    fs::path outDir;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            // Files are made only after all arguments are read, so the directory holds for every
            // input, wherever it stands; the last one given wins.
            outDir = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: make_skeleton [--out DIR] NAME.creature.json ...\n");
            return 0;
        } else {
            inputs.emplace_back(arg);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: make_skeleton [--out DIR] NAME.creature.json ...\n");
        return 2;
    }
    bool ok = true;
    // MakeOne stands left of the &&, so the remaining inputs are still made after one fails.
    for (const fs::path& input : inputs)
        ok = MakeOne(input, outDir) && ok;
    return ok ? 0 : 1;
}

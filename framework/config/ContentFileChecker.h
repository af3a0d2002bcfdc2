#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"

// What a content file is, and so which of the game's readers reads it.
enum class EnumContentFileKind {
    Undefined = 0,
    Table,         // Config/*.json: read by the table checks
    LevelFile,     // LevelData/*.json: read by the level-file check
    Settings,      // settings.json beside the content
    ObjectTemplate, // pages (*.prefab.json) and the templates tables give by address
    SpriteAtlas,   // *.atlas.json
    Skeleton,      // *.skel.json
    Creature,      // *.creature.json: the description a skeleton is made from
    Curve,         // *.curve.json
    ClipStates,    // *.clips.json
    Picture,       // *.png, and the vector pictures (*.json under a Pictures folder or UI/)
    AudioClip,     // *.wav, *.ogg, and the synth descriptors (*.json under Audio/)
    Unknown,       // a file no reader takes
};

// Reads every content file the game loads (pages and other object templates, atlases, pictures,
// skeletons and the descriptions they are made from, curves, clip states, sound files and synth
// descriptors, settings) with the reader the game uses for it, and reports each file that does not
// read, naming the file and, where the reader says, the place inside it.
class ContentFileChecker {
public:
    explicit ContentFileChecker(std::string contentDir);

    // Every file under the folder but the tables and level files, in path order.
    void Run(std::vector<engine::Problem>& errors, std::vector<engine::Problem>& warnings) const;
    // One file, by its path relative to the content folder.
    engine::Status Check(const std::string& relative) const;

    static EnumContentFileKind KindOf(std::string_view relative);
    // Lets templates name every component the engine and the framework register, as the game does
    // before it loads a page.
    static void RegisterComponents();

private:
    engine::Status Read(EnumContentFileKind kind, const std::string& relative) const;
    engine::Status CheckTemplate(const std::string& text, const std::string& relative) const;
    engine::Status CheckPicture(const std::string& path, const std::string& relative) const;

    std::string _contentDir;
};

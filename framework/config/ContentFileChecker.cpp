/*
 * Reads each content file with the reader for its kind and keeps only the problem, if there is
 * one; what was loaded is thrown away. KindOf picks the kind from the relative path alone, and
 * Read hands the file to the matching reader. Run does this for the whole folder, after
 * registering the component types that object templates are checked against. Tables and level
 * files are recognised but left out of Run, because ConfigValidator checks them itself.
 */
#include "framework/config/ContentFileChecker.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationRegistration.h"
#include "engine/anim/ClipController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonMaker.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/assets/ContentFile.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteAssetKind.h"
#include "engine/render/VectorPicture.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/SpriteAtlas.h"
#include "framework/ui/UIComponentRegistration.h"

namespace fs = std::filesystem;

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test comes first because the subtraction is unsigned and would wrap round for a
    // text shorter than the ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}
bool HasFolder(std::string_view relative, std::string_view folder) {
    // The slashes make only a whole folder name match: "Pictures/a.json" and
    // "Enemies/Pictures/a.json" do, "OldPictures/a.json" does not.
    return StartsWith(relative, std::string(folder) + "/") ||
           relative.find("/" + std::string(folder) + "/") != std::string_view::npos;
}

// A reader's problem told as being in this file: its own file name (a path or an address) is replaced
// by the path under the content folder, which is what the person fixing it looks for.
engine::Problem InFile(engine::Problem problem, const std::string& relative) {
    problem.file = relative;
    return problem;
}

} // namespace

ContentFileChecker::ContentFileChecker(std::string contentDir) : _contentDir(std::move(contentDir)) {}

// The first match wins, so the order of the tests is part of the rule. The folders come first:
// anything under Config/ counts as a table, whatever its extension. Comparison is by exact letter
// case, so "a.PNG" is Unknown.
EnumContentFileKind ContentFileChecker::KindOf(std::string_view relative) {
    if (StartsWith(relative, "Config/"))
        return EnumContentFileKind::Table;
    if (StartsWith(relative, "LevelData/"))
        return EnumContentFileKind::LevelFile;
    if (relative == "settings.json")
        return EnumContentFileKind::Settings;
    // The double extensions must be tested before the plain .json cases further down, or
    // "UI/Shop.prefab.json" would be taken for a picture.
    if (EndsWith(relative, ".prefab.json"))
        return EnumContentFileKind::ObjectTemplate;
    if (EndsWith(relative, SpriteAtlas::EXTENSION))
        return EnumContentFileKind::SpriteAtlas;
    if (EndsWith(relative, ".skel.json"))
        return EnumContentFileKind::Skeleton;
    if (EndsWith(relative, ".creature.json"))
        return EnumContentFileKind::Creature;
    if (EndsWith(relative, ".curve.json"))
        return EnumContentFileKind::Curve;
    if (EndsWith(relative, ".clips.json"))
        return EnumContentFileKind::ClipStates;
    if (EndsWith(relative, ".png"))
        return EnumContentFileKind::Picture;
    if (EndsWith(relative, ".wav") || EndsWith(relative, ".ogg"))
        return EnumContentFileKind::AudioClip;
    // Past this point only .json files without a special ending remain, and their folder decides:
    // "Audio/shot.json" is a sound, "UI/icon.json" a picture and "Role/hero.json" an object
    // template.
    if (!EndsWith(relative, ".json"))
        return EnumContentFileKind::Unknown;
    if (StartsWith(relative, "Audio/"))
        return EnumContentFileKind::AudioClip;
    if (HasFolder(relative, "Pictures") || StartsWith(relative, "UI/"))
        return EnumContentFileKind::Picture;
    // Role/, Tentacle/, Chapter/ and the like: the display models tables give by address.
    return EnumContentFileKind::ObjectTemplate;
}

// CheckTemplate depends on this, since a component type that was not registered counts as unknown.
// Run calls it first; Check does not, so the types must be registered before Check is given an
// object template. A new component used in templates needs its registration added here.
void ContentFileChecker::RegisterComponents() {
    engine::UISystem::RegisterComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterSkeletonComponents();
    engine::PhysicsWorld::RegisterComponents();
    engine::ComponentRegistry::Register<engine::AudioSource>();
    engine::ComponentRegistry::Register<engine::AudioListener>();
    RegisterUIComponents();
}

void ContentFileChecker::Run(std::vector<engine::Problem>& errors, std::vector<engine::Problem>& warnings) const {
    RegisterComponents();
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(_contentDir, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error))
            continue;
        files.push_back(fs::relative(it->path(), _contentDir, error).generic_string());
    }
    // A listing failure is an error of its own, and the files found before it are still checked
    // below.
    if (error)
        errors.push_back(engine::Problem("cannot be listed: " + error.message(), _contentDir));
    std::sort(files.begin(), files.end()); // stable report order
    for (const std::string& relative : files) {
        const EnumContentFileKind kind = KindOf(relative);
        if (kind == EnumContentFileKind::Table || kind == EnumContentFileKind::LevelFile)
            continue;
        if (kind == EnumContentFileKind::Unknown) {
            // A stray file is only a warning, so it does not make the validation fail.
            warnings.push_back(engine::Problem("not a kind of file the game reads", relative));
            continue;
        }
        if (engine::Status read = Read(kind, relative); !read)
            errors.push_back(read.TakeError());
    }
}

// Checks a single file by its path under the content folder. Unlike in Run, an unknown kind is
// returned as a problem here, since the caller asked for this very file.
engine::Status ContentFileChecker::Check(const std::string& relative) const {
    const EnumContentFileKind kind = KindOf(relative);
    if (kind == EnumContentFileKind::Unknown)
        return engine::Problem("not a kind of file the game reads", relative);
    return Read(kind, relative);
}

engine::Status ContentFileChecker::Read(EnumContentFileKind kind, const std::string& relative) const {
    const std::string path = _contentDir + "/" + relative;
    // Every reader below is given only a regular file: a folder or a pipe is named as such.
    if (engine::Status file = engine::CheckRegularFile(path); !file)
        return InFile(file.TakeError(), relative);
    // Image files and sounds return before the text is read, because their loaders open the path
    // themselves. A picture in .json form goes on to the switch and is parsed as a vector picture.
    if (kind == EnumContentFileKind::Picture && !EndsWith(relative, ".json"))
        return CheckPicture(path, relative);
    // A sound described in .json takes this way too, so the loader gets both forms.
    if (kind == EnumContentFileKind::AudioClip) {
        auto clip = engine::AudioClipLoader::LoadFile(path);
        if (!clip)
            return InFile(clip.TakeError(), relative);
        return {};
    }
    engine::Result<std::string> text = engine::ReadWholeFile(path);
    if (!text)
        return InFile(text.TakeError(), relative);
    switch (kind) {
    case EnumContentFileKind::Settings: {
        auto settings = engine::ParseJson(text.Value(), relative);
        if (!settings)
            return settings.TakeError();
        // Valid JSON is not enough: a file holding just [] parses but is refused here.
        if (!settings->is_object())
            return engine::Problem("settings must be a JSON object", relative);
        return {};
    }
    case EnumContentFileKind::ObjectTemplate:
        return CheckTemplate(text.Value(), relative);
    case EnumContentFileKind::SpriteAtlas: {
        // The atlas parser also gets the content folder, unlike the other text readers here.
        auto atlas = SpriteAtlas::Parse(text.Value(), relative, _contentDir);
        if (!atlas)
            return InFile(atlas.TakeError(), relative);
        return {};
    }
    case EnumContentFileKind::Skeleton: {
        auto skeleton = engine::SkeletonData::Parse(text.Value(), relative);
        if (!skeleton)
            return InFile(skeleton.TakeError(), relative);
        return {};
    }
    case EnumContentFileKind::Creature: {
        auto made = engine::SkeletonMaker::MakeText(text.Value(), relative);
        if (!made)
            return InFile(made.TakeError(), relative);
        return {};
    }
    case EnumContentFileKind::Curve: {
        auto curve = engine::AnimationCurve::Parse(text.Value(), relative);
        if (!curve)
            return InFile(curve.TakeError(), relative);
        return {};
    }
    case EnumContentFileKind::ClipStates: {
        auto clips = engine::ClipController::Parse(text.Value(), relative);
        if (!clips)
            return InFile(clips.TakeError(), relative);
        return {};
    }
    case EnumContentFileKind::Picture: {
        auto picture = engine::VectorPicture::Parse(text.Value(), relative);
        if (!picture)
            return InFile(picture.TakeError(), relative);
        return {};
    }
    // A table or a level file given to Check ends here, so for those kinds success means only that
    // the file could be read.
    default:
        return {};
    }
}

engine::Status ContentFileChecker::CheckTemplate(const std::string& text, const std::string& relative) const {
    auto parsed = engine::ObjectTemplate::Parse(text, relative);
    if (!parsed)
        return parsed.TakeError();
    // A template can parse well and still name a component type that is not registered, so the
    // types are checked as a second step.
    if (engine::Status known = (*parsed)->CheckComponentTypes(); !known)
        return known;
    return {};
}

// Decodes the image to prove that it can be read, then frees the surface at once. The full path is
// used for opening and the relative one for the message.
engine::Status ContentFileChecker::CheckPicture(const std::string& path, const std::string& relative) const {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface)
        return engine::Problem(std::string("cannot be read as a picture: ") + IMG_GetError(), relative);
    SDL_FreeSurface(surface);
    return {};
}

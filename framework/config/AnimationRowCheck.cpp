/*
 * Checks animation and effect rows against other tables and the content files, and appends each
 * finding to the caller's error list. Run indexes the animation rows by key; the name check then
 * goes from each role, tentacle and enemy row to its template, on to the skeleton files, and along
 * the chain of animations it plays. Templates and skeletons are remembered in maps on the object,
 * so rows that share one do not read it again. The effect check uses none of those maps.
 */
#include "framework/config/AnimationRowCheck.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/ContentFile.h"
#include "engine/core/JsonText.h"
#include "framework/config/ConfigList.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigProblem.h"
#include "framework/config/ContentAddress.h"
#include "framework/config/ContentFileChecker.h"

namespace fs = std::filesystem;

namespace {

// The message in CheckTracksAndCueLists spells out 0, 1 and 2, so a change here needs a change
// there.
constexpr int TRACK_COUNT = 3;

// The tables whose rows play animations on a skeleton of their own.
struct UserTable {
    const char* Table;
    // Column with the template address that leads to the row's skeletons.
    const char* Address;
    // Columns that hold animation IDs themselves.
    std::vector<const char*> Animations;
    // Columns that hold skill IDs; the animation comes from the skill row's AnimationID.
    std::vector<const char*> Skills;
};

const std::vector<UserTable>& UserTables() {
    static const std::vector<UserTable> TABLES = {
        {"RoleConfig",
         "GameSpine",
         {"AnimationIdle", "AnimationHurt", "AnimationVictory", "AnimationFailed"},
         {"Skill1", "Skill2"}},
        {"TentacleConfig", "AssetAddress", {"AnimationIdle"}, {"SkillID1"}},
        {"EnemyConfig",
         "Address",
         {"AnimationIdle", "AnimationEntrance", "AnimationMove", "AnimationHurt", "AnimationDie",
          "AnimationExtra"},
         {"Skill", "Skill2", "Skill3", "Skill4", "Skill5"}},
    };
    return TABLES;
}

// Maps each integer key to its row. emplace keeps the first row of a duplicate key, and a row
// whose key is not an int is left out, so later lookups treat it as missing.
std::map<int, size_t> RowsByKey(const BaseConfig& table) {
    std::map<int, size_t> rows;
    const int key = table.KeyFieldIndex();
    for (size_t row = 0; row < table.RowCount(); ++row)
        if (const ConfigValue value = table.ValueAt(row, key); const int* id = std::get_if<int>(&value))
            rows.emplace(*id, row);
    return rows;
}

// Reads 0 for a negative field index or a value that is not an int. CheckChain takes 0 as the end
// of a chain, so such a field plays nothing.
int IntAt(const BaseConfig& table, size_t row, int field) {
    const ConfigValue value = field < 0 ? ConfigValue{} : table.ValueAt(row, field);
    const int* number = std::get_if<int>(&value);
    return number ? *number : 0;
}

// Gives an empty view for a negative field index or a value that is not text. The view outlives
// the local value here, so it must point at text the table keeps.
std::string_view TextAt(const BaseConfig& table, size_t row, int field) {
    const ConfigValue value = field < 0 ? ConfigValue{} : table.ValueAt(row, field);
    const std::string_view* text = std::get_if<std::string_view>(&value);
    return text ? *text : std::string_view{};
}

size_t CountItems(std::string_view list) {
    size_t count = 0;
    ConfigList::ForEach(list, [&](std::string_view) { ++count; });
    return count;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Every skeleton address the SkeletonAnimation components of a template node and its children name.
void CollectSkeletons(const nlohmann::json& node, std::vector<std::string>& skeletons) {
    if (!node.is_object())
        return;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const auto& component : *components) {
            if (!component.is_object() || component.value("type", std::string()) != "SkeletonAnimation")
                continue;
            // The template names a skeleton without its ending: "Skeletons/Hero" is collected as
            // "Skeletons/Hero.skel.json", relative to the content directory.
            if (auto skeleton = component.find("skeleton");
                skeleton != component.end() && skeleton->is_string())
                skeletons.push_back(skeleton->get<std::string>() + ".skel.json");
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            CollectSkeletons(child, skeletons);
}

} // namespace

AnimationRowCheck::AnimationRowCheck(std::string contentDir, TableLookup tables)
    : _contentDir(std::move(contentDir)), _tables(std::move(tables)) {}

// Sets _animations and fills _animationRows before the two checks that depend on them, so neither
// check may be called ahead of this.
void AnimationRowCheck::Run(std::vector<engine::Problem>& errors) {
    _animations = _tables("AnimationConfig");
    if (_animations != nullptr) {
        _animationRows = RowsByKey(*_animations);
        CheckTracksAndCueLists(errors);
        CheckAnimationNames(errors);
    }
    CheckEffectTemplates(errors);
}

void AnimationRowCheck::CheckTracksAndCueLists(std::vector<engine::Problem>& errors) const {
    const BaseConfig& table = *_animations;
    const std::string file = ConfigLoader::FileNameOf(table);
    const int track = table.FieldIndexOf("Track");
    auto report = [&](size_t row, const char* field, std::string message) {
        errors.push_back(
            ConfigProblem(file, table.FileRowOf(row), table.KeyTextOf(row), field, std::move(message)));
    };
    struct CuePair {
        const char* List;
        const char* Times;
        const char* Kind;
    };
    const CuePair pairs[] = {{"Effect", "EffectTime", "effect"}, {"Sound", "SoundTime", "sound"}};
    for (size_t row = 0; row < table.RowCount(); ++row) {
        if (const int value = IntAt(table, row, track); value < 0 || value >= TRACK_COUNT)
            report(row, "Track", "is " + std::to_string(value) + "; the tracks are 0, 1 and 2");
        for (const CuePair& pair : pairs) {
            // Two empty lists match at 0 and 0. Two effects with one time give 2 against 1,
            // reported on EffectTime.
            const size_t items = CountItems(TextAt(table, row, table.FieldIndexOf(pair.List)));
            const size_t times = CountItems(TextAt(table, row, table.FieldIndexOf(pair.Times)));
            if (items != times)
                report(row, pair.Times,
                       "has " + std::to_string(times) + " time(s) for the " + std::to_string(items) +
                           " item(s) of \"" + pair.List + "\"; the row would get no " + pair.Kind + " cue");
        }
    }
}

void AnimationRowCheck::CheckAnimationNames(std::vector<engine::Problem>& errors) {
    const BaseConfig* skills = _tables("SkillConfig");
    // Without a skill table this map stays empty, so every skill lookup below fails and skills is
    // not dereferenced.
    const std::map<int, size_t> skillRows = skills ? RowsByKey(*skills) : std::map<int, size_t>{};
    const int skillAnimation = skills ? skills->FieldIndexOf("AnimationID") : -1;
    for (const UserTable& users : UserTables()) {
        const BaseConfig* table = _tables(users.Table);
        if (table == nullptr)
            continue;
        const int address = table->FieldIndexOf(users.Address);
        for (size_t row = 0; row < table->RowCount(); ++row) {
            const std::vector<std::string>& skeletons = SkeletonsOf(TextAt(*table, row, address));
            if (skeletons.empty())
                continue; // nothing to hold the rows to yet
            for (const char* field : users.Animations)
                CheckChain(IntAt(*table, row, table->FieldIndexOf(field)), {table, row, field}, skeletons,
                           errors);
            for (const char* field : users.Skills) {
                auto skill = skillRows.find(IntAt(*table, row, table->FieldIndexOf(field)));
                // A skill ID with no row is passed over. Otherwise the message names the user's
                // skill column, not the skill row.
                if (skill != skillRows.end())
                    CheckChain(IntAt(*skills, skill->second, skillAnimation), {table, row, field}, skeletons,
                               errors);
            }
        }
    }
}

void AnimationRowCheck::CheckChain(int animationID, const User& user,
                                   const std::vector<std::string>& skeletons,
                                   std::vector<engine::Problem>& errors) {
    const int nameField = _animations->FieldIndexOf("AnimationName");
    const int nextField = _animations->FieldIndexOf("NextAnimation");
    std::set<int> seen; // a chain that comes back on itself is walked once
    // Follows NextAnimation until 0 or an ID already seen. With 5 leading to 6 and 6 back to 5,
    // the body runs for 5 and 6, then the insert of 5 fails and the loop ends.
    for (int id = animationID; id != 0 && seen.insert(id).second;) {
        auto found = _animationRows.find(id);
        if (found == _animationRows.end())
            return; // a missing row is the reference rules' finding
        const size_t row = found->second;
        const std::string_view name = TextAt(*_animations, row, nameField);
        bool inAny = false;
        std::string firstFile;
        for (const std::string& file : skeletons) {
            const engine::SkeletonData* skeleton = Skeleton(file);
            if (skeleton == nullptr)
                continue; // a skeleton that does not read is the file checks' finding
            // The first skeleton that reads stands for the whole set in the message and in the
            // duplicate key. If this stays empty, no skeleton could be read and nothing is
            // reported.
            if (firstFile.empty())
                firstFile = file;
            inAny = inAny || skeleton->FindAnimation(name) != nullptr;
        }
        // Several users can reach one animation row on the same skeleton; the insert succeeds once
        // per pair, so only the first user is named. It comes last so that only real findings are
        // recorded.
        if (!inAny && !firstFile.empty() && _reported.emplace(row, firstFile).second)
            errors.push_back(ConfigProblem(ConfigLoader::FileNameOf(*_animations),
                                           _animations->FileRowOf(row), _animations->KeyTextOf(row),
                                           "AnimationName",
                                           "no animation \"" + std::string(name) + "\" in " + firstFile +
                                               " (played by " + ConfigLoader::FileNameOf(*user.table) + " " +
                                               ConfigWhere(user.table->FileRowOf(user.row),
                                                           user.table->KeyTextOf(user.row), user.field) +
                                               ")"));
        id = IntAt(*_animations, row, nextField);
    }
}

// Resolves an address to skeleton files relative to the content directory. For "Spine/Hero" it
// tries Spine/Hero.prefab.json, then Spine/Hero.json, and with neither present
// Skeletons/Hero.skel.json.
const std::vector<std::string>& AnimationRowCheck::SkeletonsOf(std::string_view address) {
    if (auto known = _templateSkeletons.find(address); known != _templateSkeletons.end())
        return known->second;
    // Made before any early return, so an address that yields nothing is remembered too. Map
    // entries do not move, so the returned reference stays valid while other addresses are added.
    std::vector<std::string>& skeletons = _templateSkeletons[std::string(address)];
    if (address.empty() || !ContentAddress::IsSafe(address))
        return skeletons;
    // The asset store's order for templates: the page ending first, then plain JSON.
    std::string file;
    for (const char* ending : {".prefab.json", ".json"})
        if (file.empty() && IsFile(fs::path(_contentDir) / (std::string(address) + ending)))
            file = std::string(address) + ending;
    if (file.empty()) {
        const std::string standIn =
            "Skeletons/" + fs::path(std::string(address)).filename().string() + ".skel.json";
        if (IsFile(fs::path(_contentDir) / standIn))
            skeletons.push_back(standIn);
        return skeletons;
    }
    engine::Result<std::string> text = engine::ReadWholeFile(_contentDir + "/" + file);
    if (!text)
        return skeletons;
    if (auto root = engine::ParseJson(text.Value(), file))
        CollectSkeletons(*root, skeletons);
    return skeletons;
}

// Reads and parses a file on its first request only. A failure is stored as a null pointer and not
// tried again, so callers must test the result. The map keeps ownership of the data.
const engine::SkeletonData* AnimationRowCheck::Skeleton(const std::string& file) {
    auto known = _skeletonFiles.find(file);
    if (known == _skeletonFiles.end()) {
        std::shared_ptr<const engine::SkeletonData> data;
        if (engine::Result<std::string> text = engine::ReadWholeFile(_contentDir + "/" + file))
            if (auto parsed = engine::SkeletonData::Parse(text.Value(), file))
                data = parsed.Value();
        known = _skeletonFiles.emplace(file, std::move(data)).first;
    }
    return known->second.get();
}

void AnimationRowCheck::CheckEffectTemplates(std::vector<engine::Problem>& errors) const {
    const BaseConfig* effects = _tables("EffectConfig");
    if (effects == nullptr)
        return;
    const int field = effects->FieldIndexOf("AssetAddress");
    const std::string file = ConfigLoader::FileNameOf(*effects);
    for (size_t row = 0; row < effects->RowCount(); ++row) {
        const std::string_view address = TextAt(*effects, row, field);
        // An empty address skips Resolve and leaves this empty, which the test below passes over
        // along with addresses that resolve to nothing.
        const std::string resolved =
            address.empty() ? std::string() : ContentAddress::Resolve(_contentDir, address);
        if (resolved.empty() || ContentFileChecker::KindOf(resolved) == EnumContentFileKind::ObjectTemplate)
            continue;
        errors.push_back(ConfigProblem(file, effects->FileRowOf(row), effects->KeyTextOf(row), "AssetAddress",
                                       "address \"" + std::string(address) + "\" is " + resolved +
                                           ", not an object template; an effect is a pooled scene object"));
    }
}

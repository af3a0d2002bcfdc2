/*
 * Tests the rows of the skill and bullet tables against rules that span several columns, tables or
 * files, and appends one problem per broken rule. Run gets the tables by name from the lookup and
 * passes them to CheckSkills and CheckBullets, which in turn has CheckBulletTemplate open the
 * object template of each row. Cells are read by column name through small helpers that fall back
 * to zero, false or empty text. Nothing is kept between rows, and the tables are only read.
 */
#include "framework/config/SkillRowCheck.h"

#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/core/JsonText.h"
#include "framework/config/ConfigList.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigProblem.h"
#include "framework/config/ContentAddress.h"
#include "framework/config/ContentFileChecker.h"

namespace {

// The numbers of the skill and bullet tables (this layer does not know the battle's enums).
constexpr int CHECK_NONE = 0;
constexpr int CHECK_COLLIDER = 1;
constexpr int CHECK_BULLET = 2;
constexpr int CHECK_JUST_BUFF = 3;
// The range test in CheckSkills runs from CHECK_COLLIDER to this value, so a further window type
// must also move that upper bound.
constexpr int CHECK_BULLET_TO_FACE = 4;
constexpr int BUFF_TARGET_CASTER = 1;
constexpr int BUFF_TARGET_ATTACKED = 2;
constexpr int MOVE_STRAIGHT = 1;
constexpr int MOVE_TRACING = 2;
// Motion 3 has no constant here, but the range test from MOVE_STRAIGHT to MOVE_PARABOLA accepts
// it.
constexpr int MOVE_PARABOLA = 4;
constexpr int ALL_SHOOT_POINTS = -1;

// Gives 0 for a column the table lacks and for a cell that is not an int, so a rule cannot tell
// these from a real 0.
int IntAt(const BaseConfig& table, size_t row, std::string_view field) {
    const int index = table.FieldIndexOf(field);
    const ConfigValue value = index < 0 ? ConfigValue{} : table.ValueAt(row, index);
    const int* number = std::get_if<int>(&value);
    return number ? *number : 0;
}

// Takes an int cell as well, so a whole 3 counts as 3.0; anything else gives 0.
float FloatAt(const BaseConfig& table, size_t row, std::string_view field) {
    const int index = table.FieldIndexOf(field);
    const ConfigValue value = index < 0 ? ConfigValue{} : table.ValueAt(row, index);
    if (const float* number = std::get_if<float>(&value))
        return *number;
    const int* whole = std::get_if<int>(&value);
    return whole ? static_cast<float>(*whole) : 0.0f;
}

// Only a bool cell holding true counts; an int 1 reads as false.
bool BoolAt(const BaseConfig& table, size_t row, std::string_view field) {
    const int index = table.FieldIndexOf(field);
    const ConfigValue value = index < 0 ? ConfigValue{} : table.ValueAt(row, index);
    const bool* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

// The view owns no text, so use it only while the storage behind the cell lives.
std::string_view TextAt(const BaseConfig& table, size_t row, std::string_view field) {
    const int index = table.FieldIndexOf(field);
    const ConfigValue value = index < 0 ? ConfigValue{} : table.ValueAt(row, index);
    const std::string_view* text = std::get_if<std::string_view>(&value);
    return text ? *text : std::string_view{};
}

// The shortest text that reads back as the number: "0", "2.5".
std::string Number(float value) {
    // The shortest form of a float needs far fewer than 32 characters. to_chars writes no
    // terminator, which is why the string is built from the range up to end.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

// Maps each int key to its row index for lookups from another table. emplace keeps the first row
// of a duplicate key: keys 5, 7, 5 in rows 0 to 2 give 5 to row 0 and 7 to row 1. Rows whose key
// is not an int are left out.
std::map<int, size_t> RowsByKey(const BaseConfig& table) {
    std::map<int, size_t> rows;
    const int key = table.KeyFieldIndex();
    for (size_t row = 0; row < table.RowCount(); ++row)
        if (const ConfigValue value = table.ValueAt(row, key); const int* id = std::get_if<int>(&value))
            rows.emplace(*id, row);
    return rows;
}

// The first node of the tree with that name (the root included), or null.
const nlohmann::json* FindNode(const nlohmann::json& node, std::string_view name) {
    if (!node.is_object())
        return nullptr;
    // is_string must come before get, which throws on a value of another type.
    if (auto own = node.find("name");
        own != node.end() && own->is_string() && own->get<std::string>() == name)
        return &node;
    // The search goes depth first, so a match deep below the first child wins over the second
    // child itself. The result points into the given tree and is valid only as long as that tree.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            if (const nlohmann::json* found = FindNode(child, name))
                return found;
    return nullptr;
}

// Looks at this node alone, not at its children, and compares only the end of the type, so
// "BoxCollider2D" satisfies the suffix "Collider2D".
bool HasComponent(const nlohmann::json& node, std::string_view suffix) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_array())
        return false;
    for (const auto& component : *components) {
        // value() throws when called on something other than an object, so such an entry counts as
        // having an empty type.
        const std::string type =
            component.is_object() ? component.value("type", std::string()) : std::string();
        // The size test comes first because the subtraction is unsigned: a type of 3 characters
        // minus a suffix of 10 would wrap to a huge position.
        if (type.size() >= suffix.size() &&
            type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    }
    return false;
}

// Any node of the tree carries a component of exactly that type.
bool TreeHasComponentType(const nlohmann::json& node, std::string_view type) {
    if (!node.is_object())
        return false;
    // The node's own components are tried before its children, and the first match ends the whole
    // search.
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const auto& component : *components)
            if (component.is_object() && component.value("type", std::string()) == type)
                return true;
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            if (TreeHasComponentType(child, type))
                return true;
    return false;
}

} // namespace

// Both arguments are taken by value and moved in. Whatever the lookup refers to must still exist
// when Run is called.
SkillRowCheck::SkillRowCheck(std::string contentDir, TableLookup tables)
    : _contentDir(std::move(contentDir)), _tables(std::move(tables)) {}

// A table for which the lookup gives null is skipped without a problem. Skill problems come before
// bullet problems, and entries already in the list stay.
void SkillRowCheck::Run(std::vector<engine::Problem>& errors) const {
    if (const BaseConfig* skills = _tables("SkillConfig"))
        CheckSkills(*skills, errors);
    if (const BaseConfig* bullets = _tables("BulletConfig"))
        CheckBullets(*bullets, errors);
}

void SkillRowCheck::CheckSkills(const BaseConfig& skills, std::vector<engine::Problem>& errors) const {
    const std::string file = ConfigLoader::FileNameOf(skills);
    const BaseConfig* buffs = _tables("BuffConfig");
    // Without a buff table the map stays empty, so no row is ever found below and the null pointer
    // is never dereferenced.
    const std::map<int, size_t> buffRows = buffs ? RowsByKey(*buffs) : std::map<int, size_t>{};
    for (size_t row = 0; row < skills.RowCount(); ++row) {
        auto report = [&](std::string_view field, std::string message) {
            errors.push_back(
                ConfigProblem(file, skills.FileRowOf(row), skills.KeyTextOf(row), field, std::move(message)));
        };
        // Cleared by a negative time, so that the window rules below do not calculate with it and
        // report the same mistake again.
        bool timesRead = true;
        for (const char* field : {"InitialCD", "Duration", "CoolDown", "DamageCheckStart",
                                  "DamageCheckDuration", "DamageCheckRepeatBreak"}) {
            if (const int value = IntAt(skills, row, field); value < 0) {
                report(field, "is " + std::to_string(value) + " ms; a time may not be negative");
                timesRead = false;
            }
        }

        // 0 is a skill without a window: a timed state that the caster's own logic gives meaning.
        const int type = IntAt(skills, row, "DamageCheckType");
        // For such a row only the times above are checked; the repeat, window, bullet and buff
        // rules do not apply.
        if (type == CHECK_NONE)
            continue;
        if (type < CHECK_COLLIDER || type > CHECK_BULLET_TO_FACE) {
            report("DamageCheckType",
                   "is " + std::to_string(type) +
                       "; the windows know 0 (none), 1 (collider), 2 (bullet), 3 (buff only) "
                       "and 4 (bullet at the player)");
            continue; // the rest depends on what the window does
        }

        // Repeats follow DamageCheckRepeatCount; the flag is read as well, so the two must agree.
        const int repeats = IntAt(skills, row, "DamageCheckRepeatCount");
        const bool repeatFlag = BoolAt(skills, row, "IsRepeatCheck");
        const int gap = IntAt(skills, row, "DamageCheckRepeatBreak");
        // A set flag with count 0 is reported on the flag, count 3 without the flag is reported on
        // the count; flag with 3 and no flag with 0 both pass.
        if (repeatFlag && repeats <= 0)
            report("IsRepeatCheck", "is set, but DamageCheckRepeatCount is " + std::to_string(repeats) +
                                        "; the window would not repeat");
        else if (!repeatFlag && repeats > 0)
            report("DamageCheckRepeatCount",
                   "is " + std::to_string(repeats) +
                       ", but IsRepeatCheck is not set; set it for a repeating window");
        // Only a positive gap is tested here, since a negative one has already been reported among
        // the times.
        if (repeats <= 0 && gap > 0)
            report("DamageCheckRepeatBreak",
                   "is " + std::to_string(gap) + " ms, but the window does not repeat; leave it 0");

        const int window = IntAt(skills, row, "DamageCheckDuration");
        // With the limit of 17 a window of 16 ms is reported and one of 17 ms passes.
        if (timesRead && window < MIN_WINDOW_MS)
            report("DamageCheckDuration", "is " + std::to_string(window) + " ms; a window shorter than " +
                                              std::to_string(MIN_WINDOW_MS) +
                                              " ms (one frame) may never open");
        // A negative repeat count would move the calculated end to before the first window closes,
        // so it is left out.
        if (timesRead && repeats >= 0) {
            const int start = IntAt(skills, row, "DamageCheckStart");
            const int duration = IntAt(skills, row, "Duration");
            // The count is of repeats after the first window. With start 200, window 100, gap 50
            // and 2 repeats the windows are 200-300, 350-450 and 500-600, and the sum is 200 + 2 *
            // 150 + 100 = 600; a Duration of 600 passes, 599 is reported. Multiplying in long long
            // keeps a large repeat count from overflowing int.
            const long long lastEnd =
                static_cast<long long>(start) + static_cast<long long>(repeats) * (window + gap) + window;
            if (lastEnd > duration)
                report("Duration", "is " + std::to_string(duration) + " ms, but the " +
                                       (repeats > 0 ? "last damage window" : "damage window") +
                                       " closes at " + std::to_string(lastEnd) +
                                       " ms; a window after the skill ends never opens");
        }

        const int buff = IntAt(skills, row, "Buff");
        auto buffRow = buffRows.find(buff);
        // A buff id without a row gives target 0. The Target rules below therefore test for the
        // row first, and an unknown buff is not reported by them.
        const int buffTarget = buffRow == buffRows.end() ? 0 : IntAt(*buffs, buffRow->second, "Target");
        if (type == CHECK_BULLET || type == CHECK_BULLET_TO_FACE) {
            // Only 0 is caught here; whether the bullet table has a row with that id is not looked
            // up.
            if (IntAt(skills, row, "BulletID") == 0)
                report("BulletID", "is 0; a shooting window fires a bullet of the bullet table");
            // The values -1, 1 and 2 pass, while 0 and -2 are reported.
            if (const int point = IntAt(skills, row, "ShootPoint"); point != ALL_SHOOT_POINTS && point < 1)
                report("ShootPoint", "is " + std::to_string(point) +
                                         "; -1 fires from every muzzle, n from the n-th (counted from 1)");
        }
        // This type requires a buff and accepts Target 1 alone. The other windows can do without a
        // buff, and theirs may have Target 1 or 2.
        if (type == CHECK_JUST_BUFF) {
            if (buff == 0)
                report("Buff", "is 0; a buff-only window casts the skill's buff on the caster");
            else if (buffRow != buffRows.end() && buffTarget != BUFF_TARGET_CASTER)
                report("Buff", "names buff " + std::to_string(buff) + " whose Target is " +
                                   std::to_string(buffTarget) +
                                   "; a buff-only window casts only buffs whose Target is 1 (the caster)");
        } else if (buffRow != buffRows.end() && buffTarget != BUFF_TARGET_CASTER &&
                   buffTarget != BUFF_TARGET_ATTACKED) {
            report("Buff", "names buff " + std::to_string(buff) + " whose Target is " +
                               std::to_string(buffTarget) +
                               "; a hit gives it only for Target 1 (the caster) or 2 (the target)");
        }
    }
}

// Each rule stands by itself, so one row can yield several problems, and even an unknown motion
// does not stop the rules after it.
void SkillRowCheck::CheckBullets(const BaseConfig& bullets, std::vector<engine::Problem>& errors) const {
    const std::string file = ConfigLoader::FileNameOf(bullets);
    for (size_t row = 0; row < bullets.RowCount(); ++row) {
        auto report = [&](std::string_view field, std::string message) {
            errors.push_back(ConfigProblem(file, bullets.FileRowOf(row), bullets.KeyTextOf(row), field,
                                           std::move(message)));
        };
        const int move = IntAt(bullets, row, "MoveType");
        if (move < MOVE_STRAIGHT || move > MOVE_PARABOLA)
            report("MoveType",
                   "is " + std::to_string(move) +
                       "; the motions are 1 (straight), 2 (tracing), 3 (missile) and 4 (parabola)");
        if (move == MOVE_TRACING) {
            int distance = 0;
            const std::string_view param = TextAt(bullets, row, "MoveTypeParam");
            // Text that does not parse and a parsed number of 0 or less get separate messages. For
            // other motions the parameter is not looked at.
            if (!ConfigList::TryParseInt(param, distance))
                report("MoveTypeParam", "\"" + std::string(param) +
                                            "\" is not a whole number; a tracing bullet reads its search "
                                            "distance from it");
            else if (distance <= 0)
                report("MoveTypeParam",
                       "is " + std::to_string(distance) + "; a tracing bullet would find nothing");
        }
        // Here 0 is allowed, unlike for the speed and range below.
        if (const int active = IntAt(bullets, row, "MoveTypeActiveTime"); active < 0)
            report("MoveTypeActiveTime", "is " + std::to_string(active) + " ms; a time may not be negative");
        // Written as a negated comparison so that NaN is reported too; speed <= 0 would be false
        // for it.
        if (const float speed = FloatAt(bullets, row, "MoveSpeed"); !(speed > 0))
            report("MoveSpeed", "is " + Number(speed) + "; a bullet that does not move never arrives");
        if (const float range = FloatAt(bullets, row, "Range"); !(range > 0))
            report("Range", "is " + Number(range) + "; the bullet would end as soon as it is fired");
        if (const int hits = IntAt(bullets, row, "HitLimit"); hits < 1)
            report("HitLimit", "is " + std::to_string(hits) +
                                   "; the bullet ends once it has hit that many, so it must be at least 1");
        CheckBulletTemplate(bullets, row, errors);
    }
}

// Returns without a problem at each step that fails before the tree is parsed, so what it reports,
// always under AssetAddress, concerns only templates that could be read.
void SkillRowCheck::CheckBulletTemplate(const BaseConfig& bullets, size_t row,
                                        std::vector<engine::Problem>& errors) const {
    const std::string_view address = TextAt(bullets, row, "AssetAddress");
    const std::string resolved =
        address.empty() ? std::string() : ContentAddress::Resolve(_contentDir, address);
    if (resolved.empty() || ContentFileChecker::KindOf(resolved) != EnumContentFileKind::ObjectTemplate)
        return; // an address that does not resolve is the address rules' finding
    // The resolved path is relative to the content directory, so the directory is put in front for
    // reading, while the messages show the shorter form.
    engine::Result<std::string> text = engine::ReadWholeFile(_contentDir + "/" + resolved);
    if (!text)
        return;
    engine::Result<nlohmann::json> root = engine::ParseJson(text.Value(), resolved);
    if (!root)
        return; // the file checks report a template that does not read
    auto report = [&](std::string message) {
        errors.push_back(ConfigProblem(ConfigLoader::FileNameOf(bullets), bullets.FileRowOf(row),
                                       bullets.KeyTextOf(row), "AssetAddress",
                                       resolved + " " + std::move(message)));
    };
    // Why ends the sentence of both messages below, so it is worded to follow a semicolon.
    struct Child {
        const char* Name;
        const char* Why;
    };
    std::vector<Child> needed = {{"AttackCollider", "every hit and visibility test of a bullet uses it"}};
    // The second child is required only if some node of the template, at whatever depth, has a
    // component of exactly this type.
    if (TreeHasComponentType(*root, "BombObject"))
        needed.push_back({"BombCollider", "a bomb hits what lies inside it when it explodes"});
    for (const Child& child : needed) {
        // Only the first node of that name is examined; a later one of the same name does not make
        // up for a missing collider. Each needed child gives at most one problem.
        const nlohmann::json* node = FindNode(*root, child.Name);
        if (node == nullptr)
            report(std::string("has no child \"") + child.Name + "\"; " + child.Why);
        else if (!HasComponent(*node, "Collider2D"))
            report(std::string("has a child \"") + child.Name + "\" without a collider; " + child.Why);
    }
}

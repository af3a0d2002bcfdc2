/*
 * Checks the loaded buff rows for what column types cannot express and adds a problem for each
 * finding. Run fetches the tables through the lookup and takes each row through stages: known
 * type, buff class, readable parameters, then references to other rows. A row that fails one of
 * the first three goes no further, since later stages rely on the earlier ones. When all rows are
 * done, CheckGroupRings searches the group rows for cycles. The tables are only read.
 */
#include "framework/config/BuffRowCheck.h"

#include <algorithm>
#include <map>
#include <string>

#include "framework/config/BuffParamFormat.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigProblem.h"
#include "framework/config/ConfigTables.h"

namespace {

// The buff table's type numbers that name other rows.
constexpr int SPAWNER = 4;
constexpr int DAMAGE_OVER_TIME = 8;
constexpr int CHICKENIZE = 11;
constexpr int BATCH_SPAWNER = 15;
constexpr int PROTECTION_CARRIER = 17;
constexpr int GROUP = 19;

// Spells out a type's format for messages. Type 12 gives "Param1 a number, Param2 a whole number";
// parameters that are not read are left out.
std::string FormatText(int buffType) {
    const BuffParamFormat::Format format = BuffParamFormat::FormatOf(buffType);
    std::string text;
    for (int param = 1; param <= BuffParams::COUNT; ++param) {
        const EnumBuffParam kind = format.Param[param - 1];
        if (kind == EnumBuffParam::None)
            continue;
        text += text.empty() ? "" : ", ";
        text += std::string(BuffParamFormat::FieldName(param)) + " " + BuffParamFormat::Describe(kind);
    }
    return text;
}

} // namespace

// The lookup is kept and called in Run, so whatever it refers to must live at least that long.
BuffRowCheck::BuffRowCheck(TableLookup tables) : _tables(std::move(tables)) {}

void BuffRowCheck::Run(std::vector<engine::Problem>& errors) const {
    // A missing table, or one of another class under this name, ends the check without a problem.
    const auto* buffs = dynamic_cast<const BuffConfig*>(_tables("BuffConfig"));
    if (!buffs)
        return;
    // May be null; needEnemy then skips its test, so enemy ids go unchecked rather than all being
    // reported as missing.
    const BaseConfig* enemies = _tables("EnemyConfig");
    const std::string file = ConfigLoader::FileNameOf(*buffs);
    for (size_t i = 0; i < buffs->Rows().size(); ++i) {
        const BuffTemplate& row = buffs->Rows()[i];
        // The loop index counts kept rows, while messages need the position in the file. The two
        // differ once a row was dropped, for example for a repeated key.
        const int fileRow = buffs->FileRowOf(i);
        const std::string key = buffs->KeyTextOf(i);
        auto report = [&](std::string_view field, std::string message) {
            errors.push_back(ConfigProblem(file, fileRow, key, field, std::move(message)));
        };
        if (!BuffParamFormat::IsKnownType(row.BuffType)) {
            report("BuffType", std::to_string(row.BuffType) + " is not a buff type");
            continue;
        }
        if (!BuffParamFormat::HasBuffClass(row.BuffType)) {
            report("BuffType",
                   std::to_string(row.BuffType) + " has no buff class; the buff would never take hold");
            continue;
        }
        const std::vector<BuffParamFormat::FieldError> malformed = BuffParamFormat::Check(row);
        for (const auto& error : malformed)
            report(BuffParamFormat::FieldName(error.Param), error.Message + " (buff type " +
                                                                std::to_string(row.BuffType) + " reads " +
                                                                FormatText(row.BuffType) + ")");
        if (!malformed.empty())
            continue;
        // Value() relies on the empty malformed list above: Check and Read share one reader, so a
        // row that passed Check also reads here.
        const BuffParams params = BuffParamFormat::Read(row).Value();
        auto needEnemy = [&](std::string_view field, int enemyID) {
            if (enemies && !enemies->HasIntKey(enemyID))
                report(field,
                       "no row " + std::to_string(enemyID) + " in " + ConfigLoader::FileNameOf(*enemies));
        };
        auto needBuff = [&](std::string_view field, int buffID) {
            if (!buffs->HasIntKey(buffID))
                report(field, "no row " + std::to_string(buffID) + " in " + file);
        };
        switch (row.BuffType) {
        case SPAWNER:
            needEnemy("Param1", params.Ints[0]);
            break;
        case CHICKENIZE:
            needEnemy("Param1", params.Ints[0]);
            needEnemy("Param2", params.Ints[1]);
            break;
        case BATCH_SPAWNER:
            for (int id : params.Ids)
                needEnemy("Param1", id);
            break;
        case DAMAGE_OVER_TIME:
            if (params.Ints[0] <= 0)
                report("Param1", "the period is " + std::to_string(params.Ints[0]) +
                                     " ms; it must be above 0 or the damage comes every frame");
            break;
        case PROTECTION_CARRIER:
            needBuff("Param1", params.Ints[0]);
            break;
        case GROUP:
            for (int id : params.Ids) {
                if (id == row.ID)
                    report("Param1", "the group lists itself; the game would skip it");
                else
                    needBuff("Param1", id);
            }
            break;
        default:
            break;
        }
    }
    CheckGroupRings(*buffs, errors);
}

void BuffRowCheck::CheckGroupRings(const BaseConfig& table, std::vector<engine::Problem>& errors) const {
    // The cast is unchecked; it holds because Run passes the table it has already identified as a
    // BuffConfig.
    const auto& buffs = static_cast<const BuffConfig&>(table);
    // Members of every group row that reads; self-listing is reported above and left out here.
    std::map<int, std::vector<int>> members;
    // Also tells which ids are readable groups: the walk skips members without an entry here, as
    // they cannot continue a ring.
    std::map<int, size_t> rowOf;
    for (size_t i = 0; i < buffs.Rows().size(); ++i) {
        const BuffTemplate& row = buffs.Rows()[i];
        if (row.BuffType != GROUP)
            continue;
        auto params = BuffParamFormat::Read(row);
        // Run has already reported a group that does not read, so it is left out silently.
        if (!params)
            continue;
        for (int id : params.Value().Ids)
            if (id != row.ID)
                members[row.ID].push_back(id);
        rowOf[row.ID] = i;
    }
    // Depth-first; a member still on the path closes a ring, reported once at the row that
    // starts it (the first of the ring in file order).
    enum class Mark { None, OnPath, Done };
    // Looking up an id not seen yet inserts Mark::None, the enum's zero value, so the marks need
    // no setup.
    std::map<int, Mark> marks;
    std::vector<int> path;
    std::map<int, bool> reported;
    const std::string file = ConfigLoader::FileNameOf(buffs);
    // A std::function, so that the lambda can call itself by name.
    std::function<void(int)> visit = [&](int id) {
        marks[id] = Mark::OnPath;
        path.push_back(id);
        // Nested visits may insert into members while this loop runs; std::map keeps references to
        // its elements valid then.
        for (int next : members[id]) {
            if (!rowOf.contains(next))
                continue;
            if (marks[next] == Mark::OnPath) {
                // The ring begins at next, not at the start of the path. With path 1, 2, 3 and
                // group 3 listing 2, the text is "2 -> 3 -> 2" and 1 stays out.
                auto start = std::find(path.begin(), path.end(), next);
                std::string ring;
                size_t first = rowOf[next];
                for (auto it = start; it != path.end(); ++it) {
                    ring += std::to_string(*it) + " -> ";
                    first = std::min(first, rowOf[*it]);
                }
                ring += std::to_string(next);
                const int firstID = buffs.Rows()[first].ID;
                // Keyed by the ring's earliest row, so several rings that share that row give one
                // problem.
                if (!reported[firstID]) {
                    reported[firstID] = true;
                    errors.push_back(
                        ConfigProblem(file, buffs.FileRowOf(first), buffs.KeyTextOf(first), "Param1",
                                      "the groups " + ring +
                                          " come back to themselves; the game would cut the ring short"));
                }
            } else if (marks[next] == Mark::None) {
                visit(next);
            }
        }
        path.pop_back();
        // A finished group is not walked again when another group lists it, so each group is
        // visited once.
        marks[id] = Mark::Done;
    };
    // Starts from every group not reached yet, in order of id, because one walk covers only what
    // its start leads to.
    for (const auto& [id, row] : rowOf)
        if (marks[id] == Mark::None)
            visit(id);
}

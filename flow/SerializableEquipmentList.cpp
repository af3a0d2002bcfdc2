/*
 * Turns equipment records into save text and back with nlohmann::json. ToJson writes the records
 * under one list key; FromJson parses that shape, passes each element to ReadRecord and keeps the
 * accepted ones in their order. A bad record is dropped alone, while a bad root empties the whole
 * list.
 */
#include "flow/SerializableEquipmentList.h"

#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/core/LogModule.h"

namespace {
constexpr const char* LIST = "equipmentList";

// A missing or null flag leaves out untouched, which keeps the record's default of false. A value
// of another type, such as 1, returns false and makes ReadRecord refuse the whole record.
bool ReadFlag(const nlohmann::json& record, const char* name, bool& out) {
    const auto it = record.find(name);
    if (it == record.end() || it->is_null())
        return true;
    if (!it->is_boolean())
        return false;
    out = it->get<bool>();
    return true;
}

// The record, or null when it cannot stand for a weapon.
EquipmentInfoPtr ReadRecord(const nlohmann::json& record) {
    if (!record.is_object())
        return nullptr;
    const auto id = record.find("EquipmentID");
    // A number written with a fraction, such as 7118.0, parses as floating point and is refused
    // here.
    if (id == record.end() || !id->is_number_integer())
        return nullptr;
    const int64_t value = id->get<int64_t>();
    // An id such as 3000000000 is refused, because narrowing it to a 32-bit int would give a
    // different id.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return nullptr;
    auto info = std::make_shared<EquipmentInfo>(static_cast<int>(value), false);
    if (!ReadFlag(record, "IsNew", info->IsNew) || !ReadFlag(record, "IsPurchased", info->IsPurchased) ||
        !ReadFlag(record, "IsTrail", info->IsTrail))
        return nullptr;
    return info;
}
} // namespace

std::string SerializableEquipmentList::ToJson() const {
    // ordered_json keeps insertion order, so the fields are written in the order they are set
    // below.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const EquipmentInfoPtr& info : equipmentList) {
        if (!info)
            continue;
        nlohmann::ordered_json record;
        record["EquipmentID"] = info->EquipmentID;
        record["IsNew"] = info->IsNew;
        record["IsPurchased"] = info->IsPurchased;
        record["IsTrail"] = info->IsTrail;
        records.push_back(std::move(record));
    }
    nlohmann::ordered_json root;
    root[LIST] = std::move(records);
    return root.dump();
}

SerializableEquipmentList SerializableEquipmentList::FromJson(std::string_view text, std::string_view key) {
    SerializableEquipmentList result;
    // Blank text returns before the parser sees it, so a list that was never saved gives no
    // warning.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return result;
    const engine::Result<nlohmann::json> root = engine::ParseJson(text, std::string(key));
    if (!root) {
        LogModule::Warning("Saved list " + root.Error().Text() + "; read as empty");
        return result;
    }
    const nlohmann::json* records = nullptr;
    if (root->is_object()) {
        const auto it = root->find(LIST);
        // A null list is let through and reads as empty without a warning; a missing key or
        // another type leaves records null and is warned about.
        if (it != root->end() && (it->is_array() || it->is_null()))
            records = &*it;
    }
    if (!records) {
        LogModule::Warning("Saved list " + std::string(key) + " is not a list of equipment; read as empty");
        return result;
    }
    if (records->is_null())
        return result;
    int skipped = 0;
    for (const nlohmann::json& record : *records) {
        if (EquipmentInfoPtr info = ReadRecord(record))
            result.equipmentList.push_back(std::move(info));
        else
            ++skipped;
    }
    if (skipped > 0)
        LogModule::Warning("Saved list " + std::string(key) + ": " + std::to_string(skipped) +
                           " unreadable record(s) skipped");
    return result;
}

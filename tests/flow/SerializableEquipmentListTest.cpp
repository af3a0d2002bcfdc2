/*
 * Pins down the JSON text of an equipment list and how a reader copes with text that is damaged.
 * Read turns the parsed records into plain values, so both tests compare contents rather than
 * pointers, and the damage table also checks whether a warning was logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/SerializableEquipmentList.h"
#include "tests/support/LogCapture.h"

namespace {

// Records are handed out through shared pointers, whose equality compares addresses; this copy
// compares the fields.
struct Flags {
    int id;
    bool isNew;
    bool isPurchased;
    bool isTrail;
    bool operator==(const Flags&) const = default;
};

std::vector<Flags> Read(const std::string& text) {
    std::vector<Flags> out;
    const SerializableEquipmentList list = SerializableEquipmentList::FromJson(text, "LAB_EQUIPMENTS");
    for (const EquipmentInfoPtr& info : list.ToList())
        out.push_back({info->EquipmentID, info->IsNew, info->IsPurchased, info->IsTrail});
    return out;
}

TEST(SerializableEquipmentListTest, WritesOneObjectWithTheRecordsInTheirKeyOrder) {
    SerializableEquipmentList list;
    list.equipmentList.push_back(std::make_shared<EquipmentInfo>(7118, false));
    list.equipmentList.push_back(std::make_shared<EquipmentInfo>(7120, true));
    list.equipmentList.back()->IsPurchased = true;
    const std::string text = list.ToJson();
    // Compared as exact text, so a renamed or reordered key fails here even if reading it back
    // would still work.
    EXPECT_EQ(text,
              R"({"equipmentList":[{"EquipmentID":7118,"IsNew":false,"IsPurchased":false,"IsTrail":false},)"
              R"({"EquipmentID":7120,"IsNew":true,"IsPurchased":true,"IsTrail":false}]})");
    EXPECT_EQ(Read(text), (std::vector<Flags>{{7118, false, false, false}, {7120, true, true, false}}));
    // Read back, the records are new ones.
    const auto again = SerializableEquipmentList::FromJson(text, "LAB_EQUIPMENTS");
    // Different addresses: changing a record that was read back does not touch the one it was
    // written from.
    EXPECT_NE(again.ToList()[0], list.equipmentList[0]);
    EXPECT_EQ(SerializableEquipmentList{}.ToJson(), R"({"equipmentList":[]})");
}

TEST(SerializableEquipmentListTest, ADamagedTextKeepsWhatCanBeReadAndSaysSo) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Flags> read;
        bool warned;
    };
    // A missing flag reads as false, but a flag of the wrong type drops its whole record. In the
    // mixed row the text id, the bare 3, the fraction, the "yes" flag and the id too large for 32
    // bits are dropped, leaving 7120 and 7123.
    const Case cases[] = {
        {"empty text", "", {}, false},
        {"blank text", " \n", {}, false},
        {"an empty list", R"({"equipmentList":[]})", {}, false},
        {"a null list", R"({"equipmentList":null})", {}, false},
        {"missing flags read as false",
         R"({"equipmentList":[{"EquipmentID":7120}]})",
         {{7120, false, false, false}},
         false},
        {"not JSON", "{\"equipmentList\":[{\"Equip", {}, true},
        {"not an object", "[1,2]", {}, true},
        {"no list", R"({"list":[]})", {}, true},
        {"a list that is not an array", R"({"equipmentList":5})", {}, true},
        {"bad records are skipped, good ones kept",
         R"({"equipmentList":[{"EquipmentID":7120,"IsNew":true},{"EquipmentID":"7121"},3,)"
         R"({"EquipmentID":1.5},{"EquipmentID":7122,"IsNew":"yes"},{"EquipmentID":99999999999},)"
         R"({"EquipmentID":7123,"IsPurchased":true}]})",
         {{7120, true, false, false}, {7123, false, true, false}},
         true},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), {}, true},
    };
    for (const Case& c : cases) {
        // Created before Read and anew for each row, so it sees only the warnings of that row.
        testsupport::ExpectErrors expected{{"LAB_EQUIPMENTS"}};
        EXPECT_EQ(Read(c.text), c.read) << c.name;
        EXPECT_EQ(expected.Warnings() > 0, c.warned) << c.name << "\n" << expected.Dump();
    }
}

} // namespace

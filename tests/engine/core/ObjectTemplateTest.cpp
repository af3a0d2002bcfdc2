/*
 * Checks how a JSON text becomes a tree of scene objects: ObjectTemplate::Parse turns text into a
 * template or an error, and Instantiate builds a new tree from it, fills in component fields
 * through ReadFields and then wakes the tree. Test components keep their fields in public members
 * so that the tests can compare them. Two parameterized suites cover bad input: a broken template
 * yields no object, while a bad field is logged and leaves the rest of the tree usable. Component
 * types must be registered before a template that names them is instantiated, which the Templates
 * fixture does in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {

class TestTurret : public Component {
public:
    static constexpr const char* TYPE = "TestTurret";
    // Each starting value is also the default that must survive when the JSON lacks the field or
    // gives it the wrong type.
    float speed = 0;
    int ammo = 0;
    std::string label;
    Color tint;
    Vector2 offset;
    std::vector<int> pattern;
    // What Awake could see of the rest of the tree.
    bool sawBarrel = false;
    // -1 means no barrel component was found, which keeps it apart from 0, the length of a barrel
    // that had no length field.
    int barrelLength = -1;

    void ReadFields(const FieldReader& f) override {
        f.Read("speed", speed);
        f.Read("ammo", ammo);
        f.Read("label", label);
        f.Read("tint", tint);
        f.Read("offset", offset);
        f.Read("pattern", pattern);
    }
    void Awake() override;
};

class TestBarrel : public Component {
public:
    static constexpr const char* TYPE = "TestBarrel";
    int length = 0;
    void ReadFields(const FieldReader& f) override { f.Read("length", length); }
};

// Reads a field by hand, as a component may, and so can throw on a bad one.
class TestRawReader : public Component {
public:
    static constexpr const char* TYPE = "TestRawReader";
    int count = 0;
    // at() throws when count is missing and get<int>() throws when it is, say, a string; f.Read is
    // bypassed, so nothing here catches either one.
    void ReadFields(const FieldReader& f) override { count = f.Raw().at("count").get<int>(); }
};

void TestTurret::Awake() {
    // The path is relative to this object and does not name it. Whether the lookup succeeds
    // depends on the children being built before Awake runs.
    SceneObject* barrel = GetSceneObject()->Find("Mount/Barrel");
    sawBarrel = barrel != nullptr;
    if (auto* b = GetSceneObject()->GetComponentInChildren<TestBarrel>())
        barrelLength = b->length;
}

// Position appears with two and with three numbers, and rotation both as one angle and as a list
// of three. The barrel under Hidden has no length and stays at 0, so a length of 7 can come only
// from Mount/Barrel.
const char* TURRET = R"({
  "name": "Turret", "layer": 3, "tag": "Enemy", "position": [1, 2], "rotation": 90, "scale": [2, 2],
  "components": [ { "type": "TestTurret", "speed": 2.5, "ammo": 12, "label": "left", "tint": "#ff800040",
                    "offset": [0.5, -1], "pattern": [1, 0, 1] } ],
  "children": [
    { "name": "Mount", "position": [0, 1, 0],
      "children": [ { "name": "Barrel", "rotation": [0, 0, 45],
                      "components": [ { "type": "TestBarrel", "length": 7 } ] } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "TestBarrel" } ] }
  ]
})";

class Templates : public coretest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ComponentRegistry::Register<TestTurret>();
        ComponentRegistry::Register<TestBarrel>();
        ComponentRegistry::Register<TestRawReader>();
    }
};

TEST_F(Templates, InstantiateBuildsTheTreeAndReadsTheFields) {
    auto parsed = ObjectTemplate::Parse(TURRET, "Prefabs/Turret.json");
    ASSERT_TRUE(parsed) << parsed.Error().Text();
    auto t = *parsed;
    EXPECT_EQ(t->NodeCount(), 4u);
    SceneObject* root = t->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Turret");
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_TRUE(root->CompareTag("Enemy"));
    // The JSON gives two numbers for each: a missing z becomes 0 in a position but 1 in a scale,
    // since a z scale of 0 would flatten the object.
    EXPECT_EQ(root->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(root->GetTransform().LocalScale(), (Vector3{2, 2, 1}));

    auto* turret = root->GetComponent<TestTurret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->RegisteredName(), "TestTurret");
    EXPECT_FLOAT_EQ(turret->speed, 2.5f);
    EXPECT_EQ(turret->ammo, 12);
    EXPECT_EQ(turret->label, "left");
    // From #ff800040: green is hex 80, which is 128, and the fourth pair is alpha, hex 40, which
    // is 64. Both are divided by 255.
    EXPECT_FLOAT_EQ(turret->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(turret->tint.a, 64 / 255.0f);
    EXPECT_EQ(turret->offset, (Vector2{0.5f, -1}));
    EXPECT_EQ(turret->pattern, (std::vector<int>{1, 0, 1}));

    SceneObject* barrel = root->Find("Mount/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->GetComponent<TestBarrel>()->length, 7);
    // Turned 90 at the root, 45 on the barrel.
    EXPECT_NEAR(barrel->GetTransform().EulerAngles().z, 135, 1e-3);
    SceneObject* hidden = root->Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FALSE(hidden->GetComponent<TestBarrel>()->IsActiveAndEnabled());
}

TEST_F(Templates, TreeWakesOnlyOnceItIsWhole) {
    auto t = ObjectTemplate::Parse(TURRET, "Prefabs/Turret.json");
    ASSERT_TRUE(t) << t.Error().Text();
    // Awake has run by the time Instantiate returns, so what it saw can be read without a Step.
    auto* turret = (*t)->Instantiate()->GetComponent<TestTurret>();
    EXPECT_TRUE(turret->sawBarrel);
    EXPECT_EQ(turret->barrelLength, 7); // and its fields were already read
}

TEST_F(Templates, EachInstanceIsItsOwnAndGoesUnderTheGivenParent) {
    auto t = ObjectTemplate::Parse(TURRET, "Prefabs/Turret.json");
    ASSERT_TRUE(t) << t.Error().Text();
    auto* holder = SceneObject::Create("Holder");
    SceneObject* a = (*t)->Instantiate(holder);
    SceneObject* b = (*t)->Instantiate(holder);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(holder->Children().size(), 2u);
    a->GetComponent<TestTurret>()->ammo = 1;
    EXPECT_EQ(b->GetComponent<TestTurret>()->ammo, 12);
    EXPECT_NE(a->Find("Mount/Barrel"), b->Find("Mount/Barrel"));
}

TEST_F(Templates, InactiveParentKeepsTheInstanceAsleep) {
    auto t = ObjectTemplate::Parse(TURRET, "Prefabs/Turret.json");
    ASSERT_TRUE(t) << t.Error().Text();
    auto* holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* turret = (*t)->Instantiate(holder)->GetComponent<TestTurret>();
    // sawBarrel is set only in Awake, so false here means the turret has not woken, although its
    // tree is already complete.
    EXPECT_FALSE(turret->sawBarrel);
    holder->SetActive(true);
    EXPECT_TRUE(turret->sawBarrel);
}

// Broken templates name the file and the node; nothing is built and nothing crashes.
struct BadCase {
    const char* name;
    const char* json;
    std::vector<const char*> errorPieces;
};

class BrokenTemplates : public Templates, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BrokenTemplates, AreReportedWithFileAndNode) {
    // Declares errors that name this file as expected; an error line without that text would still
    // fail the test.
    testsupport::ExpectErrors log({"Prefabs/Broken.json"});
    const BadCase& c = GetParam();
    auto t = ObjectTemplate::Parse(c.json, "Prefabs/Broken.json");
    // Parse can refuse the text, or accept it and leave the failure to Instantiate, so both routes
    // are checked with the same pieces.
    if (t) {
        // Well-formed but not buildable: the error comes from instantiating.
        size_t rootsBefore = World().ActiveScene().Roots().size();
        EXPECT_EQ((*t)->Instantiate(), nullptr);
        // An equal count means no half-built tree was left behind as a root of the scene.
        EXPECT_EQ(World().ActiveScene().Roots().size(), rootsBefore);
        for (const char* piece : c.errorPieces)
            EXPECT_TRUE(log.HasError({"Prefabs/Broken.json", piece})) << piece << "\n" << log.Dump();
    } else {
        EXPECT_EQ(t.Error().file, "Prefabs/Broken.json");
        const std::string error = t.Error().Text();
        for (const char* piece : c.errorPieces)
            EXPECT_NE(error.find(piece), std::string::npos) << error;
        // Parsing only reports; telling the log is the caller's.
        EXPECT_EQ(log.Errors(), 0u) << log.Dump();
    }
    // A frame must still run after the failure, whichever route it took.
    Step();
}

// The lambda at the end makes each case name part of the test name, so the names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplates,
    ::testing::Values(
        BadCase{"UnknownComponent",
                R"({"name": "Root", "children": [{"name": "Kid", "components": [{"type": "NoSuchThing"}]}]})",
                {"Root/Kid", "NoSuchThing"}},
        BadCase{"NotJson", R"({"name": "Root", "children": [)", {"not valid JSON"}},
        BadCase{"EmptyText", "", {"not valid JSON"}}, BadCase{"RootNotAnObject", "[1, 2]", {"not an object"}},
        BadCase{"PositionNotAVector", R"({"name": "Root", "position": "left"})", {"Root", "position"}},
        BadCase{"BadChildField",
                R"({"name": "Root", "children": [{"name": "Kid", "scale": [1, 2, 3, 4]}]})",
                {"Root/Kid", "scale"}},
        BadCase{"ChildrenNotAList", R"({"name": "Root", "children": 5})", {"Root", "children"}},
        BadCase{"ComponentWithoutType",
                R"({"name": "Root", "components": [{"speed": 1}]})",
                {"Root", "components[0]", "type"}},
        BadCase{"LayerNotAnInteger", R"({"name": "Root", "layer": 1.5})", {"Root", "layer"}},
        BadCase{"NameNotAString", R"({"name": 7})", {"name"}},
        BadCase{"ActiveNotABool",
                R"({"name": "Root", "children": [{"name": "K", "active": "yes"}]})",
                {"Root/K", "active"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A component that reads its fields by hand and throws is named with its node; the tree is still built.
TEST_F(Templates, FieldsThatThrowWhenReadAreLoggedNamingNodeAndComponent) {
    testsupport::ExpectErrors log({"Prefabs/Raw.json"});
    auto t = ObjectTemplate::Parse(R"({"name": "Root", "children": [{"name": "Kid", "components": [
                                        {"type": "TestRawReader", "count": "many"}]}]})",
                                   "Prefabs/Raw.json");
    ASSERT_TRUE(t) << t.Error().Text();
    SceneObject* root = (*t)->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->Find("Kid")->GetComponent<TestRawReader>(), nullptr);
    EXPECT_TRUE(log.HasError({"Prefabs/Raw.json: node \"Root/Kid\" component \"TestRawReader\": "
                              "could not read its fields: type must be number, but is string"}))
        << log.Dump();
    // The JSON library's messages begin with a bracketed json.exception tag; only the text after
    // it may reach the log.
    EXPECT_FALSE(log.HasError({"json.exception"})) << log.Dump();
}

// A field of the wrong type is logged with file, node and field; the rest still loads.
struct FieldCase {
    const char* field;
    // Raw JSON text pasted in as it stands, so a string value carries its own quotes.
    const char* value;
    const char* expected;
};

class BadFields : public Templates, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(BadFields, AreLoggedAndLeaveTheDefault) {
    testsupport::ExpectErrors log({"Prefabs/Fields.json"});
    // For field speed and value true the component reads {"type": "TestTurret", "ammo": 5,
    // "speed": true}. ammo is a good field beside the bad one, which shows that one failure does
    // not stop the others.
    std::string json =
        std::string(
            R"({"name": "Root", "children": [{"name": "Kid", "components": [{"type": "TestTurret", "ammo": 5, ")") +
        GetParam().field + "\": " + GetParam().value + "}]}]}";
    auto t = ObjectTemplate::Parse(json, "Prefabs/Fields.json");
    ASSERT_TRUE(t) << json;
    SceneObject* root = (*t)->Instantiate();
    ASSERT_NE(root, nullptr);
    auto* turret = root->Find("Kid")->GetComponent<TestTurret>();
    EXPECT_EQ(turret->ammo, 5);
    const std::string field = std::string("field \"") + GetParam().field + "\"";
    const std::string line = "Prefabs/Fields.json: node \"Root/Kid\" " + field + ": " + GetParam().expected;
    EXPECT_TRUE(log.HasError({line})) << log.Dump();
    EXPECT_FALSE(log.HasError({"json.exception"})) << log.Dump();
    // No case gives tint or label a valid value, so both must still hold their defaults in every
    // case.
    EXPECT_EQ(turret->tint, Color{});
    EXPECT_EQ(turret->label, "");
}

// "#12345g" and "#-12345" have the right length but a character that is no hex digit, and 1e300 is
// a valid JSON number too large for a float. Item numbers in the pattern messages count from 0, so
// item 1 is the second entry.
INSTANTIATE_TEST_SUITE_P(Cases, BadFields,
                         ::testing::Values(
                             FieldCase{"speed", "\"fast\"", "expected a number, got \"fast\""},
                             FieldCase{"speed", "true", "expected a number, got true"},
                             FieldCase{"speed", "1e300", "expected a number, got 1e+300"},
                             FieldCase{"label", "3", "expected a string, got 3"},
                             FieldCase{"tint", "\"#12345g\"", "expected \"#rrggbb\""},
                             FieldCase{"tint", "\"#-12345\"", "expected \"#rrggbb\""},
                             FieldCase{"tint", "\"red\"", "expected \"#rrggbb\""},
                             FieldCase{"tint", "[1, 0]", "expected \"#rrggbb\""},
                             FieldCase{"offset", "[1]", "expected [x, y]"},
                             FieldCase{"offset", "[1, \"a\"]", "expected [x, y]"},
                             FieldCase{"pattern", "[1, \"x\"]",
                                       "expected a list of integers, got [1,\"x\"] (item 1)"},
                             FieldCase{"pattern", "[1, 2.5]", "expected a list of integers, got [1,2.5] (item 1)"},
                             FieldCase{"pattern", "{\"a\": 1}",
                                       "expected a list of integers, got {\"a\":1}"}));

} // namespace

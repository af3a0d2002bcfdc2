#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {

class ChildOrderFree : public coretest::AppTest {};

std::vector<std::string> Names(const SceneObject* parent) {
    std::vector<std::string> names;
    for (const SceneObject* child : parent->Children())
        names.push_back(child->Name());
    return names;
}

// Under an order-free parent a leaving child's place goes to the last one; every way of leaving
// and coming back keeps the list whole and each child's index true.
TEST_F(ChildOrderFree, LeavingChildrenAreReplacedByTheLastAndIndicesStayTrue) {
    SceneObject* layer = SceneObject::Create("Layer");
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    SceneObject* a = SceneObject::Create("a", layer);
    SceneObject::Create("b", layer);
    SceneObject* c = SceneObject::Create("c", layer);
    layer->SetChildOrderFree();
    SceneObject::Create("d", layer);
    SceneObject* e = SceneObject::Create("e", layer);

    a->SetParent(elsewhere);
    EXPECT_EQ(Names(layer), (std::vector<std::string>{"e", "b", "c", "d"}));
    SceneObject::DestroyImmediate(c);
    EXPECT_EQ(Names(layer), (std::vector<std::string>{"e", "b", "d"}));
    a->SetParent(layer);
    e->SetAsLastSibling();
    EXPECT_EQ(Names(layer), (std::vector<std::string>{"b", "d", "a", "e"}));
    e->SetParent(nullptr);
    EXPECT_EQ(Names(layer), (std::vector<std::string>{"b", "d", "a"}));
    for (const SceneObject* child : layer->Children())
        EXPECT_EQ(layer->Child(static_cast<size_t>(child->SiblingIndex())), child) << child->Name();
    // An ordered parent keeps its order.
    SceneObject::Create("x", elsewhere);
    SceneObject::Create("y", elsewhere);
    a->SetParent(elsewhere);
    elsewhere->Child(0)->SetParent(layer);
    EXPECT_EQ(Names(elsewhere), (std::vector<std::string>{"y", "a"}));
}

} // namespace

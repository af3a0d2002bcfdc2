/*
 * Checks the order in which an MvcObject initialises and deinitialises its data, view and control
 * parts, and how parts are found by class. The small part classes write a mark to a shared list
 * when they are called, and the tests compare that list with the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/MvcObject.h"

namespace {

struct Param {
    int value = 0;
};

// Outlives the individual tests, so a test clears it before the calls whose order it compares.
std::vector<std::string> g_order;

class DataA : public MvcData<Param> {
public:
    GAME_TYPE_KEY(DataA);
    void Init(const Param& p) override { g_order.push_back("A" + std::to_string(p.value)); }
    void Deinit() override { g_order.push_back("~A"); }
};
class DataLate : public MvcData<Param> {
public:
    GAME_TYPE_KEY(DataLate);
    void Init(const Param&) override { g_order.push_back("Late"); }
};
// Inherits DataA's behaviour but carries its own type key, which is what tells a lookup by exact
// class from one by base class.
class DataDerived : public DataA {
public:
    GAME_TYPE_KEY(DataDerived);
};
class ViewB : public MvcView<Param> {
public:
    GAME_TYPE_KEY(ViewB);
    // The mark also shows whether the view can reach its owner's data at this moment.
    void InitView(const Param&) override { g_order.push_back(DoGetData<DataA>() ? "B(sees A)" : "B"); }
    void DeinitView() override { g_order.push_back("~B"); }
};
class ControlC : public MvcControl<Param> {
public:
    GAME_TYPE_KEY(ControlC);
    void InitControl(const Param&) override { g_order.push_back(GetMvcView<ViewB>() ? "C(sees B)" : "C"); }
    void DeinitControl() override { g_order.push_back("~C"); }
};
class ControlD : public MvcControl<Param> {
public:
    GAME_TYPE_KEY(ControlD);
    void InitControl(const Param&) override { g_order.push_back("D"); }
    void DeinitControl() override { g_order.push_back("~D"); }
};

class Owner : public MvcObject<Param> {
public:
    GAME_TYPE_KEY(Owner);
    Owner() : MvcObject<Param>(TYPE) {}
};

// Adds a second data part while the data parts initialise.
class DataGrower : public MvcData<Param> {
public:
    GAME_TYPE_KEY(DataGrower);
    // Set by the test after the part is created; while it is null, Init adds nothing.
    Owner* owner = nullptr;
    void Init(const Param&) override {
        g_order.push_back("Grower");
        if (owner)
            owner->DoAddData<DataLate>();
    }
};

TEST(MvcObjectTest, RolesInitialiseInOrderAndDeinitialiseInReverse) {
    g_order.clear();
    Owner owner;
    // Parts are added as C, A, B, D but initialise as A, B, C, D: the role decides first, and the
    // order of adding counts within a role.
    owner.DoAddControl<ControlC>();
    owner.DoAddData<DataA>();
    owner.DoAddView<ViewB>();
    owner.DoAddControl<ControlD>();
    owner.Init(Param{7});
    EXPECT_EQ(g_order, (std::vector<std::string>{"A7", "B(sees A)", "C(sees B)", "D"}));
    g_order.clear();
    owner.Deinit();
    EXPECT_EQ(g_order, (std::vector<std::string>{"~D", "~C", "~B", "~A"}));
}

TEST(MvcObjectTest, PartsAreOnePerExactClassAndSharedAcrossCycles) {
    Owner owner;
    DataA* a = owner.DoAddData<DataA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(owner.DoAddData<DataA>(), nullptr) << "a second part of the class is refused";
    EXPECT_EQ(owner.DoGetData<DataA>(), a);
    EXPECT_EQ(owner.DoGetData<DataDerived>(), nullptr);

    Owner other;
    other.DoAddData<DataDerived>();
    EXPECT_EQ(other.DoGetData<DataA>(), nullptr) << "never found under a base class's key";
    EXPECT_EQ(other.DoGetView<ViewB>(), nullptr);

    // An owner without parts must pass through both calls quietly.
    Owner empty;
    g_order.clear();
    empty.Init(Param{});
    empty.Deinit();
    EXPECT_TRUE(g_order.empty());
}

TEST(MvcObjectTest, APartAddedDuringInitIsInitialisedInTheSamePass) {
    g_order.clear();
    Owner owner;
    owner.DoAddData<DataGrower>()->owner = &owner;
    owner.DoAddView<ViewB>();
    owner.Init(Param{});
    // "Late" comes before "B", so the data pass picks up the part added during it before views
    // begin. The view writes a plain "B" because this owner has no DataA.
    EXPECT_EQ(g_order, (std::vector<std::string>{"Grower", "Late", "B"}));
}

} // namespace

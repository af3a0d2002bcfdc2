/*
 * Checks the order of calls in a state change and how the machine treats unknown, repeated and
 * removed states. The traced states write each OnEnter and OnLeave to g_trace, together with the
 * state the machine calls current at that moment. They read it through g_machine, so the fixture
 * must set that pointer before a state is entered. A new machine is in NullState, which is what
 * IsSilent reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogLines.h"
#include "framework/core/StateMachine.h"
#include "support/LogCapture.h"

namespace {

std::vector<std::string> g_trace;
StateMachine* g_machine = nullptr;

// Declared ahead because Traced calls it, while its body needs StateA and StateB, which derive
// from Traced.
std::string NameOf(IState* s);

// Takes the derived class as its template argument so that it can print that class's own TYPE.
template <class Self> class Traced : public IState {
public:
    void OnEnter(IState* lastState) override {
        g_trace.push_back(std::string(Self::TYPE) + ".OnEnter(" + NameOf(lastState) + ") current " +
                          NameOf(g_machine->CurrentState()));
    }
    void OnLeave(IState* nextState) override {
        g_trace.push_back(std::string(Self::TYPE) + ".OnLeave(" + NameOf(nextState) + ") current " +
                          NameOf(g_machine->CurrentState()));
    }
};
class StateA : public Traced<StateA> {
public:
    GAME_TYPE_KEY(StateA);
};
class StateB : public Traced<StateB> {
public:
    GAME_TYPE_KEY(StateB);
};
// Never added to the machine, so changing to it must be refused.
class Unregistered : public Traced<Unregistered> {
public:
    GAME_TYPE_KEY(Unregistered);
};

// A null pointer fails each dynamic_cast without an error and ends up as "?", just like a state of
// another type.
std::string NameOf(IState* s) {
    if (dynamic_cast<StateA*>(s))
        return "StateA";
    if (dynamic_cast<StateB*>(s))
        return "StateB";
    if (dynamic_cast<NullState*>(s))
        return "NullState";
    return "?";
}

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        g_machine = &machine;
    }
    StateMachine machine;
};

TEST_F(StateMachineTest, StartsSilentAndRefusesAChangeToTheCurrentState) {
    EXPECT_TRUE(machine.IsSilent());
    testsupport::ExpectErrors log({"Target State NullState is the current state, so do nothing",
                                   "Target State Unregistered is not registered, see StateMachine()"});
    machine.ChangeState<NullState>();
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "Target State NullState is the current state, so do nothing"));
    machine.ChangeState<Unregistered>();
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "Target State Unregistered is not registered, see StateMachine()"));
    EXPECT_TRUE(machine.IsSilent());
}

TEST_F(StateMachineTest, AChangeLeavesThenEntersAndOnlyThenSwitches) {
    machine.AddState<StateA>();
    machine.AddState<StateB>();
    machine.ChangeState<StateA>();
    // Drops the trace of entering StateA, so the comparison covers the second change alone.
    g_trace.clear();
    machine.ChangeState<StateB>();
    // Both calls still see StateA as current. Code in OnEnter must therefore not expect
    // CurrentState() to return the state being entered.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"StateA.OnLeave(StateB) current StateA",
                                                 "StateB.OnEnter(StateA) current StateA"}));
    EXPECT_EQ(machine.CurrentState(), machine.GetState<StateB>());
    EXPECT_FALSE(machine.IsSilent());
}

TEST_F(StateMachineTest, ByNameUnknownAndCurrentAreSilent) {
    machine.AddState<StateA>();
    LogLines log;
    machine.ChangeState("StateA");
    EXPECT_EQ(machine.CurrentState(), machine.GetState<StateA>());
    // By name, a change to the current state or to an unknown one is ignored without a log line;
    // the template form logs an error for the same cases.
    machine.ChangeState("StateA");
    machine.ChangeState("Nowhere");
    EXPECT_EQ(machine.CurrentState(), machine.GetState<StateA>());
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "Target State"));
}

TEST_F(StateMachineTest, ASecondRegistrationKeepsTheFirstInstance) {
    StateA* first = machine.AddState<StateA>();
    ASSERT_NE(first, nullptr);
    // Returns null, not the first instance, so a caller that may register twice has to check the
    // result or use GetState.
    EXPECT_EQ(machine.AddState<StateA>(), nullptr);
    EXPECT_EQ(machine.GetState<StateA>(), first);
    EXPECT_EQ(machine.GetState<StateB>(), nullptr);
}

TEST_F(StateMachineTest, RemovingTheCurrentStateFallsBackToNullState) {
    machine.AddState<StateA>();
    machine.ChangeState<StateA>();
    // No change of state is needed beforehand: the machine moves to NullState by itself, so it is
    // not left with a removed state as its current one.
    machine.RemoveState<StateA>();
    EXPECT_TRUE(machine.IsSilent());
    EXPECT_EQ(machine.GetState<StateA>(), nullptr);
}

} // namespace

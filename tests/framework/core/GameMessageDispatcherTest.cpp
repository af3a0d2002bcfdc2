/*
 * Exercises the message bus together with the message pool: a test takes a message from the pool,
 * fills it with Assemble and dispatches it, after which the bus hands it back to the pool. The
 * listeners append what they heard to the shared g_calls list, so the tests can check who ran and
 * in what order. The fixture owns both the pool and the bus, and the static GameMessagePool::Get
 * draws from that pool, so the pool must exist before a message is requested. Handlers can also
 * change the subscriptions, dispatch again or throw while a dispatch is still running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/BaseModule.h"
#include "framework/core/GameMessage.h"
#include "framework/core/GameMessageDispatcher.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/SingletonDispatcher.h"

namespace {

class PingMessage : public GameMessage {
public:
    GAME_TYPE_KEY(PingMessage);
    PingMessage() : GameMessage(TYPE) {}
    int Value = 0;
    std::string Text;
    void Assemble(int value, std::string text) {
        Value = value;
        Text = std::move(text);
    }
    // Runs when the message goes back to the pool, so the next Get starts with zero and an empty
    // text. A handler that keeps the pointer sees these cleared fields once the dispatch is over.
    void Reset() override {
        Value = 0;
        Text.clear();
    }
};

// Keeps its field after dispatch: no Reset override.
class StickyMessage : public GameMessage {
public:
    GAME_TYPE_KEY(StickyMessage);
    StickyMessage() : GameMessage(TYPE) {}
    bool Flag = false;
};

// Has a bus of its own, reached through static calls that take effect only while an EchoModule
// instance is alive.
class EchoModule : public SingletonModule<EchoModule> {
public:
    GAME_TYPE_KEY(EchoModule);
};

// Entries are the listener's name and the message's value, such as "a:1". The list outlives a
// single test, so SetUp has to clear it.
std::vector<std::string> g_calls;

struct Listener {
    std::string name;
    GameMessageDispatcher* bus = nullptr;
    Listener* victim = nullptr; // removed by this listener while it handles a message
    bool removeSelf = false;
    bool addLate = false;
    bool throwOnCall = false;
    // The last message seen. The pool keeps the object alive after the dispatch, so the pointer
    // can still be read then, but the fields have been reset.
    PingMessage* kept = nullptr;

    void OnPing(PingMessage* msg) {
        // Recorded before anything else, so the call shows up in g_calls even when this handler
        // goes on to throw.
        g_calls.push_back(name + ":" + std::to_string(msg->Value));
        kept = msg;
        if (victim)
            bus->RemoveMsgListener<PingMessage>(victim, &Listener::OnPing);
        if (removeSelf)
            bus->RemoveMsgListener<PingMessage>(this, &Listener::OnPing);
        if (addLate) {
            // Cleared before subscribing, so that a later ping does not add OnLate a second time.
            addLate = false;
            bus->AddMsgListener<PingMessage>(this, &Listener::OnLate);
        }
        if (throwOnCall)
            throw std::runtime_error("listener failed");
    }
    void OnLate(PingMessage*) { g_calls.push_back(name + ":late"); }
    void OnNested(PingMessage* msg) {
        g_calls.push_back(name + ":outer" + std::to_string(msg->Value));
        // This is a second object, because the outer message is still in use; after both
        // dispatches the pool therefore holds two free messages.
        auto* inner = GameMessagePool::Get<PingMessage>();
        inner->Assemble(msg->Value + 100, "inner");
        // Must come before the inner dispatch: still subscribed, this handler would receive the
        // inner message too and nest again without end.
        bus->RemoveMsgListener<PingMessage>(this, &Listener::OnNested);
        bus->DispatchMsg(inner);
    }
};

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void Send(int value) {
        auto* msg = GameMessagePool::Get<PingMessage>();
        msg->Assemble(value, "ping");
        bus.DispatchMsg(msg);
    }
    // Declared before the bus, so it is built first and destroyed after it.
    GameMessagePool pool;
    GameMessageDispatcher bus{"TestBus"};
};

TEST_F(DispatcherTest, ListenersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Listener a{"a", &bus}, b{"b", &bus};
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    bus.AddMsgListener<PingMessage>(&b, &Listener::OnPing);
    // Subscribing the same object and method again adds a separate entry at the end of the list.
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    Send(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    // One removal takes one subscription: the last one.
    bus.RemoveMsgListener<PingMessage>(&a, &Listener::OnPing);
    g_calls.clear();
    Send(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2", "b:2"}));
    // Takes a's remaining entry, so the removal after it finds nothing to match.
    bus.RemoveMsgListener<PingMessage>(&a, &Listener::OnPing);
    bus.RemoveMsgListener<PingMessage>(&a, &Listener::OnPing); // never added any more: nothing
    g_calls.clear();
    Send(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:3"}));
}

TEST_F(DispatcherTest, ChangesDuringADispatchApplyFromTheNextOne) {
    Listener a{"a", &bus}, b{"b", &bus}, c{"c", &bus};
    a.victim = &b; // a removes b, which comes later: b still hears this dispatch
    c.removeSelf = true;
    c.addLate = true; // added during the dispatch: first heard by the next one
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    bus.AddMsgListener<PingMessage>(&b, &Listener::OnPing);
    bus.AddMsgListener<PingMessage>(&c, &Listener::OnPing);
    Send(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "c:1"}));
    a.victim = nullptr;
    g_calls.clear();
    Send(2);
    // By now b's entry and c's OnPing entry are gone and c's OnLate has joined, which leaves a:2
    // and c:late.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2", "c:late"}));
}

TEST_F(DispatcherTest, RemovingTheLastListenerDuringItsDispatchLetsTheDispatchFinish) {
    Listener a{"a", &bus}, b{"b", &bus};
    a.removeSelf = true;
    // OnPing removes its victim first and then itself, so the list is already empty while b is
    // still waiting to be called.
    a.victim = &b;
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    bus.AddMsgListener<PingMessage>(&b, &Listener::OnPing);
    Send(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_EQ(bus.ListenerCount<PingMessage>(), 0u);
    g_calls.clear();
    Send(2);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(DispatcherTest, NestedDispatchRunsToTheEndBeforeTheOuterGoesOn) {
    Listener a{"a", &bus}, b{"b", &bus};
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnNested);
    bus.AddMsgListener<PingMessage>(&b, &Listener::OnPing);
    Send(1);
    // The inner dispatch began after a left, so only b hears it; then the outer reaches b.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:outer1", "b:101", "b:1"}));
    EXPECT_EQ(pool.UsingCount<PingMessage>(), 0u);
    EXPECT_EQ(pool.FreeCount<PingMessage>(), 2u);
}

TEST_F(DispatcherTest, ADispatchedMessageIsResetAndComesBackFromTheNextGet) {
    Listener a{"a", &bus};
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    auto* msg = GameMessagePool::Get<PingMessage>();
    msg->Assemble(7, "seven");
    bus.DispatchMsg(msg);
    // The handler received the pooled object itself, not a copy, so the checks below can read it
    // through a.kept.
    ASSERT_EQ(a.kept, msg);
    EXPECT_EQ(a.kept->Value, 0);
    EXPECT_EQ(a.kept->Text, "");
    EXPECT_EQ(GameMessagePool::Get<PingMessage>(), msg);

    // No listener at all: it still goes back. Without Reset the old value stays.
    auto* sticky = GameMessagePool::Get<StickyMessage>();
    sticky->Flag = true;
    bus.DispatchMsg(sticky);
    StickyMessage* again = GameMessagePool::Get<StickyMessage>();
    EXPECT_EQ(again, sticky);
    EXPECT_TRUE(again->Flag);
}

TEST_F(DispatcherTest, AThrowingListenerStillReturnsTheMessage) {
    Listener a{"a", &bus}, b{"b", &bus};
    a.throwOnCall = true;
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    bus.AddMsgListener<PingMessage>(&b, &Listener::OnPing);
    auto* msg = GameMessagePool::Get<PingMessage>();
    msg->Assemble(1, "x");
    EXPECT_THROW(bus.DispatchMsg(msg), std::runtime_error);
    // b is subscribed after a and is not reached, because the exception ends the dispatch at once.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1"}));
    EXPECT_FALSE(msg->IsInUse());
    EXPECT_EQ(GameMessagePool::Get<PingMessage>(), msg);

    // The list is not left half-changed: later dispatches behave.
    a.throwOnCall = false;
    a.removeSelf = true;
    g_calls.clear();
    Send(2);
    Send(3);
    // a hears 2 and unsubscribes during that dispatch, so b alone hears 3.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2", "b:2", "b:3"}));
}

TEST_F(DispatcherTest, StaticFormsWithoutAnInstanceDoNothingButReturnTheMessage) {
    ASSERT_EQ(EchoModule::Instance(), nullptr);
    Listener a{"a", &bus};
    EchoModule::AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    auto* msg = GameMessagePool::Get<PingMessage>();
    EchoModule::DispatchMsg(msg);
    EXPECT_FALSE(msg->IsInUse());
    EXPECT_TRUE(g_calls.empty());

    {
        EchoModule module;
        EchoModule::AddMsgListener<PingMessage>(&a, &Listener::OnPing);
        EchoModule::DispatchMsg(GameMessagePool::Get<PingMessage>());
        // One call, not two: the subscription made before the module existed was dropped, not
        // stored until an instance appeared.
        EXPECT_EQ(g_calls.size(), 1u);
    }
    EXPECT_EQ(EchoModule::Instance(), nullptr);
}

TEST_F(DispatcherTest, ResetRemovesEveryListenerAndHandlersCompareByObjectAndMethod) {
    Listener a{"a", &bus}, b{"b", &bus};
    bus.AddMsgListener<PingMessage>(&a, &Listener::OnPing);
    bus.AddMsgListener<PingMessage>(&b, &Listener::OnPing);
    // Same object, other method; other object, same method: neither removes a's subscription.
    bus.RemoveMsgListener<PingMessage>(&a, &Listener::OnLate);
    // Carries the same name as a but is a different object; the comparison goes by identity, not
    // by content.
    Listener other{"a", &bus};
    bus.RemoveMsgListener<PingMessage>(&other, &Listener::OnPing);
    EXPECT_EQ(bus.ListenerCount<PingMessage>(), 2u);
    bus.Reset();
    Send(1);
    EXPECT_TRUE(g_calls.empty());
}

} // namespace

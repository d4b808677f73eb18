// What a control's signal promises its listeners: order, exact disconnects, and that a listener whose
// component is gone is never called.
#include "platform/engine/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace {

// Listeners are connected to a signal in three ways: a method with its target, a plain callable
// that is removed by its token, and a callable bound to a component's life. Each one that hears an
// emit adds a line to the fixture's list, so comparing that list checks who was called and in what
// order. The tests then disconnect, free or add listeners, even in the middle of an emit, and emit
// again.
struct listener : engine::component {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void hear(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void other(int v) { calls->push_back(name + "/other:" + std::to_string(v)); }
};

struct signal_test : ::testing::Test {
    std::vector<std::string> calls;
    engine::signal<int> changed;
    // Declared last and so destroyed first, while the list its listeners point to still exists.
    std::unique_ptr<engine::game_object> owner = std::make_unique<engine::game_object>("owner", nullptr);

    listener& add(const std::string& name) {
        auto& l = owner->add_component<listener>();
        l.calls = &calls;
        l.name = name;
        return l;
    }
};

TEST_F(signal_test, listeners_hear_in_connection_order_until_disconnected) {
    listener& a = add("a");
    changed.connect<&listener::hear>(&a);
    const auto plain = changed.connect([this](int v) { calls.push_back("plain:" + std::to_string(v)); });
    changed.connect(a, [this](int v) { calls.push_back("bound:" + std::to_string(v)); });
    changed.connect<&listener::other>(&a);
    changed.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "plain:1", "bound:1", "a/other:1"}));

    // A (target, method) pair goes, not the target's other methods; a token removes its own connection.
    calls.clear();
    changed.disconnect<&listener::hear>(&a);
    changed.disconnect(plain);
    changed.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"bound:2", "a/other:2"}));
    EXPECT_EQ(changed.count(), 2u);
}

TEST_F(signal_test, disconnecting_a_pair_connected_twice_removes_only_the_last) {
    listener& a = add("a");
    listener& b = add("b");
    changed.connect<&listener::hear>(&a);
    changed.connect<&listener::hear>(&b);
    changed.connect<&listener::hear>(&a);
    // The connections are a, b, a. This takes one of a's two and the next line takes b's, so
    // emit(3) reaches a once.
    changed.disconnect<&listener::hear>(&a);
    changed.disconnect<&listener::hear>(&b);
    changed.emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3"}));
}

TEST_F(signal_test, a_listener_whose_component_is_freed_is_skipped_and_dropped) {
    auto doomed = std::make_unique<engine::game_object>("doomed", nullptr);
    auto& gone = doomed->add_component<listener>();
    gone.calls = &calls;
    gone.name = "gone";
    listener& stays = add("stays");
    changed.connect<&listener::hear>(&gone);
    changed.connect(gone, [this](int) { calls.push_back("bound to gone"); });
    changed.connect<&listener::hear>(&stays);
    doomed.reset();  // the memory may even be reused by the next object
    auto reused = std::make_unique<engine::game_object>("reused", nullptr);
    // This listener's calls pointer is null, so a call through a stale address that now belongs to
    // it would not pass unnoticed.
    reused->add_component<listener>();

    changed.emit(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays:4"}));
    // The emit also removed both connections of the freed component, the method and the bound
    // callable.
    EXPECT_EQ(changed.count(), 1u);
}

TEST_F(signal_test, changes_made_while_emitting_apply_at_once_to_removals_and_next_time_to_additions) {
    listener& late = add("late");
    // Declared ahead of the first listener, which captures it by reference, and filled in once the
    // second is connected.
    engine::signal_connection victim;
    changed.connect([&](int) {
        calls.push_back("first");
        changed.disconnect(victim);
        changed.connect<&listener::hear>(&late);
    });
    victim = changed.connect([&](int) { calls.push_back("victim"); });
    changed.emit(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first listener runs again and connects late a second time. That connection waits for the
    // next emit, so late is heard once here.
    changed.emit(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late:6"}));
}

TEST_F(signal_test, a_throwing_listener_is_logged_and_the_others_still_hear) {
    test_support::log_capture log;
    changed.connect([](int) { throw std::runtime_error("listener broke"); });
    changed.connect([this](int v) { calls.push_back("after:" + std::to_string(v)); });
    // The throwing listener comes first, so the second hears 7 only because emit catches the
    // exception and goes on.
    changed.emit(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"after:7"}));
    EXPECT_TRUE(log.contains("exception", "listener broke")) << log.all();
}

}  // namespace

// The bus's semantics: append on subscribe, remove the last equal callback, raise over a snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "platform/engine/event.h"

namespace {

struct listener {
    std::vector<std::string>* calls;
    std::string name;
    engine::Event<int>* event = nullptr;
    listener* victim = nullptr;

    void hear(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void other(int v) { calls->push_back(name + "/other:" + std::to_string(v)); }
    void once(int v) {
        calls->push_back(name + ":once:" + std::to_string(v));
        event->unsubscribe<&listener::once>(this);
    }
    void remove_victim(int) {
        calls->push_back(name + ":removes");
        event->unsubscribe<&listener::hear>(victim);
    }
    void add_self_again(int) {
        calls->push_back(name + ":adds");
        event->subscribe<&listener::hear>(this);
    }
};

TEST(event_bus, raising_an_empty_slot_does_nothing) {
    engine::Event<Type_Reward, int> slot;
    slot.raise(Type_Reward::chest, 3);
    EXPECT_TRUE(slot.empty());
    Event_manager::no_show_rewarded_event.raise();  // a declared slot nothing listens to
}

TEST(event_bus, unsubscribe_removes_the_last_equal_callback_only) {
    std::vector<std::string> calls;
    engine::Event<int> slot;
    listener a{&calls, "a"}, b{&calls, "b"};
    slot.subscribe<&listener::hear>(&a);
    slot.subscribe<&listener::hear>(&b);
    slot.subscribe<&listener::hear>(&a);
    slot.subscribe<&listener::other>(&a);

    slot.unsubscribe<&listener::hear>(&a);   // the third entry, not the first
    slot.unsubscribe<&listener::other>(&b);  // same method, other target: nothing
    slot.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a/other:1"}));

    slot.unsubscribe<&listener::hear>(&a);
    slot.unsubscribe<&listener::hear>(&a);  // none left: no effect
    calls.clear();
    slot.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:2", "a/other:2"}));
}

TEST(event_bus, a_raise_calls_the_list_as_it_stood_when_it_began) {
    std::vector<std::string> calls;
    engine::Event<int> slot;
    listener remover{&calls, "r", &slot}, victim{&calls, "v", &slot}, adder{&calls, "n", &slot};
    remover.victim = &victim;
    slot.subscribe<&listener::remove_victim>(&remover);
    slot.subscribe<&listener::hear>(&victim);
    slot.subscribe<&listener::add_self_again>(&adder);

    slot.raise(1);  // the victim, removed during the raise, is still called; the added one is not
    EXPECT_EQ(calls, (std::vector<std::string>{"r:removes", "v:1", "n:adds"}));

    calls.clear();
    slot.raise(2);  // now the removal and the addition count
    EXPECT_EQ(calls, (std::vector<std::string>{"r:removes", "n:adds", "n:2"}));
}

// A target that keeps track of its callbacks, as every component does.
int tracked_heard = 0;
struct tracked_listener : engine::event_subscriber {
    void hear(int) { ++tracked_heard; }  // touches nothing of its own, so a call after free shows
};
struct freer {
    std::unique_ptr<tracked_listener>* victim;
    void free(int) { victim->reset(); }
};

TEST(event_bus, a_freed_target_takes_its_callbacks_off_every_slot) {
    engine::Event<int> first, second;
    auto target = std::make_unique<tracked_listener>();
    first.subscribe<&tracked_listener::hear>(target.get());
    first.subscribe<&tracked_listener::hear>(target.get());
    second.subscribe<&tracked_listener::hear>(target.get());
    first.unsubscribe<&tracked_listener::hear>(target.get());
    EXPECT_EQ(target->subscription_count(), 2u);

    tracked_heard = 0;
    target.reset();
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    first.raise(1);
    second.raise(1);
    EXPECT_EQ(tracked_heard, 0);
}

TEST(event_bus, a_target_freed_during_a_raise_is_not_called_by_it) {
    engine::Event<int> slot;
    auto victim = std::make_unique<tracked_listener>();
    freer killer{&victim};
    slot.subscribe<&freer::free>(&killer);
    slot.subscribe<&tracked_listener::hear>(victim.get());
    tracked_heard = 0;
    slot.raise(1);
    EXPECT_EQ(tracked_heard, 0);
    EXPECT_EQ(slot.count(), 1u);
}

TEST(event_bus, a_slot_freed_before_its_subscriber_is_forgotten_by_it) {
    auto target = std::make_unique<tracked_listener>();
    {
        engine::Event<int> service_slot;  // a service's own slot, gone first
        service_slot.subscribe<&tracked_listener::hear>(target.get());
        EXPECT_EQ(target->subscription_count(), 1u);
    }
    EXPECT_EQ(target->subscription_count(), 0u);
    target.reset();  // must not reach the freed slot
}

TEST(event_bus, a_one_shot_listener_hears_exactly_one_raise) {
    std::vector<std::string> calls;
    engine::Event<int> slot;
    listener once{&calls, "o", &slot}, steady{&calls, "s"};
    slot.subscribe<&listener::once>(&once);
    slot.subscribe<&listener::hear>(&steady);
    slot.raise(1);
    slot.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"o:once:1", "s:1", "s:2"}));
}

TEST(event_bus, the_manager_has_every_slot_with_its_payload) {
    EXPECT_EQ(Event_manager::slot_count, 105);
    // Payload types are part of the protocol; these lines only compile with the right ones.
    Event_manager::addReward_event.raise(Type_Reward::coins, 10);
    Event_manager::addPassReward.raise(true, 3);
    Event_manager::add_power_event.raise(7, 20);
    Event_manager::move_add_score_event.raise(engine::vec3{1, 2, 0});
    Event_manager::check_ads_game_event.raise(false);
}

}  // namespace

// The bus's semantics: append on subscribe, remove the last equal callback, raise over a snapshot.
#include <gtest/gtest.h>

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

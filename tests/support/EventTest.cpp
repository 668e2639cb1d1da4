#include "support/Event.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Listener {
    void Hear(std::string& heard) const { heard += name; }

    char name;
};

class Event : public testing::Test {
protected:
    std::string Raise() const {
        std::string heard;
        event.Raise(heard);
        return heard;
    }

    Support::Event<std::string&> event;
    Listener a{'a'};
    Listener b{'b'};
};

TEST_F(Event, RemovesTheLatestSubscriptionOfTheSameMethodOnTheSameObject) {
    event.Remove({&a, &Listener::Hear});
    EXPECT_EQ(Raise(), "");

    event.Add({&a, &Listener::Hear});
    event.Add({&b, &Listener::Hear});
    event.Add({&a, &Listener::Hear});
    event.AddOnce({&b, &Listener::Hear});
    EXPECT_EQ(Raise(), "aba");

    event.Remove({&a, &Listener::Hear});
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(Event, ChangesDuringARaiseCountFromTheNext) {
    event.Add([this](std::string&) {
        event.Remove({&a, &Listener::Hear});
        event.AddOnce({&b, &Listener::Hear});
    });
    event.Add({&a, &Listener::Hear});
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(Event, LosesNoSubscriberThatThreadsAddAtOnce) {
    std::vector<std::jthread> threads(4);
    for (auto& thread : threads) {
        thread = std::jthread([this] {
            for (int round = 0; round < 100; ++round) {
                event.Add({&a, &Listener::Hear});
                Raise();
            }
        });
    }
    threads.clear();
    EXPECT_EQ(Raise(), std::string(400, 'a'));
}

}  // namespace

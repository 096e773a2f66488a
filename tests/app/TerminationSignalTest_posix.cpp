#include "base/TerminationSignal.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(TerminationSignalTest, TerminationRequestsArriveOnTheEventLoop)
{
    for (int number : {SIGTERM, SIGINT}) {
        TerminationSignal termination;
        QSignalSpy received(&termination, &TerminationSignal::received);
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_TRUE(received.wait(5000)) << number;
        EXPECT_EQ(received.count(), 1) << number;
    }
}

volatile std::sig_atomic_t earlierHandlerRan = 0;

TEST(TerminationSignalTest, EarlierHandlingComesBackWhenItGoes)
{
    struct sigaction earlier {};
    earlier.sa_handler = [](int) { earlierHandlerRan = 1; };
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGTERM, &earlier, &saved), 0);
    {
        const TerminationSignal termination;
    }
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(earlierHandlerRan, 1);
    ::sigaction(SIGTERM, &saved, nullptr);
}

} // namespace

#include "base/TerminationSignal.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// What the windows platform does with every message to a top-level window.
bool Dispatch(UINT message, WPARAM wParam)
{
    MSG msg{};
    msg.message = message;
    msg.wParam = wParam;
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg, &result);
}

TEST(TerminationSignalTest, TheEndOfTheSessionArrivesOnceBeforeTheMessageIsAnswered)
{
    TerminationSignal termination;
    QSignalSpy received(&termination, &TerminationSignal::received);
    // Asked, and a session end that another program cancelled: nothing yet.
    EXPECT_FALSE(Dispatch(WM_QUERYENDSESSION, 0));
    EXPECT_FALSE(Dispatch(WM_ENDSESSION, FALSE));
    EXPECT_EQ(received.count(), 0);
    // Every top-level window hears of the end; the program is told once, at once
    // (the process is ended when the message is answered).
    EXPECT_FALSE(Dispatch(WM_ENDSESSION, TRUE));
    EXPECT_FALSE(Dispatch(WM_ENDSESSION, TRUE));
    EXPECT_EQ(received.count(), 1);
}

TEST(TerminationSignalTest, AGoneInstanceLeavesOnlyTheNewOneListening)
{
    {
        const TerminationSignal termination;
    }
    TerminationSignal later;
    QSignalSpy received(&later, &TerminationSignal::received);
    EXPECT_FALSE(Dispatch(WM_ENDSESSION, TRUE));
    EXPECT_EQ(received.count(), 1); // the new one hears it, the old one is not called
}

} // namespace

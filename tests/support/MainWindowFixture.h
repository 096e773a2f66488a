#pragma once

#include "app/frmTavrin.h"
#include "support/FindNamed.h"
#include "support/RecordingServices.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The main window shown over a program folder of its own, its services
// recorded, with the clicks a user makes on it.
class MainWindowFixture : public testing::Test {
protected:
    RecordingServices recorded;
    RecordingMessages& messages = recorded.messages;
    RecordingQuestions& questions = recorded.questions;
    QTemporaryDir programDir;
    frmTavrin window{recorded.in(programDir.path())};

    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <class T = QWidget> T* find(const QString& name) { return FindNamed<T>(window, name); }

    void press(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Clicks a check box on its indicator, as a user would.
    static void clickIndicator(QCheckBox* box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        QTest::mouseClick(box, Qt::LeftButton, {},
                          box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
    }
    void tick(const QString& name) { clickIndicator(find<QCheckBox>(name)); }
};

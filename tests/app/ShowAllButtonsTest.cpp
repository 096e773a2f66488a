#include "app/frmTavrin.h"
#include "records/RecordsFile.h"
#include "support/FindNamed.h"
#include "support/QtPrinters.h"
#include "support/RecordingServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QStringList HiddenButtons{QStringLiteral("cmdCustom"),    QStringLiteral("cmdInput"),
                                QStringLiteral("cmdDraws"),     QStringLiteral("cmdWinners"),
                                QStringLiteral("cmdTrend"),     QStringLiteral("cmdLedger"),
                                QStringLiteral("cmdDaily"),     QStringLiteral("cmdPrintNote"),
                                QStringLiteral("cmdSave")};

// The main window started over a program folder holding the given Tavrin.ini.
class ShowAllButtonsTest : public testing::Test {
protected:
    QTemporaryDir dir;
    RecordingServices recorded;
    RecordingMessages& messages = recorded.messages;
    RecordingQuestions& questions = recorded.questions;
    std::unique_ptr<frmTavrin> window;

    void start(const char* settings)
    {
        ASSERT_TRUE(dir.isValid());
        if (settings) {
            QFile file(dir.filePath(QStringLiteral("Tavrin.ini")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        window = std::make_unique<frmTavrin>(recorded.in(dir.path()));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class T = QWidget> T* find(const QString& name) { return FindNamed<T>(*window, name); }

    void press(const QString& name)
    {
        auto* button = find<QPushButton>(name);
        ASSERT_TRUE(button->isVisible()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The buttons a user sees in a group, from top to bottom.
    QStringList seenFromTop(const QString& group)
    {
        QList<QPushButton*> buttons = find(group)->findChildren<QPushButton*>();
        buttons.removeIf([](QPushButton* b) { return !b->isVisible(); });
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
        QStringList names;
        for (QPushButton* b : buttons)
            names << b->objectName();
        return names;
    }

    // Presses a button and returns the object name of the modal window it
    // opened (closing it), or nothing when none opened.
    QString windowOpenedBy(const QString& button)
    {
        QString opened;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        closer.start(20);
        press(button);
        return opened;
    }
};

struct SettingsCase {
    const char* text; // Tavrin.ini, or nullptr for no file
    bool shown;
};

TEST_F(ShowAllButtonsTest, ShownOnlyWhenTavrinIniSaysSo)
{
    const SettingsCase cases[] = {
        {nullptr, false},
        {"[DATABASE]\r\nPASSWORD = secret\r\n", false},
        {"[WINDOW]\r\nSHOW_ALL_BUTTONS = 0\r\n", false},
        {"[WINDOW]\r\nshow_all_buttons = 1\r\n", false}, // keys are case-sensitive
        {"SHOW_ALL_BUTTONS = 1\r\n[WINDOW]\r\n", false}, // before its section
        {"[WINDOW]\r\nSHOW_ALL_BUTTONS == 1\r\n", false}, // two "=": not a setting
        {"[WINDOW]\r\nSHOW_ALL_BUTTONS = 1\r\n", true},
        {"[DATABASE]\nPASSWORD=secret\n[WINDOW]\nSHOW_ALL_BUTTONS=1", true},
        {"[WINDOW]\rSHOW_ALL_BUTTONS = 0\rSHOW_ALL_BUTTONS = 1\r", true}, // the last one wins
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no Tavrin.ini");
        start(c.text);
        for (const QString& name : HiddenButtons)
            EXPECT_EQ(!find(name)->isHidden(), c.shown) << name.toStdString();
        // Only those: the play types' hidden ticks and lists stay hidden.
        for (int play : {1, 3, 4}) {
            EXPECT_TRUE(find(QStringLiteral("chkPlay_") + QString::number(play))->isHidden());
            EXPECT_TRUE(find(QStringLiteral("cboPlay2_") + QString::number(play))->isHidden());
        }
        window.reset();
        QFile::remove(dir.filePath(QStringLiteral("Tavrin.ini")));
    }
}

TEST_F(ShowAllButtonsTest, ShownButtonsTakeTheirPlacesAndOpenTheirWindows)
{
    start("[WINDOW]\r\nSHOW_ALL_BUTTONS = 1\r\n");
    EXPECT_EQ(seenFromTop(QStringLiteral("picMenu1")),
              (QStringList{QStringLiteral("cmdCombine"), QStringLiteral("Command1"), QStringLiteral("cmdClear"),
                           QStringLiteral("Command2"), QStringLiteral("cmdCustom"), QStringLiteral("cmdInput"),
                           QStringLiteral("cmdDraws"), QStringLiteral("cmdWinners"), QStringLiteral("cmdTrend"),
                           QStringLiteral("cmdLedger"), QStringLiteral("cmdDaily"), QStringLiteral("cmdSetPrinter"),
                           QStringLiteral("cmdPrintNote"), QStringLiteral("cmdExit")}));

    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdCustom")), QStringLiteral("frmCustom"));
    EXPECT_TRUE(QFile::exists(RecordsFilePath(dir.path()))) << "the records live in the program's folder";
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdInput")), QStringLiteral("frmInput"));
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdDraws")), QStringLiteral("frmDraws"));
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdWinners")), QStringLiteral("frmWinners"));
    // No draws stored yet: 走勢圖 says so and opens with an empty grid.
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdTrend")), QStringLiteral("frmTrend"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("沒有開獎資料,請先匯入開獎檔 !!")});
    messages.shown.clear();
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdLedger")), QStringLiteral("frmLedger"));
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdDaily")), QStringLiteral("frmDaily"));
    EXPECT_EQ(messages.shown, QStringList());
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdPrintNote")), QStringLiteral("frmPrintNote"));

    // One bet, 7777 of 四星正彩, brings up the results menu with 存  檔.
    press(QStringLiteral("chkAll_X1_7"));
    auto* play = find<QCheckBox>(QStringLiteral("chkPlay_0"));
    QStyleOptionButton option;
    option.initFrom(play);
    QTest::mouseClick(play, Qt::LeftButton, {},
                      play->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, play).center());
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(seenFromTop(QStringLiteral("picMenu2")),
              (QStringList{QStringLiteral("cmdPrint"), QStringLiteral("cmdList"), QStringLiteral("cmdPayoff"),
                           QStringLiteral("cmdCsv"),
                           QStringLiteral("cmdCheck"), QStringLiteral("cmdDelete"), QStringLiteral("cmdSave"),
                           QStringLiteral("cmdBack")}));
    EXPECT_EQ(windowOpenedBy(QStringLiteral("cmdSave")), QStringLiteral("frmSave"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

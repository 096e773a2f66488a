// Every window of the program opened as a user opens it, on a screen of
// 1024 x 768: each opens inside the screen's available area (with room for
// a window frame) and every control can be reached.

#include "app/frmTavrin.h"
#include "base/Clock.h"
#include "print/windows/SlipJobs.h"
#include "print/windows/frmBetList.h"
#include "records/RecordsFile.h"
#include "records/draws/DrawStore.h"
#include "records/draws/windows/frmDraws.h"
#include "records/draws/windows/frmWinners.h"
#include "shell/frmList.h"
#include "shell/frmMessage2.h"
#include "shell/InfoBoxes.h"
#include "shell/ListDialogs.h"
#include "shell/Messages.h"
#include "shell/ScreenFit.h"
#include "shell/WindowServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr QSize Screen(1024, 768);

// The application on an offscreen screen of 1024 x 768 with the program's
// font and its window fitting.
class SmallScreen : public testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(config_.open());
        config_.write(QByteArray(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": )") +
                      QByteArray::number(Screen.width()) + R"(, "height": )" + QByteArray::number(Screen.height()) +
                      R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config_.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config_.fileName()));
        app_ = std::make_unique<QApplication>(argc_, argv_);
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPointSize(11);
        QApplication::setFont(font);
        QApplication::instance()->installEventFilter(&fit_);
    }
    void TearDown() override { app_.reset(); }

private:
    QTemporaryFile config_;
    int argc_ = 1;
    char name_[8] = "fit";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    ScreenFit fit_;
};

const auto* const environment = testing::AddGlobalTestEnvironment(new SmallScreen);

// Why the window does not fit; empty when it does.
std::string misfit(QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    std::string out;
    // A window's position is that of its frame.
    const QRect framed(window.pos(), window.size().grownBy(AssumedWindowFrame));
    if (!area.contains(framed))
        out += "window " + std::to_string(framed.width()) + "x" + std::to_string(framed.height()) + " at " +
            std::to_string(framed.x()) + "," + std::to_string(framed.y()) + " leaves the screen; ";
    // A control is reached when it lies inside the window or inside a scroll area's content.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow() || control->size().isEmpty())
            continue;
        bool scrolled = false;
        for (QWidget* up = control->parentWidget(); up && up != &window; up = up->parentWidget()) {
            if (qobject_cast<QScrollArea*>(up) && qobject_cast<QScrollArea*>(up)->widget()) {
                scrolled = true;
                break;
            }
        }
        if (scrolled)
            continue;
        const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!window.rect().contains(at))
            out += control->metaObject()->className() + std::string(" ") + control->objectName().toStdString() +
                " outside; ";
    }
    return out;
}

// The program's own services over a program folder: real dialogs, so that
// every window opens as it does for a user.
struct ProgramServices {
    explicit ProgramServices(const QString& dir)
        : services{dir, messages, questions, infoBoxes, clock, files, lists}
    {
        services.subsystems.set(SystemPrinterFactory(dir));
    }
    DialogMessages messages;
    DialogQuestions questions;
    DialogInfoBoxes infoBoxes;
    SystemClock clock;
    DialogListDialogs lists;
    DialogFileChoosers files;
    WindowServices services;
};

// The windows seen, each with what did not fit.
struct Visit {
    QStringList opened;
    QStringList problems;
    // Each window's control names, for TAVRIN_CONTROL_NAMES.
    std::map<QString, std::set<QString>> names;
};

// The object names of a window's controls; the names of Qt's own parts
// and of the scroll area that ScreenFit adds are left out.
void keepNames(Visit& seen, QWidget& window, const QString& name)
{
    static const std::set<QString> notTheWindows{QStringLiteral("ScrollLeftButton"),
                                                 QStringLiteral("ScrollRightButton"), QStringLiteral("fitContent"),
                                                 QStringLiteral("fitScroll")};
    std::set<QString>& kept = seen.names[name];
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const QString control = child->objectName();
        if (!control.isEmpty() && !control.startsWith(u"qt_") && !child->isWindow() && !notTheWindows.contains(control))
            kept.insert(control);
    }
}

// Writes the control names per window as the Markdown list of
// docs/CONTROL_NAMES.md; runs of numbered names (chkNum1_0, chkNum1_1, ...)
// are shown as their first and last.
void writeNames(const Visit& seen, const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString out;
    for (const auto& [window, names] : seen.names) {
        out += u"\n### `" + window + u"`\n\n";
        QStringList shown;
        QString stem;
        QStringList run;
        const auto flush = [&] {
            if (run.size() > 2)
                shown << u'`' + run.front() + u"` … `" + run.back() + u'`';
            else
                for (const QString& n : run)
                    shown << u'`' + n + u'`';
            run.clear();
        };
        for (const QString& name : names) {
            QString letters = name;
            while (!letters.isEmpty() && letters.back().isDigit())
                letters.chop(1);
            if (letters != stem || letters == name)
                flush();
            stem = letters;
            run << name;
        }
        flush();
        out += shown.join(u", ") + u'\n';
    }
    file.write(out.toUtf8());
}

void closeWindow(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

// Presses `button` and, while the modal window it opens is up, checks that
// window, runs `inside` on it, and closes it.
void visit(Visit& seen, QAbstractButton* button, const std::function<void(QWidget&)>& inside = {})
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QWidget* before = QApplication::activeModalWidget();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* now = QApplication::activeModalWidget();
        if (!now || now == before || !now->isVisible())
            return;
        poll.stop();
        const QString name =
            now->objectName().isEmpty() ? QString::fromLatin1(now->metaObject()->className()) : now->objectName();
        seen.opened << name;
        keepNames(seen, *now, name);
        if (const std::string problem = misfit(*now); !problem.empty())
            seen.problems << name + QStringLiteral(": ") + QString::fromStdString(problem);
        // TAVRIN_FIT_SHOTS=folder keeps a picture of each window for a person to look at.
        if (const QString shots = qEnvironmentVariable("TAVRIN_FIT_SHOTS"); !shots.isEmpty())
            now->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
        if (inside)
            inside(*now);
        closeWindow(*now);
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    // A window opened with open() rather than exec() is up only now.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !poll.isActive(); }, 3000))
        << button->objectName().toStdString() << " opened nothing";
    poll.stop();
}

template <class T = QAbstractButton> T* named(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

TEST(WindowsFitTest, EveryWindowOpensInsideA1024By768Screen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), Screen);
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath(QStringLiteral("Tavrin.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[WINDOW]\r\nSHOW_ALL_BUTTONS = 1\r\n");
    }
    {
        // One stored draw, so that 走勢圖 opens without its message.
        QString error;
        const std::unique_ptr<RecordsDatabase> db = OpenRecords(dir.path(), &error);
        ASSERT_NE(db, nullptr) << error.toStdString();
        ASSERT_EQ(StoreDrawPeriod(*db, {113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"),
                                        QStringLiteral("123")}),
                  RecordsError::None);
    }
    ProgramServices program(dir.path());
    frmTavrin main(program.services);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Visit seen;
    if (const QString shots = qEnvironmentVariable("TAVRIN_FIT_SHOTS"); !shots.isEmpty())
        main.grab().save(QDir(shots).filePath(QStringLiteral("frmTavrin.png")));
    if (const std::string problem = misfit(main); !problem.empty())
        seen.problems << QStringLiteral("frmTavrin: ") + QString::fromStdString(problem);

    // 組合 without a full selection: the message window.
    visit(seen, named(main, QStringLiteral("cmdCombine")));
    visit(seen, named(main, QStringLiteral("cmdSetPrinter")),
          [&](QWidget& w) { visit(seen, named(w, QStringLiteral("cmdAssist"))); });
    visit(seen, named(main, QStringLiteral("cmdPrintNote")));
    visit(seen, named(main, QStringLiteral("cmdInput")));
    visit(seen, named(main, QStringLiteral("cmdCustom")),
          [&](QWidget& w) { visit(seen, named(w, QStringLiteral("Command1"))); });
    visit(seen, named(main, QStringLiteral("cmdTrend")));

    // A selection of one bet, the results page, printing and saving.
    for (int column = 1; column <= 4; ++column)
        named<QCheckBox>(main, QStringLiteral("chkNum%1_1").arg(column))->setChecked(true);
    named<QCheckBox>(main, QStringLiteral("chkPlay_0"))->setChecked(true);
    QTest::mouseClick(named(main, QStringLiteral("cmdCombine")), Qt::LeftButton);
    if (const QString shots = qEnvironmentVariable("TAVRIN_FIT_SHOTS"); !shots.isEmpty())
        main.grab().save(QDir(shots).filePath(QStringLiteral("frmTavrin-results.png")));
    visit(seen, named(main, QStringLiteral("cmdPrint")),
          [&](QWidget& w) { visit(seen, named(w, QStringLiteral("cmdPreview"))); });
    visit(seen, named(main, QStringLiteral("cmdPayoff")));
    visit(seen, named(main, QStringLiteral("cmdSave")),
          [&](QWidget& w) { visit(seen, named(w, QStringLiteral("cmdCustom"))); });
    QTest::mouseClick(named(main, QStringLiteral("cmdDelete")), Qt::LeftButton);
    visit(seen, named(main, QStringLiteral("cmdFilter")));

    EXPECT_EQ(seen.opened.join(u' ').toStdString(),
              (QStringList{QStringLiteral("frmMessage"), QStringLiteral("frmSetPrinter"),
                           QStringLiteral("frmCalibrate"), QStringLiteral("frmPrintNote"), QStringLiteral("frmInput"),
                           QStringLiteral("frmCustom"), QStringLiteral("frmCustom_CHK"), QStringLiteral("frmTrend"),
                           QStringLiteral("frmPrint"), QStringLiteral("frmSlipPreview"), QStringLiteral("frmPayoff"),
                           QStringLiteral("frmSave"), QStringLiteral("frmCustom"), QStringLiteral("frmFilter")})
                  .join(u' ')
                  .toStdString());
    EXPECT_TRUE(seen.problems.isEmpty()) << seen.problems.join(u'\n').toStdString();
    // TAVRIN_CONTROL_NAMES=file writes every window's control names (docs/CONTROL_NAMES.md).
    if (const QString names = qEnvironmentVariable("TAVRIN_CONTROL_NAMES"); !names.isEmpty()) {
        keepNames(seen, main, QStringLiteral("frmTavrin"));
        // The windows the walk above does not open.
        frmDraws draws(program.services);
        keepNames(seen, draws, QStringLiteral("frmDraws"));
        frmWinners winners(program.services);
        keepNames(seen, winners, QStringLiteral("frmWinners"));
        frmBetList betList(BetList{}, program.services);
        keepNames(seen, betList, QStringLiteral("frmBetList"));
        frmList list(QStringLiteral("t"), QStringLiteral("t"), {}, {QStringLiteral("a")});
        keepNames(seen, list, QStringLiteral("frmList"));
        frmMessage2 message2;
        keepNames(seen, message2, QStringLiteral("frmMessage2"));
        writeNames(seen, names);
    }
}

TEST(WindowsFitTest, TheMainPanelFitsA1366By768DesktopWithoutScrolling)
{
    // A desktop panel of 28 px and a window frame leave this much room.
    const QSize room = QSize(1366, 768 - 28).shrunkBy(AssumedWindowFrame);
    QTemporaryDir dir;
    ProgramServices program(dir.path());
    frmTavrin main(program.services);
    auto* panel = main.findChild<QWidget*>(QStringLiteral("picMain"));
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(panel->width(), room.width());
    EXPECT_LE(panel->height(), room.height());
}

} // namespace

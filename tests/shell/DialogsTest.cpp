#include "shell/ChooserFolder.h"
#include "shell/Messages.h"
#include "shell/QtTranslations.h"
#include "shell/SaveFileChoice.h"
#include "shell/WindowServices.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QTest>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

bool hasChinese(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

// Runs `look` on the modal dialog that the next call opens, which `look` closes.
void whenModalOpens(std::function<void(QWidget*)> look)
{
    QTimer::singleShot(0, [look = std::move(look)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        look(modal);
    });
}

TEST(SaveFileChoiceTest, TheSuffixIsAddedUnlessTypedAndAFileInTheWayIsAskedAbout)
{
    QTemporaryDir dir;
    RecordingServices recorded(dir.path());
    const QString taken = dir.filePath(QStringLiteral("taken.pdf"));
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto choose = [&](const QString& answer) {
        recorded.files.answers.push_back(answer);
        return ChooseFileToWrite(nullptr, recorded.services, QStringLiteral("存成 PDF"), QStringLiteral("走勢圖.pdf"),
                                 QStringLiteral("PDF 檔 (*.pdf)"), u".pdf");
    };
    EXPECT_EQ(choose(dir.filePath(QStringLiteral("a"))), dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_EQ(choose(dir.filePath(QStringLiteral("B.PDF"))), dir.filePath(QStringLiteral("B.PDF")));
    EXPECT_EQ(choose(QString()), QString()) << "cancelled";
    EXPECT_TRUE(recorded.files.asked.first().endsWith(u"/走勢圖.pdf")) << recorded.files.asked.first().toStdString();
    EXPECT_TRUE(recorded.questions.asked.isEmpty());

    // "taken" becomes taken.pdf, which the dialog never asked about.
    EXPECT_EQ(choose(dir.filePath(QStringLiteral("taken"))), QString());
    recorded.questions.answers.push_back(true);
    EXPECT_EQ(choose(dir.filePath(QStringLiteral("taken"))), taken);
    EXPECT_EQ(recorded.questions.asked.size(), 2);
}

TEST(ChooserFolderTest, StartsInTheDocumentsFolderThenWhereTheLastFileWasChosen)
{
    ChooserFolder folder(QStringLiteral("/home/u/文件"));
    EXPECT_EQ(folder.start(), QStringLiteral("/home/u/文件"));
    EXPECT_EQ(folder.start(QStringLiteral("投注單.pdf")), QStringLiteral("/home/u/文件/投注單.pdf"));
    EXPECT_EQ(folder.start(QStringLiteral("/tmp/x.pdf")), QStringLiteral("/home/u/文件/x.pdf"));
    folder.chosen(QString()); // cancelled
    EXPECT_EQ(folder.folder(), QStringLiteral("/home/u/文件"));
    folder.chosen(QStringLiteral("/srv/scans/slip.png"));
    // The folder of the file as the system spells it absolutely ("Z:/srv/scans" under Wine).
    EXPECT_EQ(folder.start(QStringLiteral("a.pdf")), QFileInfo(QStringLiteral("/srv/scans/a.pdf")).absoluteFilePath());
}

TEST(QtDialogsTest, SpeakChineseAndOpenInTheDocumentsFolderThenTheLastFolder)
{
    ASSERT_TRUE(InstallQtTranslations()) << "Qt's translations (qt6-translations-l10n) are not installed";

    QStringList buttons;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        box->reject();
    });
    DialogQuestions().Ask(QStringLiteral("提示訊息"), QStringLiteral("確定 ?"));
    ASSERT_EQ(buttons.size(), 2);
    for (const QString& text : buttons)
        EXPECT_TRUE(hasChinese(text)) << text.toStdString();

    // A home of the test's own, read when the dialogs first ask for the folder.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        if (!savedConfig.isEmpty())
            qputenv("XDG_CONFIG_HOME", savedConfig);
    });
    const QString documents = FileDialogFolder().folder();
    ASSERT_TRUE(documents.startsWith(home.path())) << documents.toStdString();
    ASSERT_FALSE(documents.isEmpty());
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString scans = home.filePath(QStringLiteral("scans"));
    ASSERT_TRUE(QDir().mkpath(scans));
    const QString scan = scans + QStringLiteral("/slip.png");
    QFile(scan).open(QIODevice::WriteOnly);

    const QString stubs = QDir(documents).filePath(QStringLiteral("存根"));
    ASSERT_TRUE(QDir().mkpath(stubs));

    DialogFileChoosers files;
    QString firstFolder, lookIn, type, time;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        firstFolder = dialog->directory().absolutePath();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
        // A folder's type and time as the list shows them, once it has read the folder.
        QAbstractProxyModel* shown = dialog->proxyModel();
        ASSERT_NE(shown, nullptr);
        auto* listed = qobject_cast<QFileSystemModel*>(shown->sourceModel());
        ASSERT_NE(listed, nullptr);
        const QModelIndex row = shown->mapFromSource(listed->index(stubs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !row.siblingAtColumn(3).data().toString().isEmpty(); }));
        type = row.siblingAtColumn(2).data().toString();
        time = row.siblingAtColumn(3).data().toString();
        dialog->selectFile(scan);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(files.openFile(nullptr, QStringLiteral("讀取掃描圖檔"), QStringLiteral("圖檔 (*.png)")), scan);
    EXPECT_EQ(firstFolder, QDir(documents).absolutePath());
    EXPECT_TRUE(hasChinese(lookIn)) << lookIn.toStdString();
    // Whatever the machine's locale: Chinese file types, Taiwan's dates.
    EXPECT_EQ(type, QStringLiteral("資料夾"));
    EXPECT_EQ(time, QFileInfo(stubs).lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm")));
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_TW"));

    QString secondFolder;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        secondFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_EQ(files.saveFile(nullptr, QStringLiteral("存成 PDF"), QStringLiteral("投注單.pdf"),
                             QStringLiteral("PDF 檔 (*.pdf)")),
              QString());
    EXPECT_EQ(secondFolder, QDir(scans).absolutePath());
}

} // namespace

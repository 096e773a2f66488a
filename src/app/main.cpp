#include "app/frmTavrin.h"
#include "base/Clock.h"
#include "base/ProgramFiles.h"
#include "base/ProgramFont.h"
#include "base/TerminationSignal.h"
#include "print/windows/SlipJobs.h"
#include "records/RecordsFile.h"
#include "records/CopyToServer.h"
#include "shell/InfoBoxes.h"
#include "shell/ListDialogs.h"
#include "shell/Messages.h"
#include "shell/QtTranslations.h"
#include "shell/ScreenFit.h"
#include "shell/WindowServices.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// `tavrin --copy-records-to-server`: copies 4star.mdb into the empty records
// database of the server that Tavrin.ini names, with no window.
int copyRecordsToServer(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavrin"));
    QString report;
    const int status = RunCopyRecordsToServer(ProgramFilesDirectory(), &report);
    const QByteArray text = report.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8() + '\n';
    std::fputs(text.constData(), status == 0 ? stdout : stderr);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--copy-records-to-server") == 0)
        return copyRecordsToServer(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    QApplication::setDesktopFileName(QStringLiteral("tw.tavrin.Tavrin"));
    QFont font;
    font.setFamilies(ProgramFontFamilies());
    font.setPointSize(11);
    QApplication::setFont(font);
    InstallQtTranslations();
    // Every window opens inside the screen, its controls within reach.
    ScreenFit fit;
    app.installEventFilter(&fit);
    const QString programDir = ProgramFilesDirectory();
    // What a kill while the records file was first made left behind.
    RemoveRecordsLeftovers(programDir);

    // The program's services, built once and handed to every window.
    DialogMessages messages;
    DialogQuestions questions;
    DialogInfoBoxes infoBoxes;
    SystemClock clock;
    DialogFileChoosers files;
    DialogListDialogs lists;
    WindowServices services{programDir, messages, questions, infoBoxes, clock, files, lists};
    services.subsystems.set(SystemPrinterFactory(programDir));

    frmTavrin window(services);
    // A termination request (logging out, kill) closes the window as its close control does.
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::received, &window, &QWidget::close);
    window.show();
    return app.exec();
}

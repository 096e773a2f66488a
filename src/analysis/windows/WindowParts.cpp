#include "analysis/windows/WindowParts.h"

#include "print/windows/SlipJobs.h"
#include "shell/ButtonRow.h"
#include "shell/ReplaceQuestion.h"
#include "shell/WindowServices.h"

#include <QDir>
#include <QStandardPaths>

QPushButton* AnalysisButton(QWidget* parent, const QString& name, const QString& caption)
{
    return CommandButton(caption, name, parent, QSize(110, 36));
}

QString ChoosePdfPath(QWidget* parent, WindowServices& services, const QString& suggestedName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString chosen = services.files.saveFile(parent, QStringLiteral("存成 PDF"), QDir(folder).filePath(suggestedName),
                                                   QStringLiteral("PDF 檔 (*.pdf)"));
    const QString path = WithPdfSuffix(chosen);
    if (path.isEmpty() || !MayReplaceFile(services.questions, QStringLiteral("存成 PDF"), chosen, path))
        return {};
    return path;
}

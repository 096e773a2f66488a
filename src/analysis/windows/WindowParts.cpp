#include "analysis/windows/WindowParts.h"

#include "shell/ButtonRow.h"
#include "shell/SaveFileChoice.h"

QPushButton* AnalysisButton(QWidget* parent, const QString& name, const QString& caption)
{
    return CommandButton(caption, name, parent, QSize(110, 36));
}

QString ChoosePdfPath(QWidget* parent, WindowServices& services, const QString& suggestedName)
{
    return ChooseFileToWrite(parent, services, QStringLiteral("存成 PDF"), suggestedName,
                             QStringLiteral("PDF 檔 (*.pdf)"), u".pdf");
}

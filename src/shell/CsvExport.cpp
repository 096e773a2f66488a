#include "shell/CsvExport.h"

#include "base/CsvText.h"
#include "shell/Messages.h"
#include "shell/SaveFileChoice.h"
#include "shell/WindowServices.h"

bool ExportCsvFile(QWidget* parent, WindowServices& services, const QString& suggestedName, const QStringList& header,
                   const std::vector<QStringList>& rows)
{
    const QString path = ChooseFileToWrite(parent, services, QStringLiteral("匯出 CSV"), suggestedName,
                                           QStringLiteral("CSV 檔 (*.csv)"), u".csv");
    if (path.isEmpty())
        return false;
    QString error;
    if (!WriteCsvFile(path, CsvDocument(header, rows), &error)) {
        services.messages.ShowMessage(error);
        return false;
    }
    return true;
}

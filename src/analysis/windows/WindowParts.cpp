#include "analysis/windows/WindowParts.h"

#include "analysis/TrendTexts.h"
#include "shell/ButtonRow.h"
#include "shell/SaveFileChoice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

void AddReportButtons(QBoxLayout& row, QDialog& window, const std::function<void()>& csv,
                      const std::function<void()>& pdf)
{
    const auto add = [&](const QString& name, const QString& caption, const std::function<void()>& click) {
        QPushButton* button = CommandButton(caption, name, &window, QSize(110, 36));
        QObject::connect(button, &QPushButton::clicked, &window, click);
        row.addWidget(button);
    };
    add(QStringLiteral("cmdCsv"), QStringLiteral("匯出 CSV"), csv);
    add(QStringLiteral("cmdPdf"), QStringLiteral("存成 PDF"), pdf);
    add(QStringLiteral("cmdExit"), QStringLiteral("離開"), [&window] { window.reject(); });
}

QString ChoosePdfPath(QWidget* parent, WindowServices& services, const QString& suggestedName)
{
    return ChooseFileToWrite(parent, services, QStringLiteral("存成 PDF"), suggestedName,
                             QStringLiteral("PDF 檔 (*.pdf)"), u".pdf");
}

QComboBox* RangeChoice(QWidget* parent, std::span<const int> counts, int chosen)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("cboRange"));
    for (const int count : counts)
        choice->addItem(TrendRangeCaption(count), count);
    choice->setCurrentIndex(chosen);
    return choice;
}

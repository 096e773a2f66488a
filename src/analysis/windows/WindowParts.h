#pragma once

#include <QString>

#include <functional>
#include <span>

class QBoxLayout;
class QComboBox;
class QDialog;
class QWidget;
struct WindowServices;

// What the analysis windows share: their buttons, and the PDF file chosen
// and cleared for writing.

// Adds "匯出 CSV" (`cmdCsv`), "存成 PDF" (`cmdPdf`) and "離開" (`cmdExit`,
// which closes `window`) to `row`.
void AddReportButtons(QBoxLayout& row, QDialog& window, const std::function<void()>& csv,
                      const std::function<void()>& pdf);

// Asks for a PDF file suggesting `suggestedName` in the documents folder,
// and before replacing one; empty when cancelled or refused.
QString ChoosePdfPath(QWidget* parent, WindowServices& services, const QString& suggestedName);

// The range choice `cboRange`: one item per count of periods (0 for all),
// its count as the item's data, item `chosen` shown.
QComboBox* RangeChoice(QWidget* parent, std::span<const int> counts, int chosen);

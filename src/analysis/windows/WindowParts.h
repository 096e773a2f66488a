#pragma once

#include <QString>

class QPushButton;
class QWidget;
struct WindowServices;

// What the analysis windows share: their buttons, and the PDF file chosen
// and cleared for writing.
QPushButton* AnalysisButton(QWidget* parent, const QString& name, const QString& caption);

// Asks for a PDF file suggesting `suggestedName` in the documents folder,
// and before replacing one; empty when cancelled or refused.
QString ChoosePdfPath(QWidget* parent, WindowServices& services, const QString& suggestedName);

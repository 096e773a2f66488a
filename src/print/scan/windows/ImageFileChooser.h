#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the user for a scan to read; an empty text when they cancel. The
// program opens the standard file dialog; tests name a file themselves.
using ImageFileChooser = std::function<QString(QWidget* parent)>;

// The standard file dialog for PNG, JPEG, TIFF and BMP files.
ImageFileChooser ImageFileDialog();

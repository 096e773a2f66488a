#include "records/windows/base/RecordsWindow.h"

#include "records/DatabasePassword.h"
#include "records/RecordsFile.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

RecordsWindow::RecordsWindow(WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , programDir_(services.programDir)
    , messages_(services.messages)
{
    setModal(true);
}

void RecordsWindow::done(int result)
{
    db_.reset();
    QDialog::done(result);
}

bool RecordsWindow::connectRecords()
{
    db_.reset();
    QString error;
    db_ = OpenRecords(programDir_, &error);
    if (!db_)
        messages_.ShowMessage(error);
    else if (const QString warning = PasswordReadableWarningOnce(programDir_); !warning.isEmpty())
        messages_.ShowMessage(warning);
    return db_ != nullptr;
}

bool RecordsWindow::succeeded(RecordsError error)
{
    if (error == RecordsError::None)
        return true;
    messages_.ShowMessage(RecordsErrorMessage(error));
    return false;
}

void RecordsWindow::report(const QString& message)
{
    if (!message.isEmpty())
        messages_.ShowMessage(message);
}

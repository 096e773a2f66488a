#include "records/windows/base/RecordsWindow.h"

#include "records/CustomerRows.h"
#include "records/DatabasePassword.h"
#include "records/RecordsFile.h"
#include "records/RecordsStatements.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

RecordsWindow::RecordsWindow(WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , programDir_(services.programDir)
    , messages_(services.messages)
    , busyTimeoutMs_(services.subsystems.get<RecordsWait>().busyTimeoutMs)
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
    db_ = OpenRecords(programDir_, &error, nullptr, busyTimeoutMs_);
    if (!db_)
        messages_.ShowMessage(error);
    else if (const QString warning = PasswordReadableWarningOnce(programDir_); !warning.isEmpty())
        messages_.ShowMessage(warning);
    return db_ != nullptr;
}

bool RecordsWindow::loadCustomers(GridData& customers)
{
    if (!connectRecords())
        return false;
    std::vector<CustomerRecord> list;
    if (!succeeded(CustomerList(*db_, list)))
        return false;
    AppendCustomerRows(customers, list);
    return true;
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

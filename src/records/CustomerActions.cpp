#include "records/CustomerActions.h"

#include "records/RecordsError.h"
#include "records/RecordsStatements.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

CustomerRecord recordOf(const CustomerFields& fields)
{
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

// Whether the customer is stored. On a refusal or a failure *message is set
// and the action goes no further.
bool lookUp(RecordsDatabase& db, const QString& number, bool& exists, QString* message)
{
    if (number.isEmpty()) {
        *message = QStringLiteral("請先輸入客戶編號 !!");
        return false;
    }
    const RecordsError error = CustomerExists(db, number, exists);
    if (error != RecordsError::None) {
        *message = RecordsErrorMessage(error);
        return false;
    }
    return true;
}

// The message for the first field holding a control character (a tab, a
// line break, NUL, ...), which no counter could see or type again; empty when
// there is none.
QString controlCharacterMessage(const CustomerFields& fields)
{
    static const char16_t* const labels[] = {u"客戶代號", u"客戶姓名", u"電話一", u"電話二", u"備註"};
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (ContainsControlCharacter(fields[i]))
            return QString::fromUtf16(labels[i]) + QStringLiteral("不可含有控制字元 (例如 Tab、換行或 NUL) !!");
    return {};
}

} // namespace

bool ContainsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString AddCustomer(RecordsDatabase& db, const CustomerRecord& customer)
{
    bool exists = false;
    RecordsError error = CustomerExists(db, customer.number, exists);
    if (error == RecordsError::None && !exists)
        error = InsertCustomer(db, customer);
    if (exists || error == RecordsError::AlreadyExists)
        return QString::fromUtf16(CustomerExistsMessage);
    return RecordsErrorMessage(error);
}

QString AddCustomerRecord(RecordsDatabase& db, GridData& grid, const CustomerFields& fields)
{
    if (fields[0].isEmpty())
        return QStringLiteral("請先輸入客戶編號 !!");
    if (QString message = controlCharacterMessage(fields); !message.isEmpty())
        return message;
    if (QString message = AddCustomer(db, recordOf(fields)); !message.isEmpty())
        return message;
    UpdateCustomerRow(grid, CustomerChange::Added, fields);
    return {};
}

QString EditCustomerRecord(RecordsDatabase& db, GridData& grid, const CustomerFields& fields)
{
    if (fields[0].isEmpty())
        return QStringLiteral("請先輸入客戶編號 !!");
    if (QString message = controlCharacterMessage(fields); !message.isEmpty())
        return message;
    // The lookup is the update itself: it finds the row or changes nothing.
    switch (const RecordsError error = ReplaceCustomer(db, recordOf(fields)); error) {
    case RecordsError::None:
        break;
    case RecordsError::Missing:
        return QStringLiteral("客戶編號不存在,\r\n不可修改 !!");
    case RecordsError::AlreadyExists:
        return RecordsErrorMessage(RecordsError::ChangedElsewhere);
    default:
        return RecordsErrorMessage(error);
    }
    UpdateCustomerRow(grid, CustomerChange::Edited, fields);
    return {};
}

QString DeleteCustomerRecord(RecordsDatabase& db, GridData& grid, const CustomerFields& fields,
                             const ConfirmQuestion& confirm)
{
    const QString& number = fields[0];
    QString message;
    bool exists = false;
    if (!lookUp(db, number, exists, &message))
        return message;
    if (!exists)
        return QStringLiteral("客戶編號不存在,\r\n不可刪除 !!");
    const QString question = QStringLiteral("注意 ! ") % number % QStringLiteral("客戶所有資料將會被刪除\r\n確定要將") %
        number % QStringLiteral("客戶刪除 ?");
    if (!confirm(question))
        return {};
    // Another counter may have deleted the customer while the question was open.
    if (const RecordsError error = DeleteCustomerWithPurchases(db, number); error != RecordsError::None)
        return error == RecordsError::Missing ? QStringLiteral("客戶編號不存在,\r\n不可刪除 !!")
                                              : RecordsErrorMessage(error);
    UpdateCustomerRow(grid, CustomerChange::Deleted, fields);
    return {};
}

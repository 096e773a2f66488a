#pragma once

#include "records/CustomerRows.h"
#include "records/RecordsStatements.h"

#include <QString>

#include <functional>

class GridData;
class RecordsDatabase;

// "新增", "修改" and "刪除客戶資料" of customer maintenance: each checks the
// number, looks the customer up, changes the table and keeps the customer
// grid in step. Each returns the message to show; empty when the change was
// made or the user declined. When a message is returned, neither the table
// nor the grid changed.

// Asks a Yes/No question titled "提示訊息"; true for Yes.
using ConfirmQuestion = std::function<bool(const QString& question)>;

inline constexpr char16_t CustomerExistsMessage[] = u"客戶編號已經存在,\r\n不可新增 !!";

// The records part of "新增", for a number checked non-empty: the customer
// lookup, then the insert. Returns the message to show, empty when the
// customer was added. A number stored already gives CustomerExistsMessage,
// also when another counter adds it between the lookup and the insert (the
// server's unique key refuses the second).
QString AddCustomer(RecordsDatabase& db, const CustomerRecord& customer);

// Whether the text holds a control character (Unicode category Cc: tabs,
// line breaks, NUL, ...). Customer texts holding one are refused.
bool ContainsControlCharacter(const QString& text);

// Adds the customer with the five texts as typed, unless its number is stored.
QString AddCustomerRecord(RecordsDatabase& db, GridData& grid, const CustomerFields& fields);
// Updates the stored customer's four other texts; its purchases stay. A
// customer deleted meanwhile is not stored again.
QString EditCustomerRecord(RecordsDatabase& db, GridData& grid, const CustomerFields& fields);
// Deletes the customer and all its purchases in one transaction once
// `confirm` has said Yes; a customer deleted meanwhile is told as missing.
QString DeleteCustomerRecord(RecordsDatabase& db, GridData& grid, const CustomerFields& fields,
                             const ConfirmQuestion& confirm);

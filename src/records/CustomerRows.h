#pragma once

#include <QString>

#include <array>
#include <vector>

class GridData;
struct CustomerRecord;

// The texts of a customer as the maintenance window holds them: number,
// name, first and second telephone, remark (the five columns of the customer
// grid), and the daily limit (empty for none; not in the grid).
using CustomerFields = std::array<QString, 6>;

// How the customer grid follows a change stored in the database.
enum class CustomerChange { Added = 1, Edited = 2, Deleted = 3 };

// Empties a customer grid to its header row and the row to fill: the
// headers 客戶編號, 客戶姓名, 電話一, 電話二, 備註 (as many as the grid has
// columns), every column centred at the top and `columnWidthTwips` wide.
void SetupCustomerGrid(GridData& grid, int columnWidthTwips);

// Appends a customer as the grid's last data row, keeping the trailing empty
// row at the end. Fields beyond the grid's columns are left out.
void AppendCustomerRow(GridData& grid, const CustomerFields& fields);
// Appends every customer of the list, with repainting off meanwhile.
void AppendCustomerRows(GridData& grid, const std::vector<CustomerRecord>& customers);

// Mirrors a change in the customer grid without reading the database again.
// Added appends the customer at the end; Edited rewrites columns 1 to 4 of
// the first data row whose number equals fields[0] exactly; Deleted removes
// that row. Only data rows are searched, so the header row is never touched;
// when no row matches nothing changes.
void UpdateCustomerRow(GridData& grid, CustomerChange change, const CustomerFields& fields);

// The first data row whose column 0 is `number`, or -1.
int FindCustomerRow(const GridData& grid, const QString& number);

#include "records/CustomerRows.h"

#include "base/GridData.h"
#include "records/RecordsStatements.h"

void SetupCustomerGrid(GridData& grid, int columnWidthTwips)
{
    static constexpr std::array<QStringView, 5> headers = {u"客戶編號", u"客戶姓名", u"電話一", u"電話二", u"備註"};
    grid.clear();
    grid.setRows(2);
    for (int c = 0; c < grid.cols(); ++c) {
        if (c < static_cast<int>(headers.size()))
            grid.setTextAt(0, c, headers[static_cast<std::size_t>(c)].toString());
        grid.setColAlignment(c, Qt::AlignHCenter | Qt::AlignTop);
        grid.setColWidth(c, columnWidthTwips);
    }
}

void AppendCustomerRow(GridData& grid, const CustomerFields& fields)
{
    grid.addItem();
    const int row = grid.itemCount();
    for (int c = 0; c < static_cast<int>(fields.size()) && c < grid.cols(); ++c)
        grid.setTextAt(row, c, fields[static_cast<std::size_t>(c)]);
}

void AppendCustomerRows(GridData& grid, const std::vector<CustomerRecord>& customers)
{
    grid.setRedraw(false);
    for (const CustomerRecord& c : customers)
        AppendCustomerRow(grid, {c.number, c.name, c.tel1, c.tel2, c.memo, c.dayLimit});
    grid.setRedraw(true);
}

int FindCustomerRow(const GridData& grid, const QString& number)
{
    for (int r = grid.fixedRows(); r <= grid.itemCount(); ++r) {
        if (grid.textAt(r, 0) == number)
            return r;
    }
    return -1;
}

void UpdateCustomerRow(GridData& grid, CustomerChange change, const CustomerFields& fields)
{
    if (change == CustomerChange::Added) {
        AppendCustomerRow(grid, fields);
        return;
    }
    const int row = FindCustomerRow(grid, fields[0]);
    if (row < 0)
        return;
    if (change == CustomerChange::Deleted) {
        grid.removeItem(row);
        return;
    }
    for (int c = 1; c < static_cast<int>(fields.size()) && c < grid.cols(); ++c)
        grid.setTextAt(row, c, fields[static_cast<std::size_t>(c)]);
}

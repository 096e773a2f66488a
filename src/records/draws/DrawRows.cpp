#include "records/draws/DrawRows.h"

#include "base/GridData.h"
#include "base/NumberText.h"
#include "records/RecordsStatements.h"

#include <charconv>
#include <cmath>

void SetupDrawGrid(GridData& grid)
{
    grid.clear();
    grid.setRows(2);
    static const QStringView numbers = u"一二三四";
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setTextAt(
            0, c, c == 0 ? QStringLiteral("期數") : QStringLiteral("第") % numbers.at(c - 1) % QStringLiteral("注"));
        grid.setCellAlignmentAt(0, c, Qt::AlignHCenter | Qt::AlignTop);
        grid.setColAlignment(c, Qt::AlignCenter);
    }
}

void AppendDrawRow(GridData& grid, const QString& vouNo, const DrawDigitTexts& digits)
{
    grid.addItem();
    const int row = grid.itemCount();
    grid.setRow(row);
    grid.setTextAt(row, 0, vouNo);
    for (int k = 0; k < 4; ++k)
        grid.setTextAt(row, k + 1, digits[static_cast<std::size_t>(k)]);
}

void FillDrawGrid(GridData& grid, const std::vector<DrawRecord>& draws)
{
    grid.setRedraw(false);
    for (const DrawRecord& draw : draws)
        AppendDrawRow(grid, draw.vouNo, draw.digits);
    grid.setRedraw(true);
}

bool SameDrawNumber(QStringView cell, qint64 value)
{
    if (cell.isEmpty() || cell.size() > 64)
        return false;
    char ascii[64];
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const char16_t c = cell[i].unicode();
        if (c > 0x7f)
            return false;
        ascii[i] = static_cast<char>(c);
    }
    // "inf" and "nan" parse, but are no number the column holds.
    if (!(ascii[0] == '-' || (ascii[0] >= '0' && ascii[0] <= '9')))
        return false;
    double number = 0;
    const char* end = ascii + cell.size();
    const auto [stop, ec] = std::from_chars(ascii, end, number);
    return ec == std::errc() && stop == end && std::isfinite(number) && number == static_cast<double>(value);
}

void UpdateDrawRow(GridData& grid, DrawChange change, qint64 vouNo, const DrawDigitTexts& digits)
{
    if (change == DrawChange::Added) {
        AppendDrawRow(grid, QString::number(vouNo), digits);
        return;
    }
    bool first = true;
    for (int r = grid.fixedRows(); r <= grid.itemCount();) {
        if (!SameDrawNumber(grid.textAt(r, 0), vouNo)) {
            ++r;
            continue;
        }
        if (change == DrawChange::Edited && first) {
            for (int k = 0; k < 4; ++k)
                grid.setTextAt(r, k + 1, digits[static_cast<std::size_t>(k)]);
            first = false;
            ++r;
            continue;
        }
        grid.removeItem(r);
    }
}

DrawDigitTexts DrawDigitsOfRow(const GridData& grid, int row, bool* valid)
{
    DrawDigitTexts texts;
    bool allDigits = true;
    for (int k = 0; k < 4; ++k) {
        const double digit = NumberFromText(grid.textAt(row, k + 1));
        const bool isDigit = digit >= 0 && digit <= 9 && digit == std::trunc(digit);
        allDigits = allDigits && isDigit;
        texts[static_cast<std::size_t>(k)] = isDigit ? DecimalText(digit) : QStringLiteral("0");
    }
    if (valid)
        *valid = allDigits;
    return texts;
}

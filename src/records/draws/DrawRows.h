#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

class GridData;
struct DrawRecord;

// The texts of the four digit lists cboCheck(0..3).
using DrawDigitTexts = std::array<QString, 4>;

// The draw grid mfgNumeric: five columns, one fixed header row, no fixed
// column, the trailing empty row always last.
inline constexpr int DrawGridColumns = 5;

// Empties the grid down to the header and the trailing empty row and writes
// the headers "期數", "第一注" .. "第四注", aligned centre-top; the draws
// are centred.
void SetupDrawGrid(GridData& grid);

// Appends one draw above the trailing empty row, which becomes the current row.
void AppendDrawRow(GridData& grid, const QString& vouNo, const DrawDigitTexts& digits);

// Fills the grid with the stored draws, repainting suspended meanwhile.
void FillDrawGrid(GridData& grid, const std::vector<DrawRecord>& draws);

// True when the text as a whole is a number equal to `value`, as the
// database compares VOU_NO: "93001" and "93001.0" match 93001, while
// "0093001 " or "93001x" match nothing.
bool SameDrawNumber(QStringView cell, qint64 value);

// How the grid follows a change stored in the database.
enum class DrawChange { Added = 1, Edited = 2, Deleted = 3 };

// Mirrors a change in the grid without reading the database again. Added
// appends the draw with its number as stored (without leading zeros).
// Edited rewrites columns 1 to 4 of the first row holding that number and
// removes any further rows holding it (the edit leaves one stored row);
// Deleted removes every row holding it. Rows are found by the number's value,
// as the database finds them; when none matches nothing changes.
void UpdateDrawRow(GridData& grid, DrawChange change, qint64 vouNo, const DrawDigitTexts& digits);

// The list texts for a clicked row: each digit cell read as a number (its
// leading numeric part, empty counts as 0) as decimal text. A value that is
// not one of the digits 0 to 9 (written by another program) gives "0" and
// clears *valid.
DrawDigitTexts DrawDigitsOfRow(const GridData& grid, int row, bool* valid = nullptr);

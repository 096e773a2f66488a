#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <vector>

class GridListener;

// Colour of a cell as 0xAARRGGBB. NoColor means the grid's default (white).
using CellColor = std::uint32_t;
inline constexpr CellColor NoColor = 0;
inline constexpr CellColor White = 0xFFFFFFFF;
inline constexpr CellColor Yellow = 0xFFFFFF00;

// The data of one grid control: a table of text cells with fixed header
// rows and columns, a current cell, per-cell colour and alignment, and
// per-column width (twips) and alignment. Views show it through a listener;
// while repainting is off the listener hears nothing, and switching it back
// on sends one refresh.
class GridData {
public:
    GridData(int rows, int cols, int fixedRows = 1, int fixedCols = 1);
    GridData(const GridData&) = delete;
    GridData& operator=(const GridData&) = delete;

    int rows() const { return static_cast<int>(rows_.size()); }
    // Removes rows from the end or appends empty ones; never fewer than the
    // fixed rows. When rows are removed, the non-fixed row left at the end is
    // emptied: setting 2 leaves the header and one empty row.
    void setRows(int count);
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    // The current cell, which text(), setText() and the cell formatting act on.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    QString text() const { return textAt(row_, col_); }
    void setText(const QString& text) { setTextAt(row_, col_, text); }
    void setCellBackColor(CellColor color) { setCellBackColorAt(row_, col_, color); }
    void setCellAlignment(Qt::Alignment alignment) { setCellAlignmentAt(row_, col_, alignment); }

    // Direct cell access. Out-of-range reads give an empty text or no
    // colour; out-of-range writes are ignored.
    const QString& textAt(int row, int col) const
    {
        if (row < 0 || row >= rows() || col < 0 || col >= cols_)
            return emptyText();
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].text;
    }
    void setTextAt(int row, int col, const QString& text);
    CellColor cellBackColorAt(int row, int col) const;
    void setCellBackColorAt(int row, int col, CellColor color);
    // The cell's own alignment if set, else its column's.
    Qt::Alignment alignmentAt(int row, int col) const;
    void setCellAlignmentAt(int row, int col, Qt::Alignment alignment);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // Appends one row. The text's tab-separated pieces fill its cells from
    // column 0; an empty text gives an empty row.
    void addItem(const QString& text = {});
    // Removes row `row`; the rows below move up by one.
    void removeItem(int row);
    // Removes, in one pass, every row r whose flag remove[r] is set; the
    // others keep their order. Fixed rows and rows past the end of `remove`
    // stay. While repainting is on the listener hears one refresh.
    // Returns the number of rows removed.
    int removeRows(const std::vector<bool>& remove);
    // Empties every cell and resets cell colours and alignments; the row
    // and column counts and the column formats stay.
    void clear();

    bool redraw() const { return redraw_; }
    void setRedraw(bool on);

    void setListener(GridListener* listener) { listener_ = listener; }

private:
    struct Cell {
        QString text;
        CellColor color = NoColor;
        Qt::Alignment alignment = {};
    };
    using Row = std::vector<Cell>;

    static const QString& emptyText();
    bool contains(int row, int col) const;
    Cell* cellAt(int row, int col);
    const Cell* cellAt(int row, int col) const;
    void cellChanged(int row, int col);
    void cellChangedRow(int row);
    bool notifying() const { return redraw_ && listener_; }

    std::vector<Row> rows_;
    int cols_;
    int fixedRows_;
    int fixedCols_;
    int row_ = 0;
    int col_ = 0;
    std::vector<int> colWidths_;
    std::vector<Qt::Alignment> colAlignments_;
    bool redraw_ = true;
    bool changedWhileOff_ = false;
    GridListener* listener_ = nullptr;
};

#pragma once

#include <QString>
#include <Qt>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
// on sends one refresh. When the grid goes away it tells its listener.
//
// The cells lie in one block, row after row. A short Latin-1 text (a digit,
// a serial number) is held inside its cell; any other text is kept aside,
// of any length. Cell colours and alignments take room only once one is set.
class GridData {
public:
    GridData(int rows, int cols, int fixedRows = 1, int fixedCols = 1);
    ~GridData();
    GridData(const GridData&) = delete;
    GridData& operator=(const GridData&) = delete;

    int rows() const { return rows_; }
    // A list grid (of bets, customers, draws) has the header row, its items
    // and an empty row to fill last: the items are rows 1 to itemCount(), and
    // after addItem() the row to fill is itemCount().
    int itemCount() const { return rows_ - 2; }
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
    QString textAt(int row, int col) const;
    void setTextAt(int row, int col, const QString& text);
    CellColor cellBackColorAt(int row, int col) const;
    void setCellBackColorAt(int row, int col, CellColor color);
    // The cell's own alignment if set, else its column's.
    Qt::Alignment alignmentAt(int row, int col) const;
    void setCellAlignmentAt(int row, int col, Qt::Alignment alignment);
    // Colours the cells of `row` from column firstCol to lastCol; the
    // listener hears one change for them all.
    void setCellBackColorsAt(int row, int firstCol, int lastCol, CellColor color);

    // The same cells by digits, without a text in between.
    // The digit 0..9 when the cell's text is exactly that one character,
    // else -1 (also out of range).
    int digitAt(int row, int col) const { return contains(row, col) ? cellDigit(cells_[index(row, col)]) : -1; }
    // Reads the cells of `row` from column `firstCol` on into `digits`, as
    // digitAt would; true when every one of them holds a digit.
    bool digitsAt(int row, int firstCol, std::span<int> digits) const
    {
        const int count = static_cast<int>(digits.size());
        if (!contains(row, firstCol) || firstCol + count > cols_) {
            bool all = true;
            for (int i = 0; i < count; ++i)
                all = (digits[static_cast<std::size_t>(i)] = digitAt(row, firstCol + i)) >= 0 && all;
            return all;
        }
        const Cell* cells = &cells_[index(row, firstCol)];
        bool all = true;
        for (std::size_t i = 0; i < digits.size(); ++i)
            all = (digits[i] = cellDigit(cells[i])) >= 0 && all;
        return all;
    }
    // The cell's text read as a number (NumberFromText), a digit directly.
    double numberAt(int row, int col) const;
    // Writes the decimal text of `value` (as QString::number would). When the
    // cell holds that text already, nothing changes and nobody is told.
    void setNumberAt(int row, int col, int value);
    // Writes digits 0..9 as one-character texts into the cells of `row` from
    // column `firstCol` on, as far as the grid has columns; the listener
    // hears one change for them all.
    void setDigitsAt(int row, int firstCol, std::span<const int> digits);
    // Fills the last row with `number` in column 0 and `digits` after it,
    // then adds a new empty row: setNumberAt, setDigitsAt and addItem in
    // one, with the same result and the same notifications.
    void addNumberedItem(int number, std::span<const int> digits);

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

    // Every cell's text, colour and own alignment with the row count, as a
    // value to keep (the column formats, current cell and repainting are not
    // in it).
    class Contents;
    Contents contents() const;
    // Puts back what contents() took from a grid of as many columns: the
    // listener hears one refresh, or nothing when nothing differs. False,
    // with nothing changed, for another number of columns.
    bool setContents(const Contents& contents);

    bool redraw() const { return redraw_; }
    void setRedraw(bool on);

    GridListener* listener() const { return listener_; }
    void setListener(GridListener* listener);

private:
    friend class GridListener;

    // Inline: `size` Latin-1 characters (0..7). LongText: `chars` holds the
    // index of the text in longTexts_. A text is held inline exactly when it
    // fits, so two cells hold the same text exactly when their bytes agree.
    struct Cell {
        std::uint8_t size = 0;
        std::array<char, 7> chars{};
    };
    static_assert(sizeof(Cell) == 8);
    static constexpr std::uint8_t LongText = 0xFF;
    static constexpr std::size_t InlineChars = 7;

    static int cellDigit(const Cell& cell)
    {
        const unsigned digit = static_cast<unsigned char>(cell.chars[0]) - unsigned{'0'};
        return cell.size == 1 && digit <= 9 ? static_cast<int>(digit) : -1;
    }
    static Cell cellFromBytes(std::uint64_t bytes);
    static std::optional<Cell> inlineNumber(int value);
    static Cell digitCell(int digit);
    bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    std::size_t index(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    }
    void store(Cell& cell, const QString& text);
    void release(Cell& cell);
    void releaseCells(std::size_t first, std::size_t last);
    void resizeCells(int rows);
    void emptyRow(int row);
    void cellChanged(int row, int firstCol, int lastCol);
    void changedSilently() { changedWhileOff_ = true; }
    bool notifying() const { return redraw_ && listener_; }

    std::vector<Cell> cells_;
    std::vector<QString> longTexts_;
    std::vector<std::uint32_t> freeLongTexts_;
    // Empty until a cell colour or alignment is set; then one per cell.
    std::vector<CellColor> colors_;
    std::vector<Qt::Alignment> alignments_;
    int rows_ = 0;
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

class GridData::Contents {
private:
    friend class GridData;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
    std::vector<QString> longTexts_;
    std::vector<std::uint32_t> freeLongTexts_;
    std::vector<CellColor> colors_;
    std::vector<Qt::Alignment> alignments_;
};

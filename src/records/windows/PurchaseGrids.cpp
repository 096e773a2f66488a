#include "records/windows/PurchaseGrids.h"

#include "combine/PlayTypes.h"

namespace {

QString amountLines(const QString& amount)
{
    return amount % QStringLiteral("\r\n元");
}

} // namespace

PurchaseGrids::PurchaseGrids()
{
    for (int i = 0; i < TabCount; ++i) {
        grids_[static_cast<std::size_t>(i)] = std::make_unique<GridData>(2, columnCount(i));
        amounts_[static_cast<std::size_t>(i)] = amountLines(QStringLiteral("  0"));
    }
}

void PurchaseGrids::ClearResultGrids(int columnWidthTwips)
{
    for (const auto& grid : grids_) {
        grid->clear();
        grid->setRows(2);
        grid->setColWidth(0, columnWidthTwips);
        grid->setColAlignment(0, Qt::AlignCenter);
        for (int c = 1; c < grid->cols(); ++c) {
            grid->setColWidth(c, columnWidthTwips);
            grid->setColAlignment(c, Qt::AlignHCenter | Qt::AlignTop);
        }
        for (int c = 1; c < grid->cols() && c <= static_cast<int>(DigitColumnHeaders.size()); ++c)
            grid->setTextAt(0, c, DigitColumnHeaders[static_cast<std::size_t>(c - 1)].toString());
    }
}

void PurchaseGrids::ShowRows(const std::vector<StoredBet>& rows)
{
    std::array<QString, TabCount> pending;
    for (int i = 0; i < TabCount; ++i) {
        grids_[static_cast<std::size_t>(i)]->setRedraw(false);
        pending[static_cast<std::size_t>(i)] = amountLines(QStringLiteral("  0"));
    }
    for (const StoredBet& bet : rows) {
        bool isNumber = false;
        const int mode = bet.playMode.toInt(&isNumber);
        if (!isNumber || mode < 0 || mode >= TabCount)
            continue;
        pending[static_cast<std::size_t>(mode)] =
            amountLines(mode == 0 ? bet.playAmt.rightJustified(3, u' ') : bet.playAmt);
        GridData& grid = *grids_[static_cast<std::size_t>(mode)];
        grid.addItem();
        const int row = grid.itemCount();
        grid.setTextAt(row, 0, bet.playSeq);
        // The tab's digit columns show NO1 onwards, as many as it has.
        for (int c = 1; c < grid.cols(); ++c)
            grid.setTextAt(row, c, bet.digits[static_cast<std::size_t>(c - 1)]);
    }
    for (int i = 0; i < TabCount; ++i) {
        grids_[static_cast<std::size_t>(i)]->setRedraw(true);
        amounts_[static_cast<std::size_t>(i)] = pending[static_cast<std::size_t>(i)];
    }
}

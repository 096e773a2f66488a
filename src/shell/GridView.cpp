#include "shell/GridView.h"

#include "base/GridData.h"
#include "shell/GridCellDelegate.h"
#include "shell/GridModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace {

// The vertical header shows the fixed column. Its width comes from the
// grid, so the view's every layout need not measure thousands of serial
// numbers to learn a width it cannot use.
class FixedColumnHeader : public QHeaderView {
public:
    explicit FixedColumnHeader(QWidget* parent)
        : QHeaderView(Qt::Vertical, parent)
    {
        setSectionsClickable(true);
    }

    QSize sizeHint() const override
    {
        if (minimumWidth() == maximumWidth())
            return {maximumWidth(), defaultSectionSize()};
        return QHeaderView::sizeHint();
    }
};

} // namespace

GridView::GridView(QWidget* parent)
    : QTableView(parent)
{
    setVerticalHeader(new FixedColumnHeader(this));
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    applyRowHeight();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::clicked, this, &GridView::cellClicked);
    // The fixed column is drawn as the vertical header: a click on a row's
    // serial number counts as a click on the row.
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &GridView::headerRowClicked);
}

void GridView::setGrid(GridData& grid)
{
    delete model_;
    model_ = new GridModel(grid, this);
    setModel(model_);
    connect(model_, &QAbstractItemModel::modelReset, this, &GridView::applyFixedParts);
    connect(model_, &GridModel::columnsChanged, this, &GridView::applyColumns);
    applyFixedParts();
}

void GridView::applyFixedParts()
{
    if (!model_->grid())
        return;
    GridData& grid = *model_->grid();
    for (int r = 0; r < grid.fixedRows() && r < model_->rowCount(); ++r)
        setRowHidden(r, true);
    for (int c = 0; c < grid.fixedCols(); ++c)
        setColumnHidden(c, true);
    horizontalHeader()->setVisible(grid.fixedRows() > 0);
    verticalHeader()->setVisible(grid.fixedCols() > 0);
    applyColumns();
}

void GridView::applyColumns()
{
    if (!model_->grid())
        return;
    GridData& grid = *model_->grid();
    for (int c = 0; c < grid.cols(); ++c) {
        const int twips = grid.colWidth(c);
        if (twips < 0)
            continue;
        if (c < grid.fixedCols())
            verticalHeader()->setFixedWidth(twipsToPixels(twips));
        else
            horizontalHeader()->resizeSection(c, twipsToPixels(twips));
    }
    applyStretch();
}

void GridView::applyStretch()
{
    if (!model_->grid())
        return;
    GridData& grid = *model_->grid();
    if (stretchColumn_ < grid.fixedCols() || stretchColumn_ >= grid.cols())
        return;
    int others = 0;
    for (int c = grid.fixedCols(); c < grid.cols(); ++c) {
        if (c != stretchColumn_ && !isColumnHidden(c))
            others += horizontalHeader()->sectionSize(c);
    }
    const int own = grid.colWidth(stretchColumn_) >= 0 ? twipsToPixels(grid.colWidth(stretchColumn_))
                                                         : horizontalHeader()->sectionSize(stretchColumn_);
    horizontalHeader()->resizeSection(stretchColumn_, std::max(own, viewport()->width() - others));
}

void GridView::setStretchColumn(int column)
{
    stretchColumn_ = column;
    applyColumns();
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    // The viewport's width changes with the window and the scroll bars; the
    // other columns keep what the user made of them.
    if (stretchColumn_ >= 0 && !applyingStretch_) {
        applyingStretch_ = true;
        applyStretch();
        applyingStretch_ = false;
    }
}

bool GridView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data().toString();
    const QRect cell = visualRect(index);
    // The delegate leaves a few pixels of margin on each side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    if (index.isValid() && fontMetrics().horizontalAdvance(text) + 2 * margin > cell.width())
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    else
        QToolTip::hideText();
    return true;
}

void GridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyRowHeight();
}

void GridView::applyRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

void GridView::cellClicked(const QModelIndex& index)
{
    if (!model_->grid())
        return;
    GridData& grid = *model_->grid();
    grid.setRow(index.row());
    grid.setCol(index.column());
    Q_EMIT rowClicked(index.row());
}

void GridView::headerRowClicked(int row)
{
    if (!model_->grid())
        return;
    GridData& grid = *model_->grid();
    const int col = std::min(grid.fixedCols(), grid.cols() - 1);
    setCurrentIndex(model_->index(row, col));
    grid.setRow(row);
    grid.setCol(0);
    Q_EMIT rowClicked(row);
}

int GridView::twipsToPixels(int twips) const
{
    return qRound(twips * logicalDpiX() / 1440.0);
}

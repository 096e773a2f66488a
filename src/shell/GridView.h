#pragma once

#include <QTableView>

class GridData;
class GridModel;

// A table view of a GridData. The fixed header row and fixed column are
// shown as the view's headers, so they stay on screen while the body
// scrolls; column widths come from the grid, in twips. A grid may go away
// before its view: the view then shows nothing.
class GridView : public QTableView {
    Q_OBJECT

public:
    explicit GridView(QWidget* parent = nullptr);

    void setGrid(GridData& grid);
    GridModel* gridModel() const { return model_; }

    // Makes `column` take the room the other columns leave free, never
    // narrower than the grid's width for it; -1 for none.
    void setStretchColumn(int column);

Q_SIGNALS:
    // A row was clicked; it is now the grid's current row.
    void rowClicked(int row);

protected:
    void changeEvent(QEvent* event) override;
    // A cell too narrow for its text shows the whole text as a tooltip.
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    void applyRowHeight();
    void applyFixedParts();
    void applyColumns();
    void applyStretch();
    void cellClicked(const QModelIndex& index);
    void headerRowClicked(int row);
    int twipsToPixels(int twips) const;

    GridModel* model_ = nullptr;
    int stretchColumn_ = -1;
    bool applyingStretch_ = false;
};

#pragma once

#include <vector>

// A small dense matrix, row by row.
class DenseMatrix {
public:
    DenseMatrix(int rows, int columns)
        : rows_(rows)
        , columns_(columns)
        , values_(std::size_t(rows) * std::size_t(columns), 0.0)
    {
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    double& operator()(int row, int column) { return values_[std::size_t(row) * columns_ + column]; }
    double operator()(int row, int column) const { return values_[std::size_t(row) * columns_ + column]; }

private:
    int rows_;
    int columns_;
    std::vector<double> values_;
};

// The x that minimises |A x - b| (b has A.rows() entries), by a Householder
// QR decomposition with column pivoting. Unknowns that the equations do not
// determine (a column of zeros, or one that depends on columns taken before
// it) are 0 rather than arbitrary or NaN.
std::vector<double> SolveLeastSquares(DenseMatrix a, std::vector<double> b);

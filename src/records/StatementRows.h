#pragma once

#include "records/RecordsDatabase.h"
#include "records/RecordsError.h"

#include <vector>

// Runs a query and turns each result row into one element of `out` by
// `read(stmt)`. On a failure `out` is emptied and the step's error returned.
template <typename Row, typename Read> RecordsError ReadStatementRows(Statement& stmt, std::vector<Row>& out, Read read)
{
    out.clear();
    for (;;) {
        switch (stmt.step()) {
        case Statement::Step::Row:
            out.push_back(read(stmt));
            break;
        case Statement::Step::Done:
            return RecordsError::None;
        case Statement::Step::Failed:
            out.clear();
            return stmt.error();
        }
    }
}

// Whether a query gives a row; `found` is false on a failure.
inline RecordsError StatementFindsRow(Statement& stmt, bool& found)
{
    found = false;
    switch (stmt.step()) {
    case Statement::Step::Row:
        found = true;
        return RecordsError::None;
    case Statement::Step::Done:
        return RecordsError::None;
    case Statement::Step::Failed:
        break;
    }
    return stmt.error();
}

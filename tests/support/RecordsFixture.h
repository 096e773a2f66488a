#pragma once

#include "base/GridData.h"
#include "records/RecordsDatabase.h"
#include "records/RecordsFile.h"
#include "records/RecordsStatements.h"
#include "TestServer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The grid's data rows (header and trailing empty row left out), each as its
// cells joined by "|".
inline QStringList gridRowsText(const GridData& grid)
{
    QStringList out;
    for (int r = grid.fixedRows(); r < grid.rows() - 1; ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textAt(r, c);
        out << cells.join(u'|');
    }
    return out;
}

// The stored customers in number order, each as its five texts joined by "|".
inline QStringList storedCustomerTexts(RecordsDatabase& db)
{
    std::vector<CustomerRecord> list;
    EXPECT_EQ(CustomerList(db, list), RecordsError::None);
    QStringList out;
    for (const CustomerRecord& c : list)
        out << QStringList{c.number, c.name, c.tel1, c.tel2, c.memo}.join(u'|');
    return out;
}

// The rows of a query, each as its columns' texts joined by the separator.
inline QStringList queryRows(RecordsDatabase& db, const char* sql, QChar separator = u'|')
{
    Statement stmt(db, sql);
    QStringList out;
    Statement::Step step;
    while ((step = stmt.step()) == Statement::Step::Row) {
        QStringList cells;
        for (int c = 0; c < stmt.columnCount(); ++c)
            cells << stmt.text(c);
        out << cells.join(separator);
    }
    EXPECT_EQ(step, Statement::Step::Done) << sql;
    return out;
}

// The NUMERIC rows in number order as "number:NO1NO2NO3NO4", joined by spaces.
inline QString storedNumericText(RecordsDatabase& db)
{
    std::vector<DrawRecord> draws;
    EXPECT_EQ(DrawList(db, draws), RecordsError::None);
    QStringList out;
    for (const DrawRecord& d : draws)
        out << d.vouNo + u':' + d.digits[0] + d.digits[1] + d.digits[2] + d.digits[3];
    return out.join(u' ');
}

// A program directory of its own for each test, with an open records
// database created there on first use: the file, or after useServer() a
// new database of the test server.
class RecordsTest : public ::testing::Test {
protected:
    void useServer(bool plainServer = false) { server_.attach(dir(), plainServer); }
    RecordsEngine engine() const { return server_.database() ? RecordsEngine::Server : RecordsEngine::File; }
    TestDatabase* serverDatabase() const { return server_.database(); }

    QString dir() const { return dir_.path(); }
    QString dbPath() const { return RecordsFilePath(dir()); }

    RecordsDatabase& db()
    {
        if (!db_) {
            QString message;
            db_ = OpenRecords(dir(), &message);
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
        return *db_;
    }

    // Sets the stored schema version as an older or newer program would have left it.
    void setSchemaVersion(int version)
    {
        QByteArray sql = engine() == RecordsEngine::File ? "PRAGMA user_version = " : "UPDATE TAVRIN_SCHEMA SET VERSION = ";
        sql += QByteArray::number(version);
        exec(sql.constData());
    }

    // Runs SQL that must succeed (test set-up such as failure triggers).
    void exec(const char* sql) { ASSERT_EQ(db().exec(sql), RecordsError::None) << sql; }

    QString count(const char* table)
    {
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        return db().queryText(sql.constData());
    }

    // Makes every `event` ("INSERT" or "DELETE") on the table fail, or only
    // for the rows that `when` names (as "NEW.PLAY_SEQ = 700"), until allowAll().
    void refuse(const char* table, const char* event, const char* when = nullptr)
    {
        refusals_.add(db(), table, event, when);
    }
    void allowAll() { refusals_.dropAll(db()); }

    QTemporaryDir dir_;
    std::unique_ptr<RecordsDatabase> db_;

private:
    ServerRecords server_;
    Refusals refusals_;
};

inline Purchase makePurchase(const QString& customerNo, const QString& salDate, int rows, int playMode = 0)
{
    Purchase purchase{customerNo, salDate, {}};
    for (int r = 1; r <= rows; ++r)
        purchase.bets.push_back({playMode, 50, r, {double(r % 10), double(r / 10 % 10), double(r / 100 % 10), 0}});
    return purchase;
}

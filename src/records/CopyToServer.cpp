#include "records/CopyToServer.h"

#include "records/RecordsDatabase.h"
#include "records/RecordsFile.h"
#include "records/RecordsSchema.h"
#include "records/ServerSettings.h"

#include <QByteArray>
#include <QByteArrayList>

#include <algorithm>

namespace {

CopyOutcome refused(RecordsError error, const QString& message = {})
{
    if (!message.isEmpty())
        return {error, message, {}};
    return {error, CopyErrorMessage(error), {}};
}

// The row count of a table, or -1 with the reason in error.
qint64 rowCount(RecordsDatabase& db, const char* table, RecordsError& error)
{
    const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
    Statement stmt(db, sql.constData());
    if (stmt.step() != Statement::Step::Row) {
        error = stmt.error();
        return -1;
    }
    error = RecordsError::None;
    return stmt.text(0).toLongLong();
}

// A column name of letters, digits and underscores, not starting with a digit.
bool isPlainName(const QByteArray& name)
{
    if (name.isEmpty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Copies the rows of one table, column by column as the file names them,
// Nulls kept. Returns the number of rows read, or -1 with the reason in error
// (and in *badColumn a column name that cannot be copied).
qint64 copyTable(RecordsDatabase& file, RecordsDatabase& server, const char* table, RecordsError& error,
                 QString* badColumn)
{
    const QByteArray select = QByteArray("SELECT * FROM ") + table;
    Statement read(file, select.constData());
    qint64 rows = 0;
    std::unique_ptr<Statement> write;
    for (;;) {
        const Statement::Step step = read.step();
        if (step == Statement::Step::Done)
            break;
        if (step == Statement::Step::Failed) {
            error = read.error();
            return -1;
        }
        const int columns = read.columnCount();
        if (!write) {
            // Column names come from the file's schema, which another program
            // may have written: only plain names go into the statement.
            QByteArray names;
            QByteArray marks;
            for (int c = 0; c < columns; ++c) {
                const QByteArray name = read.columnName(c).toLatin1();
                if (!isPlainName(name)) {
                    error = RecordsError::StatementFailed;
                    *badColumn = read.columnName(c);
                    return -1;
                }
                names += (c ? ", " : "") + name;
                marks += c ? ", ?" : "?";
            }
            const QByteArray insert = QByteArray("INSERT INTO ") + table + " (" + names + ") VALUES (" + marks + ')';
            write = std::make_unique<Statement>(server, insert.constData(), StatementKind::RowsInsert);
        }
        for (int c = 0; c < columns; ++c) {
            if (read.isNull(c))
                write->bindNull(c + 1);
            else
                write->bind(c + 1, read.text(c));
        }
        if (!write->execute()) {
            error = write->error();
            return -1;
        }
        write->reset();
        ++rows;
    }
    error = RecordsError::None;
    return rows;
}

} // namespace

QString CopyErrorMessage(RecordsError error)
{
    switch (error) {
    case RecordsError::AlreadyExists:
        // The server's unique keys refuse what the file may hold twice.
        return QStringLiteral("4star.mdb 有重複的客戶編號或開獎期數,\r\n伺服器不接受重複,資料未複製 !");
    case RecordsError::FileMoved:
        return QStringLiteral("資料庫檔案 4star.mdb 在複製時被刪除、移走或換成另一個檔案,\r\n資料未複製 !");
    case RecordsError::ServerGone:
        return QStringLiteral("與資料庫伺服器的連線中斷,\r\n伺服器上的資料是完整複製或完全沒有,\r\n"
                              "請再執行一次複製查看 !");
    case RecordsError::ServerNoAnswer:
        return QStringLiteral("資料庫伺服器沒有回應,資料未複製 !");
    default:
        return RecordsErrorMessage(error);
    }
}

CopyOutcome CopyRecordsToServer(RecordsDatabase& file, RecordsDatabase& server)
{
    Transaction transaction(server);
    if (transaction.beginError() != RecordsError::None)
        return refused(transaction.beginError());
    // No counter writes while the copy runs; the emptiness test holds to the commit.
    QByteArrayList tables;
    for (const char* table : RecordsTables)
        tables << table;
    const QByteArray lock = "LOCK TABLE " + tables.join(", ") + " IN EXCLUSIVE MODE";
    RecordsError error = server.exec(lock.constData());
    if (error != RecordsError::None)
        return refused(error);
    for (const char* table : RecordsTables) {
        const qint64 stored = rowCount(server, table, error);
        if (error != RecordsError::None)
            return refused(error);
        if (stored > 0)
            return refused(RecordsError::StatementFailed,
                           QStringLiteral("伺服器的資料庫已經有資料 (%1 有 %2 筆),不可複製 !\r\n"
                                          "請改用空的資料庫。")
                               .arg(QString::fromLatin1(table), QString::number(stored)));
    }

    QStringList counts;
    for (const char* table : RecordsTables) {
        QString badColumn;
        const qint64 copied = copyTable(file, server, table, error, &badColumn);
        if (!badColumn.isEmpty())
            return refused(error, QStringLiteral("4star.mdb 的 %1 有無法複製的欄位名稱 %2,資料未複製 !")
                                      .arg(QString::fromLatin1(table), badColumn));
        if (error != RecordsError::None)
            return refused(error);
        const qint64 inFile = rowCount(file, table, error);
        if (error != RecordsError::None)
            return refused(error);
        const qint64 onServer = rowCount(server, table, error);
        if (error != RecordsError::None)
            return refused(error);
        if (copied != inFile || onServer != inFile)
            return refused(RecordsError::StatementFailed,
                           QStringLiteral("%1 的筆數不符 (檔案 %2 筆,伺服器 %3 筆),資料未複製 !")
                               .arg(QString::fromLatin1(table), QString::number(inFile), QString::number(onServer)));
        counts << QString::fromLatin1(table) + u' ' + QString::number(inFile);
    }
    error = transaction.commit();
    if (error != RecordsError::None)
        return refused(error);
    return {RecordsError::None, {}, counts};
}

int RunCopyRecordsToServer(const QString& programDir, QString* report)
{
    if (!ReadServerSettings(programDir)) {
        *report = QStringLiteral("Tavrin.ini 的 [DATABASE] 沒有設定 SERVER,不知道要複製到哪一台伺服器 !");
        return 1;
    }
    QString message;
    const std::unique_ptr<RecordsDatabase> file = OpenRecordsFile(programDir, &message, nullptr, DefaultBusyTimeoutMs,
                                                                  FileMissing::Refuse);
    if (!file) {
        *report = message;
        return 1;
    }
    const std::unique_ptr<RecordsDatabase> server = OpenRecords(programDir, &message);
    if (!server) {
        *report = message;
        return 1;
    }
    const CopyOutcome outcome = CopyRecordsToServer(*file, *server);
    if (outcome.error != RecordsError::None) {
        *report = outcome.message;
        return 1;
    }
    *report = QStringLiteral("已將 4star.mdb 複製到伺服器,筆數相符:\r\n") + outcome.counts.join(QStringLiteral("\r\n"));
    return 0;
}

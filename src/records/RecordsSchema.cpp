#include "records/RecordsSchema.h"

#include "records/RecordsDatabase.h"
#include "records/RecordsTables.h"

#include <QByteArray>
#include <QList>

#include <cctype>

namespace {

// Numbers are INTEGER columns: whole values read back without a fraction.
// Keys stay non-unique in the file: the windows refuse duplicates themselves.
// The indexes follow (RecordsIndexes).
const char* const FirstSchema[] = {
    "CREATE TABLE NUMERIC (VOU_NO INTEGER, NO1 INTEGER, NO2 INTEGER, NO3 INTEGER, NO4 INTEGER)",
    "CREATE TABLE CUSTOM_H (CUSTOM_NO TEXT, CUSTOM_NAME TEXT, TEL1 TEXT, TEL2 TEXT, MEMO1 TEXT)",
    "CREATE TABLE CUSTOM_D (CUSTOM_NO TEXT, SAL_DATE TEXT, PLAY_MODE INTEGER, PLAY_AMT INTEGER,"
    " PLAY_SEQ INTEGER, NO1 INTEGER, NO2 INTEGER, NO3 INTEGER, NO4 INTEGER)",
};

RecordsError run(RecordsDatabase& db, const char* sql)
{
    return db.exec(SchemaStatementFor(db, sql).constData());
}

RecordsError setVersion(RecordsDatabase& db, int version)
{
    if (db.engine() == RecordsEngine::Server) {
        RecordsError error = db.exec("CREATE TABLE IF NOT EXISTS TAVRIN_SCHEMA (VERSION numeric NOT NULL)");
        if (error == RecordsError::None)
            error = db.exec("DELETE FROM TAVRIN_SCHEMA");
        if (error != RecordsError::None)
            return error;
        Statement stmt(db, "INSERT INTO TAVRIN_SCHEMA (VERSION) VALUES (?)", StatementKind::Change);
        stmt.bind(1, version);
        return stmt.execute() ? RecordsError::None : stmt.error();
    }
    // A pragma takes no parameters; the value is a number of our own.
    const QByteArray sql = "PRAGMA user_version = " + QByteArray::number(version);
    return db.exec(sql.constData());
}

// Runs the steps from `from` to `current` inside the caller's transaction.
RecordsError runSteps(RecordsDatabase& db, std::span<const SchemaStep> steps, int from, int current)
{
    for (int version = from; version < current; ++version) {
        for (const SchemaStep& step : steps) {
            if (step.from != version)
                continue;
            for (const char* sql : step.statements) {
                const RecordsError error = run(db, sql);
                if (error != RecordsError::None)
                    return error;
            }
        }
    }
    return setVersion(db, current);
}

bool anyStatements(std::span<const SchemaStep> steps, int from, int current)
{
    for (const SchemaStep& step : steps)
        if (step.from >= from && step.from < current && !step.statements.empty())
            return true;
    return false;
}

// Inside a server transaction: waits until no other counter changes the
// schema, up to the end of this transaction.
RecordsError lockSchema(RecordsDatabase& db)
{
    return db.engine() == RecordsEngine::Server ? db.exec("SELECT pg_advisory_xact_lock(4242001)")
                                                : RecordsError::None;
}

// How many of the three tables exist, as text; empty when that cannot be
// read, with the reason in error.
QString tableCount(RecordsDatabase& db, RecordsError& error)
{
    const char* sql = db.engine() == RecordsEngine::File
        ? "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('NUMERIC', 'CUSTOM_H', 'CUSTOM_D')"
        : "SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()"
          " AND upper(table_name) IN ('NUMERIC', 'CUSTOM_H', 'CUSTOM_D')";
    Statement stmt(db, sql);
    const bool read = stmt.step() == Statement::Step::Row;
    error = read ? RecordsError::None : stmt.error();
    return read ? stmt.text(0) : QString();
}

RecordsError createAll(RecordsDatabase& db)
{
    for (const char* sql : FirstSchema) {
        const RecordsError error = run(db, sql);
        if (error != RecordsError::None)
            return error;
    }
    for (const char* sql : RecordsIndexes) {
        const RecordsError error = run(db, sql);
        if (error != RecordsError::None)
            return error;
    }
    return runSteps(db, SchemaUpgradeSteps(), 1, CurrentSchemaVersion);
}

// The words of a statement outside quotes, with their positions.
struct Word {
    qsizetype start;
    QByteArray text; // upper case
};
QList<Word> wordsOf(const QByteArray& sql)
{
    QList<Word> words;
    qsizetype i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const qsizetype close = sql.indexOf(c, i + 1);
            i = close < 0 ? sql.size() : close + 1;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            qsizetype end = i;
            while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_'))
                ++end;
            words.push_back({i, sql.mid(i, end - i).toUpper()});
            i = end;
        } else {
            ++i;
        }
    }
    return words;
}

} // namespace

// 1 -> 2: the draws of both games, and an index of the prize check by the
// rules in force (replaced by step 2 -> 3).
const char* const DrawResults[] = {
    "CREATE TABLE DRAW_RESULT (VOU_NO INTEGER NOT NULL, GAME INTEGER NOT NULL,"
    " DRAW_DATE TEXT NOT NULL DEFAULT '', DIGITS TEXT NOT NULL, PRIMARY KEY (VOU_NO, GAME))",
    "CREATE INDEX CUSTOM_D_TAIL ON CUSTOM_D (PLAY_MODE, NO3, NO4, SAL_DATE, CUSTOM_NO)",
};

// 2 -> 3: the indexes of the prize check by the rules in force. It compares
// the digits from the right (NO3 and NO4 for 4星彩, NO3 for 3星彩) and reads
// the winning rows from the index alone (every column it shows is in it);
// it counts the rows of the plays no longer sold by code and time stamp.
const char* const WinnersIndexes[] = {
    "DROP INDEX CUSTOM_D_TAIL",
    "CREATE INDEX CUSTOM_D_TAIL ON CUSTOM_D"
    " (PLAY_MODE, NO3, NO4, NO1, NO2, CUSTOM_NO, SAL_DATE, PLAY_SEQ, PLAY_AMT)",
    "CREATE INDEX CUSTOM_D_SALE ON CUSTOM_D (PLAY_MODE, SAL_DATE)",
};

// 3 -> 4: the customers' money. LEDGER keeps every payment received (KIND 1,
// 收款) and prize paid out (KIND 2, 派彩) as written, never changed; the counter
// name goes on entries and purchases (empty on the rows written before); a
// customer may carry a daily limit in 元 (Null: none).
const char* const Ledger[] = {
    "CREATE TABLE LEDGER (CUSTOM_NO TEXT NOT NULL, ENTRY_TIME TEXT NOT NULL, KIND INTEGER NOT NULL,"
    " AMOUNT INTEGER NOT NULL, NOTE TEXT NOT NULL DEFAULT '', COUNTER TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX LEDGER_CUSTOMER ON LEDGER (CUSTOM_NO, ENTRY_TIME)",
    "CREATE INDEX LEDGER_TIME ON LEDGER (ENTRY_TIME)",
    "ALTER TABLE CUSTOM_D ADD COLUMN COUNTER TEXT DEFAULT ''",
    "ALTER TABLE CUSTOM_H ADD COLUMN DAY_LIMIT INTEGER",
};

std::span<const SchemaStep> SchemaUpgradeSteps()
{
    // Oldest first, each as {from, its statements}.
    static const SchemaStep steps[] = {{1, DrawResults}, {2, WinnersIndexes}, {3, Ledger}};
    static_assert(std::size(steps) == CurrentSchemaVersion - 1);
    return steps;
}

QByteArray SchemaStatementFor(const RecordsDatabase& db, const char* sql)
{
    QByteArray out(sql);
    if (db.engine() == RecordsEngine::File)
        return out;
    const QList<Word> words = wordsOf(out);
    const bool createIndex = words.size() > 2 && words[0].text == "CREATE" && words[1].text == "INDEX";
    if (createIndex) {
        const bool ifNotExists =
            words.size() > 5 && words[2].text == "IF" && words[3].text == "NOT" && words[4].text == "EXISTS";
        const QByteArray& name = words[ifNotExists ? 5 : 2].text;
        for (const char* unique : ServerUniqueIndexes)
            if (name == unique)
                return out.insert(words[1].start, "UNIQUE ");
        return out;
    }
    // Column types in CREATE TABLE and ALTER TABLE, replaced from the end so
    // that the positions before stay right.
    const bool defines = words.size() > 1 && (words[0].text == "CREATE" || words[0].text == "ALTER") &&
        words[1].text == "TABLE";
    if (!defines)
        return out;
    for (qsizetype w = words.size() - 1; w > 1; --w) {
        const Word& word = words[w];
        if (word.text == "INTEGER" || word.text == "REAL")
            out.replace(word.start, word.text.size(), "double precision");
        else if (word.text == "TEXT")
            out.replace(word.start, word.text.size(), "text COLLATE \"C\"");
    }
    return out;
}

RecordsError CreateRecordsSchema(RecordsDatabase& db)
{
    Transaction transaction(db);
    if (transaction.beginError() != RecordsError::None)
        return transaction.beginError();
    const RecordsError error = createAll(db);
    return error == RecordsError::None ? transaction.commit() : error;
}

RecordsError CheckRecordsSchema(RecordsDatabase& db)
{
    RecordsError error = RecordsError::None;
    const QString count = tableCount(db, error);
    if (error != RecordsError::None)
        return error;
    if (count != u"3")
        return RecordsError::NotRecordsFile;
    // The columns of a file another program wrote; the server's tables are
    // always this program's own.
    TablesPlan plan;
    return db.engine() == RecordsEngine::File ? PlanRecordsTables(db, plan) : RecordsError::None;
}

int RecordsSchemaVersion(RecordsDatabase& db)
{
    Statement stmt(db, db.engine() == RecordsEngine::File ? "PRAGMA user_version" : "SELECT VERSION FROM TAVRIN_SCHEMA");
    if (stmt.step() != Statement::Step::Row)
        return -1;
    bool ok = false;
    const int version = stmt.text(0).toInt(&ok);
    return ok ? version : -1;
}

RecordsError UpgradeRecordsSchema(RecordsDatabase& db, std::span<const SchemaStep> steps, int current)
{
    int version = RecordsSchemaVersion(db);
    if (version < 0)
        return db.lastError() != RecordsError::None ? db.lastError() : RecordsError::StatementFailed;
    if (version > current)
        return RecordsError::NewerSchema;
    if (version == 0)
        version = 1;
    // A file another program wrote is fitted in the same transaction.
    const bool onFile = db.engine() == RecordsEngine::File;
    TablesPlan plan;
    if (onFile) {
        if (const RecordsError planned = PlanRecordsTables(db, plan); planned != RecordsError::None)
            return planned;
    }
    const bool stepsDue = version != current && anyStatements(steps, version, current);
    if (!stepsDue && !plan.anyRebuild() && !plan.indexesMissing)
        return RecordsError::None;
    // Indexes alone only cost speed: a file that cannot take them (read-only)
    // is used without.
    const bool optional = !stepsDue && !plan.anyRebuild();
    Transaction transaction(db);
    if (const RecordsError begun = transaction.beginError(); begun != RecordsError::None) {
        if (optional)
            return RecordsError::None;
        // Tables that must be fitted in a file that cannot be written cannot be used.
        return plan.anyRebuild() && begun != RecordsError::Busy ? RecordsError::TablesUnusable : begun;
    }
    if (onFile) {
        if (const RecordsError fitted = FitRecordsTables(db, plan); fitted != RecordsError::None)
            return optional ? RecordsError::None : fitted;
    } else {
        if (const RecordsError locked = lockSchema(db); locked != RecordsError::None)
            return locked;
        // Another counter may have upgraded meanwhile.
        version = RecordsSchemaVersion(db);
        if (version < 0 || version > current)
            return version < 0 ? RecordsError::StatementFailed : RecordsError::NewerSchema;
        if (version == current)
            return RecordsError::None;
    }
    if (stepsDue) {
        if (const RecordsError upgraded = runSteps(db, steps, version, current); upgraded != RecordsError::None)
            return upgraded;
    }
    const RecordsError committed = transaction.commit();
    return optional ? RecordsError::None : committed;
}

RecordsError PrepareServerSchema(RecordsDatabase& db)
{
    RecordsError error = RecordsError::None;
    if (tableCount(db, error) == u"0") {
        Transaction transaction(db);
        if (transaction.beginError() != RecordsError::None)
            return transaction.beginError();
        // One counter at a time creates the tables; the others wait and find them.
        error = lockSchema(db);
        if (error == RecordsError::None && tableCount(db, error) == u"0")
            error = createAll(db);
        if (error == RecordsError::None)
            error = transaction.commit();
    }
    if (error == RecordsError::None)
        error = CheckRecordsSchema(db);
    return error == RecordsError::None ? UpgradeRecordsSchema(db) : error;
}

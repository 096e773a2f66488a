// The records in an encrypted file, through SQLCipher's sqlite3 C API.
#include "records/ConnectionEngine.h"
#include "records/NumberTexts.h"

#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

#include <cmath>

namespace {

// Classifies a result code of a statement or of a transaction command.
RecordsError classify(int code)
{
    // The file at the path is no longer the one opened (deleted, moved or
    // replaced); SQLite refuses to write into the orphan.
    if (code == SQLITE_READONLY_DBMOVED)
        return RecordsError::FileMoved;
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return RecordsError::None;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return RecordsError::WrongPasswordOrDamaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: // while writing: the journal cannot be created beside the file
        return RecordsError::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return RecordsError::Busy;
    case SQLITE_FULL:
        return RecordsError::DiskFull;
    default:
        return RecordsError::StatementFailed;
    }
}

void setError(RecordsError* error, RecordsError value)
{
    if (error)
        *error = value;
}

// Opens the file, sets the key and the busy timeout. Null on failure.
sqlite3* connect(const QString& path, const QString& key, int flags, int busyTimeoutMs)
{
    sqlite3* db = nullptr;
    // SQLite takes UTF-8 names on every system (on Windows the local code page would lose Chinese names).
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    QByteArray secret = key.toUtf8();
    const int keyed = sqlite3_key(db, secret.constData(), static_cast<int>(secret.size()));
    secret.fill('\0'); // wipe this copy of the password
    if (keyed != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // Extended codes tell a moved file from a read-only one.
    sqlite3_extended_result_codes(db, 1);
    // A page cache of 64 MiB (the default is 2): the prize checks read up to
    // some 200,000 stored rows, and every page read from the file again is
    // decrypted again.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    // Files are written with SQLCipher 3 settings; a newer library reads them
    // only when told so.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* version = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (version && version[0] >= '4' && version[0] <= '9' && version[1] == '.')
            sqlite3_exec(db, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(stmt);
    return db;
}

// The first read of a connection: with a wrong key or a file that is no
// database it fails, and nothing has been written.
int firstRead(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

class FileStatement final : public StatementEngine {
public:
    FileStatement(sqlite3* db, const char* sql)
    {
        lastCode_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        if (lastCode_ != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    ~FileStatement() override { sqlite3_finalize(stmt_); }
    FileStatement(const FileStatement&) = delete;
    FileStatement& operator=(const FileStatement&) = delete;

    void bindText(int index, const QString& text) override
    {
        if (!stmt_)
            return;
        // Null QStrings bind as empty text, never as Null.
        static const char16_t empty[] = u"";
        const void* data =
            text.isNull() ? static_cast<const void*>(empty) : static_cast<const void*>(text.utf16());
        sqlite3_bind_text16(stmt_, index, data, static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
    }

    void bindNumber(int index, double number) override
    {
        if (!stmt_)
            return;
        // Whole values are stored as integers so that they read back without a fraction.
        constexpr double limit = 9007199254740992.0; // 2^53: every whole double below is exact
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= limit)
            sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(number));
        else
            sqlite3_bind_double(stmt_, index, number);
    }

    void bindNull(int index) override
    {
        if (stmt_)
            sqlite3_bind_null(stmt_, index);
    }

    StatementStep step() override
    {
        if (!stmt_)
            return StatementStep::Failed;
        lastCode_ = sqlite3_step(stmt_);
        if (lastCode_ == SQLITE_ROW)
            return StatementStep::Row;
        if (lastCode_ == SQLITE_DONE)
            return StatementStep::Done;
        return StatementStep::Failed;
    }

    qint64 change() override
    {
        if (step() != StatementStep::Done)
            return -1;
        return sqlite3_changes(sqlite3_db_handle(stmt_));
    }

    void reset() override
    {
        if (stmt_)
            sqlite3_reset(stmt_);
    }

    QString text(int column) const override
    {
        if (!stmt_)
            return {};
        switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(stmt_, column);
            if (value >= 0 && value < SharedNumberTexts)
                return SharedNumberText(value);
            break;
        }
        case SQLITE_FLOAT: {
            // A whole number stored as a real (by another program) reads as the
            // whole number: 93001.0 is "93001".
            const double value = sqlite3_column_double(stmt_, column);
            constexpr double limit = 9007199254740992.0; // 2^53
            if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= limit) {
                const auto whole = static_cast<sqlite3_int64>(value);
                return whole >= 0 && whole < SharedNumberTexts ? SharedNumberText(whole) : QString::number(whole);
            }
            break;
        }
        default:
            break;
        }
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        if (!data)
            return QString(); // Null
        return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
    }

    bool isNull(int column) const override
    {
        return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
    }

    int columnCount() const override { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

    QString columnName(int column) const override
    {
        return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, column)) : QString();
    }

    RecordsError error() const override
    {
        const RecordsError kind = classify(lastCode_);
        return kind == RecordsError::None && !stmt_ ? RecordsError::StatementFailed : kind;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int lastCode_ = 0;
};

class FileConnection final : public ConnectionEngine {
public:
    explicit FileConnection(sqlite3* db)
        : db_(db)
    {
    }
    ~FileConnection() override { sqlite3_close(db_); }
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    RecordsEngine kind() const override { return RecordsEngine::File; }

    std::unique_ptr<StatementEngine> prepare(const char* sql, StatementKind) override
    {
        return std::make_unique<FileStatement>(db_, sql);
    }

    RecordsError exec(const char* sql) override
    {
        return classify(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
    }

    RecordsError lastError() const override { return classify(sqlite3_extended_errcode(db_)); }

    bool isReadOnly() const override { return sqlite3_db_readonly(db_, "main") == 1; }

    RecordsError begin() override { return exec("BEGIN IMMEDIATE"); }

    RecordsError commit() override { return exec("COMMIT"); }

    void rollback() override
    {
        // Some failures (a full disk, an I/O error) end the transaction already.
        if (sqlite3_get_autocommit(db_) == 0)
            exec("ROLLBACK");
    }

private:
    sqlite3* db_;
};

} // namespace

std::unique_ptr<ConnectionEngine> OpenFileEngine(const QString& path, const QString& key, bool create,
                                                 int busyTimeoutMs, RecordsError* error)
{
    const QFileInfo info(path);
    if (create ? info.exists() && (!info.isFile() || info.size() > 0) : !info.isFile()) {
        setError(error, create ? RecordsError::CannotCreate : RecordsError::CannotOpen);
        return nullptr;
    }
    // A connection is used by one thread at a time: without its own mutex,
    // every step and column read of a large query saves a lock and unlock.
    const int flags =
        (create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = connect(path, key, flags, busyTimeoutMs);
    const int rc = db ? firstRead(db) : SQLITE_CANTOPEN;
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        const RecordsError kind = classify(rc);
        if (create)
            setError(error, RecordsError::CannotCreate);
        else
            setError(error, kind == RecordsError::ReadOnly ? RecordsError::CannotOpen : kind);
        return nullptr;
    }
    setError(error, RecordsError::None);
    return std::make_unique<FileConnection>(db);
}

#include "records/RecordsDatabase.h"

#include "records/ConnectionEngine.h"

namespace {

std::unique_ptr<RecordsDatabase> wrap(std::unique_ptr<ConnectionEngine> engine)
{
    return engine ? std::unique_ptr<RecordsDatabase>(new RecordsDatabase(std::move(engine))) : nullptr;
}

} // namespace

RecordsDatabase::RecordsDatabase(std::unique_ptr<ConnectionEngine> engine)
    : engine_(std::move(engine))
{
}

RecordsDatabase::~RecordsDatabase() = default;

std::unique_ptr<RecordsDatabase> RecordsDatabase::open(const QString& path, const QString& key, RecordsError* error,
                                                       int busyTimeoutMs)
{
    return wrap(OpenFileEngine(path, key, false, busyTimeoutMs, error));
}

std::unique_ptr<RecordsDatabase> RecordsDatabase::create(const QString& path, const QString& key, RecordsError* error,
                                                         int busyTimeoutMs)
{
    return wrap(OpenFileEngine(path, key, true, busyTimeoutMs, error));
}

std::unique_ptr<RecordsDatabase> RecordsDatabase::connect(const ServerSettings& settings, RecordsError* error)
{
    return wrap(ConnectServerEngine(settings, error));
}

RecordsEngine RecordsDatabase::engine() const
{
    return engine_->kind();
}

RecordsError RecordsDatabase::exec(const char* sql)
{
    return engine_->exec(sql);
}

RecordsError RecordsDatabase::lastError() const
{
    return engine_->lastError();
}

bool RecordsDatabase::isReadOnly() const
{
    return engine_->isReadOnly();
}

QString RecordsDatabase::queryText(const char* sql)
{
    Statement stmt(*this, sql);
    return stmt.step() == Statement::Step::Row ? stmt.text(0) : QString();
}

Statement::Statement(RecordsDatabase& db, const char* sql, StatementKind kind)
    : stmt_(db.connection().prepare(sql, kind))
{
}

Statement::~Statement() = default;

void Statement::bind(int index, const QString& text)
{
    stmt_->bindText(index, text);
}

void Statement::bind(int index, double number)
{
    stmt_->bindNumber(index, number);
}

void Statement::bindNull(int index)
{
    stmt_->bindNull(index);
}

Statement::Step Statement::step()
{
    return stmt_->step();
}

qint64 Statement::change()
{
    return stmt_->change();
}

void Statement::reset()
{
    stmt_->reset();
}

QString Statement::text(int column) const
{
    return stmt_->text(column);
}

bool Statement::isNull(int column) const
{
    return stmt_->isNull(column);
}

int Statement::columnCount() const
{
    return stmt_->columnCount();
}

QString Statement::columnName(int column) const
{
    return stmt_->columnName(column);
}

RecordsError Statement::error() const
{
    return stmt_->error();
}

Transaction::Transaction(RecordsDatabase& db)
    : db_(db)
    , beginError_(db.connection().begin())
    , open_(beginError_ == RecordsError::None)
{
}

Transaction::~Transaction()
{
    if (open_)
        db_.connection().rollback();
}

RecordsError Transaction::commit()
{
    if (!open_)
        return beginError_ == RecordsError::None ? RecordsError::StatementFailed : beginError_;
    const RecordsError result = db_.connection().commit();
    if (result == RecordsError::None)
        open_ = false;
    return result;
}

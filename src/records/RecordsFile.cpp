#include "records/RecordsFile.h"

#include "base/SettingsFile.h"
#include "records/DatabasePassword.h"
#include "records/RecordsSchema.h"
#include "records/ServerSettings.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// Held while a new records file is made, so that cleaning up never takes a
// file that another running copy of the program is still making. A lock
// left by a killed program is stale and taken over.
QString creationLockPath(const QString& programDir)
{
    return ProgramFilePath(programDir, QString::fromUtf16(RecordsFileName) + QStringLiteral(".lock"));
}

// Takes the creation lock, waiting at most `timeoutMs` (-1: as long as it
// takes). A lock whose program is gone is stale and taken over (QLockFile
// knows it by the process it names); a lock file that names no process, left
// empty by a kill between making it and writing into it, is taken over once
// it is older than a program takes to write it.
bool takeCreationLock(QLockFile& lock, const QString& programDir, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs));
    for (;;) {
        if (lock.tryLock(static_cast<int>(std::min<qint64>(100, std::max<qint64>(0, deadline.remainingTime())))))
            return true;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        qint64 pid = 0;
        QString host;
        QString application;
        const QFileInfo file(creationLockPath(programDir));
        if (!lock.getLockInfo(&pid, &host, &application) && file.exists() && file.size() == 0
            && file.lastModified().msecsTo(QDateTime::currentDateTime()) > UnownedLockMs) {
            lock.removeStaleLockFile();
            continue;
        }
        if (deadline.hasExpired())
            return false;
    }
}

// Removes the half-made files a kill during creation leaves: the temporary
// file "4star.mdb.XXXXXX" and its journals. The caller holds the lock.
void removeLeftovers(const QString& programDir)
{
    static const QRegularExpression leftover(QStringLiteral("^4star\\.mdb\\.[A-Za-z0-9]{6}(-journal|-wal|-shm)?$"));
    QDir dir(programDir);
    const QStringList names = dir.entryList({QStringLiteral("4star.mdb.*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (leftover.match(name).hasMatch())
            dir.remove(name);
    }
}

// Builds a complete new file under a temporary name and moves it into place
// only when it holds the tables, so that no half-made file is ever left as
// "4star.mdb". Never replaces an existing file.
RecordsError createRecordsFile(const QString& programDir, const QString& path, const QString& key)
{
    QLockFile lock(creationLockPath(programDir));
    if (!takeCreationLock(lock, programDir, -1))
        return RecordsError::CannotCreate;
    removeLeftovers(programDir);
    // Another copy of the program may have made it while this one waited.
    if (QFileInfo::exists(path))
        return RecordsError::None;
    QString temporaryPath;
    {
        // Only the name is kept: QTemporaryFile holds its handle until it goes
        // (close() merely rewinds), SQLite's locks are dropped when any
        // descriptor of the file closes, and Windows renames no open file.
        QTemporaryFile temporary(ProgramFilePath(programDir, QStringLiteral("4star.mdb.XXXXXX")));
        if (!temporary.open())
            return RecordsError::CannotCreate;
        temporary.setAutoRemove(false);
        temporaryPath = temporary.fileName();
    }
    RecordsError outcome = RecordsError::None;
    {
        const std::unique_ptr<RecordsDatabase> db = RecordsDatabase::create(temporaryPath, key, &outcome);
        if (db && CreateRecordsSchema(*db) != RecordsError::None)
            outcome = RecordsError::CannotCreate;
    }
    // The rename fails when a file of that name appeared meanwhile; that file
    // is opened instead.
    if (outcome != RecordsError::None || !QFile::rename(temporaryPath, path))
        QFile::remove(temporaryPath);
    return outcome;
}

void report(QString* error, RecordsError* code, RecordsError value)
{
    if (error)
        *error = RecordsErrorMessage(value);
    if (code)
        *code = value;
}

// The connection when it opened, else null; the outcome goes to the caller's
// message and code.
std::unique_ptr<RecordsDatabase> opened(std::unique_ptr<RecordsDatabase> db, RecordsError outcome, QString* error,
                                        RecordsError* code)
{
    report(error, code, outcome);
    return outcome == RecordsError::None ? std::move(db) : nullptr;
}

// A password setting that cannot be used: the records are not opened.
std::unique_ptr<RecordsDatabase> refusedPassword(const QString& message, QString* error, RecordsError* code)
{
    if (error)
        *error = message;
    if (code)
        *code = RecordsError::PasswordUnusable;
    return nullptr;
}

// A server setting that cannot be used: the server is not asked.
std::unique_ptr<RecordsDatabase> refusedSetting(const QString& message, QString* error, RecordsError* code)
{
    if (error)
        *error = message;
    if (code)
        *code = RecordsError::ServerSettingRefused;
    return nullptr;
}

} // namespace

void RemoveRecordsLeftovers(const QString& programDir)
{
    QLockFile lock(creationLockPath(programDir));
    if (takeCreationLock(lock, programDir, 0))
        removeLeftovers(programDir);
}

QString RecordsFilePath(const QString& programDir)
{
    return ProgramFilePath(programDir, QString::fromUtf16(RecordsFileName));
}

std::unique_ptr<RecordsDatabase> OpenRecords(const QString& programDir, QString* error, RecordsError* code,
                                             int busyTimeoutMs)
{
    const std::optional<ServerSettings> server = ReadServerSettings(programDir);
    if (!server)
        return OpenRecordsFile(programDir, error, code, busyTimeoutMs);
    if (server->passwordProblem != PasswordProblem::None)
        return refusedPassword(PasswordProblemMessage(server->passwordProblem), error, code);
    if (const ServerSettingProblem problem = CheckServerSettings(*server); problem != ServerSettingProblem::None)
        return refusedSetting(ServerSettingMessage(problem, *server), error, code);
    RecordsError outcome = RecordsError::None;
    std::unique_ptr<RecordsDatabase> db = RecordsDatabase::connect(*server, &outcome);
    if (outcome == RecordsError::ServerSettingRefused)
        return refusedSetting(QStringLiteral("Tavrin.ini 的 SCHEMA = %1 在伺服器的資料庫中不存在,\r\n資料庫未開啟 !")
                                  .arg(server->schema),
                              error, code);
    if (db)
        outcome = PrepareServerSchema(*db);
    return opened(std::move(db), outcome, error, code);
}

std::unique_ptr<RecordsDatabase> OpenRecordsFile(const QString& programDir, QString* error, RecordsError* code,
                                                 int busyTimeoutMs, FileMissing missing)
{
    const QString path = RecordsFilePath(programDir);
    const PasswordSetting password = ReadDatabasePassword(programDir);
    if (password.problem != PasswordProblem::None)
        return refusedPassword(PasswordProblemMessage(password.problem, password.key), error, code);
    const QString& key = password.password;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink() && missing == FileMissing::Create) {
        const RecordsError created = createRecordsFile(programDir, path, key);
        if (created != RecordsError::None) {
            report(error, code, created);
            return nullptr;
        }
    }
    RecordsError outcome = RecordsError::None;
    std::unique_ptr<RecordsDatabase> db = RecordsDatabase::open(path, key, &outcome, busyTimeoutMs);
    if (db)
        outcome = CheckRecordsSchema(*db);
    if (outcome == RecordsError::None)
        outcome = UpgradeRecordsSchema(*db);
    return opened(std::move(db), outcome, error, code);
}

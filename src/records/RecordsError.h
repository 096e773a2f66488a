#pragma once

#include <QString>

// Why an operation on the records database did not succeed. Every failure
// leaves the file as it was: reads change nothing and each write runs in a
// transaction that is rolled back.
enum class RecordsError {
    None = 0,
    // The file exists but cannot be opened at all.
    CannotOpen,
    // A missing file could not be created (for example a read-only directory).
    CannotCreate,
    // The password does not open the file, or it is not a database (random
    // bytes, damaged, a plain unencrypted database).
    WrongPasswordOrDamaged,
    // The file opens but lacks the records tables (for example a file of zero bytes).
    NotRecordsFile,
    // The file or its directory cannot be written.
    ReadOnly,
    // Another connection holds a lock on the file for longer than the busy timeout.
    Busy,
    // The disk is full.
    DiskFull,
    // The file was written by a newer version of the program (a schema
    // version this program does not know).
    NewerSchema,
    // Any other failure of a statement.
    StatementFailed,
    // The customer a purchase is saved for is no longer stored (deleted from
    // another window meanwhile).
    CustomerMissing,
    // The file was deleted, moved or replaced while the connection was open.
    FileMoved,
    // The password setting cannot be used (see DatabasePassword).
    PasswordUnusable,
    // The file's tables lack columns the program needs, or hold columns of
    // types that must be fixed in a file that cannot be written.
    TablesUnusable,
    // A row with that key exists already (a unique key of the server: another
    // counter added the same customer or draw at the same moment).
    AlreadyExists,
    // The records server gives no answer: wrong name or port, no network, or
    // no answer within the connect timeout.
    ServerUnreachable,
    // The server refuses the user name or the password.
    ServerLoginFailed,
    // No TLS connection: the server offers none, or its certificate is not
    // the one the settings trust.
    ServerTlsRefused,
    // The server answers but refuses the connection (no such database, not
    // allowed for this user or computer, a database not in UTF-8).
    ServerRefused,
    // The connection to the server broke off; a change under way was
    // written whole or not at all.
    ServerGone,
    // The server gave no answer within the statement timeout: the statement
    // was cancelled and the connection closed, so nothing of the change stays.
    ServerNoAnswer,
    // Something else than a database server answers on the port.
    ServerNotDatabase,
    // The server is starting up or shutting down (57P03).
    ServerStarting,
    // The server's user lacks rights on the records tables (42501).
    ServerNoRights,
    // A server setting of Tavrin.ini cannot be used (see CheckServerSettings).
    ServerSettingRefused,
    // The row an edit or delete is for is no longer stored (another counter
    // deleted it meanwhile); nothing was changed.
    Missing,
    // Another counter changed the same row at the same moment; nothing was
    // changed.
    ChangedElsewhere,
};

// The message shown to the user for an error, in the program's language;
// empty for RecordsError::None. Never contains the password.
QString RecordsErrorMessage(RecordsError error);

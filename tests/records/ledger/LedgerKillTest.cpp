#include "records/ledger/LedgerStore.h"
#include "support/KillInsideWrite.h"
#include "support/RecordsFixture.h"

#include <QThread>

#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace {

const QString Note = QStringLiteral("一筆完整的收款");

// Runs in the child: records payment after payment until it is killed, one
// byte down the pipe after each commit. A small page cache makes each entry
// reach the file before its commit.
[[noreturn]] void payUntilKilled(const QString& dir, int round, int committedPipe)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::unique_ptr<RecordsDatabase> db = OpenRecords(dir, nullptr);
    if (!db || db->exec("PRAGMA cache_size = 20") != RecordsError::None)
        _exit(2);
    for (int n = 1; n < 1000000; ++n) {
        const LedgerEntry entry{QStringLiteral("C1"), QStringLiteral("20240601%1%2").arg(round).arg(n, 8, 10, QChar(u'0')),
                                LedgerKind::Payment, n, Note, QStringLiteral("一號")};
        if (WriteLedgerEntry(*db, entry) != RecordsError::None)
            _exit(3);
        if (write(committedPipe, "c", 1) != 1)
            _exit(4);
    }
    _exit(0);
}

// A counter killed inside the write of an entry leaves the ledger as it was
// before that entry: every entry there is whole, none is missing before it.
TEST_F(RecordsTest, AnEntryKilledMidWriteIsWholeOrAbsent)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C1"), {}, {}, {}, {}}), RecordsError::None);
    db_.reset();
    const QString journal = dbPath() + QStringLiteral("-journal");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int before = count("LEDGER").toInt();
        db_.reset();
        ASSERT_TRUE(KillWriterInsideWrite([&](int pipe) { payUntilKilled(dir(), round, pipe); }, 2 + round,
                                          static_cast<unsigned long>(200 + 700 * round), journal));
        std::unique_ptr<RecordsDatabase> check = OpenRecords(dir(), nullptr);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->queryText("PRAGMA integrity_check"), u"ok"_qs);
        std::vector<LedgerEntry> entries;
        ASSERT_EQ(ReadLedgerEntries(*check, QStringLiteral("C1"), entries), RecordsError::None);
        // Each child writes amounts 1, 2, 3 ... in order: what is there runs without a gap.
        ASSERT_GE(entries.size(), static_cast<std::size_t>(before + 2 + round));
        qint64 expected = 1;
        for (std::size_t i = static_cast<std::size_t>(before); i < entries.size(); ++i, ++expected) {
            EXPECT_EQ(entries[i].amount, expected);
            EXPECT_EQ(entries[i].note, Note);
            EXPECT_EQ(entries[i].counter, u"一號"_qs);
        }
        db_.reset();
    }
}

// On a server: the connection of a counter is cut off while its entry waits
// for another counter that holds the customer's row. Nothing of the entry is
// written, and the next entry goes in.
TEST_F(RecordsTest, AnEntryCutOffOnTheServerIsAbsent)
{
    useServer();
    if (IsSkipped())
        return;
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C1"), {}, {}, {}, {}}), RecordsError::None);
    std::unique_ptr<RecordsDatabase> holder = OpenRecords(dir(), nullptr);
    std::unique_ptr<RecordsDatabase> writer = OpenRecords(dir(), nullptr);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(writer, nullptr);
    const QString writerPid = writer->queryText("SELECT pg_backend_pid()");
    RecordsError written = RecordsError::None;
    {
        Transaction hold(*holder);
        ASSERT_EQ(holder->queryText("SELECT CUSTOM_NO FROM CUSTOM_H WHERE CUSTOM_NO = 'C1' FOR UPDATE"), u"C1"_qs);
        std::thread counter([&] {
            written = WriteLedgerEntry(*writer, {QStringLiteral("C1"), QStringLiteral("20240601090000000"),
                                                 LedgerKind::Payment, 500, {}, {}});
        });
        QThread::msleep(300); // the entry waits for the row by now
        Statement kill(db(), "SELECT pg_terminate_backend(?::integer)");
        kill.bind(1, writerPid);
        EXPECT_EQ(kill.step(), Statement::Step::Row);
        counter.join();
    }
    EXPECT_NE(written, RecordsError::None);
    EXPECT_EQ(count("LEDGER"), u"0"_qs);
    EXPECT_EQ(WriteLedgerEntry(db(), {QStringLiteral("C1"), QStringLiteral("20240601090000001"), LedgerKind::Payment,
                                      500, {}, {}}),
              RecordsError::None);
    EXPECT_EQ(count("LEDGER"), u"1"_qs);
}

} // namespace

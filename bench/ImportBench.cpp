#include "records/RecordsDatabase.h"
#include "records/RecordsFile.h"
#include "records/draws/DrawStore.h"
#include "records/import/DrawImport.h"
#include "records/import/ResultsReading.h"
#include "support/ResultsFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int FirstYear = 94;
constexpr int Years = 20;

// Twenty yearly ZIPs (ROC years 94 to 113), each with a 四星彩, a 三星彩 and a
// 大樂透 file, and a records file that already holds every second period of
// them. Made once.
struct ImportFixture {
    QTemporaryDir dir;
    QStringList zips;
    QString storedRecords;
    bool ok = true;
    int periods = 0;

    ImportFixture()
    {
        for (int y = FirstYear; y < FirstYear + Years; ++y) {
            zips << QDir(dir.path()).filePath(QStringLiteral("%1.zip").arg(y + 1911));
            ok = ok && results::writeYearsZip(zips.back(), y);
        }
        const QString half = QDir(dir.path()).filePath(QStringLiteral("half"));
        ok = ok && QDir().mkpath(half);
        std::unique_ptr<RecordsDatabase> db = OpenRecords(half, nullptr);
        ok = ok && db;
        if (!ok)
            return;
        Transaction transaction(*db);
        for (const QString& zip : zips) {
            const ResultsReading reading = ReadResultsFile(zip);
            ok = ok && reading.error.isEmpty();
            periods += static_cast<int>(reading.draws.size());
            for (std::size_t n = 0; n < reading.draws.size(); n += 2) {
                const FileDraw& d = reading.draws[n];
                ok = ok
                    && WriteDrawPeriod(transaction, {d.period, d.date.toString(Qt::ISODate), d.star4, d.star3})
                        == RecordsError::None;
            }
        }
        ok = ok && transaction.commit() == RecordsError::None;
        storedRecords = RecordsFilePath(half);
    }
};

// Imports the twenty files, chosen together, in one import: read from their
// ZIPs and merged in one transaction. Copying and opening the records file
// (key derivation) is not timed.
void ImportDrawResults(benchmark::State& state)
{
    static ImportFixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("fixture failed");
        return;
    }
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir work;
        QFile::copy(fixture.storedRecords, RecordsFilePath(work.path()));
        std::unique_ptr<RecordsDatabase> db = OpenRecords(work.path(), nullptr);
        state.ResumeTiming();
        const ResultsReading reading = ReadResultsFiles(fixture.zips);
        const DrawImportOutcome outcome
            = ImportDraws(*db, reading.draws, [](const auto&) { return DifferenceAnswer::TakeFile; });
        if (!reading.error.isEmpty() || outcome.error != RecordsError::None)
            state.SkipWithError("import failed");
        added = outcome.added;
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["periods"] = fixture.periods;
    state.counters["added"] = added;
}
BENCHMARK(ImportDrawResults)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

namespace {

// The two shapes of input at the size limit that cost the most: a ZIP of a
// few kilobytes holding one 50 MB line of commas, and a 50 MB CSV of short
// game rows that each cannot be read.
struct WorstInputs {
    QTemporaryDir dir;
    QString commasZip;
    QString shortLinesCsv;
    bool ok = true;

    WorstInputs()
    {
        commasZip = QDir(dir.path()).filePath(QStringLiteral("commas.zip"));
        shortLinesCsv = QDir(dir.path()).filePath(QStringLiteral("short.csv"));
        ok = results::writeZip(commasZip, {{QStringLiteral("4星彩.csv"), QByteArray(MaxResultsBytes - 1, ',')}});
        QByteArray lines = results::utf8WithBom(results::Star4Header + QStringLiteral("\r\n"));
        const QByteArray row = QStringLiteral("四星彩,1\r\n").toUtf8();
        while (lines.size() + row.size() <= MaxResultsBytes)
            lines += row;
        ok = ok && results::writeBytes(shortLinesCsv, lines);
    }
};

// The highest resident size, in MB, that reading `path` once takes in a
// child process beyond what the child started with.
double PeakReadingMegabytes(const QString& path)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            long size = 0;
            if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2)
                pages = 0;
            std::fclose(statm);
        }
        const ResultsReading reading = ReadResultsFile(path);
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        const double peak = (double(usage.ru_maxrss) * 1024 - double(pages) * double(::sysconf(_SC_PAGESIZE))) / 1e6;
        const ssize_t written = ::write(pipe[1], &peak, sizeof peak);
        ::_exit(written == sizeof peak ? 0 : 1);
    }
    ::close(pipe[1]);
    double peak = -1;
    if (::read(pipe[0], &peak, sizeof peak) != sizeof peak)
        peak = -1;
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return peak;
}

void ImportWorstInput(benchmark::State& state)
{
    static WorstInputs inputs;
    if (!inputs.ok) {
        state.SkipWithError("inputs not written");
        return;
    }
    const QString& path = state.range(0) == 0 ? inputs.commasZip : inputs.shortLinesCsv;
    for (auto _ : state) {
        const ResultsReading reading = ReadResultsFile(path);
        benchmark::DoNotOptimize(reading.problems.size());
        if (reading.error.isEmpty() && !reading.hasBlockingProblem())
            state.SkipWithError("the input was taken");
    }
    state.counters["peak_MB"] = PeakReadingMegabytes(path);
}
BENCHMARK(ImportWorstInput)->ArgName("shape")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

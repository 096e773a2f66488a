#include "print/windows/SpoolerJobs.h"

#include <QDeadlineTimer>
#include <QThread>

#include <windows.h>
#include <winspool.h>

#include <vector>

namespace {

// How long a job is watched after it was handed over, and how often.
constexpr int WatchMilliseconds = 1500;
constexpr int PollMilliseconds = 100;

QString Named(const QString& printer)
{
    return QStringLiteral("印表機 ") + printer;
}

class PrinterHandle {
public:
    explicit PrinterHandle(const QString& printer)
    {
        PRINTER_DEFAULTSW defaults{};
        defaults.DesiredAccess = PRINTER_ACCESS_USE;
        std::wstring name = printer.toStdWString();
        if (!::OpenPrinterW(name.data(), &handle_, &defaults))
            handle_ = nullptr;
    }
    ~PrinterHandle()
    {
        if (handle_)
            ::ClosePrinter(handle_);
    }
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;

    HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

struct JobState {
    unsigned long id = 0;
    QString document;
    DWORD status = 0;
};

std::vector<JobState> ListJobs(HANDLE printer)
{
    std::vector<JobState> jobs;
    DWORD needed = 0;
    DWORD count = 0;
    ::EnumJobsW(printer, 0, 0xFFFF, 1, nullptr, 0, &needed, &count);
    if (needed == 0)
        return jobs;
    std::vector<BYTE> buffer(needed);
    if (!::EnumJobsW(printer, 0, 0xFFFF, 1, buffer.data(), needed, &needed, &count))
        return jobs;
    const auto* infos = reinterpret_cast<const JOB_INFO_1W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        jobs.push_back({infos[i].JobId,
                        infos[i].pDocument ? QString::fromWCharArray(infos[i].pDocument) : QString(),
                        infos[i].Status});
    return jobs;
}

DWORD PrinterStatus(HANDLE printer)
{
    DWORD needed = 0;
    ::GetPrinterW(printer, 2, nullptr, 0, &needed);
    if (needed == 0)
        return 0;
    std::vector<BYTE> buffer(needed);
    if (!::GetPrinterW(printer, 2, buffer.data(), needed, &needed))
        return 0;
    return reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->Status;
}

// Why a job in this state will not print; empty while it is on its way.
QString Stuck(const QString& printer, DWORD job, DWORD printerStatus)
{
    if (job & (JOB_STATUS_DELETING | JOB_STATUS_DELETED))
        return QStringLiteral("列印工作在") + Named(printer) + QStringLiteral(" 被取消了");
    if (job & JOB_STATUS_PAUSED)
        return QStringLiteral("列印工作在") + Named(printer) + QStringLiteral(" 被保留，沒有列印");
    if (job & (JOB_STATUS_ERROR | JOB_STATUS_BLOCKED_DEVQ))
        return Named(printer) + QStringLiteral(" 無法完成列印工作");
    if (job & (JOB_STATUS_OFFLINE | JOB_STATUS_PAPEROUT | JOB_STATUS_USER_INTERVENTION))
        return Named(printer) + QStringLiteral(" 已停止，投注單沒有列印");
    if (job & (JOB_STATUS_PRINTED | JOB_STATUS_COMPLETE | JOB_STATUS_PRINTING))
        return {};
    if (printerStatus & PRINTER_STATUS_PAUSED)
        return Named(printer) + QStringLiteral(" 已暫停，投注單沒有列印");
    if (printerStatus & (PRINTER_STATUS_ERROR | PRINTER_STATUS_OFFLINE | PRINTER_STATUS_PAPER_OUT |
                         PRINTER_STATUS_PAPER_JAM | PRINTER_STATUS_NOT_AVAILABLE | PRINTER_STATUS_USER_INTERVENTION))
        return Named(printer) + QStringLiteral(" 已停止，投注單沒有列印");
    return {};
}

} // namespace

SpoolerWatch SpoolerWatch::before(const QString& printer)
{
    SpoolerWatch watch;
    watch.printer_ = printer;
    const PrinterHandle handle(printer);
    if (handle.get())
        for (const JobState& job : ListJobs(handle.get()))
            watch.earlierJobs_.append(job.id);
    return watch;
}

SpoolerOutcome SpoolerWatch::watchNewJob(const QString& title) const
{
    const PrinterHandle handle(printer_);
    if (!handle.get())
        return {false, Named(printer_) + QStringLiteral(" 已不存在")};
    unsigned long jobId = 0;
    const QDeadlineTimer deadline(WatchMilliseconds);
    for (;;) {
        const std::vector<JobState> jobs = ListJobs(handle.get());
        const JobState* mine = nullptr;
        for (const JobState& job : jobs) {
            const bool candidate = jobId ? job.id == jobId
                                         : job.document == title && !earlierJobs_.contains(job.id);
            if (candidate && (!mine || job.id > mine->id))
                mine = &job;
        }
        if (!mine)
            return {true, {}}; // printed, or handed on by the spooler
        jobId = mine->id;
        const QString stuck = Stuck(printer_, mine->status, PrinterStatus(handle.get()));
        if (!stuck.isEmpty()) {
            ::SetJobW(handle.get(), jobId, 0, nullptr, JOB_CONTROL_DELETE);
            return {false, stuck};
        }
        if (deadline.hasExpired())
            return {true, {}};
        QThread::msleep(PollMilliseconds);
    }
}

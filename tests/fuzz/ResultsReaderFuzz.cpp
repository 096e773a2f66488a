// Any bytes as a results file, read as a CSV or as a ZIP by the name it is
// given: never a crash, a problem list within its bound, and every draw read
// of the form the store takes.
#include "records/import/ResultsReading.h"
#include "records/import/ResultsRow.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

#ifndef TAVRIN_FUZZ_RESULTS_NAME
#define TAVRIN_FUZZ_RESULTS_NAME "results.csv"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ResultsReading reading = ReadResultsBytes(QStringLiteral(TAVRIN_FUZZ_RESULTS_NAME), bytes);
    if (reading.problems.size() > static_cast<std::size_t>(MaxListedProblems))
        std::abort();
    if (!reading.error.isEmpty() && !reading.draws.empty())
        std::abort();
    qint64 last = 0;
    for (const FileDraw& draw : reading.draws) {
        if (draw.period <= last || draw.period > MaxResultsPeriod || !draw.date.isValid())
            std::abort();
        if (draw.date.year() != draw.period / PeriodSerials + 1911)
            std::abort();
        if ((!draw.star4.isEmpty() && draw.star4.size() != 4) || (!draw.star3.isEmpty() && draw.star3.size() != 3))
            std::abort();
        for (const QString* digits : {&draw.star4, &draw.star3}) {
            for (QChar c : *digits) {
                if (c < u'0' || c > u'9')
                    std::abort();
            }
        }
        last = draw.period;
    }
    return 0;
}

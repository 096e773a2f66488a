#include "records/import/ResultsReading.h"

#include "records/import/CsvRecords.h"
#include "records/import/ResultsRow.h"
#include "records/import/ResultsText.h"
#include "records/import/ShownText.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

QString gameName(int digitCount)
{
    return digitCount == 4 ? QStringLiteral("四星彩") : QStringLiteral("三星彩");
}

QString place(const QString& file, int line)
{
    return QStringLiteral("%1 第 %2 行").arg(file).arg(line);
}

// The draws of all files of one import, each period once per game.
class DrawCollection {
public:
    struct Game {
        QString digits;
        QDate date;
        QString file;
        int line = 0;
    };
    struct Period {
        Game star4;
        Game star3;
    };

    // Empty when taken (or when it repeats a row already taken); else why not.
    QString add(int digitCount, const ResultsRow& row, const QString& file, int line, bool* repeated)
    {
        Period& period = periods_[row.period];
        Game& game = digitCount == 4 ? period.star4 : period.star3;
        const Game& other = digitCount == 4 ? period.star3 : period.star4;
        *repeated = false;
        if (!game.digits.isEmpty()) {
            if (game.digits == row.digits && game.date == row.date) {
                *repeated = true;
                return {};
            }
            return QStringLiteral("期別 %1 在 %2已有不同的號碼或日期").arg(row.period).arg(place(game.file, game.line));
        }
        if (!other.digits.isEmpty() && other.date != row.date)
            return QStringLiteral("開獎日期與%1同一期 (%2) 不同")
                .arg(gameName(digitCount == 4 ? 3 : 4), place(other.file, other.line));
        game = {row.digits, row.date, file, line};
        return {};
    }

    std::vector<FileDraw> draws() const
    {
        std::vector<FileDraw> out;
        out.reserve(periods_.size());
        for (const auto& [number, period] : periods_) {
            if (period.star4.digits.isEmpty() && period.star3.digits.isEmpty())
                continue;
            const QDate date = period.star4.digits.isEmpty() ? period.star3.date : period.star4.date;
            out.push_back({number, date, period.star4.digits, period.star3.digits});
        }
        return out;
    }

private:
    std::map<qint64, Period> periods_;
};

class Reader {
public:
    explicit Reader(ResultsReading& reading)
        : reading_(reading)
    {
    }

    // False when the file cannot be used at all (reading_.error is set).
    bool readFile(const ResultsSource& source)
    {
        if (source.bytes.isEmpty()) {
            reading_.error = EmptyFileMessage(source.name);
            return false;
        }
        const std::optional<DecodedText> decoded = DecodeResultsText(source.bytes);
        if (!decoded) {
            reading_.error = QStringLiteral("%1 不是 ZIP 或 CSV 格式的開獎檔 !!").arg(source.name);
            return false;
        }
        CsvReader reader(decoded->text);
        CsvRecord record;
        if (!reader.next(record)) {
            reading_.error = QStringLiteral("%1 沒有任何資料 !!").arg(source.name);
            return false;
        }
        if (record.unterminatedQuote) {
            reading_.error = QStringLiteral("%1 第 %2 行：引號沒有結束 !!").arg(source.name).arg(record.line);
            return false;
        }
        if (record.tooManyFields) {
            reading_.error = QStringLiteral("%1 第 %2 行的欄位超過 %3 個,不是開獎檔 !!")
                                 .arg(source.name)
                                 .arg(record.line)
                                 .arg(MaxCsvFields);
            return false;
        }
        const ResultsColumns columns = FindResultsColumns(record.fields);
        if (!columns.repeated.isEmpty()) {
            // Rows cannot be read when a column's name stands twice.
            QStringList names;
            for (const QString& name : columns.repeated)
                names << u'「' + ShownText(name) + u'」';
            problem(source.name, record.line,
                    QStringLiteral("欄位%1重複,無法分辨各欄").arg(names.join(QStringLiteral("、"))), true);
            ++gameRows_;
            return true;
        }
        if (columns.game < 0)
            return missingColumns(source.name, MissingColumns(columns, 0));
        while (reader.next(record)) {
            if (!readRecord(source.name, record, columns))
                return false;
        }
        return true;
    }

    void finish()
    {
        reading_.draws = collection_.draws();
        for (const auto& [reason, rows] : skipped_)
            reading_.skipped.push_back({reason, rows});
    }

    bool hasGameRows() const { return gameRows_ > 0; }

private:
    bool missingColumns(const QString& file, const QStringList& missing)
    {
        reading_.error = QStringLiteral("%1 缺少欄位：%2 !!").arg(file, missing.join(QStringLiteral("、")));
        return false;
    }

    void skip(const QString& reason)
    {
        auto found = std::find_if(skipped_.begin(), skipped_.end(), [&](const auto& s) { return s.first == reason; });
        if (found == skipped_.end())
            skipped_.emplace_back(reason, 1);
        else
            ++found->second;
    }

    void problem(const QString& file, int line, const QString& reason, bool blocking)
    {
        if (reading_.problems.size() < static_cast<std::size_t>(MaxListedProblems)) {
            reading_.problems.push_back({file, line, reason, blocking});
        } else {
            ++reading_.unlistedProblems;
            reading_.unlistedBlocking += blocking ? 1 : 0;
        }
    }

    bool readRecord(const QString& file, const CsvRecord& record, const ResultsColumns& columns)
    {
        if (record.unterminatedQuote) {
            problem(file, record.line, QStringLiteral("引號沒有結束,本列到檔尾無法讀取"), true);
            // Whatever game the rest of the file holds, it cannot be read.
            ++gameRows_;
            return true;
        }
        if (record.blank) {
            skip(QStringLiteral("空白列"));
            return true;
        }
        const QStringView name = static_cast<std::size_t>(columns.game) < record.fields.size()
            ? record.fields[static_cast<std::size_t>(columns.game)].trimmed()
            : QStringView();
        if (name.isEmpty()) {
            const QString reason = QStringLiteral("沒有遊戲名稱");
            problem(file, record.line, reason, false);
            skip(reason);
            return true;
        }
        const int digitCount = GameDigitCount(name);
        if (digitCount == 0) {
            skip(QStringLiteral("其他遊戲"));
            return true;
        }
        ++gameRows_;
        if (const QStringList missing = MissingColumns(columns, digitCount); !missing.isEmpty())
            return missingColumns(file, missing);
        ResultsRow row;
        // Past the problems listed, only whether the row can be read counts.
        const bool listing = reading_.problems.size() < static_cast<std::size_t>(MaxListedProblems);
        QStringList reasons;
        if (!ReadResultsRow(record, columns, digitCount, row, listing ? &reasons : nullptr)) {
            if (!listing)
                reasons << QString();
        } else {
            bool repeated = false;
            if (QString reason = collection_.add(digitCount, row, file, record.line, &repeated); !reason.isEmpty())
                reasons << reason;
            else if (repeated)
                skip(QStringLiteral("重複的列"));
        }
        if (!reasons.isEmpty())
            problem(file, record.line,
                    listing ? gameName(digitCount) + QStringLiteral("：") + reasons.join(QStringLiteral("；")) : QString(),
                    true);
        return true;
    }

    ResultsReading& reading_;
    DrawCollection collection_;
    std::vector<std::pair<QString, int>> skipped_;
    int gameRows_ = 0;
};

} // namespace

bool ResultsReading::hasBlockingProblem() const
{
    return blockingProblems() > 0;
}

int ResultsReading::blockingProblems() const
{
    return unlistedBlocking
        + static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const RowProblem& p) { return p.blocking; }));
}

int ResultsReading::skippedRows() const
{
    return std::accumulate(skipped.begin(), skipped.end(), 0, [](int sum, const SkipCount& s) { return sum + s.rows; });
}

namespace {

// Takes the CSV files of one results file; false when the reading stops.
bool readSources(Reader& reader, ResultsReading& reading, const SourcesReading& file)
{
    if (!file.error.isEmpty()) {
        reading.error = file.error;
        return false;
    }
    for (const ResultsSource& source : file.sources) {
        if (!reader.readFile(source))
            return false;
    }
    return true;
}

void finishReading(Reader& reader, ResultsReading& reading, const QString& name)
{
    if (!reader.hasGameRows()) {
        reading.error = QStringLiteral("%1 沒有四星彩或三星彩的開獎資料 !!").arg(name);
        return;
    }
    reader.finish();
}

} // namespace

ResultsReading ReadResultsFiles(const QStringList& paths)
{
    ResultsReading reading;
    Reader reader(reading);
    for (const QString& path : paths) {
        if (!readSources(reader, reading, ReadResultsSources(path)))
            return reading;
    }
    finishReading(reader, reading,
                  paths.size() == 1 ? ShownText(QFileInfo(paths.front()).fileName()) : QStringLiteral("所選的檔案"));
    return reading;
}

ResultsReading ReadResultsFile(const QString& path)
{
    return ReadResultsFiles({path});
}

ResultsReading ReadResultsBytes(const QString& name, const QByteArray& bytes)
{
    ResultsReading reading;
    Reader reader(reading);
    if (readSources(reader, reading, ResultsSourcesOf(name, bytes)))
        finishReading(reader, reading, name);
    return reading;
}

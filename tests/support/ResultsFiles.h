#pragma once

// Results files as the lottery operator publishes them, made by the tests:
// CSV texts in UTF-8 with a byte-order mark or in Big5, and ZIPs of them
// (written with libzip).

#include "support/Big5Encoding.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <utility>
#include <vector>

namespace results {

inline const QString Star4Header = QStringLiteral("遊戲名稱,期別,開獎日期,銷售總額,銷售注數,總獎金,獎號1,獎號2,獎號3,獎號4");
inline const QString Star3Header = QStringLiteral("遊戲名稱,期別,開獎日期,銷售總額,銷售注數,總獎金,獎號1,獎號2,獎號3");
inline const QString LottoHeader
    = QStringLiteral("遊戲名稱,期別,開獎日期,銷售總額,銷售注數,總獎金,獎號1,獎號2,獎號3,獎號4,獎號5,獎號6,特別號");

enum class DateForm { Slash, Dash, Roc };

inline QString dateText(QDate date, DateForm form)
{
    switch (form) {
    case DateForm::Slash:
        return date.toString(QStringLiteral("yyyy/MM/dd"));
    case DateForm::Dash:
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    case DateForm::Roc:
        return QString::number(date.year() - 1911) + date.toString(QStringLiteral("/MM/dd"));
    }
    return {};
}

// One row of a game ("四星彩", "三星彩") with the digits of `digits`; the sales
// total is quoted with thousands separators, as the operator writes it.
inline QString drawRow(const QString& game, qint64 period, QDate date, const QString& digits,
                       DateForm form = DateForm::Slash)
{
    QStringList fields{game, QString::number(period), dateText(date, form), QStringLiteral("\"12,345,675\""),
                       QStringLiteral("493827"), QStringLiteral("\"7,407,405\"")};
    for (QChar d : digits)
        fields << QString(d);
    return fields.join(u',');
}

inline QString lottoRow(qint64 period, QDate date)
{
    return QStringLiteral("大樂透,%1,%2,\"250,000,000\",4500000,\"120,000,000\",03,11,19,28,35,42,07")
        .arg(period)
        .arg(dateText(date, DateForm::Slash));
}

inline QString csvText(const QString& header, const QStringList& rows)
{
    return header + QStringLiteral("\r\n") + rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

inline QByteArray utf8WithBom(const QString& text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

inline QByteArray big5(const QString& text)
{
    return EncodeBig5(text);
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Writes a ZIP holding the files in order; true when it was written.
inline bool writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& files)
{
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// The draw days of one ROC year as the operator numbers them: every day but
// Sunday from 2 January, serials from 1.
inline std::vector<std::pair<qint64, QDate>> yearOfDraws(int rocYear)
{
    std::vector<std::pair<qint64, QDate>> draws;
    qint64 serial = 0;
    for (QDate day(rocYear + 1911, 1, 2); day.year() == rocYear + 1911; day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Sunday)
            draws.emplace_back(qint64(rocYear) * 1000000 + ++serial, day);
    }
    return draws;
}

// Digits of a period, the same for every run: four for 四星彩, three for
// 三星彩 (a draw of its own); another `variant` gives other digits.
inline QString drawDigits(qint64 period, int count, int variant = 0)
{
    const quint64 seed = static_cast<quint64>(period) + static_cast<quint64>(variant) * 7919u + (count == 3 ? 104729u : 0u);
    const quint64 mixed = seed * 2654435761u;
    return QStringLiteral("%1").arg(mixed % (count == 4 ? 10000 : 1000), count, 10, QChar(u'0'));
}

// The files of one year as the operator's yearly ZIP holds them: a 四星彩 file
// in UTF-8 with a byte-order mark, a 三星彩 file in Big5 with ROC dates, and
// a 大樂透 file.
inline std::vector<std::pair<QString, QByteArray>> yearFiles(int rocYear, int variant = 0)
{
    QStringList star4, star3, lotto;
    for (const auto& [period, date] : yearOfDraws(rocYear)) {
        star4 << drawRow(QStringLiteral("四星彩"), period, date, drawDigits(period, 4, variant));
        star3 << drawRow(QStringLiteral("三星彩"), period, date, drawDigits(period, 3, variant), DateForm::Roc);
        if (date.dayOfWeek() == Qt::Tuesday || date.dayOfWeek() == Qt::Friday)
            lotto << lottoRow(period, date);
    }
    const QString year = QString::number(rocYear + 1911);
    return {{QStringLiteral("4星彩_") + year + QStringLiteral(".csv"), utf8WithBom(csvText(Star4Header, star4))},
            {QStringLiteral("3星彩_") + year + QStringLiteral(".csv"), big5(csvText(Star3Header, star3))},
            {QStringLiteral("大樂透_") + year + QStringLiteral(".csv"), utf8WithBom(csvText(LottoHeader, lotto))}};
}

// A ZIP of the years from `firstRocYear`, `years` of them.
inline bool writeYearsZip(const QString& path, int firstRocYear, int years = 1, int variant = 0)
{
    std::vector<std::pair<QString, QByteArray>> files;
    for (int y = firstRocYear; y < firstRocYear + years; ++y) {
        for (auto& file : yearFiles(y, variant))
            files.push_back(std::move(file));
    }
    return writeZip(path, files);
}

} // namespace results

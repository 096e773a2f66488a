#include "records/draws/Winners.h"

#include "base/GridData.h"
#include "base/NumberText.h"
#include "records/draws/DrawStore.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

double prizeOf(const StoredBet& bet, int factor)
{
    return std::round(NumberFromText(bet.playAmt) * factor);
}

// The texts of the plays and prize labels, made once and shared by every row.
struct WinnerTexts {
    std::array<QString, PrizeTiers.size()> tierLabels;
    std::array<QString, PlayCodeCount> tabCaptions;
    std::array<QString, PlayCodeCount> codeLabels;
    QString star4 = GameName(Game::Star4).toString();
    QString star3 = GameName(Game::Star3).toString();
};

const WinnerTexts& winnerTexts()
{
    static const WinnerTexts texts = [] {
        WinnerTexts t;
        for (std::size_t i = 0; i < PrizeTiers.size(); ++i)
            t.tierLabels[i] = PrizeTiers[i].label.toString();
        for (std::size_t i = 0; i < PlayCodes.size(); ++i) {
            t.tabCaptions[i] = PlayCodes[i].tabCaption.toString();
            t.codeLabels[i] = PlayCodes[i].label.toString();
        }
        return t;
    }();
    return texts;
}

WinnerRow winner(const StoredBet& bet, int mode, const QString& play, QString digits, const QString& label,
                 double prize)
{
    return {bet.customerNo, {}, bet.salDate, mode, bet.playSeq, play, std::move(digits), label, prize};
}

// The purchase times of a scope are tested here, not in the query: the
// index of the digits then serves every scope, and a scope of one draw reads
// no more rows than one of all purchases.
WinningScope withoutTimes(WinningScope scope)
{
    scope.fromSalDate.clear();
    scope.untilSalDate.clear();
    return scope;
}

bool inTimes(const StoredBet& bet, const WinningScope& scope)
{
    return (scope.fromSalDate.isEmpty() || bet.salDate >= scope.fromSalDate) &&
        (scope.untilSalDate.isEmpty() || bet.salDate < scope.untilSalDate);
}

// From 2024: every code with a game, against that game's digits. Only rows
// whose shortest winning run matches are read; WinnerOfRow decides.
RecordsError checkInForce(RecordsDatabase& db, const StoredDraw& draw, const WinningScope& scope, WinnersCheck& check)
{
    const WinningScope rowsScope = withoutTimes(scope);
    std::vector<StoredBet> rows;
    std::vector<int> unsold;
    for (const PlayCode& code : PlayCodes) {
        if (code.game == Game::None) {
            unsold.push_back(code.code);
            continue;
        }
        const QString& drawn = code.game == Game::Star4 ? draw.star4 : draw.star3;
        if (drawn.isEmpty())
            continue;
        const int n = GameDigits(code.game);
        const int shortest = ShortestWinningRun(PrizeEra::From2024, code.game);
        std::vector<DigitTest> tests;
        for (int column = n - shortest + 1; column <= n; ++column)
            tests.push_back({column, drawn[column - 1].unicode() - u'0'});
        if (const RecordsError error = MatchingRows(db, code.code, tests, rowsScope, rows, false);
            error != RecordsError::None)
            return error;
        for (const StoredBet& bet : rows) {
            if (!inTimes(bet, scope))
                continue;
            if (std::optional<WinnerRow> row = WinnerOfRow(bet, draw, PrizeEra::From2024))
                check.rows.push_back(std::move(*row));
        }
    }
    return CountRows(db, unsold, scope, check.unsoldRows);
}

// Before 2024: the customer prize check's table, against the 4星彩 digits.
RecordsError checkBefore2024(RecordsDatabase& db, const StoredDraw& draw, const WinningScope& scope,
                             WinnersCheck& check)
{
    std::array<int, 4> digits{};
    for (int k = 0; k < 4; ++k)
        digits[static_cast<std::size_t>(k)] = draw.star4[k].unicode() - u'0';
    std::vector<StoredBet> rows;
    const WinningScope rowsScope = withoutTimes(scope);
    for (const PlayCode& code : PlayCodes) {
        if (const RecordsError error = WinningRows(db, code.code, digits, rowsScope, rows); error != RecordsError::None)
            return error;
        for (const StoredBet& bet : rows)
            if (inTimes(bet, scope))
                if (std::optional<WinnerRow> row = WinnerOfRow(bet, draw, PrizeEra::Before2024))
                    check.rows.push_back(std::move(*row));
    }
    return RecordsError::None;
}

RecordsError addNames(RecordsDatabase& db, std::vector<WinnerRow>& rows)
{
    if (rows.empty())
        return RecordsError::None;
    std::vector<CustomerRecord> customers;
    if (const RecordsError error = CustomerList(db, customers); error != RecordsError::None)
        return error;
    QHash<QString, QString> names;
    for (const CustomerRecord& c : customers)
        if (!names.contains(c.number)) // a doubled number: its first row
            names.insert(c.number, c.name);
    for (WinnerRow& row : rows)
        row.customerName = names.value(row.customerNo);
    return RecordsError::None;
}

QString salDateOf(const QString& date)
{
    return QString(date).remove(u'-') + QStringLiteral("200000");
}

// By customer number, then purchase time, then PLAY_SEQ (as a number), then code.
void sortWinners(std::vector<WinnerRow>& rows)
{
    struct Key {
        WinnerRow* row;
        double seq;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (WinnerRow& row : rows)
        keys.push_back({&row, NumberFromText(row.playSeq)});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (const int c = a.row->customerNo.compare(b.row->customerNo); c != 0)
            return c < 0;
        if (const int c = a.row->salDate.compare(b.row->salDate); c != 0)
            return c < 0;
        if (a.seq != b.seq)
            return a.seq < b.seq;
        return a.row->playMode < b.row->playMode;
    });
    std::vector<WinnerRow> sorted;
    sorted.reserve(rows.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(*key.row));
    rows = std::move(sorted);
}

} // namespace

bool ThisDrawSalDates(const std::vector<StoredDraw>& draws, std::size_t index, WinningScope& scope)
{
    if (index >= draws.size() || !IsDrawDate(draws[index].date))
        return false;
    scope.untilSalDate = salDateOf(draws[index].date);
    scope.fromSalDate.clear();
    for (std::size_t i = index + 1; i < draws.size(); ++i)
        if (IsDrawDate(draws[i].date)) {
            scope.fromSalDate = salDateOf(draws[i].date);
            break;
        }
    return true;
}

WinnersCheck CheckWinners(RecordsDatabase& db, const std::vector<StoredDraw>& draws, std::size_t index,
                          WinnersScope scope, const QString& customerNo)
{
    WinnersCheck check;
    if (index >= draws.size()) {
        check.refusal = QStringLiteral("請先選擇開獎期數 !!");
        return check;
    }
    const StoredDraw& draw = draws[index];
    WinningScope where;
    if (!customerNo.isEmpty()) {
        where.kind = WinningScope::Customer;
        where.customerNo = customerNo;
    }
    check.refusal = WinnersRefusal(draws, index, scope, where);
    if (!check.refusal.isEmpty())
        return check;
    check.era = PrizeEraOf(draw.number(), draw.date);
    check.star4Checked = !draw.star4.isEmpty();
    check.star3Checked = check.era == PrizeEra::From2024 && !draw.star3.isEmpty();

    check.error = check.era == PrizeEra::From2024 ? checkInForce(db, draw, where, check)
                                                  : checkBefore2024(db, draw, where, check);
    if (check.error == RecordsError::None)
        check.error = addNames(db, check.rows);
    if (check.error != RecordsError::None) {
        // A part of the winners is never shown as if it were all of them.
        check.rows.clear();
        check.unsoldRows = 0;
        return check;
    }
    sortWinners(check.rows);
    for (const WinnerRow& row : check.rows)
        check.total += row.prize;
    return check;
}

QString WinnersRefusal(const std::vector<StoredDraw>& draws, std::size_t index, WinnersScope scope, WinningScope& where)
{
    if (index >= draws.size())
        return QStringLiteral("請先選擇開獎期數 !!");
    const StoredDraw& draw = draws[index];
    if (!draw.fits())
        return DrawFaultMessage(draw);
    if (scope == WinnersScope::ThisDraw && !ThisDrawSalDates(draws, index, where))
        return QStringLiteral("本期沒有開獎日期,無法查詢本期購買 !!");
    if (PrizeEraOf(draw.number(), draw.date) == PrizeEra::Before2024 && draw.star4.isEmpty())
        return QStringLiteral("本期沒有四星彩開獎號碼,無法對獎 !!");
    return {};
}

std::optional<WinnerRow> WinnerOfRow(const StoredBet& bet, const StoredDraw& draw, PrizeEra era)
{
    bool whole = false;
    const int mode = bet.playMode.toInt(&whole);
    const PlayCode* code = whole ? PlayCodeOf(mode) : nullptr;
    if (!code)
        return std::nullopt;
    const WinnerTexts& texts = winnerTexts();
    if (era == PrizeEra::From2024) {
        if (code->game == Game::None)
            return std::nullopt;
        const QString& drawn = code->game == Game::Star4 ? draw.star4 : draw.star3;
        QString digits = BetDigits(bet.digits, GameDigits(code->game));
        const PrizeTier* tier = TierOfBet(code->game, digits, drawn);
        if (!tier)
            return std::nullopt;
        return winner(bet, mode, code->game == Game::Star4 ? texts.star4 : texts.star3, std::move(digits),
                      texts.tierLabels[static_cast<std::size_t>(tier - PrizeTiers.data())], prizeOf(bet, tier->factor));
    }
    // The play code's digits against the 4星彩 draw's columns.
    if (draw.star4.size() != 4)
        return std::nullopt;
    const QString compared = BetDigits(bet.digits, code->compared);
    if (compared != QStringView(draw.star4).mid(code->firstDrawColumn - 1, code->compared))
        return std::nullopt;
    const auto c = static_cast<std::size_t>(mode);
    return winner(bet, mode, texts.tabCaptions[c], BetDigits(bet.digits, code->digitsShown), texts.codeLabels[c],
                  prizeOf(bet, code->factor));
}

QString WinnerCell(const WinnerRow& row, int column)
{
    switch (column) {
    case 0:
        return row.customerNo;
    case 1:
        return row.customerName;
    case 2: {
        const QString& s = row.salDate;
        if (s.size() != 14 || !std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return s;
        // yyyy/mm/dd-hh:nn:ss
        QString time(19, u'/');
        static constexpr int from[19] = {0, 1, 2, 3, -1, 4, 5, -1, 6, 7, -1, 8, 9, -1, 10, 11, -1, 12, 13};
        static constexpr char16_t marks[19] = {0, 0, 0, 0, u'/', 0, 0, u'/', 0, 0, u'-', 0, 0, u':', 0, 0, u':', 0, 0};
        for (int i = 0; i < 19; ++i)
            time[i] = from[i] >= 0 ? s[from[i]] : QChar(marks[i]);
        return time;
    }
    case 3:
        return row.play;
    case 4:
        return row.digits;
    case 5:
        return row.prizeLabel;
    case 6:
        return GroupedAmount(row.prize);
    default:
        return {};
    }
}

QStringList WinnerCells(const WinnerRow& row)
{
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(WinnerColumns.size()));
    for (int c = 0; c < static_cast<int>(WinnerColumns.size()); ++c)
        cells << WinnerCell(row, c);
    return cells;
}

QStringList WinnerCsvHeader()
{
    QStringList header;
    for (const QStringView column : WinnerColumns)
        header << column.toString();
    return header;
}

std::vector<QStringList> WinnerCsvRows(const std::vector<WinnerRow>& rows)
{
    std::vector<QStringList> lines;
    lines.reserve(rows.size());
    for (const WinnerRow& row : rows) {
        QStringList cells = WinnerCells(row);
        // A spreadsheet reads money as a number when it has no separators (as in the bet CSV).
        cells.last() = DecimalText(row.prize);
        lines.push_back(std::move(cells));
    }
    return lines;
}

QString GroupedAmount(double amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) >= 9.0e18)
        return DecimalText(amount);
    const long long whole = std::llround(amount);
    unsigned long long rest =
        whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    // Right to left: digits with a comma before every third.
    char16_t text[32];
    int at = 32;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            text[--at] = u',';
        text[--at] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
        ++digits;
    } while (rest > 0);
    if (whole < 0)
        text[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(text + at), 32 - at);
}

QString WinnersTotalText(const WinnersCheck& check)
{
    return QStringLiteral("中獎 ") % QString::number(check.rows.size()) % QStringLiteral(" 注，獎金合計 ") %
        GroupedAmount(check.total) % QStringLiteral(" 元");
}

QString WinnersRulesText(const WinnersCheck& check)
{
    QStringList lines{RulesSummary(check.era)};
    if (check.era == PrizeEra::From2024) {
        if (check.unsoldRows > 0)
            lines << QStringLiteral("組彩、對彩 ") % QString::number(check.unsoldRows) %
                    QStringLiteral(" 注：2024 年起停售，未對獎");
        if (!check.star4Checked)
            lines << QStringLiteral("本期沒有四星彩開獎號碼，四星彩未對獎");
        if (!check.star3Checked)
            lines << QStringLiteral("本期沒有三星彩開獎號碼，三星彩未對獎");
    }
    return lines.join(u'\n');
}

QString DrawEntryText(const StoredDraw& draw)
{
    return draw.date.isEmpty() ? draw.vouNo : draw.vouNo % QStringLiteral("  ") % draw.date;
}

void FillWinnersGrid(GridData& grid, const std::vector<WinnerRow>& rows)
{
    grid.setRedraw(false);
    grid.clear();
    grid.setRows(static_cast<int>(rows.size()) + 2);
    for (int c = 0; c < static_cast<int>(WinnerColumns.size()); ++c) {
        grid.setTextAt(0, c, WinnerColumns[static_cast<std::size_t>(c)].toString());
        grid.setCellAlignmentAt(0, c, Qt::AlignHCenter | Qt::AlignTop);
        grid.setColAlignment(c, c == 6 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    int r = 1;
    for (const WinnerRow& row : rows) {
        for (int c = 0; c < static_cast<int>(WinnerColumns.size()); ++c)
            grid.setTextAt(r, c, WinnerCell(row, c));
        ++r;
    }
    grid.setRedraw(true);
}

#include "records/PurchaseBetList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

StoredBet row(const char* mode, const char* amount, const char* seq, std::array<const char*, 4> digits)
{
    StoredBet bet;
    bet.customerNo = QStringLiteral("C1");
    bet.salDate = QStringLiteral("20261218210509");
    bet.playMode = QString::fromLatin1(mode);
    bet.playAmt = QString::fromLatin1(amount);
    bet.playSeq = QString::fromLatin1(seq);
    for (std::size_t k = 0; k < 4; ++k)
        bet.digits[k] = QString::fromLatin1(digits[k]);
    return bet;
}

TEST(PurchaseBetList, GroupsTheRowsByPlayCodeWithTheirDigitsSerialsAndAmounts)
{
    const std::vector<StoredBet> rows = {
        row("0", "50", "1", {"0", "1", "2", "3"}),  row("0", "50", "2", {"9", "8", "7", "6"}),
        row("2", "25", "1", {"4", "5", "6", "0"}),  row("4", "1250", "3", {"7", "0", "1", "0"}),
        row("7", "25", "1", {"1", "1", "1", "1"}),  row("1.5", "25", "1", {"1", "1", "1", "1"}),
    };
    const BetList list = BetListFromStoredBets(rows, QStringLiteral("C1"), QStringLiteral("陳, 大文"),
                                               QStringLiteral("20261218210509"));
    EXPECT_EQ(list.customerNo, QStringLiteral("C1"));
    EXPECT_EQ(list.customerName, QStringLiteral("陳, 大文"));
    EXPECT_EQ(list.time, QDateTime(QDate(2026, 12, 18), QTime(21, 5, 9)));
    ASSERT_EQ(list.plays.size(), 3U) << "codes outside 0..4 are left out";
    EXPECT_EQ(list.plays[0].play, FourStraight);
    EXPECT_EQ(list.plays[0].bets, QStringList({QStringLiteral("0123"), QStringLiteral("9876")}));
    EXPECT_EQ(list.plays[0].amount, 50);
    EXPECT_EQ(list.plays[1].play, ThreeStraight);
    EXPECT_EQ(list.plays[1].bets, QStringList({QStringLiteral("456")})) << "NO4 of a three-digit bet is not shown";
    EXPECT_EQ(list.plays[2].play, ThreePair);
    EXPECT_EQ(list.plays[2].serials, std::vector<int>({3}));
    EXPECT_EQ(list.money(), 100 + 25 + 1250);
    EXPECT_FALSE(SalDateTime(QStringLiteral("2026121821")).isValid());
}

TEST(PurchaseBetList, ValuesStoredOutOfRangeShowAsUnknownNotAsOtherNumbers)
{
    const std::vector<StoredBet> rows = {row("0", "25", "99999999999999999999", {"99999999999999999999", "-1", "12", "7"})};
    const BetList list = BetListFromStoredBets(rows, {}, {}, QStringLiteral("20261218210509"));
    ASSERT_EQ(list.plays.size(), 1U);
    EXPECT_EQ(list.plays[0].bets, QStringList{QStringLiteral("???7")});
    EXPECT_EQ(list.plays[0].serials, std::vector<int>{0});
}

} // namespace

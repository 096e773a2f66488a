#include "records/draws/PrizeCheck.h"
#include "records/draws/PrizeRules.h"
#include "support/RecordsFixture.h"

#include <QStringList>

namespace {

TEST(PrizeRulesTest, EachCodeHasItsLabelAndFactor)
{
    const QString labels[] = {QStringLiteral(" 正彩中獎 "), QStringLiteral(" 前三彩中獎 "),
                              QStringLiteral(" 後三彩中獎 "), QStringLiteral(" 前對彩中獎 "),
                              QStringLiteral(" 後對彩中獎 ")};
    const int factors[] = {5000, 500, 500, 40, 40};
    for (int mode = 0; mode < CheckedPlayCodes; ++mode) {
        EXPECT_EQ(PrizeLabel(mode), labels[mode]);
        EXPECT_EQ(PrizeFactor(mode), factors[mode]);
    }
    for (int mode : {-1, 5, 7}) {
        EXPECT_TRUE(PrizeLabel(mode).isEmpty());
        EXPECT_EQ(PrizeFactor(mode), 0);
    }
}

TEST(PrizeRulesTest, ThePrizeIsTheAmountTimesTheFactorAsAPlainWholeNumber)
{
    struct Case {
        QString amount;
        int mode;
        QString prize;
    };
    const Case cases[] = {
        {QStringLiteral("25"), 2, QStringLiteral("12500")},
        {QStringLiteral("1250"), 0, QStringLiteral("6250000")},
        {QStringLiteral("300"), 0, QStringLiteral("1500000")},
        {QStringLiteral("25"), 3, QStringLiteral("1000")},
        {QStringLiteral("25.0"), 4, QStringLiteral("1000")},
        {QStringLiteral("25.5"), 3, QStringLiteral("1020")},
        {QStringLiteral("0.3"), 1, QStringLiteral("150")},
        {QStringLiteral("0.01"), 3, QStringLiteral("0")},
        {QString(), 0, QStringLiteral("0")},
        {QStringLiteral("abc"), 0, QStringLiteral("0")},
        {QStringLiteral("-25"), 3, QStringLiteral("-1000")},
        {QStringLiteral("-0.001"), 3, QStringLiteral("0")},
        {QStringLiteral("200000000000000"), 0, QStringLiteral("1000000000000000000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrizeText(c.amount, c.mode), c.prize) << c.amount.toStdString() << " code " << c.mode;

    // An absurd amount still gives digits only, never an exponent or "inf".
    const QString huge = PrizeText(QString(400, u'9'), 0);
    EXPECT_GT(huge.size(), 300);
    EXPECT_TRUE(std::all_of(huge.begin(), huge.end(), [](QChar c) { return c.isDigit(); })) << huge.toStdString();
}

TEST(PrizeRulesTest, ALineIsTheCustomerTheLabelThePrizeAndTheEnding)
{
    StoredBet row;
    row.customerNo = QStringLiteral("C'01");
    row.playAmt = QStringLiteral("25");
    EXPECT_EQ(PrizeLine(row, 2), QStringLiteral("C'01 後三彩中獎 12500 元 !!"));
    EXPECT_EQ(PrizeLine(row, 0), QStringLiteral("C'01 正彩中獎 125000 元 !!"));
}

const QString D1 = QStringLiteral("20240101093000");
const QString D2 = QStringLiteral("20240202120000");

// Stored rows of three customers over all five codes, checked against the
// draw 1 2 3 4. Each winner's line is noted beside it.
class PrizeCheckTest : public RecordsTest {
protected:
    void SetUp() override
    {
        exec("INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4) VALUES"
             " ('B', '20240101093000', 0, 25, 1, 1, 2, 3, 4)," // B 正彩 125000
             " ('B', '20240101093000', 0, 25, 2, 4, 3, 2, 1),"
             " ('A', '20240101093000', 0, 50, 1, 1, 2, 3, 5),"
             " ('A', '20240202120000', 0, 10, 5, 1, 2, 3, 4)," // A 正彩 50000
             " ('A', '20240202120000', 1, 25, 1, 1, 2, 3, 9)," // A 前三 12500
             " ('B', '20240101093000', 1, 25, 3, 2, 3, 4, 0),"
             " ('B', '20240101093000', 2, 25, 4, 2, 3, 4, 0)," // B 後三 12500
             " ('A', '20240101093000', 2, 75, 2, 1, 2, 3, 0),"
             " ('C', '20240303000000', 3, 100, 1, 1, 2, 9, 0)," // C 前對 4000
             " ('A', '20240101093000', 3, 25, 3, 3, 4, 0, 0),"
             " ('C', '20240303000000', 4, 100, 2, 3, 4, 7, 0)," // C 後對 4000
             " ('A', '20240101093000', 4, 25, 4, 3, 4, 0, 0)," // A 後對 1000
             " ('B', '20240101093000', 4, 25, 5, 1, 2, 0, 0)");
    }

    PrizeCheckOutcome check(CheckScopeOption option, const QString& customer = {}, const QString& entry = {},
                            int entries = 0)
    {
        return RunPrizeCheck(db(), {option, customer, entry, entries, {1, 2, 3, 4}});
    }

    QString entryOf(const QString& customer, const QString& salDate)
    {
        QStringList entries;
        EXPECT_EQ(LoadPurchaseEntries(db(), customer, entries), RecordsError::None);
        for (const QString& e : entries)
            if (e.startsWith(salDate.left(4)) && e.contains(salDate.mid(4, 2) % u'/' % salDate.mid(6, 2)))
                return e;
        ADD_FAILURE() << "no entry";
        return {};
    }
};

using PrizeCheckEngineTest = OnBothEngines<PrizeCheckTest>;
TAVRIN_ON_BOTH_ENGINES(PrizeCheckEngineTest);

TEST_P(PrizeCheckEngineTest, AllCustomersListsEveryWinnerGroupedByCodeInCustomerOrder)
{
    const PrizeCheckOutcome outcome = check(CheckScopeOption::AllCustomers);
    EXPECT_EQ(outcome.refusal, PrizeCheckRefusal::None);
    EXPECT_EQ(outcome.error, RecordsError::None);
    EXPECT_EQ(outcome.lines,
              (QStringList{
                  QStringLiteral("A 正彩中獎 50000 元 !!"),
                  QStringLiteral("B 正彩中獎 125000 元 !!"),
                  QStringLiteral("A 前三彩中獎 12500 元 !!"),
                  QStringLiteral("B 後三彩中獎 12500 元 !!"),
                  QStringLiteral("C 前對彩中獎 4000 元 !!"),
                  QStringLiteral("A 後對彩中獎 1000 元 !!"),
                  QStringLiteral("C 後對彩中獎 4000 元 !!"),
              }));
}

TEST_P(PrizeCheckEngineTest, OneCustomerOrOnePurchaseListsOnlyItsWinners)
{
    EXPECT_EQ(check(CheckScopeOption::Customer, QStringLiteral("A"), {}, 2).lines,
              (QStringList{QStringLiteral("A 正彩中獎 50000 元 !!"), QStringLiteral("A 前三彩中獎 12500 元 !!"),
                           QStringLiteral("A 後對彩中獎 1000 元 !!")}));
    EXPECT_EQ(check(CheckScopeOption::OnePurchase, QStringLiteral("A"), entryOf(QStringLiteral("A"), D1), 2).lines,
              (QStringList{QStringLiteral("A 後對彩中獎 1000 元 !!")}));
    EXPECT_EQ(check(CheckScopeOption::OnePurchase, QStringLiteral("A"), entryOf(QStringLiteral("A"), D2), 2).lines,
              (QStringList{QStringLiteral("A 正彩中獎 50000 元 !!"), QStringLiteral("A 前三彩中獎 12500 元 !!")}));
    // The number given is used, whoever's purchase entry is selected.
    EXPECT_EQ(check(CheckScopeOption::Customer, QStringLiteral("C"), entryOf(QStringLiteral("A"), D1), 2).lines,
              (QStringList{QStringLiteral("C 前對彩中獎 4000 元 !!"), QStringLiteral("C 後對彩中獎 4000 元 !!")}));
    EXPECT_TRUE(
        check(CheckScopeOption::OnePurchase, QStringLiteral("B"), entryOf(QStringLiteral("A"), D2), 2).lines.isEmpty());
    EXPECT_TRUE(check(CheckScopeOption::Customer, QStringLiteral("Z"), {}, 1).lines.isEmpty());
}

TEST_P(PrizeCheckEngineTest, ADrawWithoutWinnersListsNothing)
{
    const PrizeCheckOutcome outcome = RunPrizeCheck(db(), {CheckScopeOption::AllCustomers, {}, {}, 0, {9, 9, 9, 9}});
    EXPECT_EQ(outcome.error, RecordsError::None);
    EXPECT_TRUE(outcome.lines.isEmpty());
}

TEST_P(PrizeCheckEngineTest, EveryCheckNamesTheOldRulesAndPointsPurchasesFrom2024ToTheRulesInForce)
{
    exec("INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4) VALUES ('E', '20231231235959', 0, 25, 1, 1, 2, 3, 4)");
    const QString old = QString::fromUtf16(OldRulesLine);
    const QString pointer = QString::fromUtf16(CurrentRulesPointer);
    EXPECT_EQ(old, QStringLiteral("依 2023 年以前的舊制規則對獎"));
    EXPECT_EQ(pointer, QStringLiteral("本期適用現行規則，請以「中獎查詢」為準"));
    const QString entryE = entryOf(QStringLiteral("E"), QStringLiteral("20231231235959"));
    struct Case {
        PrizeCheckOutcome outcome;
        QStringList rules;
    };
    const Case cases[] = {
        {check(CheckScopeOption::OnePurchase, QStringLiteral("E"), entryE, 1), {old}},
        {check(CheckScopeOption::Customer, QStringLiteral("E"), {}, 1), {old}},
        {check(CheckScopeOption::OnePurchase, QStringLiteral("A"), entryOf(QStringLiteral("A"), D1), 2), {old, pointer}},
        {check(CheckScopeOption::Customer, QStringLiteral("A"), {}, 2), {old, pointer}},
        {check(CheckScopeOption::AllCustomers), {old, pointer}},
        // No winner: the rules are said all the same.
        {RunPrizeCheck(db(), {CheckScopeOption::Customer, QStringLiteral("E"), {}, 1, {9, 9, 9, 9}}), {old}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].outcome.error, RecordsError::None) << i;
        EXPECT_EQ(cases[i].outcome.rules, cases[i].rules) << i;
    }
    EXPECT_EQ(cases[0].outcome.lines, QStringList{QStringLiteral("E 正彩中獎 125000 元 !!")});
}

TEST_P(PrizeCheckEngineTest, ANarrowScopeWithoutItsChoiceIsRefusedBeforeAnyStatement)
{
    EXPECT_EQ(PrizeCheckRefusalMessage(PrizeCheckRefusal::NoPurchaseChosen), QStringLiteral("請先選擇購買記錄 !"));
    EXPECT_EQ(PrizeCheckRefusalMessage(PrizeCheckRefusal::NoPurchases), QStringLiteral("此客戶無購買記錄 !"));
    exec("DROP TABLE CUSTOM_D"); // a statement that ran would fail
    for (const QString& entry : {QString(), QStringLiteral("   "), QStringLiteral("//::-")}) {
        const PrizeCheckOutcome outcome = check(CheckScopeOption::OnePurchase, QStringLiteral("A"), entry, 2);
        EXPECT_EQ(outcome.refusal, PrizeCheckRefusal::NoPurchaseChosen) << entry.toStdString();
        EXPECT_EQ(outcome.error, RecordsError::None);
    }
    EXPECT_EQ(check(CheckScopeOption::Customer, QStringLiteral("A"), {}, 0).refusal, PrizeCheckRefusal::NoPurchases);
    EXPECT_EQ(check(CheckScopeOption::Customer, QStringLiteral("A"), {}, 0).error, RecordsError::None);
}

TEST_P(PrizeCheckEngineTest, AFailingStatementGivesItsErrorAndNoPartOfTheList)
{
    exec("DROP TABLE CUSTOM_D");
    const PrizeCheckOutcome outcome = check(CheckScopeOption::AllCustomers);
    EXPECT_EQ(outcome.error, RecordsError::StatementFailed);
    EXPECT_TRUE(outcome.lines.isEmpty());
    EXPECT_TRUE(outcome.rules.isEmpty());
}

TEST_F(PrizeCheckTest, RowsWrittenByAnotherProgramAreReadAsStoredAndNeverWinByMistake)
{
    exec("INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4) VALUES"
         " ('D', '20240404000000', 7, 25, 1, 1, 2, 3, 4),"
         " ('D', '20240404000000', NULL, 25, 2, 1, 2, 3, 4),"
         " ('D', '20240404000000', 'x', 25, 3, 1, 2, 3, 4),"
         " ('D', '20240404000000', 0, NULL, 4, 1, 2, 3, 4)," // wins, no amount
         " ('D', '20240404000000', 0, 'abc', 5, 1, 2, 3, 4)," // wins, no amount
         " ('D', '20240404000000', 0, 25, 6, 1, 2, 3, NULL),"
         " ('D', '20240404000000', 3, 25, 7, NULL, 2, 0, 0),"
         " ('D', '20240404000000', 3, 25, 8, 'x', 2, 0, 0),"
         " ('D', '20240404000000', 4, 25, 9, 13, 4, 0, 0),"
         " ('D', '20240404000000', 4, 25, 10, 3, 4.5, 0, 0),"
         " ('D', '20240404000000', 2, 25.5, 11, 2, 3, 4, 'y')," // wins: NO4 not compared
         " ('D', NULL, 1, 25, 12, 1, 2, 3, 0)"); // wins in the customer's scope
    EXPECT_EQ(check(CheckScopeOption::Customer, QStringLiteral("D"), {}, 1).lines,
              (QStringList{QStringLiteral("D 正彩中獎 0 元 !!"), QStringLiteral("D 正彩中獎 0 元 !!"),
                           QStringLiteral("D 前三彩中獎 12500 元 !!"), QStringLiteral("D 後三彩中獎 12750 元 !!")}));
}

TEST_P(PrizeCheckEngineTest, PurchaseEntriesAreTheCustomersTimeStampedPurchases)
{
    exec("INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4) VALUES ('A', NULL, 0, 25, 9, 0, 0, 0, 0), ('A', '', 0, 25, 9, 0, 0, 0, 0)");
    QStringList entries;
    ASSERT_EQ(LoadPurchaseEntries(db(), QStringLiteral("A"), entries), RecordsError::None);
    entries.sort();
    EXPECT_EQ(
        entries,
        (QStringList{QStringLiteral("2024/01/01-09:30:00     4張"), QStringLiteral("2024/02/02-12:00:00     2張")}));
    exec("DROP TABLE CUSTOM_D");
    EXPECT_NE(LoadPurchaseEntries(db(), QStringLiteral("A"), entries), RecordsError::None);
    EXPECT_TRUE(entries.isEmpty());
}

} // namespace

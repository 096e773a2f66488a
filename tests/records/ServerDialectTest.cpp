#include "records/ServerDialect.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerDialect, ParametersAreNumberedOutsideQuotesAndComments)
{
    struct Case {
        const char* sql;
        const char* expected;
        int count;
    };
    const Case cases[] = {
        {"SELECT a FROM t WHERE b = ? AND c = ?", "SELECT a FROM t WHERE b = $1 AND c = $2", 2},
        {"SELECT '?', \"?x\" FROM t WHERE b = ?", "SELECT '?', \"?x\" FROM t WHERE b = $1", 1},
        {"SELECT 'it''s ?' || ?", "SELECT 'it''s ?' || $1", 1},
        {"SELECT ? -- why?\nFROM t /* ? */ WHERE ?", "SELECT $1 -- why?\nFROM t /* ? */ WHERE $2", 2},
        {"SELECT 'unclosed ?", "SELECT 'unclosed ?", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_EQ(WithNumberedParameters(c.sql, &count), QByteArray(c.expected)) << c.sql;
        EXPECT_EQ(count, c.count) << c.sql;
    }
}

TEST(ServerDialect, OnlyInsertsOfOneRowOfParametersCanBeGathered)
{
    EXPECT_EQ(InsertRowsPrefix("INSERT INTO CUSTOM_D (A, B) VALUES (?, ?)"),
              QByteArray("INSERT INTO CUSTOM_D (A, B) VALUES "));
    EXPECT_EQ(InsertRowsPrefix(" insert into t (a) values (?) "), QByteArray("insert into t (a) values "));
    for (const char* sql : {"INSERT INTO t (a, b) VALUES (?, 0)", "INSERT INTO t (a) VALUES (?) RETURNING a",
                            "INSERT INTO t (a) SELECT ?", "INSERT INTO t VALUES (?)", "DELETE FROM t WHERE a = ?"})
        EXPECT_TRUE(InsertRowsPrefix(sql).isEmpty()) << sql;
    EXPECT_EQ(InsertRowsValues(2, 2), QByteArray("($1, $2), ($3, $4)"));
    EXPECT_EQ(InsertRowsCopy("INSERT INTO CUSTOM_D (A, B) VALUES "), QByteArray("COPY CUSTOM_D (A, B) FROM STDIN"));
    EXPECT_TRUE(InsertRowsCopy("DELETE FROM t").isEmpty());
}

TEST(ServerDialect, NumbersReadWithoutTrailingZeros)
{
    for (const auto& [text, plain] : {std::pair{"25", "25"}, {"25.000", "25"}, {"12.50", "12.5"}, {"0.0", "0"},
                                      {"100", "100"}, {"1e+20", "1e+20"}, {"-3.10", "-3.1"}})
        EXPECT_EQ(PlainNumberText(text, static_cast<int>(std::strlen(text))), QByteArray(plain)) << text;
}

} // namespace

#include "app/frmTavrin.h"
#include "support/MainWindowFixture.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The results menus over a small result set: 四星正彩 1357, 1358, 2357, 2358.
class ResultsMenuTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        tick(QStringLiteral("chkNum1_1"));
        tick(QStringLiteral("chkNum1_2"));
        tick(QStringLiteral("chkNum2_3"));
        tick(QStringLiteral("chkNum3_5"));
        tick(QStringLiteral("chkNum4_7"));
        tick(QStringLiteral("chkNum4_8"));
        tick(QStringLiteral("chkPlay_0"));
        press(QStringLiteral("cmdCombine"));
        ASSERT_EQ(bets(),
                  (QStringList{QStringLiteral("1357"), QStringLiteral("1358"), QStringLiteral("2357"),
                               QStringLiteral("2358")}));
    }

    void press(const QString& name)
    {
        auto* button = find<QPushButton>(name);
        ASSERT_TRUE(button->isVisible()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QAbstractItemModel* model() { return find<QTableView>(QStringLiteral("mfgData_0"))->model(); }

    // The bets shown, checking serials 1, 2, ... and an empty trailing row.
    QStringList bets()
    {
        QAbstractItemModel* m = model();
        QStringList out;
        for (int r = 1; r < m->rowCount() - 1; ++r) {
            EXPECT_EQ(m->index(r, 0).data().toString(), QString::number(r));
            QString digits;
            for (int c = 1; c < m->columnCount(); ++c)
                digits += m->index(r, c).data().toString();
            out << digits;
        }
        for (int c = 0; c < m->columnCount(); ++c)
            EXPECT_TRUE(m->index(m->rowCount() - 1, c).data().toString().isEmpty());
        EXPECT_TRUE(m->index(0, 0).data().toString().isEmpty()) << "the header's serial cell";
        return out;
    }

    // The background of every cell of a row: 'W' white, 'Y' yellow, '-' none.
    QString colours(int row)
    {
        QString out;
        for (int c = 0; c < model()->columnCount(); ++c) {
            const QVariant v = model()->index(row, c).data(Qt::BackgroundRole);
            const QColor colour = v.canConvert<QBrush>() ? v.value<QBrush>().color() : v.value<QColor>();
            out += !v.isValid()                   ? u'-'
                : colour == QColor(255, 255, 255) ? u'W'
                : colour == QColor(255, 255, 0)   ? u'Y'
                                                  : u'?';
        }
        return out;
    }

    QStringList checkLines()
    {
        QStringList lines;
        auto* list = find<QListWidget>(QStringLiteral("lstCheck"));
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    void draw(const char* digits)
    {
        for (int k = 0; k < 4; ++k)
            find<QComboBox>(QStringLiteral("cboCheck_") + QString::number(k))->setCurrentIndex(digits[k] - '0');
    }
};

TEST_F(ResultsMenuTest, PureOddRemovesItsBetsRenumbersAndRecounts)
{
    press(QStringLiteral("cmdDelete"));
    press(QStringLiteral("cmdDel1"));
    EXPECT_EQ(bets(), (QStringList{QStringLiteral("1358"), QStringLiteral("2357"), QStringLiteral("2358")}));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("刪除完畢 !")});
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("txtCombineMessage"))->toPlainText(),
              QStringLiteral("----- 共    3張 需      75元 -----\n4星正彩      3張 Ｘ 25元 ＝      75元\n"));

    press(QStringLiteral("cmdDel1"));
    EXPECT_EQ(bets().size(), 3) << "a second press removes nothing more";
    EXPECT_EQ(messages.shown.size(), 2);
    press(QStringLiteral("cmdDel2"));
    EXPECT_EQ(bets(), (QStringList{QStringLiteral("1358"), QStringLiteral("2357"), QStringLiteral("2358")}))
        << "none is all even";
    EXPECT_EQ(messages.shown.size(), 3) << "reported also when nothing was removed";
    press(QStringLiteral("cmdBack2"));
    EXPECT_FALSE(find(QStringLiteral("picMenu2"))->isHidden());
}

TEST_F(ResultsMenuTest, CheckMarksTheWinnerAndANewCheckClearsTheOldMark)
{
    press(QStringLiteral("cmdCheck"));
    draw("1358");
    press(QStringLiteral("cmdCheck2"));
    EXPECT_EQ(colours(1), QStringLiteral("-WWWW"));
    EXPECT_EQ(colours(2), QStringLiteral("-YYYY"));
    EXPECT_EQ(colours(5), QStringLiteral("-----")) << "the trailing empty row is never coloured";
    // After the lines of the check, the rules it pays by.
    const QString rules = QStringLiteral("依 2023 年以前的舊制規則對獎");
    EXPECT_EQ(checkLines(), (QStringList{QStringLiteral("共中獎 1張"), QString(48, u'-'),
                                         QStringLiteral("四星正彩    1 張"), rules}));

    draw("2357");
    press(QStringLiteral("cmdCheck2"));
    EXPECT_EQ(colours(2), QStringLiteral("-WWWW"));
    EXPECT_EQ(colours(3), QStringLiteral("-YYYY"));

    draw("9999");
    press(QStringLiteral("cmdCheck2"));
    EXPECT_EQ(checkLines(), (QStringList{QStringLiteral("共中獎 0張"), QString(48, u'-'), rules}));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(colours(r), QStringLiteral("-WWWW")) << r;

    // A new run never shows an old mark.
    draw("1357");
    press(QStringLiteral("cmdCheck2"));
    press(QStringLiteral("cmdBack"));
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(colours(1), QStringLiteral("-----"));
}

} // namespace

#include "records/draws/windows/frmInput.h"
#include "support/EditingKeys.h"
#include "support/RecordsWindowFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <functional>

namespace {

class DrawWindowTest : public RecordsWindowTest {
protected:
    void SetUp() override
    {
        seed("INSERT INTO NUMERIC VALUES (93003, 9, 0, 1, 2), (93001, 1, 2, 3, 4), (93002, 5, 6, 7, 8)");
    }

    void seed(const char* sql)
    {
        ASSERT_EQ(db().exec(sql), RecordsError::None) << sql;
        closeDb();
    }

    std::unique_ptr<frmInput> open()
    {
        auto window = std::make_unique<frmInput>(recorded.in(programDir()));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    QStringList table()
    {
        std::vector<DrawRecord> draws;
        EXPECT_EQ(DrawList(db(), draws), RecordsError::None);
        QStringList out;
        for (const DrawRecord& d : draws)
            out << QStringList{d.vouNo, d.digits[0], d.digits[1], d.digits[2], d.digits[3]}.join(u'|');
        closeDb();
        return out;
    }

    static QLineEdit* number(QWidget& w) { return find<QLineEdit>(w, QStringLiteral("txtVou_No")); }
    static QComboBox* list(QWidget& w, int k)
    {
        return find<QComboBox>(w, QStringLiteral("cboCheck_") + QString::number(k));
    }
    static QStringList lists(QWidget& w)
    {
        QStringList out;
        for (int k = 0; k < 4; ++k)
            out << list(w, k)->currentText();
        return out;
    }
    static void enter(QWidget& w, const QString& vouNo, const char* digits)
    {
        type(w, QStringLiteral("txtVou_No"), vouNo);
        for (int k = 0; k < 4; ++k)
            list(w, k)->setCurrentIndex(digits[k] - '0');
    }

    const QStringList initial{QStringLiteral("93001|1|2|3|4"), QStringLiteral("93002|5|6|7|8"),
                              QStringLiteral("93003|9|0|1|2")};
};

using DrawWindowEngineTest = OnBothEngines<DrawWindowTest>;
TAVRIN_ON_BOTH_ENGINES(DrawWindowEngineTest);

TEST_P(DrawWindowEngineTest, OpensWithTheDrawsInNumberOrderUnderTheirHeaders)
{
    auto w = open();
    EXPECT_TRUE(w->isConnected());
    EXPECT_EQ(w->objectName(), QStringLiteral("frmInput"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")), initial);
    const QAbstractItemModel* model = find<QTableView>(*w, QStringLiteral("mfgNumeric"))->model();
    const QStringList headers{QStringLiteral("期數"), QStringLiteral("第一注"), QStringLiteral("第二注"),
                              QStringLiteral("第三注"), QStringLiteral("第四注")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(model->index(0, c).data().toString(), headers[c]);

    const QStringList titles{QStringLiteral("第一柱"), QStringLiteral("第二柱"), QStringLiteral("第三柱"),
                             QStringLiteral("第四柱")};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(find<QLabel>(*w, QStringLiteral("lblTitle2_") + QString::number(k))->text(), titles[k]);
        EXPECT_EQ(list(*w, k)->count(), 10);
        EXPECT_EQ(list(*w, k)->currentText(), QStringLiteral("0"));
    }
    const QStringList names{QStringLiteral("cmdAdd"), QStringLiteral("cmdEdit"), QStringLiteral("cmdDel"),
                            QStringLiteral("cmdExit")};
    const QStringList captions{QStringLiteral("新增"), QStringLiteral("修改"), QStringLiteral("刪除"),
                               QStringLiteral("離開")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(find<QPushButton>(*w, names[i])->text(), captions[i]);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(DrawWindowEngineTest, AClickedRowFillsTheInputsAndTheTrailingRowEmptiesThem)
{
    auto w = open();
    clickRow(*w, QStringLiteral("mfgNumeric"), 2);
    EXPECT_EQ(number(*w)->text(), QStringLiteral("93002"));
    EXPECT_EQ(lists(*w),
              (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}));
    clickRow(*w, QStringLiteral("mfgNumeric"), 4);
    EXPECT_TRUE(number(*w)->text().isEmpty());
    EXPECT_EQ(lists(*w),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(DrawWindowEngineTest, ThePeriodNumberTakesDigitsOnlyWhetherTypedOrPasted)
{
    auto w = open();
    QLineEdit* field = number(*w);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("9a3 0-0.1x"));
    EXPECT_EQ(field->text(), QStringLiteral("93001"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("9300"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("9300"));
    EXPECT_TRUE(w->isVisible());

    for (const QString& pasted :
         {QStringLiteral("12ab"), QStringLiteral(" 7"), QStringLiteral("７"), QStringLiteral("1\n2")}) {
        QGuiApplication::clipboard()->setText(pasted);
        field->paste();
        EXPECT_EQ(field->text(), QStringLiteral("9300")) << pasted.toStdString();
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    field->paste();
    EXPECT_EQ(field->text(), QStringLiteral("930042"));
    ExpectEditingKeysWork(*field);
}

TEST_P(DrawWindowEngineTest, TheFocusSelectsTheWholeNumber)
{
    auto w = open();
    clickRow(*w, QStringLiteral("mfgNumeric"), 1);
    QLineEdit* field = number(*w);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->selectedText() == QStringLiteral("93001"); }, 1000));
}

TEST_P(DrawWindowEngineTest, AddEditAndDeleteChangeTheTableAndKeepTheGridInStep)
{
    auto w = open();
    enter(*w, QStringLiteral("93000"), "7777");
    press(*w, QStringLiteral("cmdAdd"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")), initial + QStringList{QStringLiteral("93000|7|7|7|7")});

    enter(*w, QStringLiteral("93002"), "0102");
    press(*w, QStringLiteral("cmdEdit"));
    enter(*w, QStringLiteral("93001"), "0000");
    press(*w, QStringLiteral("cmdDel"));
    const QStringList after{QStringLiteral("93002|0|1|0|2"), QStringLiteral("93003|9|0|1|2"),
                            QStringLiteral("93000|7|7|7|7")};
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")), after);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u',').toStdString();
    // The inputs keep what they held.
    EXPECT_EQ(number(*w)->text(), QStringLiteral("93001"));
    EXPECT_EQ(table(),
              (QStringList{QStringLiteral("93000|7|7|7|7"), QStringLiteral("93002|0|1|0|2"),
                           QStringLiteral("93003|9|0|1|2")}));

    // Opened again, the draws are in number order.
    w.reset();
    w = open();
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")),
              (QStringList{QStringLiteral("93000|7|7|7|7"), QStringLiteral("93002|0|1|0|2"),
                           QStringLiteral("93003|9|0|1|2")}));
}

TEST_P(DrawWindowEngineTest, LeadingZerosFindTheStoredDrawInTableAndGrid)
{
    auto w = open();
    enter(*w, QStringLiteral("0093003"), "3333");
    press(*w, QStringLiteral("cmdEdit"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")).last(), QStringLiteral("93003|3|3|3|3"));
    enter(*w, QStringLiteral("00093004"), "4444");
    press(*w, QStringLiteral("cmdAdd"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")).last(), QStringLiteral("93004|4|4|4|4"));
    enter(*w, QStringLiteral("093001"), "0000");
    press(*w, QStringLiteral("cmdDel"));
    const QStringList expected{QStringLiteral("93002|5|6|7|8"), QStringLiteral("93003|3|3|3|3"),
                               QStringLiteral("93004|4|4|4|4")};
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")), expected);
    EXPECT_EQ(table(), expected);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(DrawWindowEngineTest, RefusedActionsShowTheirMessageAndChangeNothing)
{
    auto w = open();
    struct Case {
        QString number;
        const char* button;
        QString message;
    };
    const Case cases[] = {
        {QString(), "cmdAdd", QStringLiteral("請先輸入期數 !!")},
        {QString(), "cmdEdit", QStringLiteral("請先輸入期數 !!")},
        {QString(), "cmdDel", QStringLiteral("請先輸入期數 !!")},
        {QStringLiteral("93001"), "cmdAdd", QStringLiteral("開獎期數已經存在,不可新增 !!")},
        {QStringLiteral("93009"), "cmdEdit", QStringLiteral("開獎期數不存在,不可修改 !!")},
        {QStringLiteral("93009"), "cmdDel", QStringLiteral("開獎期數不存在,不可刪除 !!")},
        {QStringLiteral("123456789012345678901234567890"), "cmdAdd", QStringLiteral("開獎期數不可大於 2147483647 !!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        messages.shown.clear();
        enter(*w, c.number, "5555");
        press(*w, QString::fromLatin1(c.button));
        EXPECT_EQ(messages.shown, QStringList{c.message});
        EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")), initial);
    }
    EXPECT_EQ(table(), initial);
}

TEST_P(DrawWindowEngineTest, AFailedEditKeepsTheDrawInTableAndGrid)
{
    auto w = open();
    refuse("NUMERIC", "UPDATE");
    closeDb();
    enter(*w, QStringLiteral("93002"), "0000");
    press(*w, QStringLiteral("cmdEdit"));
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::StatementFailed)});
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")), initial);
    EXPECT_EQ(table(), initial);
}

TEST_F(DrawWindowTest, RowsWrittenByAnotherProgramShowAsStoredAndLoadWithoutHarm)
{
    seed("INSERT INTO NUMERIC VALUES (93004, NULL, 'x', 12, 3), (NULL, 1, 1, 1, 1), (12.5, 2, 2, 2, 2)");
    auto w = open();
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")),
              (QStringList{QStringLiteral("|1|1|1|1"), QStringLiteral("12.5|2|2|2|2")} + initial +
               QStringList{QStringLiteral("93004||x|12|3")}));

    clickRow(*w, QStringLiteral("mfgNumeric"), 6);
    EXPECT_EQ(number(*w)->text(), QStringLiteral("93004"));
    EXPECT_EQ(lists(*w),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3")}));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("0 到 9")));

    // A number that is no period number is refused, not read as another one.
    clickRow(*w, QStringLiteral("mfgNumeric"), 2);
    EXPECT_EQ(number(*w)->text(), QStringLiteral("12.5"));
    press(*w, QStringLiteral("cmdDel"));
    EXPECT_EQ(messages.shown.last(), QStringLiteral("開獎期數只能輸入數字 !!"));

    clickRow(*w, QStringLiteral("mfgNumeric"), 1);
    press(*w, QStringLiteral("cmdEdit"));
    EXPECT_EQ(messages.shown.last(), QStringLiteral("請先輸入期數 !!"));
    EXPECT_EQ(table().size(), 6);
}

TEST_F(DrawWindowTest, AFileDeletedMovedOrReplacedUnderTheWindowIsNamedSo)
{
    const QString path = RecordsFilePath(programDir());
    const std::function<void()> changes[] = {
        [&] { ASSERT_TRUE(QFile::remove(path)); },
        [&] { ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".moved"))); },
        [&] {
            // Another records file put in its place.
            ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".old")));
            ASSERT_TRUE(QFile::copy(path + QStringLiteral(".old"), path));
        },
    };
    for (const auto& change : changes) {
        auto w = open();
        change();
        enter(*w, QStringLiteral("93009"), "1234");
        press(*w, QStringLiteral("cmdAdd"));
        EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::FileMoved)});
        messages.shown.clear();
        w.reset();
        for (const QString& name : QDir(programDir()).entryList(QDir::Files))
            QFile::remove(QDir(programDir()).filePath(name));
        SetUp();
    }
}

TEST_P(DrawWindowEngineTest, DeletingTheOnlyDrawLeavesTheHeaderAndTheTrailingRow)
{
    seed("DELETE FROM NUMERIC WHERE VOU_NO <> 93001");
    auto w = open();
    enter(*w, QStringLiteral("93001"), "0000");
    press(*w, QStringLiteral("cmdDel"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgNumeric")), QStringList{});
    EXPECT_EQ(find<QTableView>(*w, QStringLiteral("mfgNumeric"))->model()->rowCount(), 2);
    EXPECT_TRUE(table().isEmpty());
}

} // namespace

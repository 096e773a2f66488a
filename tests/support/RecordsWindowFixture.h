#pragma once

#include "FindNamed.h"
#include "QtPrinters.h"
#include "RecordingServices.h"
#include "RecordsFixture.h"
#include "TestServer.h"
#include "records/RecordsFile.h"
#include "records/RecordsStatements.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A program directory of its own with a records database, recorders for
// messages and questions, and helpers that drive a window as a user would.
class RecordsWindowTest : public testing::Test {
protected:
    // A write lock another connection holds is given up on soon: the tests
    // that hold one need not wait out the program's timeout.
    RecordsWindowTest() { recorded.services.subsystems.set(RecordsWait{200}); }

    QTemporaryDir dir;
    RecordingServices recorded;
    RecordingMessages& messages = recorded.messages;
    RecordingQuestions& questions = recorded.questions;

    QString programDir() const { return dir.path(); }

    // Puts the records on a new database of the test server (OnBothEngines).
    void useServer() { server_.attach(programDir()); }
    RecordsEngine engine() const { return server_.database() ? RecordsEngine::Server : RecordsEngine::File; }
    TestDatabase* serverDatabase() const { return server_.database(); }
    // Makes statements fail (see Refusals).
    void refuse(const char* table, const char* event, const char* when = nullptr)
    {
        refusals_.add(db(), table, event, when);
    }

    // A connection of the test's own, for seeding and checking the file.
    RecordsDatabase& db()
    {
        if (!db_) {
            QString error;
            db_ = OpenRecords(programDir(), &error);
            EXPECT_NE(db_, nullptr) << error.toStdString();
        }
        return *db_;
    }
    void closeDb() { db_.reset(); }

    void addCustomer(const QString& number, const QString& name = {}, const QString& tel1 = {},
                     const QString& tel2 = {}, const QString& memo = {})
    {
        ASSERT_EQ(InsertCustomer(db(), {number, name, tel1, tel2, memo}), RecordsError::None);
    }

    // Stores a purchase; each bet is (mode, amount, seq, "NO1NO2NO3NO4").
    struct Bet {
        int mode;
        double amount;
        int seq;
        const char* digits;
    };
    void addPurchase(const QString& number, const QString& salDate, std::initializer_list<Bet> bets)
    {
        Purchase p{number, salDate, {}};
        for (const Bet& b : bets) {
            PurchaseBet row{b.mode, b.amount, b.seq, {}};
            for (int k = 0; k < 4; ++k)
                row.digits[static_cast<std::size_t>(k)] = b.digits[k] - '0';
            p.bets.push_back(row);
        }
        ASSERT_EQ(SavePurchase(db(), p), RecordsError::None);
    }

    QStringList storedCustomers() { return storedCustomerTexts(db()); }

    // The stored rows of one purchase as "mode amount seq NO1NO2NO3NO4".
    QStringList storedRows(const QString& number, const QString& salDate)
    {
        std::vector<StoredBet> rows;
        EXPECT_EQ(PurchaseRows(db(), number, salDate, rows), RecordsError::None);
        QStringList out;
        for (const StoredBet& b : rows)
            out << b.playMode + u' ' + b.playAmt + u' ' + b.playSeq + u' ' + b.digits[0] + b.digits[1] + b.digits[2] +
                    b.digits[3];
        return out;
    }

    QStringList storedPurchases(const QString& number)
    {
        std::vector<PurchaseSummary> list;
        EXPECT_EQ(PurchaseList(db(), number, list), RecordsError::None);
        QStringList out;
        for (const PurchaseSummary& p : list)
            out << p.salDate + u' ' + p.rowCount;
        return out;
    }

    template <class T = QWidget> static T* find(QWidget& window, const QString& name)
    {
        return FindNamed<T>(window, name);
    }

    static void press(QWidget& window, const QString& name)
    {
        QPushButton* button = find<QPushButton>(window, name);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The grid's rows below the header, trailing empty row left out, as
    // its cells joined by "|".
    static QStringList gridRows(QWidget& window, const QString& name)
    {
        QStringList out;
        const QAbstractItemModel* model = find<QTableView>(window, name)->model();
        for (int r = 1; r < model->rowCount() - 1; ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            out << cells.join(u'|');
        }
        const int last = model->rowCount() - 1;
        for (int c = 0; c < model->columnCount(); ++c)
            EXPECT_TRUE(model->index(last, c).data().toString().isEmpty()) << name.toStdString() << " trailing row";
        return out;
    }

    static void clickRow(QWidget& window, const QString& grid, int row)
    {
        auto* view = find<QTableView>(window, grid);
        ASSERT_NE(view, nullptr);
        const int column = view->isColumnHidden(0) ? 1 : 0;
        const QModelIndex index = view->model()->index(row, column);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // Replaces the text of an edit box by typing it, one key per character
    // (a surrogate pair is one key, as an input method sends it).
    static void type(QWidget& window, const QString& name, const QString& text)
    {
        auto* box = find<QLineEdit>(window, name);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString key = text.mid(i, length);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(box, &down);
            QApplication::sendEvent(box, &up);
            i += length - 1;
        }
        ASSERT_EQ(box->text(), text);
    }

    static void pressEntry(QWidget& window, int entry, Qt::MouseButton button = Qt::LeftButton)
    {
        auto* list = find<QListWidget>(window, QStringLiteral("lstRecord"));
        ASSERT_NE(list, nullptr);
        ASSERT_LT(entry, list->count());
        const QPoint at = list->visualItemRect(list->item(entry)).center();
        QTest::mousePress(list->viewport(), button, {}, at);
        QTest::mouseRelease(list->viewport(), button, {}, at);
    }

    static QStringList entries(QWidget& window)
    {
        QStringList out;
        auto* list = find<QListWidget>(window, QStringLiteral("lstRecord"));
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

private:
    std::unique_ptr<RecordsDatabase> db_;
    ServerRecords server_;
    Refusals refusals_;
};

#pragma once

#include <QObject>

class QLineEdit;

// The input rules of a value field. Typed keys: digits, "-", Backspace and
// Enter pass, every other key that would type something is dropped, and a
// digit or "-" only while the field holds fewer than its maximum of
// characters. Pasted text (the paste shortcut, the context menu, the middle
// button) and composed text are filtered the same way: their digits and "-"
// go in, as many as fit. Dropping text on the field is off. Getting the
// focus selects the whole text. Text the program sets is shown whole.
class CalibrationFieldRules final : public QObject {
    Q_OBJECT

public:
    // Installs the rules on `field`, owned by it.
    static void apply(QLineEdit& field, int maxLength);

    // Inserts the digits and "-" of `text` at the cursor, as many as fit.
    static void insertFiltered(QLineEdit& field, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    void showContextMenu(QLineEdit& field, QPoint globalPos);
};

#pragma once

#include <QObject>
#include <QValidator>

class QLineEdit;

// Keeps only the digits 0-9 of any text that reaches the field: typed,
// pasted, dropped or composed.
class DigitsOnlyValidator final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The key rules of a range start field: digits, Backspace and Enter are
// taken; a key that would type anything else, and any Ctrl or Alt chord, is
// dropped before it can replace the selection. Keys that type nothing
// (arrows, Home, End, Delete, Tab, Escape) pass, and so does the paste
// shortcut, whose text the validator filters. Getting the focus selects the
// whole text.
class StartFieldRules final : public QObject {
    Q_OBJECT

public:
    // Installs the rules and a DigitsOnlyValidator on `field`, owned by it.
    static void apply(QLineEdit& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

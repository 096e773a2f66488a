#pragma once

#include <QListWidget>

// The purchase list lstRecord. It remembers, as its tag, the customer number
// whose purchases it lists, and reports every mouse-button press after the
// list has handled it. Only the left button picks an entry.
class PurchaseListBox : public QListWidget {
    Q_OBJECT

public:
    explicit PurchaseListBox(QWidget* parent = nullptr);

    const QString& tag() const { return tag_; }
    // Empties the list and sets its tag.
    void reset(const QString& tag);
    // The text of the selected entry; empty when none is selected.
    QString selectedText() const;
    // Removes the selected entry; afterwards no entry is selected.
    void removeSelected();

Q_SIGNALS:
    void buttonPressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString tag_;
};

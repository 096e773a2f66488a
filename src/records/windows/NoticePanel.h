#pragma once

#include <QFrame>

// The notice "資料處理中,請稍等 ..." that covers a records window while it
// reads or writes many rows. Hidden until shown.
class NoticePanel : public QFrame {
    Q_OBJECT

public:
    explicit NoticePanel(QWidget* window);

    // Centres the panel over its window, shows it and paints it at once.
    void showPainted();
};

// Shows the notice and disables the window for the lifetime of the guard.
class NoticeGuard {
public:
    NoticeGuard(NoticePanel& panel, QWidget& window);
    ~NoticeGuard();
    NoticeGuard(const NoticeGuard&) = delete;
    NoticeGuard& operator=(const NoticeGuard&) = delete;

private:
    NoticePanel& panel_;
    QWidget& window_;
};

#include "print/notepaper/windows/frmPrintNote.h"

#include "base/NumberText.h"
#include "print/notepaper/NotepaperImage.h"
#include "print/notepaper/NotepaperPrinting.h"
#include "shell/ButtonRow.h"
#include "shell/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

frmPrintNote::frmPrintNote(WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , messages_(services.messages)
    , printers_(services.subsystems.get<PrinterFactory>())
{
    setObjectName(QStringLiteral("frmPrintNote"));
    setWindowTitle(QStringLiteral("4星彩包牌便條紙列印"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);

    picNote_ = new QLabel(this);
    picNote_->setObjectName(QStringLiteral("picNote"));
    picNote_->setPixmap(QPixmap::fromImage(NotepaperImage()));
    picNote_->setFixedSize(NotepaperWidth, NotepaperHeight);
    // A picture only: it never takes the keys, and a click on it takes them
    // from the copies list, so that digits typed then choose nothing.
    picNote_->setFocusPolicy(Qt::NoFocus);
    picNote_->installEventFilter(this);
    layout->addWidget(picNote_, 0, Qt::AlignHCenter);

    auto* row = new QHBoxLayout;
    auto* before = new QLabel(QStringLiteral("列印便條紙"), this);
    before->setObjectName(QStringLiteral("Label1"));
    cboNum_ = new QComboBox(this);
    cboNum_->setObjectName(QStringLiteral("cboNum"));
    for (int n = 1; n <= NotepaperMaxPages; ++n)
        cboNum_->addItem(QString::number(n));
    cboNum_->setCurrentIndex(0);
    auto* after = new QLabel(QStringLiteral("份"), this);
    after->setObjectName(QStringLiteral("Label2"));
    row->addWidget(before);
    row->addWidget(cboNum_);
    row->addWidget(after);
    row->addStretch(1);
    cmdPrint_ = CommandButton(QStringLiteral("列  印"), QStringLiteral("cmdPrint"), this);
    cmdCancel_ = CommandButton(QStringLiteral("離  開"), QStringLiteral("cmdCancel"), this);
    row->addWidget(cmdPrint_);
    row->addWidget(cmdCancel_);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdPrint_, &QPushButton::clicked, this, &frmPrintNote::cmdPrint_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmPrintNote::reject);
}

frmPrintNote::~frmPrintNote() = default;

bool frmPrintNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picNote_ && event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrintNote::cmdPrint_Click()
{
    const int pages = static_cast<int>(NumberFromText(cboNum_->currentText()));
    cmdPrint_->setEnabled(false);
    const QString message = PrintAndReport(
        printers_, [pages](Printer& printer) { return PrintNotepaper(printer, NotepaperImage(), pages); }, nullptr);
    cmdPrint_->setEnabled(true);
    if (!message.isEmpty())
        messages_.ShowMessage(message);
}

void OpenNotepaperWindow(QWidget* parent, WindowServices& services)
{
    frmPrintNote window(services, parent);
    window.exec();
}

#include "app/frmTavrin.h"

#include "app/ResultsPage.h"
#include "app/SelectionPanel.h"
#include "app/SharedPlace.h"
#include "base/Clock.h"
#include "base/NumberText.h"
#include "base/SettingsFile.h"
#include "combine/RepeatedCombination.h"
#include "combine/StandardCombination.h"
#include "filter/ConditionSettings.h"
#include "filter/InstantCheck.h"
#include "filter/windows/frmFilter.h"
#include "analysis/windows/AnalysisWindows.h"
#include "print/windows/BetListWindows.h"
#include "print/calibration/windows/frmSetPrinter.h"
#include "print/notepaper/windows/frmPrintNote.h"
#include "print/windows/frmPrint.h"
#include "records/PrizeTables.h"
#include "records/draws/InstantCheckNow.h"
#include "records/draws/windows/DrawsWindows.h"
#include "records/ledger/windows/LedgerWindows.h"
#include "records/windows/RecordsWindows.h"
#include "shell/DiscardUserInput.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"
#include "shell/frmMessage2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Low enough to fit a 1366 x 768 screen with a desktop panel and a window
// frame without scrolling.
constexpr QSize PanelSize(1240, 690);
constexpr int MenuWidth = 190;

// The line "SHOW_ALL_BUTTONS = 1" in the section "[WINDOW]" of Tavrin.ini.
bool ShowAllButtonsSet(const QString& programDir)
{
    const std::optional<QString> value =
        ReadSetting(ProgramFilePath(programDir, QStringLiteral("Tavrin.ini")), u"[WINDOW]", u"SHOW_ALL_BUTTONS");
    return value && NumberFromText(*value) == 1;
}

} // namespace

frmTavrin::frmTavrin(WindowServices& services, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , programDir_(services.programDir)
    , showAllButtons_(ShowAllButtonsSet(services.programDir))
    , messages_(services.messages)
    , questions_(services.questions)
    , filterConditions_(ReadConditionSettings(services.programDir))
{
    setObjectName(QStringLiteral("frmTavrin"));
    setWindowTitle(QStringLiteral("Tavrin － 4星彩．3星彩 包牌組合．對獎．投注單列印"));

    // The panel stays centred in the window; a window smaller than the
    // panel scrolls it instead of cutting it off.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrollMain"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidgetResizable(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);

    picMain_ = new QWidget;
    picMain_->setObjectName(QStringLiteral("picMain"));
    picMain_->setFixedSize(PanelSize);

    Label4_ = new QLabel(QStringLiteral("Tavrin"), picMain_);
    Label4_->setObjectName(QStringLiteral("Label4"));
    QFont titleFont = Label4_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.6);
    titleFont.setBold(true);
    Label4_->setFont(titleFont);
    Label4_->setAlignment(Qt::AlignCenter);

    picMenu1_ = createMenu1();
    picMenu2_ = createMenu2();
    picMenu3_ = createMenu3();
    picBox1_ = new SelectionPanel(picMain_);
    picBox2_ = new ResultsPage(results_, picMain_);
    connect(picBox2_->checkButton(), &QPushButton::clicked, this, &frmTavrin::cmdCheck2_Click);
    connect(picBox2_->checkNowButton(), &QPushButton::clicked, this, &frmTavrin::cmdCheckNow_Click);

    // The button groups share one place, and so do the two pages.
    auto* menus = new SharedPlace(SharedPlace::Top, picMain_);
    for (QWidget* menu : {picMenu1_, picMenu2_, picMenu3_})
        menus->add(menu);
    auto* pages = new SharedPlace(SharedPlace::Fill, picMain_);
    pages->add(picBox1_);
    pages->add(picBox2_);
    auto* layout = new QGridLayout(picMain_);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->setHorizontalSpacing(14);
    layout->addWidget(Label4_, 0, 0, 1, 2);
    layout->addWidget(menus, 1, 0);
    layout->addWidget(pages, 1, 1);
    layout->setColumnMinimumWidth(0, MenuWidth);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    picMenu2_->hide();
    picMenu3_->hide();
    picBox2_->hide();

    BuildSelectionPanel();
    // The selection of the last run, when its file is there and whole.
    if (const std::optional<RememberedSelection> last = ReadRememberedSelection(programDir_)) {
        picBox1_->restore(*last);
        if (last->resultsPage) {
            showPage(true);
            picBox2_->showPlays(last->selection.plays);
        }
    }
    // Ctrl+Z takes back a deletion while the results page is shown.
    auto* undoKey = new QShortcut(QKeySequence::Undo, picBox2_);
    undoKey->setObjectName(QStringLiteral("keyUndo"));
    connect(undoKey, &QShortcut::activated, this, [this] {
        if (picBox2_->isVisible())
            cmdUndo_Click();
    });
    scroll_->setWidget(picMain_);
    // Room for the panel, but never more than the screen offers (leaving
    // space for the window frame); a smaller window scrolls the panel.
    const QSize frame(16, 48);
    resize(QSize(1280, 800).boundedTo(screen()->availableSize() - frame));
}

frmTavrin::~frmTavrin() = default;

QWidget* frmTavrin::createMenu(const QString& name)
{
    auto* menu = new QWidget(picMain_);
    menu->setObjectName(name);
    menu->setFixedWidth(MenuWidth);
    auto* column = new QVBoxLayout(menu);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(10);
    return menu;
}

QPushButton* frmTavrin::addButton(QWidget* menu, const QString& name, const QString& caption, bool shown)
{
    auto* button = new QPushButton(caption, menu);
    button->setObjectName(name);
    button->setMinimumHeight(46);
    QFont big = button->font();
    big.setPointSizeF(big.pointSizeF() * 1.15);
    button->setFont(big);
    menu->layout()->addWidget(button);
    if (!shown)
        button->hide();
    return button;
}

QWidget* frmTavrin::createMenu1()
{
    QWidget* menu = createMenu(QStringLiteral("picMenu1"));
    QPushButton* combine = addButton(menu, QStringLiteral("cmdCombine"), QStringLiteral("組合"));
    connect(combine, &QPushButton::clicked, this, &frmTavrin::cmdCombine_Click);
    // The first button has the focus, so a scrolled panel opens at its top left.
    combine->setFocus();
    connect(addButton(menu, QStringLiteral("Command1"), QStringLiteral("重覆選號碼組合")), &QPushButton::clicked, this,
            &frmTavrin::Command1_Click);
    connect(addButton(menu, QStringLiteral("cmdClear"), QStringLiteral("清除")), &QPushButton::clicked, this,
            [this] { picBox1_->clearSelection(); });
    connect(addButton(menu, QStringLiteral("Command2"), QStringLiteral(" 多柱碰")), &QPushButton::clicked, this,
            [this] { picBox1_->toggleExtraColumns(); });
    // Hidden buttons unless SHOW_ALL_BUTTONS is set; their windows open when they are clicked.
    connect(addButton(menu, QStringLiteral("cmdCustom"), QStringLiteral("客戶資料維護"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenCustomerWindow(this, services_, betListActions()); });
    connect(addButton(menu, QStringLiteral("cmdInput"), QStringLiteral("輸入開獎號碼"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenDrawResultsWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdDraws"), QStringLiteral("開獎結果"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenDrawsWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdWinners"), QStringLiteral("中獎查詢"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenWinnersWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdTrend"), QStringLiteral("走勢圖"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenTrendWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdLedger"), QStringLiteral("帳務"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenLedgerWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdDaily"), QStringLiteral("日報表"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenDailyWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdSetPrinter"), QStringLiteral("投注單列印調整")), &QPushButton::clicked,
            this, [this] { OpenCalibrationWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdPrintNote"), QStringLiteral(" 4星彩包牌便條紙列印"), showAllButtons_),
            &QPushButton::clicked, this, [this] { OpenNotepaperWindow(this, services_); });
    connect(addButton(menu, QStringLiteral("cmdExit"), QStringLiteral("結束")), &QPushButton::clicked, this,
            &QWidget::close);
    return menu;
}

QWidget* frmTavrin::createMenu2()
{
    QWidget* menu = createMenu(QStringLiteral("picMenu2"));
    connect(addButton(menu, QStringLiteral("cmdPrint"), QStringLiteral("列  印")), &QPushButton::clicked, this,
            [this] { OpenPrintWindow(this, results_, picBox1_->selection(), services_); });
    connect(addButton(menu, QStringLiteral("cmdList"), QStringLiteral("投注明細")), &QPushButton::clicked, this,
            [this] { OpenBetListWindow(this, services_, resultsBetList()); });
    connect(addButton(menu, QStringLiteral("cmdPayoff"), QStringLiteral("中獎分析")), &QPushButton::clicked, this,
            [this] { OpenPayoffWindow(this, services_, resultsBetList()); });
    connect(addButton(menu, QStringLiteral("cmdCsv"), QStringLiteral("匯出 CSV")), &QPushButton::clicked, this,
            [this] { ExportBetListCsv(this, services_, resultsBetList()); });
    cmdCheck_ = addButton(menu, QStringLiteral("cmdCheck"), QStringLiteral("即時對獎"));
    connect(cmdCheck_, &QPushButton::clicked, this, &frmTavrin::cmdCheck_Click);
    connect(addButton(menu, QStringLiteral("cmdDelete"), QStringLiteral("刪除法")), &QPushButton::clicked, this,
            [this] {
                picMenu2_->hide();
                picMenu3_->show();
            });
    connect(addButton(menu, QStringLiteral("cmdSave"), QStringLiteral("存  檔"), showAllButtons_),
            &QPushButton::clicked, this,
            [this] { OpenSaveWindow(this, results_, picBox1_->selection(), services_, betListActions()); });
    connect(addButton(menu, QStringLiteral("cmdBack"), QStringLiteral("返回選號")), &QPushButton::clicked, this,
            &frmTavrin::cmdBack_Click);
    return menu;
}

QWidget* frmTavrin::createMenu3()
{
    QWidget* menu = createMenu(QStringLiteral("picMenu3"));
    for (std::size_t i = 0; i < AllDeletionMethods.size(); ++i) {
        const DeletionMethod method = AllDeletionMethods[i];
        QPushButton* button = addButton(menu, u"cmdDel" % QString::number(i + 1), DeletionCaption(method).toString());
        connect(button, &QPushButton::clicked, this, [this, method] { deleteBets(method); });
    }
    connect(addButton(menu, QStringLiteral("cmdFilter"), QStringLiteral("條件刪除")), &QPushButton::clicked, this,
            [this] {
                OpenFilterWindow(this, services_, results_, picBox1_->selection(), undo_, filterConditions_);
                updateUndoButton();
            });
    cmdUndo_ = addButton(menu, QStringLiteral("cmdUndo"), QStringLiteral("復原"));
    connect(cmdUndo_, &QPushButton::clicked, this, &frmTavrin::cmdUndo_Click);
    updateUndoButton();
    connect(addButton(menu, QStringLiteral("cmdBack2"), QStringLiteral("返回上層")), &QPushButton::clicked, this,
            [this] {
                picMenu3_->hide();
                picMenu2_->show();
            });
    auto* note = new QLabel(QStringLiteral("注意 ! 刪除法只會對正彩及三彩做刪除"), menu);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #b00000;"));
    menu->layout()->addWidget(note);
    return menu;
}

void frmTavrin::BuildSelectionPanel()
{
    picBox1_->createDigitBoxes();
    picBox1_->fillStakeLists();
    results_.LayoutResultGrids(picBox2_->columnWidthTwips());
    picBox2_->fillCheckLists();
}

void frmTavrin::showPage(bool results)
{
    picBox1_->setVisible(!results);
    picMenu1_->setVisible(!results);
    picBox2_->setVisible(results);
    picMenu2_->setVisible(results);
}

bool frmTavrin::selectionUsable()
{
    const std::int16_t code = ValidateSelection(picBox1_->selection());
    if (code == SelectionUsable)
        return true;
    messages_.ShowMessage(ValidationMessage(code));
    return false;
}

void frmTavrin::cmdCombine_Click()
{
    if (selectionUsable())
        CombineStandard();
}

void frmTavrin::Command1_Click()
{
    if (selectionUsable())
        CombinPlayMix();
}

void frmTavrin::CombineStandard()
{
    runCombination(&RunStandardCombination);
}

void frmTavrin::CombinPlayMix()
{
    runCombination(&RunRepeatedCombination);
}

void frmTavrin::runCombination(CombinationRun run)
{
    const Selection selection = picBox1_->selection();
    // Goes last: input made during the run is thrown away, not delivered after it.
    const DiscardUserInput busy;
    showPage(true);
    frmMessage2 wait(this);
    wait.showPainted();
    // A thinned set stays within reach of "復原".
    undo_.recordReplaced(results_, madeWith_);
    updateUndoButton();
    run(selection, results_, picBox2_->columnWidthTwips());
    madeWith_ = selection;
    picBox2_->showPlays(selection.plays);
}

namespace {

int allBets(const ResultSet& results)
{
    int count = 0;
    for (int play = 0; play < PlayCount; ++play)
        count += results.betCount(play);
    return count;
}

} // namespace

void frmTavrin::deleteBets(DeletionMethod method)
{
    ResultSnapshot before(results_);
    const int bets = allBets(results_);
    const QString message = RunDeletionMethod(method, results_, picBox1_->selection());
    // A method that removed nothing leaves nothing to take back.
    if (allBets(results_) != bets)
        undo_.record(std::move(before));
    updateUndoButton();
    messages_.ShowMessage(message);
}

void frmTavrin::cmdCheckNow_Click()
{
    const Selection selection = picBox1_->selection();
    std::array<QString, PlayCount> amounts;
    for (int play = 0; play < PlayCount; ++play)
        amounts[static_cast<std::size_t>(play)] = selection.amountText(play);
    const InstantCheckNowResult result =
        RunInstantCheckNow(results_, selection.plays, amounts, picBox2_->drawTexts(), picBox2_->star3Texts());
    picBox2_->showCheckLines(result.lines);
}

void frmTavrin::cmdUndo_Click()
{
    std::optional<Selection> madeWith;
    if (!undo_.undo(results_, &madeWith))
        return;
    updateUndoButton();
    if (!madeWith)
        return;
    // A set a later run replaced: its play ticks and stakes come back with it.
    madeWith_ = *madeWith;
    picBox1_->restorePlays(*madeWith);
    picBox2_->showPlays(madeWith->plays);
}

void frmTavrin::updateUndoButton()
{
    if (cmdUndo_)
        cmdUndo_->setEnabled(undo_.steps() > 0);
}

BetListActions frmTavrin::betListActions()
{
    return {[this](QWidget* parent, const BetList& list) { OpenBetListWindow(parent, services_, list); },
            [this](QWidget* parent, const BetList& list) { ExportBetListCsv(parent, services_, list); }};
}

BetList frmTavrin::resultsBetList() const
{
    return BetListFromResults(results_, picBox1_->selection(), services_.clock.now());
}

void frmTavrin::cmdCheck2_Click()
{
    InstantCheckResult result = RunInstantCheck(results_, picBox1_->selection().plays, picBox2_->drawTexts());
    // This check pays by the play-code table, unlike "現行規則對獎".
    picBox2_->showCheckLines(result.lines << QString::fromUtf16(OldRulesLine));
}

void frmTavrin::cmdBack_Click()
{
    showPage(false);
    picBox2_->checkPanel()->hide();
    cmdCheck_->setText(QStringLiteral("即時對獎"));
}

void frmTavrin::cmdCheck_Click()
{
    QWidget* panel = picBox2_->checkPanel();
    if (!panel->isHidden()) {
        panel->hide();
        cmdCheck_->setText(QStringLiteral("即時對獎"));
    } else {
        panel->show();
        cmdCheck_->setText(QStringLiteral("投注資料"));
    }
}

void frmTavrin::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, with every other window; the
    // selection is kept for the next start.
    RememberedSelection state = picBox1_->remembered();
    state.resultsPage = picBox2_->isVisibleTo(picMain_);
    WriteRememberedSelection(programDir_, state);
    WriteConditionSettings(programDir_, filterConditions_);
    event->accept();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

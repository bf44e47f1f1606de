// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSessionManager>
#include <algorithm>
#ifdef Q_OS_WIN
#include <QDesktopServices>
#include <QUrl>

#include "linkscope/endpoints.h"
#endif

#include "ui/common/calcclipboard.h"
#include "ui/common/calcprogrambox.h"
#include "ui/common/calctext.h"
#include "ui/mainwindow/mainformparts.h"
#include "core/screen/screenrule.h"
#include "core/screen/twips.h"

namespace barwright {

using namespace mainform;

void MainForm::startUp()
{
    move(0, 0);
    state_.ToggleTools = 1;
    ClearMenuSet();
    const StartupEntries entries = StartupEntriesFor(screenHeightTwips());
    View_descr_menu->setEnabled(entries.ViewDescriptions);
    ToggleAllTools->setEnabled(entries.ToggleAllTools);
    Title->setFocus();
}

MainForm::~MainForm() = default;

int MainForm::screenHeightTwips() const
{
    if (screenHeightTwips_)
        return *screenHeightTwips_;
    const QScreen* shown = screen();
    return shown ? PixelsToTwips(shown->geometry().height(), logicalDpiY()) : 0;
}

void MainForm::setScreenHeightTwips(std::optional<int> twips)
{
    screenHeightTwips_ = twips;
}

// ---- operations other windows call ----

void MainForm::ClearEditBoxes()
{
    Title->clear();
    for (int i = 1; i <= kEditedItems; ++i)
        Item[i]->clear();
    for (int d = 1; d <= kDescriptions; ++d)
        Description[d]->clear();
}

void MainForm::ClearMenuSet()
{
    ClearEditBoxes();
    state_.clearMenuSet();
    Text5->setText(QStringLiteral("1"));
    emit menuSetCleared();  // the Save As window empties its name box
    tiprogram->setBytes(kNoMenuEntered);
    ShowPanel(FrameDescriptions);
    CurrentLable->setText(QStringLiteral("1"));
    colourItems();
    emit menuSetChanged();
}

void MainForm::StoreCurrentMenu()
{
    EditorState::ItemTexts items;
    for (int i = 1; i <= kEditedItems; ++i)
        items[i] = glyphsToBytes(Item[i]->text());
    state_.storeCurrentMenu(glyphsToBytes(Title->text()), items);
    emit menuSetChanged();
}

void MainForm::ShowCurrentMenu()
{
    const ToolbarMenu& menu = state_.Set.current();
    SetCalcText(Title, toGlyphs(menu.Title));
    for (int i = 1; i <= kEditedItems; ++i)
        SetCalcText(Item[i], toGlyphs(menu.Items[i]));
    showDescriptionsOf(1);
}

void MainForm::ShowPanel(QWidget* frame)
{
    const bool covering =
        frame && std::find(coveringPanels_.begin(), coveringPanels_.end(), frame) != coveringPanels_.end();
    if (covering && !covered_)
        commitFocusedBox();
    // The frame to show is not hidden on the way, so a box in it keeps the
    // focus.
    for (QWidget* panel : panels_)
        if (panel != frame)
            panel->hide();
    if (frame) {
        frame->raise();
        frame->show();
    }
    if (covering)
        cover(frame);
    else if (covered_)
        uncover();
}

void MainForm::cover(QWidget* frame)
{
    covered_ = true;
    // The focus goes into the frame first, so no covered box is left
    // holding it; then nothing under the frame can take it back.
    QWidget* target = nullptr;
    for (QWidget* child : frame->findChildren<QWidget*>())
        if (child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            target = child;
            break;
        }
    if (!target) {
        frame->setFocusPolicy(Qt::StrongFocus);
        target = frame;
    }
    target->setFocus(Qt::OtherFocusReason);
    for (QWidget* child : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != frame)
            child->setEnabled(false);
}

void MainForm::uncover()
{
    covered_ = false;
    for (QWidget* child : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(true);
}

void MainForm::GenerateProgram()
{
    // The box is left alone when the text is the one it shows.
    tiprogram->setBytes(state_.generateProgram());
    emit menuSetChanged();
}

void MainForm::addPanel(QWidget* frame, PanelPlace place)
{
    panels_.push_back(frame);
    if (place == PanelPlace::Covering)
        coveringPanels_.push_back(frame);
    frame->hide();
}

void MainForm::notifyMenuSetChanged()
{
    emit menuSetChanged();
}

// ---- paging ----

void MainForm::storeAndRebuildIfNamed()
{
    if (state_.storeIfNamed(readBoxes()))
        GenerateProgram();
}

void MainForm::NextMenu()
{
    turnPage(&EditorState::pageNext);
}

void MainForm::PreviousMenu()
{
    turnPage(&EditorState::pagePrevious);
}

void MainForm::turnPage(bool (EditorState::*step)())
{
    // By button or by key alike: what the focused box holds is kept.
    commitFocusedBox();
    storeAndRebuildIfNamed();
    if ((state_.*step)())
        afterPageTurn();
}

void MainForm::afterPageTurn()
{
    Text5->setText(QString::number(state_.Set.CurrentItem));
    ShowCurrentMenu();
    CurrentLable->setText(QString::number(state_.Set.CurrentMenu));
    colourItems();
    emit menuSetChanged();
}

void MainForm::colourItems()
{
    const QColor normal = QApplication::palette(Item[1]).color(QPalette::Text);
    for (int i = 1; i <= kEditedItems; ++i)
        setTextColour(Item[i], i == state_.Set.CurrentItem ? kRed : normal);
}

void MainForm::showDescriptionsOf(int item)
{
    const auto& descriptions = state_.descriptionsOf(item);
    for (int d = 1; d <= kDescriptions; ++d)
        SetCalcText(Description[d], toGlyphs(descriptions[d]));
}

// ---- focus rules of the edit boxes ----

EditorState::Boxes MainForm::readBoxes() const
{
    EditorState::Boxes b;
    b.Title = glyphsToBytes(Title->text());
    for (int i = 1; i <= kEditedItems; ++i)
        b.Items[i] = glyphsToBytes(Item[i]->text());
    for (int d = 1; d <= kDescriptions; ++d)
        b.Descriptions[d] = glyphsToBytes(Description[d]->text());
    return b;
}

QLineEdit* MainForm::boxWidget(BoxRef box) const
{
    switch (box.Kind) {
    case BoxKind::Title:
        return Title;
    case BoxKind::Item:
        return box.Number >= 1 && box.Number <= kEditedItems ? Item[box.Number] : nullptr;
    case BoxKind::Description:
        return box.Number >= 1 && box.Number <= kDescriptions ? Description[box.Number] : nullptr;
    case BoxKind::None:
        break;
    }
    return nullptr;
}

BoxRef MainForm::focusedBox() const
{
    return boxes_.value(focusWidget(), BoxRef{});
}

void MainForm::commitFocusedBox()
{
    const BoxRef box = focusedBox();
    if (box.Kind != BoxKind::None)
        boxLeft(box);
}

void MainForm::boxEntered(BoxRef box)
{
    const EditorState::Entry entry = state_.enterBox(box, readBoxes());
    if (!entry.Prompt.empty())
        comments->setText(QString::fromUtf8(entry.Prompt.data(), static_cast<qsizetype>(entry.Prompt.size())));
    if (entry.ItemSelected) {
        Text5->setText(QString::number(state_.Set.CurrentItem));
        showDescriptionsOf(state_.Set.CurrentItem);
        colourItems();
        emit currentItemChanged();
    }
    // The prompt is written before the focus moves, so the rule of the box
    // the focus goes to has the last word.
    if (QLineEdit* next = boxWidget(entry.SendTo))
        next->setFocus(Qt::OtherFocusReason);
}

void MainForm::boxLeft(BoxRef box)
{
    if (state_.leaveBox(box, readBoxes()))
        GenerateProgram();
    else if (box.Kind == BoxKind::Description)
        emit menuSetChanged();  // stored; the program text waits for the next rebuild
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A focused box claims keys such as Ctrl+A and Ctrl+C for itself;
        // the menu entries on those keys win in every box of this window.
        // Keys without an entry (Ctrl+V) keep their box meaning.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves of the focus inside the window count: switching to
        // another program and opening a menu leave the boxes alone. The
        // focus the window first opens with counts too.
        // Entering the menu bar (by Alt or by opening one of its menus) is
        // no move either: the box is still the one being edited.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool in = event->type() == QEvent::FocusIn;
        if (in && !hadFocus_)
            hadFocus_ = true;
        else if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                 reason == Qt::MenuBarFocusReason)
            return false;
        const BoxRef box = boxes_.value(watched, BoxRef{});
        if (box.Kind == BoxKind::None)
            return false;
        in ? boxEntered(box) : boxLeft(box);
        // A handler that sent the focus on: the box it left must not go on
        // acting as the focused one.
        return in && QApplication::focusWidget() != watched;
    }
    case QEvent::MouseButtonPress:
        if (watched == tiprogram->viewport())
            skipNextProgramRelease_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        // A double click is one click: its second press arrives as a press
        // and a double click, and its release toggles nothing.
        if (watched == tiprogram->viewport())
            skipNextProgramRelease_ = true;
        return false;
    case QEvent::MouseButtonRelease:
        if (watched == tiprogram->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (skipNextProgramRelease_)
                skipNextProgramRelease_ = false;
            else
                ToggleProgramSize();
        }
        return false;
    default:
        return false;
    }
}

// ---- the program box, the kinds, the clipboard ----

void MainForm::ToggleProgramSize()
{
    const QRect normal = twipsRect(kProgramLeft, kProgramTop, kProgramWidth, kProgramHeight);
    if (tiprogram->height() == normal.height()) {
        tiprogram->setGeometry(twipsRect(kProgramLeft, kProgramTopEnlarged, kProgramWidth, kProgramHeightEnlarged));
        tiprogram->raise();  // over the edit boxes and the panel
    } else {
        tiprogram->setGeometry(normal);
    }
}

void MainForm::selectKind(int k)
{
    // Rebuilt at once, so the text always matches the button just chosen.
    state_.Kind = static_cast<ToolbarKind>(k);
    GenerateProgram();  // announces the change
}

void MainForm::CopyToClipboard()
{
    // As a click on the button, whose press takes the focus from the box
    // being typed in: what the focused box holds is stored first (F7 and
    // the menu entry leave the focus where it is). With the focus in the
    // program box, its hand edits are copied as they stand.
    commitFocusedBox();
    // The box as it stands, edits included, as the single bytes it holds.
    CopyCalcBytes(tiprogram->bytes());
}

// ---- the menu bar's own entries ----

void MainForm::NewMenuSet()
{
    if (!confirmDiscardChanges())
        return;
    ClearMenuSet();
    setWindowTitle(QString::fromStdString(WindowCaption({})));
}

void MainForm::ExitProgram()
{
    // A changed set is not lost without a question.
    if (!confirmDiscardChanges())
        return;
    // Ends the event loop without closing any window: no close handler runs
    // and nothing is saved.
    hide();
    QCoreApplication::exit(0);
}

QString MainForm::linkscopePath() const
{
    if (!linkscopePath_.isEmpty())
        return linkscopePath_;
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("linkscope.exe");
#else
    const QString name = QStringLiteral("linkscope");
#endif
    // Beside this program, never from the search path or the current folder.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void MainForm::setLinkscopePath(const QString& path)
{
    linkscopePath_ = path;
}

void MainForm::StartLinkscope()
{
#ifdef Q_OS_WIN
    // Linkscope is not built for Windows: its start page opens in the
    // system's browser instead.
    const QUrl start(QString::fromStdString(
        linkscope::Address(linkscope::DefaultEndpoints(), linkscope::Link::StartPage)));
    if (!QDesktopServices::openUrl(start))
        QMessageBox::warning(this, kCaption, tr("The start page could not be opened.\n\n%1").arg(start.toString()));
    return;
#endif
    const QString path = linkscopePath();
    QString reason;
    if (!QFileInfo(path).isFile()) {
        reason = tr("The file does not exist.");
    } else {
        QProcess process;
        process.setProgram(path);
        process.setArguments({});
        if (process.startDetached())
            return;
        reason = process.errorString();
    }
    QMessageBox::warning(this, kCaption,
                         tr("Linkscope could not be started.\n\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
}

bool MainForm::confirmDiscardChanges()
{
    commitFocusedBox();
    if (!state_.setChanged())
        return true;
    QMessageBox ask(QMessageBox::Warning, kCaption,
                    QString::fromUtf8(kSaveChangesQuestion.data(), static_cast<qsizetype>(kSaveChangesQuestion.size())),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setDefaultButton(QMessageBox::Save);
    ask.setEscapeButton(QMessageBox::Cancel);
    switch (ask.exec()) {
    case QMessageBox::Save:
        return saveForQuestion_ && saveForQuestion_() && !state_.setChanged();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainForm::setSaveForQuestion(std::function<bool()> save)
{
    saveForQuestion_ = std::move(save);
}

void MainForm::watchSessionEnd()
{
    // A change after the session's end was answered is asked about again.
    connect(this, &MainForm::menuSetChanged, this, [this] { mayGoUnasked_ = false; });
#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            // The session is asked for a question only when there is one.
            commitFocusedBox();
            if (state_.setChanged() && !endOfSession(manager.allowsInteraction()))
                manager.cancel();
            manager.release();
        });
    }
#endif
}

bool MainForm::endOfSession(bool mayAsk)
{
    if (!mayAsk)
        return true;
    if (!confirmDiscardChanges())
        return false;
    mayGoUnasked_ = true;
    return true;
}

void MainForm::closeEvent(QCloseEvent* event)
{
    // Closing by the close box or the system menu, or at the session's end.
    if (!mayGoUnasked_ && !confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    emit closing();
    QMainWindow::closeEvent(event);
}

}  // namespace barwright

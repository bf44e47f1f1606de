// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSessionManager>
#include <algorithm>

#include "ui/common/calcclipboard.h"
#include "ui/common/calcprogrambox.h"
#include "ui/common/calctext.h"
#include "ui/common/textcolour.h"
#include "ui/mainwindow/mainwindowparts.h"
#include "core/screen/screenrule.h"
#include "core/screen/twips.h"

namespace barwright {

using namespace mainwindow;

void MainWindow::startUp()
{
    move(0, 0);
    state_.toolsOpen = true;
    clearMenuSet();
    const int height = screenHeightTwips();
    for (const MenuCommandEntry& entry : kMenuCommands)
        setCommandEnabled(entry.command, enabledAtStartUp(entry.command, height));
    menuNameBox_->setFocus();
}

MainWindow::~MainWindow() = default;

int MainWindow::screenHeightTwips() const
{
    if (screenHeightTwips_)
        return *screenHeightTwips_;
    const QScreen* shown = screen();
    return shown ? pixelsToTwips(shown->geometry().height(), logicalDpiY()) : 0;
}

void MainWindow::setScreenHeightTwips(std::optional<int> twips)
{
    screenHeightTwips_ = twips;
}

// ---- operations other windows call ----

void MainWindow::clearEditBoxes()
{
    menuNameBox_->clear();
    for (int i = 1; i <= kEditedItems; ++i)
        itemBoxes_[i]->clear();
    for (int d = 1; d <= kDescriptions; ++d)
        descriptionBoxes_[d]->clear();
}

void MainWindow::clearMenuSet()
{
    clearEditBoxes();
    state_.clearMenuSet();
    itemNumberBox_->setText(QStringLiteral("1"));
    emit menuSetCleared();  // the Save As window empties its name box
    programBox_->setBytes(kNoMenuEntered);
    showPanel(descriptionsPanel_);
    menuNumberLabel_->setText(QStringLiteral("1"));
    colourItems();
    emit menuSetChanged();
}

void MainWindow::storeCurrentMenu()
{
    EditorState::ItemTexts items;
    for (int i = 1; i <= kEditedItems; ++i)
        items[i] = glyphsToBytes(itemBoxes_[i]->text());
    state_.storeCurrentMenu(glyphsToBytes(menuNameBox_->text()), items);
    emit menuSetChanged();
}

void MainWindow::showCurrentMenu()
{
    const ToolbarMenu& menu = state_.set.current();
    setCalcText(menuNameBox_, toGlyphs(menu.title));
    for (int i = 1; i <= kEditedItems; ++i)
        setCalcText(itemBoxes_[i], toGlyphs(menu.items[i]));
    showDescriptionsOf(1);
}

void MainWindow::showPanel(QWidget* frame)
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

void MainWindow::cover(QWidget* frame)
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

void MainWindow::uncover()
{
    covered_ = false;
    for (QWidget* child : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(true);
}

void MainWindow::rebuildProgram()
{
    // The box is left alone when the text is the one it shows.
    programBox_->setBytes(state_.program());
    emit menuSetChanged();
}

void MainWindow::addPanel(QWidget* frame, PanelPlace place)
{
    panels_.push_back(frame);
    if (place == PanelPlace::Covering)
        coveringPanels_.push_back(frame);
    frame->hide();
}

void MainWindow::notifyMenuSetChanged()
{
    emit menuSetChanged();
}

void MainWindow::showMainScreen()
{
    showPage();
    showPanel(descriptionsPanel_);
    rebuildProgram();
    // The focus left with the covering screen: it goes back to the menu name.
    menuNameBox_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showDescriptionsPanel()
{
    showPanel(descriptionsPanel_);
}

void MainWindow::setCaptionFile(const std::string& fileName)
{
    state_.captionFile = fileName;
    setWindowTitle(QString::fromUtf8(windowCaption(fileName)));
}

QFont MainWindow::calcTextFont() const
{
    return menuNameBox_->font();
}

// ---- the menu bar ----

QAction* MainWindow::action(MenuCommand command) const
{
    return actions_[static_cast<std::size_t>(command)];
}

void MainWindow::setCommandEnabled(MenuCommand command, bool enabled)
{
    if (command == MenuCommand::RecentSets) {
        recentSetsAllowed_ = enabled;
        // The submenu itself, which takes its entry along.
        recentSetsMenu_->setEnabled(enabled && !recentSetsMenu_->isEmpty());
        return;
    }
    action(command)->setEnabled(enabled);
}

bool MainWindow::isCommandEnabled(MenuCommand command) const
{
    return action(command)->isEnabled();
}

void MainWindow::setCommandChecked(MenuCommand command, bool checked)
{
    action(command)->setChecked(checked);
}

void MainWindow::setEditScreenShowing(bool showing)
{
    const int height = screenHeightTwips();
    for (const MenuCommandEntry& entry : kMenuCommands) {
        const std::optional<bool> enabled = showing ? enabledOnEnteringEditScreen(entry.command)
                                                    : enabledOnLeavingEditScreen(entry.command, height);
        if (enabled)
            setCommandEnabled(entry.command, *enabled);
    }
}

void MainWindow::setRecentSets(const QStringList& paths)
{
    recentSetsMenu_->clear();
    int number = 0;
    for (const QString& path : paths) {
        ++number;
        // An "&" of the path shows as itself, not as a mnemonic mark.
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = recentSetsMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        entry->setObjectName(QStringLiteral("RecentSet%1").arg(number));
        connect(entry, &QAction::triggered, this, [this, path] { emit recentSetChosen(path); });
    }
    setCommandEnabled(MenuCommand::RecentSets, recentSetsAllowed_);
}

// ---- paging ----

void MainWindow::storeAndRebuildIfNamed()
{
    if (state_.storeIfNamed(readBoxes()))
        rebuildProgram();
}

void MainWindow::nextMenu()
{
    turnPage(&EditorState::pageNext);
}

void MainWindow::previousMenu()
{
    turnPage(&EditorState::pagePrevious);
}

void MainWindow::turnPage(bool (EditorState::*step)())
{
    // By button or by key alike: what the focused box holds is kept.
    commitFocusedBox();
    storeAndRebuildIfNamed();
    if ((state_.*step)())
        showPage();
}

void MainWindow::showPage()
{
    itemNumberBox_->setText(QString::number(state_.set.currentItem));
    showCurrentMenu();
    menuNumberLabel_->setText(QString::number(state_.set.currentMenu));
    colourItems();
    emit menuSetChanged();
}

void MainWindow::colourItems()
{
    const QColor normal = QApplication::palette(itemBoxes_[1]).color(QPalette::Text);
    for (int i = 1; i <= kEditedItems; ++i)
        setTextColour(itemBoxes_[i], i == state_.set.currentItem ? kRed : normal);
}

void MainWindow::showDescriptionsOf(int item)
{
    const auto& descriptions = state_.descriptionsOf(item);
    for (int d = 1; d <= kDescriptions; ++d)
        setCalcText(descriptionBoxes_[d], toGlyphs(descriptions[d]));
}

// ---- focus rules of the edit boxes ----

EditorState::Boxes MainWindow::readBoxes() const
{
    EditorState::Boxes b;
    b.title = glyphsToBytes(menuNameBox_->text());
    for (int i = 1; i <= kEditedItems; ++i)
        b.items[i] = glyphsToBytes(itemBoxes_[i]->text());
    for (int d = 1; d <= kDescriptions; ++d)
        b.descriptions[d] = glyphsToBytes(descriptionBoxes_[d]->text());
    return b;
}

QLineEdit* MainWindow::boxWidget(BoxRef box) const
{
    switch (box.kind) {
    case BoxKind::Title:
        return menuNameBox_;
    case BoxKind::Item:
        return box.number >= 1 && box.number <= kEditedItems ? itemBoxes_[box.number] : nullptr;
    case BoxKind::Description:
        return box.number >= 1 && box.number <= kDescriptions ? descriptionBoxes_[box.number] : nullptr;
    case BoxKind::None:
        break;
    }
    return nullptr;
}

BoxRef MainWindow::focusedBox() const
{
    return boxes_.value(focusWidget(), BoxRef{});
}

void MainWindow::commitFocusedBox()
{
    const BoxRef box = focusedBox();
    if (box.kind != BoxKind::None)
        boxLeft(box);
}

void MainWindow::boxEntered(BoxRef box)
{
    const EditorState::Entry entry = state_.enterBox(box, readBoxes());
    if (!entry.prompt.empty())
        promptLine_->setText(QString::fromUtf8(entry.prompt.data(), static_cast<qsizetype>(entry.prompt.size())));
    if (entry.itemSelected) {
        itemNumberBox_->setText(QString::number(state_.set.currentItem));
        showDescriptionsOf(state_.set.currentItem);
        colourItems();
        emit currentItemChanged();
    }
    // The prompt is written before the focus moves, so the rule of the box
    // the focus goes to has the last word.
    if (QLineEdit* next = boxWidget(entry.sendTo))
        next->setFocus(Qt::OtherFocusReason);
}

void MainWindow::boxLeft(BoxRef box)
{
    if (state_.leaveBox(box, readBoxes()))
        rebuildProgram();
    else if (box.kind == BoxKind::Description)
        emit menuSetChanged();  // stored; the program text waits for the next rebuild
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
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
        if (box.kind == BoxKind::None)
            return false;
        in ? boxEntered(box) : boxLeft(box);
        // A handler that sent the focus on: the box it left must not go on
        // acting as the focused one.
        return in && QApplication::focusWidget() != watched;
    }
    case QEvent::MouseButtonPress:
        if (watched == programBox_->viewport())
            skipNextProgramRelease_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        // A double click is one click: its second press arrives as a press
        // and a double click, and its release toggles nothing.
        if (watched == programBox_->viewport())
            skipNextProgramRelease_ = true;
        return false;
    case QEvent::MouseButtonRelease:
        if (watched == programBox_->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (skipNextProgramRelease_)
                skipNextProgramRelease_ = false;
            else
                toggleProgramSize();
        }
        return false;
    default:
        return false;
    }
}

// ---- the program box, the kinds, the clipboard ----

void MainWindow::toggleProgramSize()
{
    const QRect normal = twipsRect(kProgramLeft, kProgramTop, kProgramWidth, kProgramHeight);
    if (programBox_->height() == normal.height()) {
        programBox_->setGeometry(twipsRect(kProgramLeft, kProgramTopEnlarged, kProgramWidth, kProgramHeightEnlarged));
        programBox_->raise();  // over the edit boxes and the panel
    } else {
        programBox_->setGeometry(normal);
    }
}

void MainWindow::selectKind(int k)
{
    // Rebuilt at once, so the text always matches the button just chosen.
    state_.kind = static_cast<ToolbarKind>(k);
    rebuildProgram();  // announces the change
}

void MainWindow::chooseKind(ToolbarKind kind)
{
    kindButtons_[static_cast<std::size_t>(kind)]->click();
}

void MainWindow::copyToClipboard()
{
    // As a click on the button, whose press takes the focus from the box
    // being typed in: what the focused box holds is stored first (F7 and
    // the menu entry leave the focus where it is). With the focus in the
    // program box, its hand edits are copied as they stand.
    commitFocusedBox();
    // The box as it stands, edits included, as the single bytes it holds.
    copyCalcBytes(programBox_->bytes());
}

// ---- the menu bar's own entries ----

void MainWindow::newMenuSet()
{
    if (!confirmDiscardChanges())
        return;
    clearMenuSet();
    setCaptionFile({});
}

void MainWindow::exitProgram()
{
    // A changed set is not lost without a question.
    if (!confirmDiscardChanges())
        return;
    // Ends the event loop without closing any window: no close handler runs
    // and nothing is saved.
    hide();
    QCoreApplication::exit(0);
}

bool MainWindow::confirmDiscardChanges()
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

void MainWindow::setSaveForQuestion(std::function<bool()> save)
{
    saveForQuestion_ = std::move(save);
}

void MainWindow::watchSessionEnd()
{
    // A change after the session's end was answered is asked about again.
    connect(this, &MainWindow::menuSetChanged, this, [this] { mayGoUnasked_ = false; });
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

bool MainWindow::endOfSession(bool mayAsk)
{
    if (!mayAsk)
        return true;
    if (!confirmDiscardChanges())
        return false;
    mayGoUnasked_ = true;
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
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

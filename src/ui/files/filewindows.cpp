// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/filewindows.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "core/screen/twips.h"
#include "core/files/regularfile.h"

namespace barwright {

void refreshFileListing(QListWidget* list)
{
    list->clear();
    // Hidden files too: a set saved under an empty name is the file ".dat".
    const QStringList names = QDir::current().entryList({QStringLiteral("*.dat")},
                                                        QDir::Files | QDir::Hidden,
                                                        QDir::Name | QDir::IgnoreCase);
    // Only files that can be read: a name that stands for a device, a pipe
    // or a folder (or a link to one) is not listed.
    for (const QString& name : names) {
        if (isRegularFile(QFile::encodeName(name).toStdString()))
            list->addItem(name);
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

QString selectedFileName(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

FileWindow::FileWindow(QWidget* parent, const QString& caption, int widthTwips, int heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(caption);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(0, 0, widthTwips, heightTwips).size());

    fileListing = new QListWidget(this);
    fileListing->setObjectName(QStringLiteral("FileListing"));
    fileListing->setSelectionMode(QAbstractItemView::SingleSelection);
    fileListing->setGeometry(twips(0, 0, 2295, 2820));
    refreshFileListing(fileListing);
}

QRect FileWindow::twips(int left, int top, int width, int height) const
{
    const int dx = logicalDpiX();
    const int dy = logicalDpiY();
    return QRect(twipsToPixels(left, dx), twipsToPixels(top, dy), twipsToPixels(width, dx),
                 twipsToPixels(height, dy));
}

void FileWindow::reject()
{
    hide();
}

void FileWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

OpenFileWindow::OpenFileWindow(QWidget* parent) : FileWindow(parent, QStringLiteral("Open File"), 3615, 2850)
{
    setObjectName(QStringLiteral("OpenFile"));
    openButton = button(this, "CommandLoad", QStringLiteral("Open"), twips(2640, 360, 735, 315));
    openButton->setToolTip(QStringLiteral("Open selected file from disk"));
    deleteButton = button(this, "DeleteFileCmd", QStringLiteral("Delete"), twips(2640, 840, 735, 315));
    deleteButton->setToolTip(QStringLiteral("Delete selected file from disk"));
    cancelButton = button(this, "ExitLoad", QStringLiteral("Cancel"), twips(2640, 1320, 735, 315));
    // Enter on a name, or a double click on it, opens it as the Open button
    // does (and does nothing while that button is disabled).
    connect(fileListing, &QListWidget::itemActivated, openButton, &QPushButton::click);
}

SaveAsWindow::SaveAsWindow(QWidget* parent) : FileWindow(parent, QStringLiteral("Save As"), 4590, 2850)
{
    setObjectName(QStringLiteral("SaveAs"));
    saveButton = button(this, "Command1", QStringLiteral("Save As"), twips(2640, 360, 855, 315));
    cancelButton = button(this, "ExitLoad", QStringLiteral("Cancel"), twips(3600, 360, 735, 315));
    fileNameBox = new QLineEdit(this);
    fileNameBox->setObjectName(QStringLiteral("FileNameTxt"));
    fileNameBox->setGeometry(twips(2640, 840, 1695, 285));
    fileNameBox->setMaxLength(32767);  // the box has no limit of its own
    saveButton->setDefault(true);          // Enter in the name box saves
    fileNameBox->setFocus();             // typing goes to the name
}

}  // namespace barwright

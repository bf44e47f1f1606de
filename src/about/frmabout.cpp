// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/frmabout.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "about/aboutinfo.h"
#include "about/captionfit.h"
#include "about/sysinfoplatform.h"

namespace about {

namespace {

constexpr int kTwipsPerInch = 1440;

// Rounds to the nearest pixel: 5654 twips at 96 dpi is 542784 + 720 = 543504, and over 1440 that
// gives 377.
int toPixels(int twips, int dpi)
{
    return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
}


void setLabelColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

frmAbout::frmAbout(const AboutInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      title_(info.title)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(false);
    setWindowTitle(QString::fromUtf8(AboutCaption(info.title.toStdString())));

    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    // Each edge is converted on its own and the size is taken as their difference, so controls
    // that touch in twips also touch in pixels. Left 1050 and width 3885 at 96 dpi give x 70 and a
    // right edge of 329, so the width is 259.
    auto place = [&](QWidget* widget, int left, int top, int width, int height) {
        const int x = toPixels(left, dpiX);
        const int y = toPixels(top, dpiY);
        widget->setGeometry(x, y, toPixels(left + width, dpiX) - x, toPixels(top + height, dpiY) - y);
    };
    setFixedSize(toPixels(5730, dpiX), toPixels(3555, dpiY));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // A null icon falls back to the application's window icon, and where that is null too, to the
    // style's computer icon.
    QIcon icon = info.icon.isNull() ? QApplication::windowIcon() : info.icon;
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    picIcon->setPixmap(icon.pixmap(32, 32));
    place(picIcon, 240, 240, 540, 540);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblTitle = new QLabel(info.title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // The text colour is set to black through the palette, whatever the style's colour scheme.
    setLabelColour(lblTitle, Qt::black);
    place(lblTitle, 1050, 240, 3885, 480);

    lblVersion = new QLabel(QString::fromUtf8(VersionLine(info.version.toStdString())), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    place(lblVersion, 1050, 780, 3885, 225);

    lblDescription = new QLabel(
        QString::fromStdString(DescriptionForSystem(info.description.toStdString(), RunningSystemName())), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLabelColour(lblDescription, Qt::black);
    place(lblDescription, 1050, 1125, 3885, 1170);

    // The etched separator: a grey stroke with a white one under it.
    Line1_1 = new QFrame(this);
    Line1_1->setObjectName(QStringLiteral("Line1_1"));
    Line1_1->setAutoFillBackground(true);
    {
        QPalette palette = Line1_1->palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        Line1_1->setPalette(palette);
    }
    Line1_1->setGeometry(toPixels(90, dpiX), toPixels(2445, dpiY), toPixels(5654, dpiX) - toPixels(90, dpiX), 1);

    Line1_0 = new QFrame(this);
    Line1_0->setObjectName(QStringLiteral("Line1_0"));
    Line1_0->setAutoFillBackground(true);
    {
        QPalette palette = Line1_0->palette();
        palette.setColor(QPalette::Window, Qt::white);
        Line1_0->setPalette(palette);
    }
    // The white stroke starts on the row just under the grey one: bottom() is the last row the
    // grey stroke covers, so +1 is the next row.
    Line1_0->setGeometry(toPixels(105, dpiX), Line1_1->geometry().bottom() + 1,
                         toPixels(5654, dpiX) - toPixels(105, dpiX), 2);

    lblDisclaimer = new QLabel(QString::fromUtf8(kContactLine), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLabelColour(lblDisclaimer, Qt::black);
    place(lblDisclaimer, 255, 2625, 3870, 825);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);  // Enter; Esc closes the box as well
    place(cmdOK, 4245, 2625, 1260, 345);
    // close() here also deletes the box, once ShowAbout has set WA_DeleteOnClose.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Without this, System Info would become the default button while it has focus, and Enter
    // would start the program instead of closing the box.
    cmdSysInfo->setAutoDefault(false);
    place(cmdSysInfo, 4260, 3075, 1245, 345);
    // The captions are fitted after placing, because the room a caption gets is read from the
    // button's geometry, which must be set by then.
    FitCaption(cmdOK);
    FitCaption(cmdSysInfo);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::setSystem(std::unique_ptr<Registry> registry, std::unique_ptr<ProgramStarter> starter)
{
    registry_ = std::move(registry);
    starter_ = std::move(starter);
}

void frmAbout::StartSysInfo()
{
    // The system's registry and starter are made only at the first click, so a pair handed to
    // setSystem before then is used instead.
    if (!registry_)
        registry_ = SystemRegistry();
    if (!starter_)
        starter_ = SystemProgramStarter();
    // The call is qualified so that it reaches the free function rather than this slot of the same
    // name.
    if (about::StartSysInfo(*registry_, *starter_))
        return;
    // The message carries the program's title and blocks until OK is pressed; it is destroyed on
    // return.
    QMessageBox message(QMessageBox::NoIcon, title_, QString::fromUtf8(kSysInfoUnavailable), QMessageBox::Ok,
                        this);
    message.exec();
}

frmAbout* ShowAbout(const AboutInfo& info)
{
    // The QPointer empties itself when the box is deleted on close, which is how a later call
    // knows to make a fresh box.
    static QPointer<frmAbout> box;
    if (box) {
        box->show();
        box->raise();
        box->activateWindow();
        return box;
    }
    box = new frmAbout(info);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Centred on the screen of the window that asked for it.
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without an active window, as when no window of the program has focus, the primary screen is
    // used.
    if (QWidget* active = QApplication::activeWindow())
        screen = active->screen();
    // primaryScreen can be null when no screen is attached; the box then shows wherever the window
    // system places it.
    if (screen) {
        QRect frame = box->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box->move(frame.topLeft());
    }
    box->show();
    return box;
}

}  // namespace about

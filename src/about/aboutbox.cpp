// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/aboutbox.h"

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

AboutBox::AboutBox(const AboutInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      title_(info.title)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(false);
    setWindowTitle(QString::fromUtf8(aboutCaption(info.title.toStdString())));

    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    auto place = [&](QWidget* widget, int left, int top, int width, int height) {
        const int x = toPixels(left, dpiX);
        const int y = toPixels(top, dpiY);
        widget->setGeometry(x, y, toPixels(left + width, dpiX) - x, toPixels(top + height, dpiY) - y);
    };
    setFixedSize(toPixels(5730, dpiX), toPixels(3555, dpiY));

    iconLabel_ = new QLabel(this);
    iconLabel_->setObjectName(QStringLiteral("picIcon"));
    QIcon icon = info.icon.isNull() ? QApplication::windowIcon() : info.icon;
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    iconLabel_->setPixmap(icon.pixmap(32, 32));
    place(iconLabel_, 240, 240, 540, 540);
    iconLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    titleLabel_ = new QLabel(info.title, this);
    titleLabel_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = titleLabel_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    titleLabel_->setFont(titleFont);
    setLabelColour(titleLabel_, Qt::black);
    place(titleLabel_, 1050, 240, 3885, 480);

    versionLabel_ = new QLabel(QString::fromUtf8(versionLine(info.version.toStdString())), this);
    versionLabel_->setObjectName(QStringLiteral("lblVersion"));
    place(versionLabel_, 1050, 780, 3885, 225);

    descriptionLabel_ = new QLabel(
        QString::fromStdString(descriptionForSystem(info.description.toStdString(), runningSystemName())), this);
    descriptionLabel_->setObjectName(QStringLiteral("lblDescription"));
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLabelColour(descriptionLabel_, Qt::black);
    place(descriptionLabel_, 1050, 1125, 3885, 1170);

    // The etched separator: a grey stroke with a white one under it.
    lowerLine_ = new QFrame(this);
    lowerLine_->setObjectName(QStringLiteral("Line1_1"));
    lowerLine_->setAutoFillBackground(true);
    {
        QPalette palette = lowerLine_->palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        lowerLine_->setPalette(palette);
    }
    lowerLine_->setGeometry(toPixels(90, dpiX), toPixels(2445, dpiY), toPixels(5654, dpiX) - toPixels(90, dpiX), 1);

    upperLine_ = new QFrame(this);
    upperLine_->setObjectName(QStringLiteral("Line1_0"));
    upperLine_->setAutoFillBackground(true);
    {
        QPalette palette = upperLine_->palette();
        palette.setColor(QPalette::Window, Qt::white);
        upperLine_->setPalette(palette);
    }
    upperLine_->setGeometry(toPixels(105, dpiX), lowerLine_->geometry().bottom() + 1,
                         toPixels(5654, dpiX) - toPixels(105, dpiX), 2);

    disclaimerLabel_ = new QLabel(QString::fromUtf8(kContactLine), this);
    disclaimerLabel_->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimerLabel_->setWordWrap(true);
    disclaimerLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimerLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLabelColour(disclaimerLabel_, Qt::black);
    place(disclaimerLabel_, 255, 2625, 3870, 825);

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);  // Enter; Esc closes the box as well
    place(okButton_, 4245, 2625, 1260, 345);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::close);

    sysInfoButton_ = new QPushButton(tr("&System Info..."), this);
    sysInfoButton_->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfoButton_->setAutoDefault(false);
    place(sysInfoButton_, 4260, 3075, 1245, 345);
    fitCaption(okButton_);
    fitCaption(sysInfoButton_);
    connect(sysInfoButton_, &QPushButton::clicked, this, &AboutBox::startSysInfo);

    okButton_->setFocus();
}

AboutBox::~AboutBox() = default;

void AboutBox::setSystem(std::unique_ptr<Registry> registry, std::unique_ptr<ProgramStarter> starter)
{
    registry_ = std::move(registry);
    starter_ = std::move(starter);
}

void AboutBox::startSysInfo()
{
    if (!registry_)
        registry_ = systemRegistry();
    if (!starter_)
        starter_ = systemProgramStarter();
    if (about::startSysInfo(*registry_, *starter_))
        return;
    QMessageBox message(QMessageBox::NoIcon, title_, QString::fromUtf8(kSysInfoUnavailable), QMessageBox::Ok,
                        this);
    message.exec();
}

AboutBox* showAbout(const AboutInfo& info)
{
    static QPointer<AboutBox> box;
    if (box) {
        box->show();
        box->raise();
        box->activateWindow();
        return box;
    }
    box = new AboutBox(info);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Centred on the screen of the window that asked for it.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (QWidget* active = QApplication::activeWindow())
        screen = active->screen();
    if (screen) {
        QRect frame = box->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box->move(frame.topLeft());
    }
    box->show();
    return box;
}

}  // namespace about

// SPDX-License-Identifier: GPL-3.0-or-later
// The about box both programs show: icon, title, version, description, the
// contact line, OK and "&System Info...".
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <memory>

#include "about/sysinfo.h"

class QLabel;
class QFrame;
class QPushButton;

namespace about {

struct AboutInfo {
    QString title;        // the program's title, "Barwright"
    QString version;      // "major.minor.revision", as the build numbers it
    QString description;  // shown as given, trailing blank and all, but for the
                          // running system's name in place of "for Windows"
    QIcon icon;           // empty: the application's window icon
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const AboutInfo& info, QWidget* parent = nullptr);
    ~AboutBox() override;

    // The registry and program starter System Info uses; the running
    // system's unless replaced.
    void setSystem(std::unique_ptr<Registry> registry, std::unique_ptr<ProgramStarter> starter);

public slots:
    // Starts the system-information program, or says that it cannot.
    void startSysInfo();

private:
    QString title_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<ProgramStarter> starter_;

    QLabel* iconLabel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QFrame* upperLine_ = nullptr;
    QFrame* lowerLine_ = nullptr;
    QLabel* disclaimerLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* sysInfoButton_ = nullptr;
};

// Shows the program's one about box: made on first use, parentless and not
// modal, so that it outlives the window that asked for it and keeps the
// program running until it is closed. While it is open, calling this again
// only brings it to the front. OK, Enter, Esc and the close box close and
// delete it; the next call makes a fresh one. Returns the box.
AboutBox* showAbout(const AboutInfo& info);

}  // namespace about

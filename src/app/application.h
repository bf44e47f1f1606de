// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root of Barwright: makes the windows, wires them to the
// main window and runs start-up. The windows of one subsystem never reach
// into those of another; what they need of each other is connected here.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "core/editscreen/masterlist.h"
#include <optional>

class QAction;
class QMenu;

namespace barwright {

class EditScreen;
struct ImportedProgram;
class MainWindow;
class MenuSetFiles;
class ToolbarPreviewWindow;
class Palettes;

// How the program starts. Left empty, the program asks the system.
struct StartOptions {
    std::optional<int> screenHeightTwips;  // the screen's height for the screen rule
    QString shippedData;                   // the data files that come with the program
    // The menu-set file to open (`barwright FILE.dat`): its folder becomes
    // the working folder before anything is read.
    QString setFile;
    // Where the recent sets are kept; empty: the user's settings.
    QString settingsFile;
};

class Application : public QObject {
    Q_OBJECT

public:
    // Makes and wires every window and runs start-up; nothing is shown yet.
    explicit Application(const StartOptions& options = {});
    ~Application() override;

    MainWindow& mainWindow() { return *main_; }
    MenuSetFiles& files() { return *files_; }
    Palettes& palettes()
    {
        finishStartUp();
        return *palettes_;
    }
    // The edit screen, made when first needed; the master item list it
    // works on is read at start-up.
    EditScreen& editScreen();
    MasterList& masterList()
    {
        finishStartUp();
        return master_;
    }

    // The steps of start-up the main window's first frame does not wait
    // for: the symbol list, the master item list, then the palette windows
    // or the panels' lists. They run right after that frame is painted, in
    // that order; this runs them at once when they have not run yet.
    void finishStartUp();

    // The "Toolbar Preview" window while it is open; it exists only then.
    ToolbarPreviewWindow* preview() const;

    // The warning start-up has for standard error (one line, with its line
    // end) when the set file it was given could not be read; empty
    // otherwise.
    const QString& startWarning() const { return startWarning_; }

    // Help > "User Guide"'s window while it is open.
    QWidget* userGuide() const { return userGuide_.data(); }

    // Help > "Online Help / Linkscope" starts the companion browser: by
    // default the file linkscope (linkscope.exe on Windows) in the folder
    // of this program.
    QString linkscopePath() const;
    void setLinkscopePath(const QString& path);

    // Calculator > "Export Program File...": the focused box is stored
    // first, as any action that writes the set does. `nativeDialog` false
    // uses Qt's own save window.
    void exportProgram(bool nativeDialog = true);

    // File > "Import Program..." and Calculator > "Import from Clipboard":
    // the program read replaces the set as Open does and its kind is
    // selected; a refused program leaves the set as it was, and the user
    // is told why. `nativeDialog` false uses Qt's own open window.
    void importProgram(bool nativeDialog = true);
    void importFromClipboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectFileEntries();
    void openStartFile(const QString& path);
    void rememberSet(const QString& path);
    void fillRecentSets();
    QStringList recentSets() const;
    void showUserGuide();
    void putImported(const ImportedProgram& program, const QString& fileName);
    void showAbout();
    void startLinkscope();
    void showPreview(bool on);
    void updatePreview();

    std::unique_ptr<MainWindow> main_;
    MenuSetFiles* files_ = nullptr;  // owned by this object
    MasterList master_;
    EditScreen* editScreen_ = nullptr;  // owned by the main window
    QPointer<ToolbarPreviewWindow> preview_;
    Palettes* palettes_ = nullptr;   // owned by this object
    QString settingsFile_;
    QString startWarning_;
    std::filesystem::path masterFile_;  // the start-up folder's, for good
    bool startUpFinished_ = false;
    bool finishQueued_ = false;
    QString linkscopePath_;
    QPointer<QWidget> userGuide_;
};

}  // namespace barwright

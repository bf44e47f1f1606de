// The composition root of Barwright: makes the windows, wires them to the
// main window and runs start-up. The windows of one subsystem never reach
// into those of another; what they need of each other is connected here.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "editscreen/masterlist.h"
#include <optional>

namespace barwright {

class EditScreen;
struct ImportedProgram;
class MainForm;
class MenuSetFiles;
class ToolbarPreviewWindow;
class Palettes;

// How the program starts. Left empty, the program asks the system.
struct StartOptions {
    std::optional<int> screenHeightTwips;  // the screen's height for the screen rule
    QString shippedData;                   // the data files that come with the program
};

class Application : public QObject {
    Q_OBJECT

public:
    // Makes and wires every window and runs start-up; nothing is shown yet.
    explicit Application(const StartOptions& options = {});
    ~Application() override;

    MainForm& mainForm() { return *main_; }
    MenuSetFiles& files() { return *files_; }
    Palettes& palettes() { return *palettes_; }
    // The edit screen, made when first needed; the master item list it
    // works on is read at start-up.
    EditScreen& editScreen();
    MasterList& masterList() { return master_; }

    // The "Toolbar Preview" window while it is open; it exists only then.
    ToolbarPreviewWindow* preview() const;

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

private:
    void putImported(const ImportedProgram& program, const QString& fileName);
    void showAbout();
    void showPreview(bool on);
    void updatePreview();

    std::unique_ptr<MainForm> main_;
    MenuSetFiles* files_ = nullptr;  // owned by this object
    MasterList master_;
    EditScreen* editScreen_ = nullptr;  // owned by the main window
    QPointer<ToolbarPreviewWindow> preview_;
    Palettes* palettes_ = nullptr;   // owned by this object
};

}  // namespace barwright

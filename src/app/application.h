// The composition root of Barwright: makes the windows, wires them to the
// main window and runs start-up. The windows of one subsystem never reach
// into those of another; what they need of each other is connected here.
#pragma once

#include <QObject>
#include <memory>

namespace barwright {

class MainForm;
class MenuSetFiles;

class Application : public QObject {
    Q_OBJECT

public:
    // Makes and wires every window and runs start-up; nothing is shown yet.
    Application();
    ~Application() override;

    MainForm& mainForm() { return *main_; }
    MenuSetFiles& files() { return *files_; }

private:
    std::unique_ptr<MainForm> main_;
    MenuSetFiles* files_ = nullptr;  // owned by this object
};

}  // namespace barwright

#pragma once

#include <memory>

class TMainForm;
class TfrmRepository;

// The menu's windows, made in start-up order: the main window, then the
// hidden holder of the page panels, handed to it, all with the program's
// icon. They go in shutdown order: the process-wide objects first, then the
// windows, the main window last, so its strip components go while its
// controls still exist.
class TMenuWindows {
public:
    TMenuWindows();
    ~TMenuWindows();
    TMenuWindows(const TMenuWindows&) = delete;
    TMenuWindows& operator=(const TMenuWindows&) = delete;

    TMainForm& MainForm() const { return *Form; }
    TfrmRepository& Repository() const { return *Holder; }

private:
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<TfrmRepository> Holder;
};

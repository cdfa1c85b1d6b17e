#pragma once

class TCanvas;
class TCategoryPage;
class TProgram;

// The detail area of the category page: fills its labels and marks from one
// program and paints the program's picture and uninstall mark into the page's
// background.
class TProgramDetails {
public:
    explicit TProgramDetails(TCategoryPage& page) : Page(page) {}

    // Without a program, Install is disabled and everything else keeps what it showed.
    void Show(const TProgram* program);

private:
    TCategoryPage& Page;
};

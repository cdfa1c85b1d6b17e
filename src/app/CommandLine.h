#pragma once

#include <QStringList>
#include <string>

#include "model/IndexSearch.h"

// What the command line asks for. Without arguments the menu opens its
// window; the other commands print and end without one.
struct TCommandLine {
    enum class TAction {
        OpenWindow,
        Search,     // print the records the index page would list for Query
        PrintText,  // --help, --version: Text on standard output, status 0
        Refuse,     // a bad option or value: Text on standard error, status 2
    };
    TAction Action = TAction::OpenWindow;
    TIndexQuery Query;  // code-page text, as the index holds it
    std::string Text;   // UTF-8
};

// `arguments` as the process got them, the program's name first.
TCommandLine ParseCommandLine(const QStringList& arguments);

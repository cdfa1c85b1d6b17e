#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "model/IndexSearch.h"

// What --shot presses before it takes the picture; -1: nothing of that kind.
struct TShotClicks {
    int Group = -1;                      // the group button of that number, from 0
    int Category = -1;                   // the tab of that number on the category page
    int Program = -1;                    // the row of that number in the program list
    std::optional<std::string> Keyword;  // typed on the index page and searched for; code-page text
};

// What the command line asks for. Without options the menu opens its window;
// the other commands print and end without one.
struct TCommandLine {
    enum class TAction {
        OpenWindow,
        Search,     // print the records the index page would list for Query
        Check,      // proofread the disc's files and print what is wrong
        Edit,       // open the disc in the editor window
        IndexAdd,   // replace disc DiscNumber's records of the index with the disc's programs
        Shot,       // render the window after ShotClicks into ShotFile, without a display
        PrintText,  // --help, --version: Text on standard output, status 0
        Refuse,     // a bad option or value: Text on standard error, status 2
    };
    TAction Action = TAction::OpenWindow;
    QString Directory;  // the disc's data directory; empty: the current one
    TIndexQuery Query;  // code-page text, as the index holds it
    QString ShotFile;
    TShotClicks ShotClicks;
    double ShotScale = 1;
    int DiscNumber = 0;
    QString IndexFile;  // empty: the disc's own index.tbl
    std::string Text;  // UTF-8
};

// `arguments` as the process got them, the program's name first.
TCommandLine ParseCommandLine(const QStringList& arguments);

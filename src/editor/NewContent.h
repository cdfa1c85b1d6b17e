#pragma once

#include <QIODevice>
#include <string>
#include <string_view>

#include "editor/SaveJournal.h"

class TSaveFolder;

// The new content of one file, written to its temporary file beside it and
// kept out of the file's place until the journal names it. It takes the print
// of what it writes, so that the journal can tell a complete temporary file
// from a cut or damaged one. A failed write is remembered and thrown by
// Finish: a writer need not check what each write returns.
class TNewContent : public QIODevice {
public:
    // `fileName` is the file the content is for; a file already there lends the new one its permissions.
    TNewContent(const TSaveFolder& folder, std::string fileName);
    ~TNewContent() override;

    // Puts everything written on the disk and closes the temporary file.
    TContentPrint Finish();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void WriteOut(std::string_view bytes);
    void Drain();

    std::string FileName;
    int Descriptor;
    std::string Pending;
    TContentPrint Print;
    std::size_t Unstarted = 0;  // bytes written since the disk was last set to work
    int Error = 0;
};

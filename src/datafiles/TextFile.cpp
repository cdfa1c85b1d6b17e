#include "datafiles/TextFile.h"

bool TTextFile::Open(const std::string& fileName) {
    Window = TLineCursor();
    LastWindow = false;
    if (File.Open(fileName)) return true;
    LastWindow = true;
    return false;
}

void TTextFile::Close() {
    File.Close();
    Window = TLineCursor();
    LastWindow = true;
}

void TTextFile::ThrowNotOpen() { throw EInOutError(kFileNotOpen); }

bool TTextFile::NextWindow() {
    if (LastWindow) return false;
    File.Consume(File.Window().size());
    if (!File.Fill()) {
        LastWindow = true;
        return false;
    }
    // Looked for once per block, so the line scan stays a plain search for CR.
    const std::string_view block = File.Window();
    const std::string_view data = DataOf(block);
    LastWindow = data.size() < block.size();
    Window = TLineCursor(data);
    return !Window.Eof();
}

// The next block overwrites this one, so the line is gathered piece by piece;
// an LF that belongs to a CR at the very end of a block starts the next one.
std::string_view TTextFile::ReadLineAcrossBlocks(const char* lineEnd) {
    Gathered.assign(Window.Position(), lineEnd);
    while (lineEnd == Window.Limit()) {
        Window.TakeLine(lineEnd);
        if (!NextWindow()) return Gathered;
        lineEnd = Window.LineEnd();
        Gathered.append(Window.Position(), lineEnd);
    }
    const bool lineEndMayGoOn = !LastWindow && Window.Limit() - lineEnd < 2;
    Window.TakeLine(lineEnd);
    if (lineEndMayGoOn && NextWindow()) Window.SkipLineFeed();
    return Gathered;
}

#include "DemoDisc.h"

#include "fixtures/DataFileWriter.h"
#include "toolkit/TextCodec.h"

// The second line is there to show that only the first one becomes the caption.
void WriteDemoCaption(const std::string& dir) {
    WriteBytes(dir + "caption.txt",
               EncodeText(QStringLiteral("Korvan 35 \u2013 veljača: đački kutak, šah, žive pozadine i ćaskanje\r\n"
                                         "Uredništvo: Zagreb, 2025.\r\n")));
}

#include "app/HeadStart.h"

#include "pages/PagePictures.h"
#include "shell/WindowPictures.h"

#include <fontconfig/fontconfig.h>

// In the order the window needs them.
THeadStart::THeadStart()
    : Worker([] {
          WindowPictures();
          FcInit();
          PagePictures();
      }) {}

THeadStart::~THeadStart() { Worker.join(); }

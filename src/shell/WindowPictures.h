#pragma once

#include <QImage>

// The built-in pictures of the window's own frame.
struct TWindowPictures {
    QImage BannerStrip;  // 32-bit: banners are painted into a copy of it, which that format takes fastest
    QImage LeftBar;
    QImage Icon;  // the program's, for the task bar and the window switcher
};

// Made once, at the first call.
const TWindowPictures& WindowPictures();

/*
 * A function-local static, so the three frame pictures are looked up once, at the first call.
 */
#include "shell/WindowPictures.h"

#include "toolkit/BuiltInPicture.h"

const TWindowPictures& WindowPictures() {
    static const TWindowPictures pictures{
        BuiltInPicture("bannerstrip"),
        BuiltInPicture("leftbar"),
        BuiltInPicture("icon"),
    };
    return pictures;
}

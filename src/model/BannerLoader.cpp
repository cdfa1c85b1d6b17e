/*
 * Fills the banners in two passes: one banner per table record, then one picture per banner read
 * in turn from the image file, so the pictures must sit in the file in the table's record order.
 */
#include "model/BannerLoader.h"

#include "datafiles/dbfile.h"
#include "model/Banners.h"
#include "model/PictureList.h"
#include "toolkit/WholeNumber.h"

#include <memory>

void LoadBanners(TBanners& banners, const std::string& dataDirectory, TLoadWatcher& watcher) {
    {
        // The braces end the table and its recordset before the picture file is opened.
        const std::string fileName = dataDirectory + "banners.tbl";
        const TTableFile table(fileName);
        const auto records = table.OpenRecordset(0);
        watcher.TableOpened(fileName, records->FieldNames());
        for (auto record = records->First(); record; record = records->Next()) {
            watcher.RecordTaken(fileName, *record);
            TBanner& banner = banners.AddNew();
            banner.SetHint(std::string(records->FieldValue("hint")));
            banner.SetAction(std::string(records->FieldValue("action")));
            // A missing or non-numeric duration reads as 0, which the banner takes as staying for
            // good.
            banner.SetDuration(ParseWholeNumber(records->FieldValue("duration")).value_or(0));
        }
    }
    // The picture file has to be there even when the table gave no banner.
    TPictureList pictures(dataDirectory + "banners.img", watcher);
    // The loop starts at index 0, so banners already in the list before this call also take a
    // picture, ahead of the new ones.
    for (std::int32_t i = 0; i < banners.Count(); ++i) {
        auto picture = std::make_unique<Bitmap>();
        pictures.ReadInto(*picture);
        banners.Items(i)->SetBitmap(std::move(picture));
    }
    pictures.Close();
}

#include "model/BannerLoader.h"

#include "datafiles/ImgListRW.h"
#include "datafiles/dbfile.h"
#include "model/Banners.h"
#include "toolkit/WholeNumber.h"

#include <memory>

void LoadBanners(TBanners& banners, const std::string& dataDirectory) {
    {
        const TTableFile table(dataDirectory + "banners.tbl");
        const auto records = table.OpenRecordset(0);
        for (auto record = records->First(); record; record = records->Next()) {
            TBanner& banner = banners.AddNew();
            banner.SetHint(records->FieldValue("hint"));
            banner.SetAction(records->FieldValue("action"));
            banner.SetDuration(ParseWholeNumber(records->FieldValue("duration")).value_or(0));
        }
    }
    // The picture file has to be there even when the table gave no banner.
    TImageListReader pictures(dataDirectory + "banners.img");
    pictures.Open();
    for (std::int32_t i = 0; i < banners.Count(); ++i) {
        auto picture = std::make_unique<Bitmap>();
        pictures.ReadBitmap(*picture);
        banners.Items(i)->SetBitmap(std::move(picture));
    }
    pictures.Close();
}

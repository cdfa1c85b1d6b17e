#pragma once

#include <QSpinBox>
#include <QWidget>

#include "editor/PictureField.h"
#include "editor/RecordList.h"
#include "editor/TextFields.h"

class TDiscDocument;
struct TTablePair;

// The "Banneri" tab: the banners in the order they take turns, and the hint,
// action, duration and picture of the chosen one.
class TBannerEditor : public QWidget {
    Q_OBJECT
public:
    explicit TBannerEditor(TDiscDocument& document, QWidget* parent = nullptr);
    TRecordList& Banners() { return List; }

    // Shows the document's banners, the chosen one at `row` when given.
    void Refresh(int row = -1);

private:
    void ShowBanner();
    // One edit of the banners; `row` is the banner chosen after it.
    void Change(const QString& text, const std::function<TTablePair(const TTablePair&)>& edit, int row);

    TDiscDocument& Document;
    TRecordList List;
    TTextField Hint;
    TTextField Action;
    QSpinBox Duration;
    TPictureField Picture;
};

#pragma once

#include <QComboBox>
#include <QWidget>

#include "editor/PictureField.h"
#include "editor/RecordList.h"
#include "editor/TextFields.h"

class TDiscDocument;
struct TDisc;

// The "Grupe" tab: the groups in the order of their buttons, and the name
// (the button's hint), page type and button picture of the chosen one. A
// group's own tables go wherever the group goes.
class TGroupEditor : public QWidget {
    Q_OBJECT
public:
    explicit TGroupEditor(TDiscDocument& document, QWidget* parent = nullptr);
    TRecordList& Groups() { return List; }

    void Refresh(int row = -1);

private:
    void ShowGroup();
    void Change(const QString& text, TDisc edited, int row);

    TDiscDocument& Document;
    TRecordList List;
    TTextField Name;
    QComboBox Type;
    TPictureField Picture;
};

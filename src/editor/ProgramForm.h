#pragma once

#include <QCheckBox>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/DiscFiles.h"
#include "editor/PictureField.h"

class TTextField;
class TWrappedTextField;

// Every field of one program by its place in the record: the texts as
// one-line edits (the description wrapped), the yes/no flags as check boxes,
// the set-up path chosen from a file inside the disc's folder, and the
// picture. Each editor is named after its field's name in the file.
class TProgramForm : public QWidget {
    Q_OBJECT
public:
    struct TChanges {
        std::function<void(int position, std::string value)> Value;
        std::function<void(TPictureRef picture)> Picture;
    };
    TProgramForm(std::string dataDirectory, TChanges changes, QWidget* parent = nullptr);
    ~TProgramForm() override;

    // The program's values and picture; the field names come from the table's header.
    void Show(const TStringList& fieldNames, const TStringList& values, const QImage& picture);

private:
    void ChoosePath();

    std::string DataDirectory;
    TChanges Changes;
    std::vector<QWidget*> Fields;  // by position, owned by the form's layout
    std::vector<QLabel*> Labels;
    std::string Path;
    TPictureField Picture;
};

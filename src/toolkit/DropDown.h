#pragma once

#include <QComboBox>

#include <functional>

// A drop-down list that takes no typed text. Enter on it, with its list
// closed, is handed to OnEnter, as the desktop's forms take Enter on a field
// for their default button.
class TDropDown : public QComboBox {
    Q_OBJECT
public:
    explicit TDropDown(QWidget* parent = nullptr);

    std::function<void()> OnEnter;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

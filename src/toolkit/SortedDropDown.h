#pragma once

#include <QComboBox>

// A drop-down list that takes no typed text and keeps its entries in the
// desktop's order, letter case ignored, wherever they are added.
class TSortedDropDown : public QComboBox {
    Q_OBJECT
public:
    explicit TSortedDropDown(QWidget* parent = nullptr);

    void AddItem(const QString& text);
};

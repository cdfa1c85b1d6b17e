#pragma once

#include <QDialog>
#include <QLineEdit>
#include <optional>
#include <string>

// The small dialog that asks for one line of text: a category's name, the
// caption. Text the files cannot hold keeps it open with the reason shown.
class TLineDialog : public QDialog {
    Q_OBJECT
public:
    TLineDialog(const QString& title, const QString& label, const std::string& text, QWidget* parent = nullptr);

    // The text as bytes once accepted; none when cancelled.
    static std::optional<std::string> Ask(QWidget* parent, const QString& title, const QString& label,
                                          const std::string& text = {});

    void accept() override;

private:
    QLineEdit Line;
    std::string Accepted;
};

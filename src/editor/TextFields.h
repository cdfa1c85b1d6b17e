#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <string>

// The editors of one value of a table: they show its code-page bytes and hand
// back what the user typed once it is done, as bytes a file can hold. Text a
// file cannot hold is refused there with a message that names it, and the
// editor shows the value as it was.
class TTextField : public QLineEdit {
    Q_OBJECT
public:
    // `field` is the value's field name in the file, the editor's accessible name.
    TTextField(const QString& field, std::function<void(std::string)> commit, QWidget* parent = nullptr);
    void SetValue(const std::string& bytes);

protected:
    bool event(QEvent* event) override;

private:
    void Finish();

    std::function<void(std::string)> Commit;
    std::string Value;
    bool Finishing = false;
};

// The same for a long text, shown wrapped; it is still one line in the file.
class TWrappedTextField : public QPlainTextEdit {
    Q_OBJECT
public:
    TWrappedTextField(const QString& field, std::function<void(std::string)> commit,
                      QWidget* parent = nullptr);
    void SetValue(const std::string& bytes);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<void(std::string)> Commit;
    std::string Value;
    bool Finishing = false;
};

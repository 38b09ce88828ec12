#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The text window of the answers: the information text, the comparison, the
// name-day lookup and the day-of-week tool fill it with their own caption
// and lines. Closing it in any way only hides it.
class TextWindow : public QDialog {
    Q_OBJECT

public:
    explicit TextWindow(QWidget* parent = nullptr);

    // Sets the caption, replaces the text with `lines`, one per line, and
    // shows the window modally with the focus on the text.
    void showText(const QString& title, const QStringList& lines);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* m_textView = nullptr;
    QPushButton* m_okButton = nullptr;
};

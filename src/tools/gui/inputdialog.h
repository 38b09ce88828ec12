#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

// The one-line input dialog of the calendar commands. The prompt is the
// caption, and OK checks the text by the caption's first word.
class InputDialog : public QDialog {
    Q_OBJECT

public:
    explicit InputDialog(QWidget* parent = nullptr);

    // Sets the prompt and the proposed text, focuses the edit and shows the
    // dialog modally; the text on OK, nothing on cancel.
    [[nodiscard]] std::optional<QString> askText(const QString& prompt, const QString& suggestion = {});

private:
    // OK: a text the prompt does not accept is answered with "Chybně zadané
    // datum." and the dialog stays open with the text as typed.
    void acceptIfValid();

    QLineEdit* m_textEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

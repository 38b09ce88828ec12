/*
 * Builds and runs a modal box in showBox; the public functions differ in the title, icon, buttons,
 * default and labels they hand to it. The yes-or-no functions return true for Yes alone, so any
 * other way of closing counts as a refusal. A process-wide answerer, when set, receives the
 * finished box in place of the user.
 */
#include "widgets/messagebox.h"

#include <QAbstractButton>

namespace {

MessageBox::Answerer& answerer()
{
    static MessageBox::Answerer instead;
    return instead;
}

// A button the box lacks is replaced by its escape button, or by NoButton when escapeButton()
// gives none.
QMessageBox::StandardButton answerOf(const QMessageBox& box, QMessageBox::StandardButton pressed)
{
    if (box.button(pressed))
        return pressed;
    if (QAbstractButton* escape = box.escapeButton())
        return box.standardButton(escape);
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton showBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const std::function<void(QMessageBox&)>& adjust = {})
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setObjectName(QStringLiteral("zprava"));
    // Runs once the standard buttons exist, because the caller's function fetches them with
    // button().
    if (adjust)
        adjust(box);
    // Plain text shows angle brackets in a message as they are; the default format would guess
    // whether the text is rich.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    if (answerer())
        return answerOf(box, answerer()(box));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void MessageBox::message(QWidget* parent, const QString& text)
{
    showBox(parent, applicationTitle, text, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBox::error(QWidget* parent, const QString& text)
{
    // «disk je plný» comes out as «Disk je plný.»; the emptiness check guards the access to the
    // first character.
    QString sentence = text.trimmed();
    // The file layer's texts («disk je plný») go inside sentences; alone they are one.
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(u'.'))
        sentence += u'.';
    showBox(parent, applicationTitle, sentence, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBox::question(QWidget* parent, const QString& text, bool yesByDefault)
{
    return showBox(parent, QStringLiteral("Rodokal"), text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
               yesByDefault ? QMessageBox::Yes : QMessageBox::No)
        == QMessageBox::Yes;
}

bool MessageBox::repairQuestion(QWidget* parent, const QString& text)
{
    const auto names = [](QMessageBox& box) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Opravit"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Jen číst"));
    };
    return showBox(parent, applicationTitle, text, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No, names)
        == QMessageBox::Yes;
}

// The parameter hides the function of the same name, hence the leading :: in the body.
void MessageBox::setAnswerer(Answerer answerer)
{
    ::answerer() = std::move(answerer);
}

/*
 * Builds a dialog around a text browser, which each showHelp fills anew with the page that
 * helpHtml makes of the plain text.
 */
#include "help/helpwindow.h"

#include "help/helptext.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Pár rad a pokynů"));
    setSizeGripEnabled(true);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpText"));
    m_browser->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zavřít"));
    // The Close button has the reject role and so emits rejected; reject hides the window, and
    // showHelp can show it again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    // About 80 characters a line and 30 lines, whatever the font and the screen.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 84, metrics.lineSpacing() * 34);
}

void HelpWindow::showHelp(const QString& text)
{
    m_browser->setHtml(helpHtml(text));
    // For a window that is already open show changes nothing, so the next two calls bring it to
    // the front. The focus lets the arrow keys scroll the text at once.
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}

/*
 * Starts the main window in a test folder, asks for help with F1 or triggers the "about" action,
 * and checks what opens. Addresses meant for the desktop are caught in one of two ways: init()
 * makes this object the handler of file addresses, and helpWithoutViewer() puts its own opener
 * into HelpCommands. Both write to m_opened, which is emptied before each test. The objects that
 * deal with expected or unwanted windows are created before the key press or trigger, so that they
 * are ready when a window appears.
 */
#include "help/aboutdialog.h"
#include "help/helpcommands.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "version.h"
#include "widgets/textwindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

// Qt Test runs private slots as tests, so open() is public to stay out of that list. It still has
// to be a slot, since QDesktopServices calls it by name.
class TestHelp : public QObject {
    Q_OBJECT

public slots:
    // The desktop's "open" for file addresses, caught instead of starting a viewer.
    void open(const QUrl& address) { m_opened << address; }

private slots:
    void init()
    {
        m_opened.clear();
        // The slot is given as text, so renaming open() would still compile but the addresses
        // would no longer arrive.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }

    void cleanup()
    {
        // The handler is registered for the whole process and must not outlast the test that needs
        // it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(noWindowLeft());
    }

    void helpFromCurrentFolder_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("file there") << true;
        QTest::newRow("file missing, still no message") << false;
    }

    void helpFromCurrentFolder()
    {
        QFETCH(bool, fileExists);
        MainWindowFixture window;
        if (fileExists)
            window.folder().addDataFile(QStringLiteral("rodokal.txt"));
        QVERIFY(window.start());
        QVERIFY(window.activate());
        // No window is expected. If one does appear, it is closed here so the test can go on, and
        // ran() reports it at the end.
        DialogAction noDialog([](QWidget& w) { w.close(); });
        QTest::keyClick(&window.window(), Qt::Key_F1);
        // Comparing the whole list also proves that exactly one address was opened. It is the same
        // in both rows, whether the file exists or not.
        QCOMPARE(m_opened,
            QList<QUrl> { QUrl::fromLocalFile(QDir(window.folder().path()).absoluteFilePath("rodokal.txt")) });
        QVERIFY(!noDialog.ran());
    }

    // Where the desktop has no viewer for .txt, the program's own window
    // shows the text, read-only; a missing file is named in the error box.
    void helpWithoutViewer_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("file there: own window") << true;
        QTest::newRow("file missing: error box") << false;
    }

    void helpWithoutViewer()
    {
        QFETCH(bool, fileExists);
        MainWindowFixture window;
        if (fileExists)
            window.folder().addDataFile(QStringLiteral("rodokal.txt"));
        // Returning false plays a desktop that could not open the file, while the address is still
        // recorded.
        HelpCommands::setUrlOpener([this](const QUrl& address) {
            m_opened << address;
            return false;
        });
        QVERIFY(window.start());
        QVERIFY(window.activate());
        MessageBoxes boxes;
        // The values are copied out here because the window is already closed when they are
        // compared.
        bool readOnly = false;
        QString title;
        QString text;
        DialogActionOf<TextWindow> check([&](TextWindow& textWindow) {
            const TextWindowControls controls(textWindow);
            readOnly = controls.textView->isReadOnly();
            title = textWindow.windowTitle();
            text = controls.textView->toPlainText();
            controls.okButton->click();
        });
        QTest::keyClick(&window.window(), Qt::Key_F1);
        // Removed before the first check, because a failing QCOMPARE leaves the function at once
        // and the opener would stay for later tests.
        HelpCommands::setUrlOpener({});
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(check.ran(), fileExists);
        // Exactly one of the two appears: the text window when the file exists, one message box
        // when it does not.
        QCOMPARE(boxes.shown().size(), fileExists ? 0 : 1);
        if (!fileExists) {
            QVERIFY(boxes.shown().first().text.contains(u"rodokal.txt"));
            return;
        }
        QVERIFY(readOnly);
        QCOMPARE(title, QStringLiteral("Pár rad a pokynů"));
        // Only the file's bytes are trimmed, so the window must show the text without blank space
        // at either end.
        QCOMPARE(text.toUtf8(), fileBytes(QStringLiteral("rodokal.txt")).trimmed());
    }

    void about()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        QString title, name, version, button;
        bool hasIcon = false;
        bool escCloses = false;
        DialogActionOf<AboutDialog> showBox([&](AboutDialog& box) {
            const AboutDialogControls c(box);
            title = box.windowTitle();
            name = c.productNameLabel->text();
            version = c.versionLabel->text();
            button = c.okButton->text();
            hasIcon = !c.iconLabel->pixmap().isNull();
            QTest::keyClick(&box, Qt::Key_Escape);
            // Read straight after Escape, still inside the action, so that key is what closed the
            // box.
            escCloses = !box.isVisible();
        });
        QVERIFY(window.trigger("Oprogramu1"));
        QVERIFY(showBox.ran());
        QVERIFY(!showBox.closedByForce());
        QCOMPARE(title, QStringLiteral("O programu"));
        QCOMPARE(name, QStringLiteral("Rodokal"));
        // The two literals are joined at compile time, so RODOKAL_VERSION must be a string
        // literal.
        QCOMPARE(version, QStringLiteral("Verze " RODOKAL_VERSION));
        QCOMPARE(button, QStringLiteral("OK"));
        QVERIFY(hasIcon);
        QVERIFY(escCloses);
        QVERIFY(window.action("Oprogramu1")->shortcut().isEmpty());
    }

private:
    QList<QUrl> m_opened;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"

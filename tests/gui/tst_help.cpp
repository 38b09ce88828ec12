#include "desktop/datafolder.h"
#include "help/aboutdialog.h"
#include "help/helptext.h"
#include "help/helpwindow.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

class TestHelp : public QObject {
    Q_OBJECT

public slots:
    // The desktop's "open" for file addresses, caught instead of starting a file manager.
    void open(const QUrl& address) { m_opened << address; }

private slots:
    void init()
    {
        m_opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(noWindowLeft());
    }

    void helpHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("hard-wrapped paragraph joined")
            << "Rodokal je malý\nadresář narozenin.\n\nDruhý odstavec."
            << "<p>Rodokal je malý adresář narozenin.</p>\n<p>Druhý odstavec.</p>\n";
        QTest::newRow("headings by their underline")
            << "RODOKAL\n=======\n\nSoubory\n-------\nText."
            << "<h1>RODOKAL</h1>\n<h2>Soubory</h2>\n<p>Text.</p>\n";
        QTest::newRow("indented lines keep their lines and blanks")
            << "Soubory:\n  database.dat   seznam osob\n  svatky.txt     kalendář\nDalší text."
            << "<p>Soubory:</p>\n<pre>  database.dat   seznam osob\n  svatky.txt     kalendář</pre>\n"
               "<p>Další text.</p>\n";
        QTest::newRow("markup is text, CR LF line ends")
            << "a <b>&amp;\r\nb\r\n"
            << "<p>a &lt;b&gt;&amp;amp; b</p>\n";
        QTest::newRow("a short dash line is text") << "A\n--\n" << "<p>A --</p>\n";
    }

    void helpHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(::helpHtml(text), html);
    }

    void deliveredCandidates()
    {
        QCOMPARE(deliveredFileCandidates(QStringLiteral("rodokal.txt"), QStringLiteral("/opt/rodokal/bin")).first(),
                 QStringLiteral("/opt/rodokal/share/rodokal/rodokal.txt"));
        QCOMPARE(deliveredFileCandidates(QStringLiteral("rodokal.txt"), QStringLiteral("/opt/rodokal/bin")).last(),
                 QStringLiteral(RODOKAL_DATA_DIR "/rodokal.txt"));
    }

    // F1 shows the data folder's help text, else the delivered one (here the
    // source tree's, as for a program run from its build folder), in the
    // program's resizable window, never an error box.
    void helpFromItsPlaces_data()
    {
        QTest::addColumn<bool>("inDataFolder");
        QTest::newRow("the data folder's") << true;
        QTest::newRow("the delivered one") << false;
    }

    void helpFromItsPlaces()
    {
        QFETCH(bool, inDataFolder);
        MainWindowFixture window;
        if (inDataFolder) {
            QFile file(QDir(window.folder().path()).filePath(QStringLiteral("rodokal.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Vlastní\nnápověda.\n");
        }
        QVERIFY(window.start());
        QVERIFY(window.activate());
        MessageBoxes boxes;
        QTest::keyClick(&window.window(), Qt::Key_F1);
        auto* help = window.window().findChild<HelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(boxes.shown().isEmpty());
        QCOMPARE(help->windowTitle(), QStringLiteral("Pár rad a pokynů"));
        QVERIFY(help->isSizeGripEnabled());
        const QString shown = help->findChild<QTextBrowser*>(QStringLiteral("helpText"))->toPlainText();
        if (inDataFolder)
            QCOMPARE(shown.trimmed(), QStringLiteral("Vlastní nápověda."));
        else
            QVERIFY2(shown.contains(u"Rodokal je malý adresář narozenin a svátků."), qPrintable(shown.left(300)));
        help->close();
    }

    void about()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        QString title, name, version, button, folder, licence, description;
        bool hasIcon = false;
        bool escCloses = false;
        DialogActionOf<AboutDialog> showBox([&](AboutDialog& box) {
            const AboutDialogControls c(box);
            title = box.windowTitle();
            name = c.productNameLabel->text();
            version = c.versionLabel->text();
            button = c.okButton->text();
            hasIcon = !c.iconLabel->pixmap().isNull();
            description = box.findChild<QLabel*>(QStringLiteral("Description"))->text();
            licence = box.findChild<QLabel*>(QStringLiteral("Licence"))->text();
            auto* folderLabel = box.findChild<QLabel*>(QStringLiteral("DataFolder"));
            folder = folderLabel->text();
            emit folderLabel->linkActivated(QUrl::fromLocalFile(window.folder().path()).toString());
            QTest::keyClick(&box, Qt::Key_Escape);
            escCloses = !box.isVisible();
        });
        QVERIFY(window.trigger("Oprogramu1"));
        QVERIFY(showBox.ran());
        QVERIFY(!showBox.closedByForce());
        QCOMPARE(title, QStringLiteral("O programu"));
        QCOMPARE(name, QStringLiteral("Rodokal"));
        QCOMPARE(version, QStringLiteral("Verze " RODOKAL_VERSION));
        QCOMPARE(button, QStringLiteral("OK"));
        QVERIFY(!description.isEmpty());
        QVERIFY(licence.contains(u"GPL"));
        QVERIFY2(folder.contains(window.folder().path().toHtmlEscaped()), qPrintable(folder));
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(window.folder().path())});
        QVERIFY(hasIcon);
        QVERIFY(escCloses);
        QVERIFY(window.action("Oprogramu1")->shortcut().isEmpty());
    }

    // The box's help link closes it and opens the help text.
    void helpFromTheAboutBox()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        DialogActionOf<AboutDialog> followLink([&](AboutDialog& box) {
            emit box.findChild<QLabel*>(QStringLiteral("HelpLink"))->linkActivated(QStringLiteral("help"));
        });
        QVERIFY(window.trigger("Oprogramu1"));
        QVERIFY(followLink.ran());
        QVERIFY(!followLink.closedByForce());
        auto* help = window.window().findChild<HelpWindow*>();
        QVERIFY(help && help->isVisible());
        help->close();
    }

private:
    QList<QUrl> m_opened;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"

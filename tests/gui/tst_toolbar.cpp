#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>

// The toolbar: the menu's own actions, each with the desktop's icon or the
// program's compiled-in one.
class TestToolBar : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    void tools_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("icon");

        QTest::newRow("new person") << 0 << "novosoba1"
                                    << "contact-new";
        QTest::newRow("edit") << 1 << "Upravitdaje1"
                              << "document-edit";
        QTest::newRow("delete") << 2 << "Vymazatosobu1"
                                << "edit-delete";
        QTest::newRow("reminders") << 4 << "Pipomenutnarozeninasvtk1"
                                   << "appointment-soon";
        QTest::newRow("filter") << 5 << "Filtr1"
                                << "view-filter";
        QTest::newRow("year calendar") << 6 << "Roknarozenin1"
                                       << "x-office-calendar";
    }

    void tools()
    {
        QFETCH(int, place);
        QFETCH(QString, action);
        QFETCH(QString, icon);
        MainWindowFixture window;
        writePersons({ person("Petr", "Novák", "31.12.1961") });
        QVERIFY(window.start());
        const QList<QAction*> tools = window->findChild<QToolBar*>(QStringLiteral("nastrojovalista"))->actions();
        QCOMPARE(tools.size(), 7);
        QVERIFY(tools.at(3)->isSeparator());
        // The same action as the menu's, not a copy that could drift from it.
        QCOMPARE(tools.at(place), window.action(action.toLatin1().constData()));

        // The fallback is there whatever the desktop: a well-formed 24×24 SVG.
        QFile file(QStringLiteral(":/icons/%1.svg").arg(icon));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader svg(&file);
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QStringLiteral("svg"));
        QCOMPARE(svg.attributes().value(QStringLiteral("width")), QStringLiteral("24"));
        QCOMPARE(svg.attributes().value(QStringLiteral("height")), QStringLiteral("24"));
        while (!svg.atEnd())
            svg.readNext();
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));

        // Where Qt can draw an SVG (its SVG plugin installed), the button shows
        // the theme's icon or the fallback, never nothing.
        if (QIcon::hasThemeIcon(icon) || QImageReader::supportedImageFormats().contains("svg"))
            QVERIFY(!tools.at(place)->icon().pixmap(24).isNull());
    }

    void hiddenToolBarStaysHidden()
    {
        MainWindowFixture window;
        writePersons({ person("Petr", "Novák") });
        QVERIFY(window.start());
        QVERIFY(window->findChild<QToolBar*>(QStringLiteral("nastrojovalista"))->isVisible());
        QVERIFY(window.trigger("nastrojovalistamenu"));
        QVERIFY(window.restart());
        QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("nastrojovalista"))->isVisible());
    }
};

QTEST_MAIN(TestToolBar)
#include "tst_toolbar.moc"

#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QProcess>
#include <QtTest>

// The real program started with "/p" in a folder with nothing to remind.
class TestReminderOption : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void nothingToRemindEnds_data();
    void nothingToRemindEnds();
};

void TestReminderOption::cleanup()
{
    QVERIFY(noWindowLeft());
}

void TestReminderOption::nothingToRemindEnds_data()
{
    QTest::addColumn<bool>("withPersons");
    QTest::newRow("no data file") << false;
    // Reminders off: nothing to remind on any day the test may run.
    QTest::newRow("persons without reminders") << true;
}

void TestReminderOption::nothingToRemindEnds()
{
    QFETCH(bool, withPersons);
    const WorkingDirectory folder;
    folder.addDataFile(QStringLiteral("svatky.txt"));
    if (withPersons)
        writePersons({ person("Eva", "Malá", "16.12.1983", "24.12."), person("Jan", "Novák", "1.1.1970", "24.6.") });
    const QByteArray before = fileBytes(dataFileName);

    QProcess program;
    program.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RODOKAL_EXECUTABLE), { QStringLiteral("/p") });
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // A window left open would keep the program running until the limit.
    const bool finished = program.waitForFinished(60000);
    if (!finished) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(finished);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(fileBytes(dataFileName), before);
    QVERIFY(!QFile::exists(settingsFileName));
}

QTEST_MAIN(TestReminderOption)
#include "tst_reminderoption.moc"

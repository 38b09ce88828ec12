/*
 * Runs a Session on the current book and checks its working date, settings and current person
 * against the signals it sends. A QSignalSpy is attached after construction, so the counts cover
 * just the calls under test. The cases differ in when a signal is due: a repeated working date
 * still sends one, equal settings do not, and a failed load sends none.
 */
#include "calendar/clock.h"
#include "support/currentbook.h"
#include "calendar/date.h"
#include "session/session.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QSignalSpy>
#include <QTest>

// The state the commands share, and what it announces.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, failed ones included, so a fixed date does not
    // reach the next test.
    void cleanup() { setSystemDateSource({}); }

    void workingDateStartsAtTheClock()
    {
        // The clock must be set before the session is built, because the working date is taken
        // from it at the start.
        setSystemDateSource([] { return QDate(2026, 12, 14); });
        const Session session(currentBook());
        QCOMPARE(session.workingDate(), makeDate(2026, 12, 14));
        QCOMPARE(session.settings(), Settings {});
        // Id 0 stands for no stored person, as stored ids begin at 1.
        QCOMPARE(session.currentPerson().record.id, 0);
    }

    // The caption takes its new form even when the date stays.
    void everyWorkingDateIsAnnounced()
    {
        Session session(currentBook());
        QSignalSpy changed(&session, &Session::workingDateChanged);
        session.setWorkingDate(makeDate(2001, 3, 5));
        session.setWorkingDate(makeDate(2001, 3, 5));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(session.workingDate(), makeDate(2001, 3, 5));
    }

    void settingsAnnouncedWhenChanged()
    {
        Session session(currentBook());
        QSignalSpy changed(&session, &Session::settingsChanged);
        // A new session already holds default settings, so this sets an equal value and the count
        // stays 0.
        session.setSettings({});
        QCOMPARE(changed.count(), 0);
        session.setSettings({ .firstNameFirst = true });
        QCOMPARE(changed.count(), 1);
        QVERIFY(session.settings().firstNameFirst);
    }

    // A failed read leaves the current person as it was.
    void loadCurrentPerson()
    {
        const WorkingDirectory folder;
        writePersons({ person("Jana", "Nováková"), person("Petr", "Adam") });
        Session session(currentBook());
        QSignalSpy current(&session, &Session::currentPersonChanged);
        session.loadCurrentPerson(2);
        QCOMPARE(current.count(), 1);
        QCOMPARE(fieldText(session.currentPerson().record.firstName), QStringLiteral("Petr"));

        // With the file gone the read of person 1 throws, and person 2 must still be current with
        // no second signal.
        QVERIFY(QFile::remove(dataFileName));
        QVERIFY_THROWS_EXCEPTION(FileError, session.loadCurrentPerson(1));
        QCOMPARE(current.count(), 1);
        QCOMPARE(session.currentPerson().record.id, 2);
    }

    // A change of the record in place is told apart from another person.
    void updateCurrentRecord()
    {
        Session session(currentBook());
        QSignalSpy person(&session, &Session::currentPersonChanged);
        QSignalSpy record(&session, &Session::currentRecordChanged);
        Record changed = makeRecord(::person("Eva", "Malá"), 3);
        changed.remindBirthday = 1;
        session.updateCurrentRecord(changed);
        QCOMPARE(person.count(), 0);
        QCOMPARE(record.count(), 1);
        QCOMPARE(session.currentPerson().record.remindBirthday, 1);
        QCOMPARE(session.currentPerson().record.id, 3);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"

/*
 * Runs the reminder start on a small book and checks its three results: the lines in the dialog,
 * the lines handed to the notification callback and the returned number. The system date is fixed
 * for each test, so the countdowns and ages stay the same. A DialogActionOf object is set up
 * before remindAtLogin() is called; its function reads or clicks in the dialog and closes it,
 * which lets the call return. A counting file system laid over the disk shows how much of the data
 * file is read.
 */
#include "calendar/clock.h"
#include "support/currentbook.h"
#include "reminders/gui/loginreminder.h"
#include "reminders/gui/reminderlistdialog.h"
#include "store/database.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include "base/filesystem.h"
#include "store/filenames.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QListWidget>
#include <QMainWindow>
#include <QtTest>

namespace {

// The real disk, counting the bytes read from database.dat.
class ReadCountingFileSystem final : public FileSystem {
public:
    // Constructing the object puts it in place as the program's file system, and destroying it
    // sets that back with a null pointer. A copy would undo this at its own end while the first
    // object was still in use, hence no copying.
    ReadCountingFileSystem() { setFileSystem(this); }
    ~ReadCountingFileSystem() override { setFileSystem(nullptr); }
    ReadCountingFileSystem(const ReadCountingFileSystem&) = delete;
    ReadCountingFileSystem& operator=(const ReadCountingFileSystem&) = delete;

    [[nodiscard]] qint64 dataBytesRead() const { return m_dataBytesRead; }

    std::unique_ptr<File> open(const QString& name, OpenMode mode) override
    {
        std::unique_ptr<File> file = diskFileSystem().open(name, mode);
        // The name must end in a slash and the data file's name, so a file whose name merely ends
        // alike is not counted. Every other file is handed on as the disk gave it.
        if (!name.endsWith(u'/' + dataFileName))
            return file;
        // The wrapper owns the real file but only refers to the counter, so this object must
        // outlive each file opened through it.
        return std::make_unique<CountedFile>(std::move(file), m_dataBytesRead);
    }
    bool exists(const QString& name) override { return diskFileSystem().exists(name); }
    void rename(const QString& from, const QString& to) override { diskFileSystem().rename(from, to); }
    void remove(const QString& name) override { diskFileSystem().remove(name); }
    void syncFolder(const QString& name) override { diskFileSystem().syncFolder(name); }
    void link(const QString& existing, const QString& newName) override { diskFileSystem().link(existing, newName); }
    std::unique_ptr<FileLock> lock(const QString& name) override { return diskFileSystem().lock(name); }

private:
    class CountedFile final : public File {
    public:
        CountedFile(std::unique_ptr<File> file, qint64& bytesRead)
            : m_file(std::move(file))
            , m_bytesRead(bytesRead)
        {
        }
        qint64 size() override { return m_file->size(); }
        void read(qint64 position, char* target, qint64 count) override
        {
            // Counts the bytes asked for, before the read takes place, and adds up over all files
            // opened; reading the same part twice counts twice.
            m_bytesRead += count;
            m_file->read(position, target, count);
        }
        void write(qint64 position, const char* data, qint64 count) override { m_file->write(position, data, count); }
        void truncate(qint64 size) override { m_file->truncate(size); }
        void sync() override { m_file->sync(); }
        void syncData() override { m_file->syncData(); }
        void close() override { m_file->close(); }
        FileIdentity identity() override { return m_file->identity(); }

    private:
        std::unique_ptr<File> m_file;
        qint64& m_bytesRead;
    };

    qint64 m_dataBytesRead = 0;
};

} // namespace

// "/p": the reminders at login, without the main window.
class TestLoginReminder : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A Monday; the expected texts below, such as «zítra» and «út 15. 12.», are reckoned from
        // it.
        setSystemDateSource([] { return QDate(2026, 12, 14); });
    }
    void cleanup()
    {
        // The fixed date is global, so it is taken away again before the check, which may leave
        // this function early.
        setSystemDateSource({});
        QVERIFY(noWindowLeft());
    }

    void onlyFirstArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("remindsOnly");
        QTest::newRow("/p") << QStringList { "/p" } << true;
        QTest::newRow("/p and more") << QStringList { "/p", "x" } << true;
        // The comparison minds the case, and only the first argument counts, as the next row
        // shows.
        QTest::newRow("/P is no switch") << QStringList { "/P" } << false;
        QTest::newRow("/p second") << QStringList { "x", "/p" } << false;
        QTest::newRow("nothing") << QStringList {} << false;
    }

    void onlyFirstArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, remindsOnly);
        QCOMPARE(isLoginReminderStart(arguments), remindsOnly);
    }

    void remindsWithoutMainWindow_data()
    {
        QTest::addColumn<bool>("withPersons");
        QTest::addColumn<bool>("remindBirthday");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::addColumn<QStringList>("expectedNotification");
        // Nothing is written to the folder here, so the start meets a missing data file and must
        // stay silent.
        QTest::newRow("no data file") << false << false << QStringList {} << QStringList {};
        // Eva's birthday is tomorrow in this row too, but her reminder is off: the date alone must
        // not bring up the window.
        QTest::newRow("nothing switched on") << true << false << QStringList {} << QStringList {};
        // 2026 - 1983 = 43, the age she reaches tomorrow. The dialog and the notification word the
        // same reminder differently.
        QTest::newRow("a birthday tomorrow")
            << true << true << QStringList { "zítra · út 15. 12. · Malá Eva · 43 let · narozeniny" }
            << QStringList { "15. prosince Malá Eva 43 let" };
    }

    void remindsWithoutMainWindow()
    {
        QFETCH(bool, withPersons);
        QFETCH(bool, remindBirthday);
        QFETCH(QStringList, expectedLines);
        QFETCH(QStringList, expectedNotification);
        const WorkingDirectory folder;
        if (withPersons)
            writePersons(
                { person("Eva", "Malá", "15.12.1983", "", remindBirthday), person("Jan", "Novák", "1.1.1970") });

        QList<QStringList> notifications;
        QStringList shownLines;
        // Starts as true, so the check at the end also fails if the dialog's function never ran
        // and looked.
        bool mainWindowSeen = true;
        DialogActionOf<ReminderListDialog> window([&](ReminderListDialog& dialog) {
            mainWindowSeen = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                mainWindowSeen = mainWindowSeen || (qobject_cast<QMainWindow*>(w) && w->isVisible());
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("priposobylist"));
            // The check of the pointer inside the condition makes a missing list yield no lines;
            // the comparison below then reports it.
            for (int i = 0; list && i < list->count(); ++i)
                shownLines.append(list->item(i)->text());
            // Ends the dialog; remindAtLogin() would otherwise keep waiting for the user.
            dialog.accept();
        });
        // 0 means that no person was asked for. It is the result both when there is nothing to
        // remind of and when the dialog is simply accepted.
        QCOMPARE(remindAtLogin(currentBook(), [&](const QStringList& lines) { notifications.append(lines); }), 0);

        QCOMPARE(window.ran(), !expectedLines.isEmpty());
        QCOMPARE(shownLines, expectedLines);
        if (expectedLines.isEmpty()) {
            QVERIFY(notifications.isEmpty());
            return;
        }
        QVERIFY(!mainWindowSeen);
        // One inner list: the callback was called once, with all the lines together.
        QCOMPARE(notifications, QList<QStringList> { expectedNotification });
    }

    // The lines the window shows are those the one read of the file gave:
    // a million persons are read once, not once to check, once to remind and
    // once more to show.
    void readsTheFileOnce()
    {
        const WorkingDirectory folder;
        // The one person to remind of stands at index 1200 of 1500, far from the start, so a
        // reading that stops early would miss her.
        std::vector<PersonSpec> persons(1500, person("Jan", "Novák", "1.1.1970"));
        persons[1200] = person("Eva", "Malá", "15.12.1983", "", true);
        writePersons(persons);
        // Taken before the start, as the measure for the bytes read later.
        const qint64 size = QFileInfo(dataFileName).size();

        QStringList shownLines;
        DialogActionOf<ReminderListDialog> window([&](ReminderListDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("priposobylist"));
            for (int i = 0; list && i < list->count(); ++i)
                shownLines.append(list->item(i)->text());
            dialog.accept();
        });
        QStringList notified;
        // Put in place only after the persons are written, so that nothing done while preparing
        // the file is counted.
        const ReadCountingFileSystem disk;
        remindAtLogin(currentBook(), [&](const QStringList& lines) { notified = lines; });

        QCOMPARE(shownLines, QStringList { "zítra · út 15. 12. · Malá Eva · 43 let · narozeniny" });
        QCOMPARE(notified, QStringList { "15. prosince Malá Eva 43 let" });
        // Equality works in both directions: more bytes would mean that some part was read again,
        // fewer that part of the file was left out.
        QCOMPARE(disk.dataBytesRead(), size);
    }

    // «Zobrazit osobu» gives the person for the main window to open on; the
    // dismissals are stored before.
    void asksForThePerson()
    {
        const WorkingDirectory folder;
        writePersons({ person("Jan", "Novák", "1.1.1970"), person("Eva", "Malá", "15.12.1983", "", true) });
        DialogActionOf<ReminderListDialog> window([&](ReminderListDialog& dialog) {
            const ReminderListControls f(dialog);
            // The check box is clicked first, because the second click ends the dialog.
            f.remindAgainCheck->click();
            f.showPersonButton->click();
        });
        // 2 is the id of Eva, the second person written, and not her place in the list of
        // reminders, where she stands alone.
        QCOMPARE(remindAtLogin(currentBook(), [](const QStringList&) {}), 2);
        QVERIFY(window.ran());
        // The button itself must have closed the dialog, not the helper.
        QVERIFY(!window.closedByForce());
        // Records count from 0, so at(1) is the person with the id 2. They are read afresh from
        // the book, which shows that the change was stored and did not stay in the dialog.
        QCOMPARE(currentBook().readAllRecords().at(1).birthdayReminded, 1);
    }
};

QTEST_MAIN(TestLoginReminder)
#include "tst_loginreminder.moc"

/*
 * Imports persons whose names are in Cyrillic and Greek and checks that the list finds them by the
 * original as well as by the transcription. init() builds a new State for each run, writes two
 * Czech persons, imports three cards and reloads the list. The tests set the search text on the
 * PersonListModel and read the result through the PersonSearchModel on top of it, which is what
 * entries() collects. Edits and deletions go straight to the current book, and the list has to
 * follow them both before and after a reload.
 */
#include "calendar/date.h"
#include "exchange/personimport.h"
#include "session/originalnames.h"
#include "session/personlistmodel.h"
#include "session/personsearchmodel.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "support/currentbook.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QTest>

#include <memory>

namespace {

QByteArray card(const char* family, const char* given)
{
    // N holds the family name, the given name and three empty parts, while FN puts the given name
    // first. Starting from a QByteArray makes each + join bytes; two plain literals could not be
    // added.
    return QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nN:") + family + ';' + given + ";;;\r\nFN:" + given + ' '
        + family + "\r\nEND:VCARD\r\n";
}

// Ids 1–2 typed in Czech; 3–5 imported: Чайковский with a patronymic, a
// Ukrainian name (its letters rule the given name alone: є) and a Greek one.
const std::vector<PersonSpec> czechPersons = { person("Petr", "Novák"), person("Jana", "Čajková") };
const QByteArray importedCards = card("Чайковский", "Пётр Ильич") + card("Гнатюк", "Євген")
    + card("Παπαδόπουλος", "Γιώργος");

} // namespace

// Persons imported with names in another script are found by either form,
// and the details name the original while the record holds its transcription.
class TestOriginalNames : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The folder inside State is set up before any person is written. Session and list
        // therefore exist before the persons do, and the reload() below brings them in.
        m_state = std::make_unique<State>();
        writePersons(czechPersons);
        PersonImport import(currentBook(), makeDate(2026, 12, 14));
        import.addCards(importedCards, QStringLiteral("kontakty.vcf"));
        // When this fails, QTest skips the test itself, so no test runs on a book that lacks the
        // imported persons.
        QCOMPARE(import.commit().added, 3);
        m_state->list.reload();
    }

    void cleanup() { m_state.reset(); }

    void transcriptionsAsStored()
    {
        // Гнатюк contains no letter that is only Ukrainian, so its Г becomes G, while in Євген the
        // є makes the г an h.
        QCOMPARE(entries(),
            (QStringList { "Čajková Jana", "Čajkovskij Pjotr Iljič", "Gnaťuk Jevhen", "Novák Petr",
                "Papadopulos Jorgos" }));
    }

    void findsByEitherForm_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("original, its beginning") << "Чайк" << QStringList { "Čajkovskij Pjotr Iljič" };
        QTest::newRow("original, lower case") << "пётр" << QStringList { "Čajkovskij Pjotr Iljič" };
        QTest::newRow("original without its diaeresis") << "петр ильич" << QStringList { "Čajkovskij Pjotr Iljič" };
        // Finds Čajková too, who has no original: the transcription is searched like any other
        // name.
        QTest::newRow("transcription without diacritics")
            << "cajk" << QStringList { "Čajková Jana", "Čajkovskij Pjotr Iljič" };
        QTest::newRow("Ukrainian family name") << "ГНАТ" << QStringList { "Gnaťuk Jevhen" };
        QTest::newRow("Greek without accents") << "γιωργος" << QStringList { "Papadopulos Jorgos" };
        QTest::newRow("given and family name as the card writes them")
            << "Євген Гнатюк" << QStringList { "Gnaťuk Jevhen" };
        QTest::newRow("no such original") << "Иван" << QStringList {};
    }

    void findsByEitherForm()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        m_state->list.setSearchText(search);
        QCOMPARE(entries(), found);
        // The count comes from the list and the entries from the model above it; the two must
        // agree.
        QCOMPARE(m_state->list.matchCount(), found.size());
        // A reload reads the originals anew with the records.
        m_state->list.reload();
        // The search text is not set again, so it has to outlast the reload.
        QCOMPARE(entries(), found);
    }

    void followsTheRecords_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("deleteBefore");
        // Empty means that no original may be reported or found.
        QTest::addColumn<QString>("original");
        QTest::newRow("phone changed") << "Pjotr Iljič" << "603 111 222" << false << "Пётр Ильич Чайковский";
        QTest::newRow("renamed") << "Petr" << "" << false << "";
        // The book keeps the original; the transcription brings it back.
        QTest::newRow("named back") << "Pjotr Iljič" << "" << false << "Пётр Ильич Чайковский";
        QTest::newRow("a person before deleted") << "Pjotr Iljič" << "" << true << "Пётр Ильич Чайковский";
        QTest::newRow("renamed, one before deleted") << "Petr" << "" << true << "";
    }

    void followsTheRecords()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, phone);
        QFETCH(bool, deleteBefore);
        QFETCH(QString, original);
        AddressBook& book = currentBook();
        Person tchaikovsky;
        // This row needs a rename already saved, so that the save below is the one that returns
        // the name. The QByteArray makes the comparison go by content, not by pointer.
        if (QTest::currentDataTag() == QByteArray("named back")) {
            book.loadPerson(tchaikovsky, 3);
            setFieldText(u"Petr", tchaikovsky.record.firstName);
            book.savePerson(tchaikovsky);
        }
        std::int32_t id = 3;
        if (deleteBefore) {
            IdList removed;
            (void)book.removePersons({ 1 }, removed);
            // Removing person 1 moves the following ids down by one, so the person is loaded as 2.
            id = 2;
        }
        book.loadPerson(tchaikovsky, id);
        setFieldText(firstName, tchaikovsky.record.firstName);
        setFieldText(phone, tchaikovsky.record.phone);
        book.savePerson(tchaikovsky);

        PersonListModel& list = m_state->list;
        const QStringList found = original.isEmpty() ? QStringList() : QStringList { entryText(tchaikovsky.record, false) };
        // Asked before any reload: the list must have followed the save and the deletion by
        // itself.
        QCOMPARE(list.originalName(tchaikovsky.record), original);
        list.setSearchText(QStringLiteral("чайковский"));
        QCOMPARE(entries(), found);
        // The others keep theirs under their new ids.
        list.setSearchText(QStringLiteral("гнатюк"));
        QCOMPARE(entries(), QStringList { "Gnaťuk Jevhen" });
        // Now the same from records read anew, which must give the same answer as following the
        // changes did.
        list.reload();
        list.setSearchText(QStringLiteral("чайковский"));
        QCOMPARE(entries(), found);
    }

    void czechPersonsHaveNone()
    {
        Person novak;
        currentBook().loadPerson(novak, 1);
        QCOMPARE(m_state->list.originalName(novak.record), QString());
    }

private:
    // The order of the members matters: session, list and shown are each built on what stands
    // above them, and they are destroyed in reverse, so the folder goes last.
    struct State {
        WorkingDirectory folder;
        Session session { currentBook() };
        PersonListModel list { session };
        PersonSearchModel shown { list };
    };

    [[nodiscard]] QStringList entries() const
    {
        QStringList result;
        for (int row = 0; row < m_state->shown.rowCount(); ++row)
            result << m_state->shown.index(row, 0).data().toString();
        return result;
    }

    // Made in init() and dropped in cleanup(), so no search text or edit carries over to the next
    // run.
    std::unique_ptr<State> m_state;
};

QTEST_GUILESS_MAIN(TestOriginalNames)
#include "tst_originalnames.moc"

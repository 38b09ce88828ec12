/*
 * Carries persons between the address book and files: it asks for paths, lets the import and
 * export code do the work, and emits a line about the result. An import runs in two steps on one
 * PersonImport: preview() fills the dialog, and commit() follows when the dialog is accepted or
 * when no card was read. The exports collect the records, turn them into text and write that to
 * the chosen path. A cancelled dialog ends a command before commit() or writeExportFile, and no
 * line is reported then.
 */
#include "exchange/gui/exchangecommands.h"

#include "store/addressbook.h"

#include "calendar/wordforms.h"
#include "exchange/gui/importpreviewdialog.h"
#include "exchange/importsummary.h"
#include "exchange/personcalendar.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "tools/gui/showanswer.h"
#include "widgets/filedialog.h"

#include <QDir>
#include <QWidget>

namespace {
QString personCount(qsizetype count)
{
    return pluralForm(count, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"));
}

QString savedText(const QString& path, qsizetype count)
{
    // Both values go in with one arg() call, so a «%2» inside the path is kept as text and not
    // filled in.
    return QStringLiteral("Uloženo do %1 (%2)").arg(QDir::toNativeSeparators(path), personCount(count));
}

const QString vCardFilter = QStringLiteral("Vizitky vCard (*.vcf *.vcard);;Všechny soubory (*)");
} // namespace

ExchangeCommands::ExchangeCommands(Session& session, PersonListModel& personList, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_personList(personList)
    , m_parent(parent)
{
}

void ExchangeCommands::importVCards()
{
    const QStringList paths = FileDialog::openFileNames(m_parent, QStringLiteral("Importovat vCard"), vCardFilter);
    if (paths.isEmpty())
        return;
    // One import takes all the chosen files, so the preview, the counts and the first taken person
    // cover them together.
    PersonImport import(m_session.addressBook(), m_session.workingDate());
    for (const QString& path : paths)
        import.addFile(path);
    const ImportSummary preview = import.preview();
    // Nothing to preview: the import says why in its own words.
    if (preview.cardsRead > 0) {
        // Made at the first import that has cards and kept for later ones; the parent widget owns
        // it.
        if (!m_previewDialog)
            m_previewDialog = new ImportPreviewDialog(m_parent);
        m_previewDialog->setPreview(preview);
        if (m_previewDialog->exec() != QDialog::Accepted)
            return;
    }
    const ImportSummary summary = import.commit();
    if (summary.firstTakenId != 0)
        m_personList.selectPerson(summary.firstTakenId);
    emit reported(importLine(summary));
    // What the line cannot say: the persons changed as they were taken, the refused cards.
    if (!hasNotes(summary))
        return;
    // The text ends with a line break, so split() leaves an empty last entry, which would show as
    // a blank line.
    QStringList lines = summaryText(summary).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    showAnswer(m_parent, { {}, QStringLiteral("Import vCard"), lines });
}

void ExchangeCommands::exportVCards()
{
    // Read once, before the file dialog opens, so that the caption's count and the export below
    // rest on the same marks.
    const IdList marked = m_personList.markedIds();
    const qsizetype count = marked.empty() ? m_personList.storedCount() : qsizetype(marked.size());
    const QString caption = marked.empty() ? QStringLiteral("Exportovat všechny osoby (%1)").arg(count)
                                           : QStringLiteral("Exportovat označené osoby (%1)").arg(count);
    // Phones often read only 3.0.
    const SaveFileChoice choice = FileDialog::saveFile(
        m_parent, {caption, QStringLiteral("kontakty.vcf"),
                   {QStringLiteral("Vizitky vCard 4.0 (*.vcf)"), QStringLiteral("Vizitky vCard 3.0 pro telefony (*.vcf)"),
                    QStringLiteral("Všechny soubory (*)")},
                   QStringLiteral("vcf")});
    if (choice.path.isEmpty())
        return;
    const PersonsToExport persons = personsToExport(m_session.addressBook(), marked);
    // The filter is an index into the list above: 1 is the 3.0 entry, and both others, «Všechny
    // soubory» included, give 4.0. Reordering the list means changing this test.
    writeExportFile(choice.path, vCardsOf(persons, choice.filter == 1 ? VCardWriter::Version::Version30
                                                                      : VCardWriter::Version::Version40));
    emit reported(savedText(choice.path, qsizetype(persons.records.size())));
}

void ExchangeCommands::exportCalendar()
{
    // Collected before the dialog, unlike in exportVCards, because the caption already needs their
    // number.
    const PersonsToExport persons = personsToExport(m_session.addressBook());
    const QString path = FileDialog::saveFileName(
        m_parent, QStringLiteral("Exportovat do kalendáře (%1)").arg(personCount(qsizetype(persons.records.size()))),
        QStringLiteral("narozeniny.ics"), QStringLiteral("Kalendář iCalendar (*.ics);;Všechny soubory (*)"),
        QStringLiteral("ics"));
    if (path.isEmpty())
        return;
    writeExportFile(path, calendarOf(persons, m_session.settings(), m_session.workingDate()));
    emit reported(savedText(path, qsizetype(persons.records.size())));
}

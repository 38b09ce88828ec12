#include "exchange/gui/exchangecommands.h"

#include "store/addressbook.h"

#include "exchange/gui/importpreviewdialog.h"
#include "exchange/importsummary.h"
#include "exchange/personcalendar.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "tools/gui/showanswer.h"
#include "widgets/filedialog.h"

#include <QWidget>

namespace {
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
    PersonImport import(m_session.addressBook(), m_session.workingDate());
    for (const QString& path : paths)
        import.addFile(path);
    const ImportSummary preview = import.preview();
    // Nothing to preview: the import says why in its own words.
    if (preview.cardsRead > 0) {
        if (!m_previewDialog)
            m_previewDialog = new ImportPreviewDialog(m_parent);
        m_previewDialog->setPreview(preview);
        if (m_previewDialog->exec() != QDialog::Accepted)
            return;
    }
    const ImportSummary summary = import.commit();
    if (summary.firstTakenId != 0)
        m_personList.selectPerson(summary.firstTakenId);
    QStringList lines = summaryText(summary).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    showAnswer(m_parent, { {}, QStringLiteral("Import vCard"), lines });
}

void ExchangeCommands::exportVCards()
{
    const QString path = FileDialog::saveFileName(
        m_parent, QStringLiteral("Exportovat vCard"), QStringLiteral("rodokal.vcf"), vCardFilter);
    if (path.isEmpty())
        return;
    writeExportFile(path, vCardsOf(personsToExport(m_session.addressBook(), m_personList.markedIds())));
}

void ExchangeCommands::exportCalendar()
{
    const QString path = FileDialog::saveFileName(m_parent, QStringLiteral("Exportovat do kalendáře"),
        QStringLiteral("rodokal.ics"), QStringLiteral("Kalendář iCalendar (*.ics);;Všechny soubory (*)"));
    if (path.isEmpty())
        return;
    writeExportFile(path, calendarOf(personsToExport(m_session.addressBook()), m_session.settings(), m_session.workingDate()));
}

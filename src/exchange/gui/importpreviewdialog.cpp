/*
 * Shows the result of an import's preview and asks whether to go on. The constructor builds the
 * widgets once; setPreview fills them and may be called again for the next import, so it must
 * replace what the last one left. Rows come from the outcomes, one for each card up to a limit,
 * while the counts above them cover the whole import. The answer is the dialog's result: the
 * caller reads it from exec() and does the storing itself.
 */
#include "exchange/gui/importpreviewdialog.h"

#include "exchange/controlcharacters.h"
#include "widgets/buttonrow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QString outcomeText(const CardOutcome& outcome)
{
    // Without a default branch, a compiler can warn when a new kind is added and has no word here.
    switch (outcome.kind) {
    case CardOutcome::Kind::Added:
        return QStringLiteral("nová");
    case CardOutcome::Kind::Updated:
        return QStringLiteral("aktualizace");
    case CardOutcome::Kind::Unchanged:
        return QStringLiteral("beze změny");
    case CardOutcome::Kind::Duplicate:
        return QStringLiteral("duplicita");
    case CardOutcome::Kind::Refused:
        // The reason is the one part not fixed here, so its control characters are escaped; a line
        // break becomes \x0a and the row stays one line high.
        return QStringLiteral("odmítnuta: ") + escapedControlCharacters(outcome.reason);
    }
    return {};
}

ImportPreviewDialog::ImportPreviewDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(QStringLiteral("Import vCard"));
    setSizeGripEnabled(true);
    m_countsLabel = new QLabel(this);
    m_countsLabel->setObjectName(QStringLiteral("importCounts"));
    m_countsLabel->setWordWrap(true);
    m_cards = new QTreeWidget(this);
    m_cards->setObjectName(QStringLiteral("importCards"));
    m_cards->setHeaderLabels({QStringLiteral("Vizitka"), QStringLiteral("Co se s ní stane")});
    m_cards->setRootIsDecorated(false);
    // Spares the tree from measuring each of up to 10,000 rows. It holds because shownName and
    // outcomeText both give single-line text.
    m_cards->setUniformRowHeights(true);
    m_cards->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_cards->header()->setStretchLastSection(true);
    m_importButton = new QPushButton(QStringLiteral("&Importovat"), this);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    m_importButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_countsLabel);
    layout->addWidget(m_cards, 1);
    layout->addLayout(centredButtons({m_importButton, m_cancelButton}));
    // Sized from the font, about 90 characters by 24 lines, so that the dialog grows with a larger
    // font.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 24);
}

void ImportPreviewDialog::setPreview(const ImportSummary& preview)
{
    // Deletes the rows of the previous preview; the dialog is used again for later imports.
    m_cards->clear();
    // A million cards would make a million items: the first ones show what the file holds.
    constexpr qsizetype shownCards = 10'000;
    QList<QTreeWidgetItem*> items;
    // With 25,000 outcomes this makes 10,000 rows, and the label below says that only the first
    // 10,000 are shown.
    for (qsizetype i = 0; i < std::min(preview.outcomes.size(), shownCards); ++i) {
        const CardOutcome& outcome = preview.outcomes.at(i);
        items.append(new QTreeWidgetItem({shownName(outcome.name), outcomeText(outcome)}));
    }
    // Added in one call, so the tree updates once and not for each row; from here it owns the
    // items.
    m_cards->addTopLevelItems(items);
    m_cards->resizeColumnToContents(0);
    QString counts = QStringLiteral("Nových %1, aktualizací %2, beze změny %3, duplicit %4, odmítnutých %5.")
                         .arg(preview.added)
                         .arg(preview.updated)
                         .arg(preview.unchanged)
                         .arg(preview.duplicates)
                         .arg(preview.refused.size());
    if (preview.outcomes.size() > shownCards)
        counts += QStringLiteral(" Zobrazeno prvních %1 vizitek.").arg(shownCards);
    for (const QString& problem : preview.fileProblems)
        counts += u'\n' + escapedControlCharacters(problem);
    m_countsLabel->setText(counts);
    // Cards that are unchanged, duplicate or refused store nothing, so with only those the dialog
    // can just be cancelled.
    m_importButton->setEnabled(preview.added + preview.updated > 0);
}

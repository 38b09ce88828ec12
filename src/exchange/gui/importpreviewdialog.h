#pragma once

#include "exchange/importsummary.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// What an import would do, card by card, before anything is stored:
// «nová», «aktualizace», «beze změny», «duplicita» or «odmítnuta: důvod».
// «Importovat» accepts, «Zrušit» rejects.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit ImportPreviewDialog(QWidget* parent = nullptr);

    void setPreview(const ImportSummary& preview);

private:
    QLabel* m_countsLabel = nullptr;
    QTreeWidget* m_cards = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// The word of the preview for what becomes of a card.
[[nodiscard]] QString outcomeText(const CardOutcome& outcome);

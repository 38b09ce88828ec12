/*
 * Asks for the year to print and the form it takes. A caller runs prepare, shows the dialog, and
 * on acceptance reads year and options. The answers live only in the widgets, so the layout and
 * the check boxes stay as the user left them for the next use, while prepare sets the year anew.
 */
#include "yearcalendar/gui/calendarprintdialog.h"

#include "widgets/buttonrow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

CalendarPrintDialog::CalendarPrintDialog(QWidget* parent)
    : QDialog(parent)
    , m_year(new QSpinBox(this))
    , m_yearPage(new QRadioButton(QStringLiteral("Celý &rok na jedné stránce (na šířku)"), this))
    , m_monthPages(new QRadioButton(QStringLiteral("Každý &měsíc na jedné stránce (na výšku)"), this))
    , m_nameDays(new QCheckBox(QStringLiteral("&Svátky osob"), this))
    , m_calendarNames(new QCheckBox(QStringLiteral("&Jména z kalendáře pod každým dnem"), this))
{
    setObjectName(QStringLiteral("Tiskkalendare"));
    setWindowTitle(QStringLiteral("Kalendář narozenin a svátků"));
    m_year->setObjectName(QStringLiteral("rokedit"));
    // Must come before any setValue: a spin box starts with the range 0 to 99 and would clamp a
    // year such as 2024 to 99.
    m_year->setRange(1, 9999);
    m_yearPage->setObjectName(QStringLiteral("rokstranka"));
    m_monthPages->setObjectName(QStringLiteral("mesicestranky"));
    m_nameDays->setObjectName(QStringLiteral("svatkycheck"));
    m_calendarNames->setObjectName(QStringLiteral("kalendarcheck"));
    // Radio buttons with the same parent exclude each other, so checking one clears the other.
    m_yearPage->setChecked(true);
    m_nameDays->setChecked(true);
    m_calendarNames->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // Enter in the dialog presses this button.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("R&ok:"), m_year);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_yearPage);
    layout->addWidget(m_monthPages);
    layout->addWidget(m_nameDays);
    layout->addWidget(m_calendarNames);
    layout->addLayout(centredButtons({ ok, cancel }, fontMetrics().averageCharWidth() * 2));
}

void CalendarPrintDialog::prepare(int year)
{
    // A year outside 1 to 9999 is clamped to the nearer end of the range.
    m_year->setValue(year);
    m_year->setFocus();
}

int CalendarPrintDialog::year() const
{
    return m_year->value();
}

CalendarPrintOptions CalendarPrintDialog::options() const
{
    CalendarPrintOptions options;
    // Testing one button is enough, since exactly one of the pair is checked.
    options.layout
        = m_monthPages->isChecked() ? CalendarPrintOptions::Layout::MonthPages : CalendarPrintOptions::Layout::YearPage;
    options.nameDays = m_nameDays->isChecked();
    options.calendarNames = m_calendarNames->isChecked();
    return options;
}

/*
 * Keeps one checked radio button per group and exposes it as an index, numbered from 0 in the
 * order of the titles given.
 */
#include "filter/gui/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& title, std::initializer_list<QString> entries, QWidget* parent)
    : QGroupBox(title, parent)
    , m_buttons(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    int id = 0;
    for (const QString& text : entries) {
        auto* button = new QRadioButton(text, this);
        m_buttons->addButton(button, id++);
        column->addWidget(button);
    }
    column->addStretch();
    // A change toggles two buttons, the old one off and the new one on; passing on only the second
    // gives one signal per change.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool enabled) {
        if (enabled)
            emit entryChosen();
    });
}

int RadioGroup::entry() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setEntry(int entry)
{
    // An index without a button is ignored, so the earlier choice stays.
    if (QAbstractButton* button = m_buttons->button(entry))
        button->setChecked(true);
}

void RadioGroup::focusChosen()
{
    QAbstractButton* button = m_buttons->checkedButton();
    if (!button)
        button = m_buttons->button(0);
    if (button)
        button->setFocus(Qt::OtherFocusReason);
}

/*
 * Lays buttons out centred between two equal stretches, which share the spare width.
 */
#include "widgets/buttonrow.h"

QHBoxLayout* centredButtons(std::initializer_list<QPushButton*> buttons, int spacing)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    bool first = true;
    for (QPushButton* button : buttons) {
        // The gap goes before every button but the first, so three buttons get two gaps.
        if (!first && spacing > 0)
            row->addSpacing(spacing);
        row->addWidget(button);
        first = false;
    }
    row->addStretch(1);
    return row;
}

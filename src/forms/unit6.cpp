#include "forms/unit6.h"

TForm6::TForm6(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
}

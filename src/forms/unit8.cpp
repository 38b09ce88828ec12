#include "forms/unit8.h"

TForm8::TForm8(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
}

#pragma once

#include <QDialog>

// The choice of a name-day date.
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

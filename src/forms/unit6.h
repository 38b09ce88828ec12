#pragma once

#include <QDialog>

// The one-line input dialog.
class TForm6 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
};
